; The Windows installer, made on Linux by scripts/package-windows with
; Debian's NSIS: for the user alone, without administrator rights, into
; %LOCALAPPDATA%\Programs\Lumora, with two Start-menu entries, an
; uninstaller listed among the user's programs, and Polish texts.
;
; Defined by the caller: VERSION, SOURCE (the portable folder), OUTFILE,
; ICON, FILES and REMOVALS (the lists of the folder's files to install and
; to remove, made from the folder).
Unicode true
; The 64-bit stub: the program is 64-bit, and so is a wine without wine32.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

Name "Lumora"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Lumora"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumora"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Lumora ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Lumora"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Lumora"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "CompanyName" "Lumora"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Lumora"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Program Lumora pokazuje dyfrakcję i interferencję światła monochromatycznego na dwóch szczelinach o skończonej szerokości.$\r$\n$\r$\nInstalator umieści go w folderze Twojego konta i doda do menu Start. Nie są potrzebne uprawnienia administratora.$\r$\n$\r$\nKliknij Dalej, aby kontynuować."
!define MUI_FINISHPAGE_RUN "$INSTDIR\lumora.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom program Lumora"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "Lumora"
  SetShellVarContext current
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"

  ; The working folder of both entries is the program's.
  CreateDirectory "$SMPROGRAMS\Lumora"
  CreateShortcut "$SMPROGRAMS\Lumora\Lumora.lnk" "$INSTDIR\lumora.exe" "" "$INSTDIR\lumora.exe" 0 \
    SW_SHOWNORMAL "" "Dyfrakcja światła na dwóch szczelinach"
  CreateShortcut "$SMPROGRAMS\Lumora\Pełny ekran (rzutnik).lnk" "$INSTDIR\lumora.exe" "--full-screen" \
    "$INSTDIR\lumora.exe" 0 SW_SHOWNORMAL "" "Lumora na pełnym ekranie, dla rzutnika"

  ; Listed among the user's programs, removable by the user alone.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lumora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Lumora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lumora.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what was installed, file by file: a folder the user chose that
; holds other files keeps them. The settings in %APPDATA%\Lumora stay, as
; the user's own.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Lumora\Lumora.lnk"
  Delete "$SMPROGRAMS\Lumora\Pełny ekran (rzutnik).lnk"
  RMDir "$SMPROGRAMS\Lumora"
  !include "${REMOVALS}"
  Delete "$INSTDIR\odinstaluj.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
