// The program on Windows' own platform, as it starts there (wine on an X
// server stands in for Windows): aware of each monitor's DPI, its texts
// drawn with the faces it carries, its save dialog the system's own, its
// settings in the roaming application data.
#include <gtest/gtest.h>
#include <windows.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "look/fonts.h"
#include "optics/experiment.h"
#include "platform/display_check.h"
#include "platform/places.h"
#include "program/application.h"
#include "render/data_files.h"
#include "render/layout.h"
#include "render/picture.h"
#include "window/client_area.h"
#include "window/main_window.h"

namespace {

// Read through GetProcAddress: older headers and systems lack them.
int processDpiAwareness() {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  using Get = HANDLE(WINAPI*)();
  using Awareness = int(WINAPI*)(HANDLE);
  const auto get =
      reinterpret_cast<Get>(reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
  const auto awareness = reinterpret_cast<Awareness>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  if (get == nullptr || awareness == nullptr) return -1;
  return awareness(get());
}

TEST(WindowsPlatform, WindowsOwnPlatformAwareOfEachMonitorsDpi) {
  EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("windows"));
  constexpr int kPerMonitorAware = 2;  // DPI_AWARENESS_PER_MONITOR_AWARE
  EXPECT_EQ(processDpiAwareness(), kPerMonitorAware);
}

// The faces the program carries, not whatever Windows has under those names
// or in their place.
TEST(WindowsPlatform, TextsUseTheFacesTheProgramCarries) {
  EXPECT_EQ(QFontInfo(look::kCaptionFont.resolved()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(look::kSymbolFont.resolved()).family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(QFontInfo(look::resolveFont(QStringLiteral("Arial Black"), -26)).family(), QStringLiteral("DejaVu Sans"));
}

TEST(WindowsPlatform, SettingsLiveInTheRoamingApplicationData) {
  const QString roaming = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
  ASSERT_FALSE(roaming.isEmpty());
  EXPECT_EQ(platform::settingsPath(), roaming + QStringLiteral("/Lumora/lumora.ini"));
}

// Finds the top-level dialog of this process with the title and answers it
// from another thread, as a user at the keyboard would: the file name, then
// OK. The dialog's own message loop runs meanwhile.
class DialogAnswer {
 public:
  DialogAnswer(const wchar_t* title, std::wstring fileName)
      : thread_([this, title, name = std::move(fileName)] { run(title, name); }) {}
  ~DialogAnswer() { join(); }
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  bool found() const { return found_; }

 private:
  void run(const wchar_t* title, const std::wstring& name) {
    HWND dialog = nullptr;
    for (int i = 0; i < 600 && dialog == nullptr; ++i) {
      dialog = systemDialog(title);
      if (dialog == nullptr) Sleep(50);
    }
    HWND edit = dialog != nullptr ? editIn(dialog) : nullptr;

    if (edit == nullptr) {
      // Whatever stands there, so that the test ends instead of waiting.
      for (HWND w = FindWindowW(nullptr, title); w != nullptr; w = FindWindowExW(nullptr, w, nullptr, title)) {
        PostMessageW(w, WM_CLOSE, 0, 0);
      }
      return;
    }
    found_ = true;
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  }

  // A top-level dialog window of the system's (class #32770) with the title;
  // Qt's own windows have classes of their own.
  static HWND systemDialog(const wchar_t* title) {
    for (HWND w = FindWindowW(L"#32770", title); w != nullptr; w = FindWindowExW(nullptr, w, L"#32770", title)) {
      if (IsWindowVisible(w)) return w;
    }
    return nullptr;
  }

  // The file name's box: cmb13 (1148) holds it in Windows' dialogs.
  static HWND editIn(HWND dialog) {
    if (HWND box = GetDlgItem(dialog, 1148)) {
      wchar_t cls[32] = {};
      GetClassNameW(box, cls, 32);
      if (lstrcmpiW(cls, L"Edit") == 0) return box;
      if (HWND inner = FindWindowExW(box, nullptr, L"Edit", nullptr)) return inner;
      if (HWND combo = FindWindowExW(box, nullptr, L"ComboBox", nullptr))
        return FindWindowExW(combo, nullptr, L"Edit", nullptr);
    }
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM out) -> BOOL {
          wchar_t cls[32] = {};
          GetClassNameW(child, cls, 32);
          if (lstrcmpiW(cls, L"Edit") != 0 || !IsWindowVisible(child)) return TRUE;
          *reinterpret_cast<HWND*>(out) = child;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  }

  std::atomic<bool> found_{false};
  std::thread thread_;
};

// "Zapisz obraz…" opens Windows' own dialog; a name with Polish letters in
// a Polish folder typed there gets the picture, whole.
TEST(WindowsPlatform, SaveDialogIsTheSystemsOwnAndTakesPolishNames) {
  program::setUpApplication(*qApp);
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Dokumenty/Ćwiczenia"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + QStringLiteral("/źródło.png");

  window::MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* client = window.centralWidget();
  bool chosen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* a : menu->actions()) {
      if (a->text() == QStringLiteral("Zapisz obraz…")) {
        chosen = true;
        menu->setActiveAction(a);
      }
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  DialogAnswer answer(L"Zapisz obraz", QDir::toNativeSeparators(file).toStdWString());
  const QPoint at = render::kFigureArea.center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
  QApplication::sendEvent(client, &event);
  answer.join();  // the dialog has been answered or given up on
  ASSERT_TRUE(chosen);
  // Qt's own dialog draws its controls itself in a window of Qt's class;
  // the system's is a dialog window with a child edit control for the name.
  EXPECT_TRUE(answer.found()) << "no system dialog with a name box titled \"Zapisz obraz\"";

  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing saved as " << file.toStdString();
  EXPECT_EQ(
      saved.readAll(),
      render::pngOf(render::clientPicture(render::frameOf(optics::Experiment(optics::ControlPositions{}), QLocale())))
          .value());
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("źródło.png")});
}

}  // namespace

int main(int argc, char** argv) {
  // As the program starts: Windows' own platform, with its options.
  platform::chooseToolkitOptions();
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
