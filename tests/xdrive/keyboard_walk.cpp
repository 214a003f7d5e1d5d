// The real program from start to "Koniec" by the keyboard alone, as a
// teacher without a mouse would: F10 and the arrows reach every item of the
// four menus of the menu bar, each item does what it says (a dialog opens
// and closes with its keys, the pictures, the window or the kept settings
// change), and after every dialog and menu the keys reach the bar they
// reached before.
//
//   lumora_keyboard_walk <lumora>
//
// Exit code: 0 all well; 1 a finding about the program; 2 the driver could
// not do its work.

#include <X11/keysym.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "render/layout.h"
#include "tests/xdrive/lumora_window.h"
#include "tests/xdrive/xdrive.h"

using namespace xdrive;

namespace {

struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A projector's screen, where level 2 fits and a fitted level is larger.
constexpr QSize kScreen{1920, 1080};

// The menus of the bar, left to right, after "Koniec" on the bar itself.
enum MenuOfBar { kExperiment = 1, kView = 2, kHelp = 3 };

class Walk {
 public:
  Walk(XConnection& x, LumoraWindow& lumora, const QString& home) : x_(x), lumora_(lumora), home_(home) {}

  void run() {
    if (!x_.waitForFocus(lumora_.id(), 20000)) throw Finding("the main window did not take the keyboard");
    pace();
    startStrip_ = strip();
    experimentMenu();
    helpMenu();
    viewMenu();
    // "Koniec", the first item of the bar.
    x_.key(XK_F10);
    x_.key(XK_Return);
    const auto code = lumora_.process().waitExit(20000);
    if (code != 1) throw Finding("\"Koniec\" ended the program with " + lumora_.process().describeEnd());
    std::printf("Koniec: the program ended with 1\n");
  }

 private:
  void experimentMenu() {
    // The enabled items, as the arrows go through them: "Ostatnie
    // doświadczenia", "Cofnij", "Ponów", the exercise's checks and the kept
    // pattern's stay grey until there is something for them.
    choose(kExperiment, 0);  // "Ustaw wartości…"
    closeDialog("Ustaw wartości", XK_Escape);
    // The keys are back on the wavelength's bar.
    x_.key(XK_Right);
    pace();
    expect(strip() != startStrip_, "after the values dialog, Right did not reach the wavelength's bar");
    const QImage at381 = strip();

    choose(kExperiment, 1);  // "Otwórz doświadczenie…"
    closeDialog("Otwórz doświadczenie", XK_Escape);
    choose(kExperiment, 2);  // "Zapisz doświadczenie…", under the name it offers
    closeDialog("Zapisz doświadczenie", XK_Return);
    const QStringList saved = QDir(home_).entryList({QStringLiteral("*.lumora")}, QDir::Files);
    expect(saved.size() == 1, "\"Zapisz doświadczenie\" saved " + std::to_string(saved.size()) + " files in the home");

    // Now "Ostatnie doświadczenia" (3) holds the file, and "Cofnij" (4) has
    // the change to take back.
    x_.key(XK_Right);
    pace();
    choose(kExperiment, 3, /*submenu*/ true);  // the file just saved, at 381 nm
    expect(strip() == at381, "the recent experiment did not come back");
    choose(kExperiment, 4);  // "Cofnij": to 382 nm, before the file
    expect(strip() != at381, "\"Cofnij\" took nothing back");
    choose(kExperiment, 5);  // "Ponów"
    expect(strip() == at381, "\"Ponów\" did not bring the file's experiment back");
    // With nothing left to redo, "Ponów" is grey again.
    choose(kExperiment, 5);  // "Stan początkowy"
    expect(strip() == startStrip_, "\"Stan początkowy\" did not go back to the start");

    // The exercise: its dialog; "Sprawdź odpowiedź" and "Pokaż wartości"
    // stay grey with nothing hidden.
    choose(kExperiment, 6);  // "Zadanie: nieznana wartość…"
    closeDialog("Zadanie: nieznana wartość", XK_Escape);
    // The light and the kept pattern.
    choose(kExperiment, 7);  // "Światło białe"
    expect(waitFor(
               5000, [&] { return strip() != startStrip_; }, 20),
           "\"Światło białe\" left the strip as it was");
    choose(kExperiment, 7);  // and off again
    expect(waitFor(
               5000, [&] { return strip() == startStrip_; }, 20),
           "the strip did not come back from white light");
    choose(kExperiment, 9);  // "Zachowaj jako odniesienie": the strip shows both
    expect(waitFor(
               5000, [&] { return strip() != startStrip_; }, 20),
           "\"Zachowaj jako odniesienie\" showed nothing kept");
    choose(kExperiment, 10);  // "Usuń odniesienie", enabled now
    expect(waitFor(
               5000, [&] { return strip() == startStrip_; }, 20),
           "\"Usuń odniesienie\" left the kept pattern");

    const unsigned long before = x_.selectionOwner("CLIPBOARD");
    choose(kExperiment, 10);  // "Kopiuj obraz"
    const bool copied = waitFor(
        5000, [&] { return x_.selectionOwner("CLIPBOARD") != before; }, 20);
    expect(copied, "\"Kopiuj obraz\" put nothing on the clipboard");
    choose(kExperiment, 11);  // "Zapisz obraz…"
    closeDialog("Zapisz obraz", XK_Escape);
    choose(kExperiment, 12);  // "Drukuj obraz…"
    closeDialog("Drukowanie", XK_Escape);
    choose(kExperiment, 13);  // "Zapisz dane…"
    closeDialog("Zapisz dane", XK_Escape);
    choose(kExperiment, 14);  // "Zapisz serię pomiarów (zmienne L)…"
    closeDialog("Zapisz serię pomiarów", XK_Escape);
    choose(kExperiment, 16);  // "Arkusz ćwiczeń (PDF)…"
    closeDialog("Zapisz arkusz ćwiczeń", XK_Escape);
    choose(kExperiment, 17);  // "Drukuj…"
    closeDialog("Drukowanie", XK_Escape);
  }

  void helpMenu() {
    choose(kHelp, 0);
    closeDialog("Opis programu", XK_Return);
    choose(kHelp, 1);
    closeDialog("O programie", XK_Return);
    choose(kHelp, 2);
    closeDialog("Skróty i pomiary", XK_Escape);
  }

  void viewMenu() {
    // The tools first, at 1, where the pictures are where the driver knows.
    const QImage chart = lumora_.grabClient(render::kChartArea);
    choose(kView, 3);  // "Pomiar" (the zoom's items before it: three enabled)
    expect(lumora_.grabClient(render::kChartArea) != chart, "\"Pomiar\" showed no cursor");
    x_.key(XK_Escape);
    pace();
    expect(lumora_.grabClient(render::kChartArea) == chart, "Escape left the cursor");
    choose(kView, 4);  // "Pokaż rzędy prążków"
    expect(lumora_.grabClient(render::kChartArea) != chart, "\"Pokaż rzędy prążków\" marked nothing");
    choose(kView, 4);
    expect(lumora_.grabClient(render::kChartArea) == chart, "the orders' marks stayed");
    choose(kView, 5);  // "Odczyt pod wskaźnikiem": off, and kept so
    expect(waitFor(
               5000, [&] { return kept().contains("readings=off"); }, 20),
           "the readings were not turned off");
    choose(kView, 5);
    expect(waitFor(
               5000, [&] { return kept().contains("readings=on"); }, 20),
           "the readings were not turned on");
    // "Język / Language": English, then Polish again.
    choose(kView, 6, true, 1);
    expect(titleBecomes(QStringLiteral("Lumora (two slits)")), "English did not reach the window's title");
    choose(kView, 6, true, 0);
    expect(titleBecomes(kMainTitle), "Polish did not come back");

    // The zoom: in and the real size, in and out, fitted, full screen and
    // back, each as the window's size shows it.
    choose(kView, 0);  // "Powiększ"
    expectWidth(2 * kClientWidth, "Powiększ");
    choose(kView, 2);  // "Rzeczywista wielkość", enabled at 2
    expectWidth(kClientWidth, "Rzeczywista wielkość");
    choose(kView, 0);
    expectWidth(2 * kClientWidth, "Powiększ again");
    choose(kView, 1);  // "Pomniejsz"
    expectWidth(kClientWidth, "Pomniejsz");
    choose(kView, 1);  // "Dopasuj do ekranu": at 1 the two above it are grey
    expect(waitFor(
               5000, [&] { return width() > 2 * kClientWidth; }, 20),
           "\"Dopasuj do ekranu\" left the window " + std::to_string(width()) + " wide");
    const int fitted = width();
    choose(kView, 4);  // "Pełny ekran"
    expect(waitFor(
               5000, [&] { return x_.geometryOf(lumora_.id()) == QRect(QPoint(), kScreen); }, 20),
           "\"Pełny ekran\" did not fill the screen");
    choose(kView, 4);  // and back
    expect(waitFor(
               5000, [&] { return width() == fitted; }, 20),
           "out of full screen, not at the fitted level");
  }

  // Through the bar to a menu and its index-th enabled item (the first Down
  // opens the menu on its first item); in a submenu, Right opens it and
  // Down goes to its own item.
  void choose(int menu, int index, bool submenu = false, int subIndex = 0) {
    x_.key(XK_F10);
    for (int i = 0; i < menu; ++i) x_.key(XK_Right);
    // The menu, then the submenu, open before the keys go on in them.
    x_.key(XK_Down);
    pace();
    for (int i = 0; i < index; ++i) x_.key(XK_Down);
    if (submenu) {
      x_.key(XK_Right);
      pace();
      for (int i = 0; i < subIndex; ++i) x_.key(XK_Down);
    }
    x_.key(XK_Return);
    pace();
  }

  // A dialog the item opened, closed with its key.
  void closeDialog(const char* title, unsigned long key) {
    const QString name = QString::fromUtf8(title);
    const std::optional<TopLevel> dialog = x_.waitForWindow(lumora_.pid(), name, 20000);
    if (!dialog) throw Finding(std::string("no window \"") + title + "\" opened");
    expect(x_.waitForFocus(dialog->id, 10000), std::string("\"") + title + "\" did not take the keyboard");
    x_.key(key);
    const bool closed = waitFor(
        10000,
        [&] {
          for (const TopLevel& t : x_.topLevels()) {
            if (t.id == dialog->id) return false;
          }
          return true;
        },
        20);
    if (!closed) throw Finding(std::string("\"") + title + "\" did not close with its key");
    pace();
    std::printf("%s: opened and closed by the keyboard\n", title);
  }

  // Until the program has handled the keys and drawn what they left. A
  // window that changes its size while its pixels are read is asked again.
  void pace() {
    Handled handled = Handled::TimedOut;
    for (int attempt = 0; attempt < 3 && handled != Handled::Yes && handled != Handled::Gone; ++attempt) {
      handled = x_.waitHandled(lumora_.id());
    }
    if (handled != Handled::Yes) throw Finding(std::string("after the keys the window is ") + handledName(handled));
  }
  void expect(bool condition, const std::string& failure) {
    if (!condition) failures_.push_back(failure);
  }
  QImage strip() { return lumora_.grabClient(render::kStripShownArea); }
  int width() { return x_.geometryOf(lumora_.id()).width(); }
  void expectWidth(int wanted, const char* item) {
    expect(waitFor(
               5000, [&] { return width() == wanted; }, 20),
           std::string("\"") + item + "\" left the window " + std::to_string(width()) + " wide, not " +
               std::to_string(wanted));
  }
  bool titleBecomes(const QString& title) {
    return waitFor(
        5000,
        [&] {
          for (const TopLevel& t : x_.topLevels()) {
            if (t.id == lumora_.id()) return t.title == title;
          }
          return false;
        },
        20);
  }
  // The settings the program keeps.
  QByteArray kept() const {
    QFile file(home_ + QStringLiteral("/config/lumora/lumora.conf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  XConnection& x_;
  LumoraWindow& lumora_;
  QString home_;
  QImage startStrip_;

 public:
  std::vector<std::string> failures_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumora_keyboard_walk LUMORA\n");
    return 2;
  }
  try {
    // Files saved and settings kept stay in a home of the walk's own.
    QTemporaryDir home;
    if (!home.isValid()) throw DriverError("no temporary folder");
    XServer server(kScreen.width(), kScreen.height());
    XConnection x(server.name());
    LumoraWindow lumora(x, server.name(), argv[1], 60000, {"--zoom", "1"},
                        {"HOME=" + home.path().toStdString(),
                         "XDG_CONFIG_HOME=" + home.path().toStdString() + "/config", "LC_ALL=C.UTF-8"});
    Walk walk(x, lumora, home.path());
    walk.run();
    for (const std::string& f : walk.failures_) std::printf("FAIL: %s\n", f.c_str());
    if (!walk.failures_.empty()) return 1;
  } catch (const Finding& f) {
    std::printf("FAIL: %s\n", f.what());
    return 1;
  } catch (const std::exception& e) {
    std::printf("driver error: %s\n", e.what());
    return 2;
  }
  std::printf("every item of the four menus reached by the keyboard, to \"Koniec\"\n");
  return 0;
}
