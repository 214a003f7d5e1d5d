; The Windows installer, made on Linux by scripts/package-windows with
; Debian's NSIS: for the user alone, without administrator rights, into
; %LOCALAPPDATA%\Programs\Lumora, with two Start-menu entries, an
; uninstaller listed among the user's programs, and Polish texts.
;
; Defined by the caller: VERSION, SOURCE (the portable folder), OUTFILE,
; ICON, FILES and REMOVALS (the lists of the folder's files to install and
; to remove, made from the folder), and the experiment files' type of
; assets/windows/file-type: FILE_EXTENSION, FILE_PROGID, FILE_MIME,
; FILE_DESCRIPTION.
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
; The user's own file types, which take precedence over the computer's.
!define EXTENSION_KEY "Software\Classes\${FILE_EXTENSION}"
!define PROGID_KEY "Software\Classes\${FILE_PROGID}"
; SHChangeNotify: file types changed, for Explorer to see them now.
!define NOTIFY_ASSOCIATIONS "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"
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

  ; Experiment files open in the program, with its icon.
  WriteRegStr HKCU "${EXTENSION_KEY}" "" "${FILE_PROGID}"
  WriteRegStr HKCU "${EXTENSION_KEY}" "Content Type" "${FILE_MIME}"
  WriteRegStr HKCU "${PROGID_KEY}" "" "${FILE_DESCRIPTION}"
  WriteRegStr HKCU "${PROGID_KEY}\DefaultIcon" "" '"$INSTDIR\lumora.exe",0'
  WriteRegStr HKCU "${PROGID_KEY}\shell\open\command" "" '"$INSTDIR\lumora.exe" "%1"'
  System::Call "${NOTIFY_ASSOCIATIONS}"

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
  ; The type is the program's own; the extension's key may hold other
  ; programs' entries, so only what the installer wrote there goes, and
  ; only while it still names this program.
  DeleteRegKey HKCU "${PROGID_KEY}"
  ReadRegStr $0 HKCU "${EXTENSION_KEY}" ""
  StrCmp $0 "${FILE_PROGID}" 0 +3
    DeleteRegValue HKCU "${EXTENSION_KEY}" ""
    DeleteRegValue HKCU "${EXTENSION_KEY}" "Content Type"
  DeleteRegKey /ifempty HKCU "${EXTENSION_KEY}"
  System::Call "${NOTIFY_ASSOCIATIONS}"
SectionEnd
