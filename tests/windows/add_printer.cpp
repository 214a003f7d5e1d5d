// Adds a printer as a school's computer has one, so that the system's print
// dialog has one to show under wine, which finds its printers through CUPS
// (none here): wine's PostScript driver with a small PPD of A4 and Letter,
// printing to FILE:, made the default. Prints what it did; exit code 0 when
// the printer is there.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

// Names the driver, the printer and the default alike: AddPrinterW finds the driver by the name it
// was registered under, so the two must stay equal.
const wchar_t kName[] = L"Lumora test printer";

// The raw string needs its own delimiter, as the Product line holds a parenthesis followed by a
// quote, which would end a plain one. Sizes are in points, 1/72 inch; the imageable areas leave 18
// on each side, so A4's 595 by 842 ends at 577 and 824.
const char kPpd[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LUMORA.PPD"
*Manufacturer: "Lumora"
*Product: "(Lumora test printer)"
*ModelName: "Lumora test printer"
*ShortNickName: "Lumora test printer"
*NickName: "Lumora test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*DefaultResolution: 600dpi
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea Letter/Letter: "18 18 594 774"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
)ppd";

// Replaces the file an earlier run left; a short write counts as a failure too.
bool writePpd(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // One less than the array's size, so that the terminating null stays out of the file.
  const bool ok = WriteFile(file, kPpd, sizeof kPpd - 1, &written, nullptr) && written == sizeof kPpd - 1;
  CloseHandle(file);
  return ok;
}

// Reads the thread's last error, so call it before another API call can change that; the 1 it
// returns is main's exit code.
int fail(const char* what) {
  std::printf("add_printer: %s failed with %lu\n", what, GetLastError());
  return 1;
}

}  // namespace

int main() {
  wchar_t folder[MAX_PATH];
  if (GetTempPathW(MAX_PATH, folder) == 0) return fail("GetTempPath");
  // GetTempPathW ends the folder with a backslash, so the name follows directly.
  std::wstring ppd = std::wstring(folder) + L"lumora-test-printer.ppd";
  if (!writePpd(ppd)) return fail("writing the PPD");
  // Arrays, not literals, because the structures below take pointers to non-const text.
  wchar_t driver[] = L"wineps.drv", raw[] = L"RAW", file[] = L"FILE:", wineps[] = L"wineps", empty[] = L"";
  std::wstring name(kName);
  DRIVER_INFO_3W di{};
  di.cVersion = 3;
  di.pName = name.data();
  di.pDriverPath = driver;
  di.pDataFile = ppd.data();
  di.pConfigFile = driver;
  di.pDefaultDataType = raw;
  // The 3 tells the call which DRIVER_INFO structure it gets. A driver already installed is no
  // failure, so a second run goes on to the printer.
  if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&di), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY) &&
      GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED) {
    return fail("AddPrinterDriverEx");
  }
  PRINTER_INFO_2W pi{};
  pi.pPrinterName = name.data();
  pi.pPortName = file;
  pi.pDriverName = name.data();
  pi.pPrintProcessor = wineps;
  pi.pDatatype = raw;
  pi.pParameters = empty;
  pi.pShareName = empty;
  pi.pSepFile = empty;
  const HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&pi));
  // A printer left by an earlier run gives a null handle and this error; it is then still made the
  // default, with no handle to close.
  if (printer == nullptr && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) return fail("AddPrinter");
  if (printer != nullptr) ClosePrinter(printer);
  if (!SetDefaultPrinterW(name.c_str())) return fail("SetDefaultPrinter");
  std::printf("add_printer: \"Lumora test printer\" on FILE:, the default\n");
  return 0;
}
