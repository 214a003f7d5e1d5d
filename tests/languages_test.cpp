// The program in each of its languages: what the window, its menus, the
// Help windows, a screen reader and the command line say; numbers as each
// language writes them; pictures that differ only in their texts; texts
// that fit their places at every zoom level; and a change of language at
// run time that keeps everything else.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "a11y/spoken_texts.h"
#include "i18n/translation.h"
#include "info/about_window.h"
#include "info/description_window.h"
#include "info/info_window.h"
#include "info/rich_text.h"
#include "lesson/task.h"
#include "look/fonts.h"
#include "look/zoom.h"
#include "measuring/readings.h"
#include "measuring/tools.h"
#include "optics/model.h"
#include "platform/file_output.h"
#include "program/command_line.h"
#include "program/settings.h"
#include "render/data_files.h"
#include "render/description.h"
#include "render/layout.h"
#include "render/paint_programme.h"
#include "render/picture.h"
#include "render/readouts.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/outcome.h"
#include "tests/support/zoom_choice.h"
#include "window/client_area.h"
#include "window/controls.h"
#include "window/error_box.h"
#include "window/values_dialog.h"

namespace {

using i18n::Language;
using optics::ControlPositions;

std::string utf8(const QString& s) { return s.toStdString(); }
QString q(const char* s) { return QString::fromUtf8(s); }

// What each language says where, written out here rather than looked up.
struct Words {
  Language language;
  const char* code;
  const char* title;
  const char* quit;
  const char* help;
  const char* description;
  const char* about;
  const char* shortcuts;  // Help's third item and the title of its window
  std::array<const char*, 4> captions;
  const char* options;
  const char* adjustable;
  std::array<const char*, 4> sliders;        // the bars' accessible names
  std::array<const char*, 4> startReadouts;  // at the start corner, numbers as the language writes them
  const char* axisCaption;
  const char* picture;
  const char* pictureStart;  // how the picture's description begins at 380 nm
  QStringList pictureMenu;
  const char* usage;
  const char* csvHeading;
  const char* pointLabel;   // at x = 12 mm, 0.44
  const char* spokenRuler;  // 113 mm, 3.0 spacings
  const char* experimentMenu;
  const char* viewMenu;
};

const Words kWords[] = {
    {Language::kPolish,
     "pl",
     "Lumora (dwie szczeliny)",
     "Koniec",
     "Pomoc",
     "Opis programu",
     "O programie",
     "Skróty i pomiary",
     {"długość fali ", "odległość szczelin d =", "odległość od ekranu L =", "szerrokość szczelin a ="},
     "Opcje",
     "a  regulowane",
     {"długość fali λ", "odległość szczelin d", "odległość od ekranu L", "szerokość szczelin a"},
     {"380 [nm]", "0,020 [mm]", "1,50 [m]", "1000 [nm]"},
     "Natężenie",
     "Obraz doświadczenia",
     "Światło jest fioletowe. Jasne prążki",
     {"Kopiuj obraz",
      "Zapisz obraz…",
      "Drukuj obraz…",
      "Zapisz dane…",
      "",
      "Pomiar",
      "Pokaż rzędy prążków",
      "Odczyt pod wskaźnikiem",
      "",
      "Światło białe",
      "Światło żarówki",
      "Zachowaj jako odniesienie",
      "Usuń odniesienie",
      "Pomiar na odniesieniu",
      "",
      "Powiększ",
      "Pomniejsz",
      "Rzeczywista wielkość",
      "Dopasuj do ekranu",
      "Pełny ekran",
      "",
      "Język / Language"},
     "Użycie: lumora [opcje] [DOŚWIADCZENIE.lumora]",
     "x [mm],natężenie względne,wiersz wykresu,kolor paska",
     "x = 1,2 cm (12 mm)",
     "linijka: Δx = 11,3 cm, 3,0 odstępu prążków",
     "Doświadczenie",
     "Widok"},
    {Language::kEnglish,
     "en",
     "Lumora (two slits)",
     "Quit",
     "Help",
     "Program description",
     "About",
     "Keys and measuring",
     {"wavelength", "slit spacing d =", "distance to screen L =", "slit width a ="},
     "Options",
     "a  adjustable",
     {"wavelength λ", "slit spacing d", "distance to the screen L", "slit width a"},
     {"380 [nm]", "0.020 [mm]", "1.50 [m]", "1000 [nm]"},
     "Intensity",
     "Picture of the experiment",
     "The light is violet. Bright fringes",
     {"Copy picture",
      "Save picture…",
      "Print picture…",
      "Save data…",
      "",
      "Measure",
      "Show fringe orders",
      "Reading under the pointer",
      "",
      "White light",
      "Light bulb",
      "Keep as reference",
      "Remove reference",
      "Measure the reference",
      "",
      "Zoom in",
      "Zoom out",
      "Actual size",
      "Fit to screen",
      "Full screen",
      "",
      "Language"},
     "Usage: lumora [options] [EXPERIMENT.lumora]",
     "x [mm],relative intensity,chart row,strip colour",
     "x = 1.2 cm (12 mm)",
     "ruler: Δx = 11.3 cm, 3.0 fringe spacings",
     "Experiment",
     "View"},
    {Language::kUkrainian,
     "uk",
     "Lumora (дві щілини)",
     "Вихід",
     "Довідка",
     "Опис програми",
     "Про програму",
     "Клавіші та вимірювання",
     {"довж. хвилі", "між щілинами d =", "відстань до екрана L =", "ширина щілин a ="},
     "Параметри",
     "a  регульована",
     {"довжина хвилі λ", "відстань між щілинами d", "відстань до екрана L", "ширина щілин a"},
     {"380 [нм]", "0,020 [мм]", "1,50 [м]", "1000 [нм]"},
     "Інтенсивність",
     "Зображення досліду",
     "Світло фіолетове. Світлі смуги",
     {"Копіювати зображення",
      "Зберегти зображення…",
      "Друкувати зображення…",
      "Зберегти дані…",
      "",
      "Вимірювання",
      "Показати порядки смуг",
      "Показ під вказівником",
      "",
      "Біле світло",
      "Лампа розжарювання",
      "Зберегти як еталон",
      "Прибрати еталон",
      "Вимірювати еталон",
      "",
      "Збільшити",
      "Зменшити",
      "Справжній розмір",
      "Припасувати до екрана",
      "На весь екран",
      "",
      "Мова / Language"},
     "Використання: lumora [параметри] [ДОСЛІД.lumora]",
     "x [мм],відносна інтенсивність,рядок графіка,колір смуги",
     "x = 1,2 см (12 мм)",
     "лінійка: Δx = 11,3 см, 3,0 відстані між смугами",
     "Дослід",
     "Вигляд"},
};

void PrintTo(const Words& w, std::ostream* os) { *os << w.code; }

// Speaks the language, as chosen, while it lives; then the language and
// the numbers spoken before.
class InLanguage {
 public:
  explicit InLanguage(Language language) : before_(i18n::current()) { i18n::use({language, true}); }
  ~InLanguage() {
    i18n::use(before_);
    QLocale::setDefault(numbers_);
  }

 private:
  i18n::Choice before_;
  QLocale numbers_;
};

class Speaking : public testing_support::MainWindowFixture, public ::testing::WithParamInterface<Words> {
 protected:
  // The window made in the language, as the program makes it once the
  // language is chosen.
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::C));
    language_.emplace(GetParam().language);
    window = std::make_unique<window::MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    language_.reset();
    QLocale::setDefault(QLocale::system());
  }

  // The pictures' menu as the right button brings it up: each command's
  // text, separators empty; act runs on the menu before it closes.
  QStringList pictureMenu(const std::function<void(QMenu&)>& act = {}) {
    QStringList commands;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (const QAction* a : menu->actions()) commands << a->text();
      if (act) act(*menu);
      if (menu->isVisible()) menu->close();
    });
    const QPoint at = render::kChartArea.center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, clientArea()->mapToGlobal(at));
    QApplication::sendEvent(clientArea(), &event);
    QCoreApplication::processEvents();
    return commands;
  }

  std::optional<InLanguage> language_;
};

TEST_P(Speaking, TheWindowItsMenusAndItsDrawings) {
  const Words& w = GetParam();
  EXPECT_EQ(utf8(window->windowTitle()), w.title);
  const QList<QAction*> bar = window->menuBar()->actions();
  ASSERT_EQ(bar.size(), 4) << "Koniec, the experiment's and the view's menus, Pomoc";
  EXPECT_EQ(utf8(bar[0]->text()), w.quit);
  EXPECT_EQ(utf8(bar[1]->text()), w.experimentMenu);
  EXPECT_EQ(utf8(bar[2]->text()), w.viewMenu);
  EXPECT_EQ(utf8(bar[3]->text()), w.help);
  ASSERT_NE(bar[3]->menu(), nullptr);
  const QList<QAction*> help = bar[3]->menu()->actions();
  ASSERT_EQ(help.size(), 3);
  EXPECT_EQ(utf8(help[0]->text()), w.description);
  EXPECT_EQ(utf8(help[1]->text()), w.about);
  EXPECT_EQ(utf8(help[2]->text()), w.shortcuts);
  for (const QAction* a : window->menuBar()->actions()) EXPECT_FALSE(a->text().contains(QLatin1Char('&')));

  for (std::size_t i = 0; i < render::kControlPlaces.size(); ++i) {
    const std::string name = std::string(render::kControlPlaces[i].name) + "Caption";
    EXPECT_EQ(utf8(child<QLabel>(name.c_str())->text()), w.captions[i]);
  }
  EXPECT_EQ(utf8(slitWidthOption()->title()), w.options);
  EXPECT_EQ(utf8(slitWidthOption()->item(0)->text()), w.adjustable);
  EXPECT_EQ(slitWidthOption()->item(1)->text(), QStringLiteral("a <<"));

  // What is drawn: the read-outs with their units and separators, and the
  // axis's caption, as the surface records them.
  const render::Readouts shown = render::readouts(window->experiment(), QLocale());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(utf8(shown[i].text), w.startReadouts[i]);
  render::ClientSurface surface;
  render::TextRecorder texts;
  surface.canvas().setTextRecorder(&texts);
  render::PaintProgramme(surface.canvas()).paintAll(render::frameOf(window->experiment(), QLocale()));
  EXPECT_EQ(surface.image(), window->clientImage());
  QStringList drawn;
  for (const render::TextRun& run : texts.runs()) drawn << run.text;
  EXPECT_TRUE(drawn.contains(q(w.axisCaption))) << utf8(drawn.join(QLatin1Char('|')));

  QStringList menu = pictureMenu();
  QStringList expected = w.pictureMenu;
  EXPECT_EQ(menu, expected);

  EXPECT_EQ(
      utf8(QString::fromUtf8(render::csvOf(render::frameOf(window->experiment(), QLocale())).split('\n').first())),
      w.csvHeading);
}

TEST_P(Speaking, TheLanguagesMenuNamesEachInItsOwnLanguageAndChecksTheOneSpoken) {
  QStringList languages;
  QStringList checked;
  pictureMenu([&](QMenu& menu) {
    QMenu* sub = menu.actions().last()->menu();
    ASSERT_NE(sub, nullptr);
    for (const QAction* a : sub->actions()) {
      languages << a->text();
      if (a->isChecked()) checked << a->text();
    }
  });
  EXPECT_EQ(languages,
            (QStringList{QStringLiteral("Polski"), QStringLiteral("English"), QStringLiteral("Українська")}));
  EXPECT_EQ(checked, QStringList{QString::fromUtf16(i18n::entryOf(GetParam().language).name)});
}

// What a screen reader reads, through Qt's accessibility in this process
// (the AT-SPI bus has a test of its own).
TEST_P(Speaking, ScreenReaderNamesAndDescriptions) {
  const Words& w = GetParam();
  for (std::size_t i = 0; i < render::kControlPlaces.size(); ++i) {
    const std::string name = std::string(render::kControlPlaces[i].name) + "Bar";
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(bar(name.c_str()));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(utf8(slider->text(QAccessible::Name)), w.sliders[i]);
    const std::string value = w.startReadouts[i];
    // The description is the read-out without brackets: "0,020 mm".
    std::string spoken = QString::fromUtf8(value.c_str()).trimmed().remove(u'[').remove(u']').toStdString();
    EXPECT_EQ(utf8(slider->text(QAccessible::Description)), spoken);
  }
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(clientArea());
  QStringList readouts, descriptions;
  QAccessibleInterface* picture = nullptr;
  for (int i = 0; i < area->childCount(); ++i) {
    QAccessibleInterface* c = area->child(i);
    if (c == nullptr || c->object() != nullptr) continue;
    if (c->role() == QAccessible::Graphic) picture = c;
    if (c->role() == QAccessible::StaticText) {
      readouts << c->text(QAccessible::Name);
      descriptions << c->text(QAccessible::Description);
    }
  }
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(utf8(picture->text(QAccessible::Name)), std::string(w.picture));
  EXPECT_TRUE(picture->text(QAccessible::Description).startsWith(q(w.pictureStart)))
      << utf8(picture->text(QAccessible::Description));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(utf8(readouts.value(i)), std::string(w.startReadouts[i]));
    EXPECT_EQ(utf8(descriptions.value(i)), w.sliders[i]);
  }
  // What the measuring tools read, spoken and shown.
  measuring::PointReading point;
  point.mm = 12;
  point.intensity = 0.44;
  EXPECT_EQ(utf8(measuring::pointLabel(point, QLocale()).first()), w.pointLabel);
  EXPECT_EQ(utf8(measuring::spokenRuler({113, 3.0}, QLocale())), w.spokenRuler);
}

TEST_P(Speaking, TheHelpWindowsWithTheirFormulas) {
  const Words& w = GetParam();
  info::DescriptionWindow description(window.get());
  EXPECT_EQ(utf8(description.windowTitle()), w.description);
  auto* text = description.findChild<info::RichText*>(QStringLiteral("description"));
  ASSERT_NE(text, nullptr);
  const QString plain = text->toPlainText();
  EXPECT_EQ(text->document()->blockCount(), 7);
  // The formulas keep their symbols in every language; the indices are the
  // language's own words.
  for (const char* formula : {"cos2β, ", "β = πdsinθ/λ", "0(sinα/α)2, ", "α = πasinθ/λ", "I = I0cos2β(sinα/α)2\n"}) {
    EXPECT_TRUE(plain.contains(q(formula))) << formula;
  }
  // Nothing of the markup is left over: every mark was closed.
  for (const QChar mark : QStringLiteral("*[]{}^_<>")) EXPECT_FALSE(plain.contains(mark)) << utf8(QString(mark));
  // Greek letters only where the Symbol face writes them, and every run of
  // that face nothing but its letters, signs and spaces.
  for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const bool symbol = text->formatOf(fragment.charFormat()).face == QStringLiteral("Symbol");
      for (const QChar c : fragment.text()) {
        const bool greek = c.script() == QChar::Script_Greek;
        const bool allowed = symbol ? greek || QStringLiteral(" =/").contains(c) : !greek;
        EXPECT_TRUE(allowed) << utf8(fragment.text());
      }
    }
  }

  info::AboutWindow about(window.get());
  EXPECT_EQ(utf8(about.windowTitle()), w.about);
  auto* terms = about.findChild<QPlainTextEdit*>(QStringLiteral("terms"));
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->toPlainText().count(QLatin1Char('\n')), 9);
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("address"))->toolTip().isEmpty(), false);
}

// Help's list of keys and gestures, opened as F1 opens it: its title, the
// window's commands by their names in the language, and no Polish row left.
TEST_P(Speaking, TheKeysWindowInTheLanguage) {
  const Words& w = GetParam();
  QString title;
  QString listed;
  QTimer::singleShot(0, [&] {
    auto* help = dynamic_cast<info::InfoWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(help, nullptr);
    title = help->windowTitle();
    if (auto* list = help->findChild<QTextEdit*>(QStringLiteral("shortcuts"))) listed = list->toPlainText();
    help->accept();
  });
  QTest::keyClick(window.get(), Qt::Key_F1);
  EXPECT_EQ(utf8(title), w.shortcuts);
  ASSERT_FALSE(listed.isEmpty());
  // The readings' toggle and the fitted zoom, as the pictures' menu names
  // them.
  for (const QString& command : {w.pictureMenu[6], w.pictureMenu[11]}) {
    EXPECT_TRUE(listed.contains(command)) << utf8(command);
  }
  if (w.language != Language::kPolish) {
    for (const QChar polish : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")) {
      EXPECT_FALSE(listed.contains(polish)) << "a Polish text in: " << utf8(listed);
    }
  }
}

// Every text a modal dialog shows: its title, labels, buttons, fields.
QStringList dialogTexts(const std::function<void()>& open) {
  QStringList texts;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    texts << dialog->windowTitle();
    for (const QLabel* l : dialog->findChildren<QLabel*>()) texts << l->text();
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) texts << b->text();
    for (const QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>()) texts << box->text();
    for (const QLineEdit* e : dialog->findChildren<QLineEdit*>()) texts << e->placeholderText();
    for (const QComboBox* c : dialog->findChildren<QComboBox*>()) texts << c->currentText();
    dialog->close();
  });
  open();
  return texts;
}

// The lesson's dialogs, opened as their commands open them: the values
// dialog (Ctrl+E), the task dialog and the answer's, every text in the
// language, no Polish letter left outside Polish.
TEST_P(Speaking, TheLessonsDialogsInTheLanguage) {
  const Words& w = GetParam();
  const QStringList values = dialogTexts([&] { QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier); });
  ASSERT_GE(values.size(), 10);
  for (const char* name : w.sliders) {
    EXPECT_TRUE(values.contains(QString::fromUtf8(name))) << "each field named as its bar: " << name;
  }
  const QStringList task = dialogTexts([&] { window->chooseTask(); });
  ASSERT_GE(task.size(), 10);
  for (const char* name : w.sliders) {
    EXPECT_TRUE(task.contains(QString::fromUtf8(name))) << "each quantity to hide named as its bar: " << name;
  }
  lesson::Task hidden;
  hidden.experiment.setHidden({optics::Control::kSpacing});
  window->startTask(hidden);
  const QStringList answer = dialogTexts([&] { window->checkAnswer(); });
  ASSERT_GE(answer.size(), 4);
  EXPECT_TRUE(answer.contains(QString::fromUtf8(w.sliders[1]))) << "the hidden quantity to answer";
  if (w.language == Language::kPolish) {
    EXPECT_EQ(values.front(), QStringLiteral("Ustaw wartości"));
    EXPECT_EQ(task.front(), QStringLiteral("Zadanie: nieznana wartość"));
    EXPECT_EQ(answer.front(), QStringLiteral("Sprawdź odpowiedź"));
    return;
  }
  const QString all = (values + task + answer).join(QLatin1Char('|'));
  for (const QChar polish : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")) {
    EXPECT_FALSE(all.contains(polish)) << "a Polish text in: " << utf8(all);
  }
  EXPECT_FALSE(task.contains(QStringLiteral("OK"))) << "the task is started by its own button";
}

// The distribution terms show whole, nine lines unbroken in their box, at
// every level the window can open at.
TEST_P(Speaking, TheTermsFitTheirBoxAtEveryLevel) {
  for (int level = look::kSmallestZoom; level <= look::kLargestZoom; ++level) {
    SCOPED_TRACE(level);
    QWidget owner;
    look::setZoomLevel(&owner, level);
    info::AboutWindow about(&owner);
    about.show();
    auto* terms = about.findChild<QPlainTextEdit*>(QStringLiteral("terms"));
    ASSERT_NE(terms, nullptr);
    QCoreApplication::processEvents();
    int lines = 0;
    double bottom = terms->document()->documentMargin();
    for (QTextBlock b = terms->document()->begin(); b.isValid(); b = b.next()) {
      if (b.text().isEmpty()) continue;
      bottom += terms->document()->documentLayout()->blockBoundingRect(b).height();
      ASSERT_NE(b.layout(), nullptr);
      EXPECT_EQ(b.layout()->lineCount(), 1) << "wrapped: " << utf8(b.text());
      ++lines;
    }
    EXPECT_EQ(lines, 9);
    EXPECT_LE(bottom, terms->viewport()->height()) << "the last lines cut off";
    about.close();
  }
}

TEST_P(Speaking, TheCommandLine) {
  const Words& w = GetParam();
  const QString help = program::helpText();
  EXPECT_TRUE(help.startsWith(q(w.usage) + QLatin1Char('\n'))) << utf8(help);
  for (const char* option : {"--wavelength", "--spacing", "--distance", "--slit-width", "--narrow-slits", "--zoom",
                             "--full-screen", "--language", "--export-png", "--export-csv", "--export-level",
                             "--with-tools", "--export-series", "--export-worksheet", "-h, --help", "-v, --version"}) {
    EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
  }
  // A terminal of 80 columns shows every line whole; a description that
  // goes on continues under its own column, a number with its unit.
  const QStringList lines = help.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    EXPECT_LE(line.size(), 80) << utf8(line);
    if (line.startsWith(QStringLiteral("   "))) {
      ASSERT_GT(i, 0);
      const QString& above = lines[i - 1];
      const qsizetype column = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
      // Under an option too long for the column, alone on its line, the
      // description begins.
      const bool optionAlone = above.startsWith(QStringLiteral("  -")) && !above.mid(2).contains(QStringLiteral("  "));
      EXPECT_TRUE(optionAlone || (above.at(column - 1).isSpace() && !above.at(column).isSpace())) << utf8(above) << "\n"
                                                                                                  << utf8(line);
      EXPECT_FALSE(QRegularExpression(QStringLiteral("^\\s*(mm|m|nm|мм|м|нм)(\\s|$)")).match(line).hasMatch())
          << utf8(line);
    }
  }
  // The options stay as they are; what follows them is the language's.
  const program::CommandLine bad = program::parseCommandLine({"lumora", "--zoom", "9"});
  ASSERT_EQ(bad.action, program::CommandLine::Action::Error);
  const QString said = program::complaintText(*bad.complaint);
  EXPECT_TRUE(said.contains(QStringLiteral("--zoom"))) << utf8(said);
  if (w.language != Language::kPolish) {
    i18n::use({});
    const QString polish = program::complaintText(*bad.complaint);
    i18n::use({w.language, true});
    EXPECT_NE(said, polish);
  }
}

TEST_P(Speaking, MessagesOfErrors) {
  const Words& w = GetParam();
  const std::optional<QString> unwritable = errorOf(platform::writeFile("/nonexistent-folder/x.png", QByteArray("x")));
  ASSERT_TRUE(unwritable.has_value());
  const QString fault = window::arithmeticErrorMessage(optics::ArithmeticError("", FE_DIVBYZERO | FE_OVERFLOW));
  if (w.language == Language::kPolish) {
    EXPECT_EQ(utf8(fault), "Błąd arytmetyczny w obliczeniu natężenia: dzielenie przez zero, przepełnienie.");
    EXPECT_EQ(utf8(*unwritable), "nie można zapisać pliku „/nonexistent-folder/x.png”: nie ma takiego folderu.");
  } else if (w.language == Language::kEnglish) {
    EXPECT_EQ(utf8(fault), "Arithmetic error in computing the intensity: division by zero, overflow.");
    EXPECT_EQ(utf8(*unwritable), "cannot write the file “/nonexistent-folder/x.png”: no such folder.");
  } else {
    EXPECT_EQ(utf8(fault), "Арифметична помилка під час обчислення інтенсивності: ділення на нуль, переповнення.");
    EXPECT_EQ(utf8(*unwritable), "не вдається записати файл «/nonexistent-folder/x.png»: немає такої теки.");
  }
}

// A caption, the option group and a read-out in the longest text any
// position gives stay within their places at every zoom level.
TEST_P(Speaking, TextsFitTheirPlacesAtEveryLevel) {
  for (int level = look::kSmallestZoom; level <= look::kLargestZoom; ++level) {
    SCOPED_TRACE(level);
    window::ClientArea area({});
    look::setZoomLevel(&area, level);
    area.setZoomLevel(level);
    for (const render::ControlPlace& place : render::kControlPlaces) {
      const std::string name = std::string(place.name) + "Caption";
      auto* caption = area.findChild<QLabel*>(QString::fromLatin1(name.c_str()));
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->geometry(), look::zoomed(place.captionArea, level));
      EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(caption->text()), caption->contentsRect().width())
          << utf8(caption->text());
    }
    auto* group = area.findChild<window::RadioGroup*>(QStringLiteral("slitWidthOption"));
    ASSERT_NE(group, nullptr);
    // The title stands from 8 to the right, with a gap of 2 either side.
    EXPECT_LE((8 + 2) * level + QFontMetrics(group->font()).horizontalAdvance(group->title()), group->width());
    // The second item, "a <<", is the same in every language.
    EXPECT_LE(group->item(0)->sizeHint().width(), group->item(0)->width());

    // The widest read-out of every position, drawn at the level's size.
    const QFont font = look::resolveFont(look::kCaptionFont.faceName(), look::kCaptionFont.height * level);
    const QFontMetrics metrics(font);
    for (const optics::ControlEntry& control : optics::kControlTable) {
      const QRect room = look::zoomed(render::readoutRoom(render::placeOf(control.control)), level);
      const optics::ControlRange& range = control.quantity.control;
      int widest = 0;
      QString widestText;
      for (int p = range.min; p <= range.max; ++p) {
        ControlPositions positions;
        positions.*control.position = p;
        const QString text =
            render::readouts(optics::Experiment(positions), QLocale())[static_cast<std::size_t>(control.control)].text;
        if (metrics.horizontalAdvance(text) > widest) {
          widest = metrics.horizontalAdvance(text);
          widestText = text;
        }
      }
      EXPECT_LE(room.left() + widest, room.right() + 1) << utf8(widestText);
      EXPECT_LE(metrics.height(), room.height());
    }
    // In white light the wavelength's read-out names the light instead.
    const QRect wavelengthRoom =
        look::zoomed(render::readoutRoom(render::placeOf(optics::Control::kWavelength)), level);
    for (const optics::Light light : {optics::Light::kWhiteD65, optics::Light::kWhiteA}) {
      const QString text = render::readouts(optics::Experiment({}, light), QLocale()).front().text;
      EXPECT_LE(wavelengthRoom.left() + metrics.horizontalAdvance(text), wavelengthRoom.right() + 1) << utf8(text);
    }
    // The kept pattern's label at its longest, right of the axis's caption.
    const QFontMetrics labelMetrics(look::resolveFont(look::kLabelFont.faceName(), look::kLabelFont.height * level));
    const QRect labelRoom = look::zoomed(render::kKeptLabelArea, level);
    for (const optics::Light light :
         {optics::Light::kMonochromatic, optics::Light::kWhiteD65, optics::Light::kWhiteA}) {
      const QString label = render::keptLabelText({ControlPositions{1, 20, 170, 100, false}, light}, QLocale());
      EXPECT_LE(render::kKeptLabelTextLeft * level + labelMetrics.horizontalAdvance(label), labelRoom.right() + 1)
          << utf8(label);
    }
    EXPECT_LT((194 + 2) * level + metrics.horizontalAdvance(i18n::translate("render", "Natężenie")), labelRoom.left());
  }
}

// The pictures are the same in every language; only their few texts
// differ: the axis's caption and the read-outs' units and separators.
TEST_P(Speaking, PicturesAreThoseOfPolishOutsideTheirTexts) {
  for (const ControlPositions& p : {ControlPositions{}, ControlPositions{121, 30, 195, 40},
                                    ControlPositions{381, 40, 220, 100}, ControlPositions{221, 33, 181, 37, true}}) {
    const optics::Experiment e(p);
    const auto paint = [&](Language language, render::TextRecorder& texts) {
      InLanguage speaking(language);
      render::ClientSurface surface;
      surface.canvas().setTextRecorder(&texts);
      render::PaintProgramme(surface.canvas()).paintAll(render::frameOf(e, QLocale()));
      return surface.image();
    };
    render::TextRecorder polishTexts, texts;
    const QImage polish = paint(Language::kPolish, polishTexts);
    const QImage shown = paint(GetParam().language, texts);
    for (const QRect& picture : render::kPictureAreas) EXPECT_EQ(shown.copy(picture), polish.copy(picture));
    QRegion textCells;
    for (const render::TextRun& run : polishTexts.runs()) textCells += run.cell;
    for (const render::TextRun& run : texts.runs()) textCells += run.cell;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (!textCells.contains(QPoint(x, y)) && shown.pixel(x, y) != polish.pixel(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, Speaking, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.code); });

// Qt's own dialogs speak the language too, from Debian's translations of
// Qt, and follow it when it changes.
TEST(QtsOwnTexts, FollowTheLanguage) {
  const struct {
    Language language;
    const char* cancel;
    const char* lookIn;
  } cases[] = {
      {Language::kUkrainian, "Скасувати", "Перегляд в:"},
      {Language::kEnglish, "Cancel", "Look in:"},
      {Language::kPolish, "Anuluj", "Szukaj w:"},
  };
  i18n::useQtsTexts();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancel);
    InLanguage speaking(c.language);
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel);
    EXPECT_EQ(utf8(box.button(QMessageBox::Cancel)->text()), c.cancel);
    EXPECT_EQ(utf8(QCoreApplication::translate("QFileDialog", "Look in:")), c.lookIn);
  }
}

// --- a change of language at run time ---------------------------------------

class Switching : public testing_support::MainWindowFixture {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    i18n::use({});
    QLocale::setDefault(QLocale::system());
  }

  measuring::Tools* tools() const { return window->findChild<measuring::Tools*>(QStringLiteral("measuring")); }

  void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), modifiers);
  }

  // Brings the pictures' menu up and picks the language in its submenu with
  // the keyboard, as a user does.
  void chooseInMenu(Language language) {
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* languages = menu->actions().last();
      ASSERT_NE(languages->menu(), nullptr);
      menu->setActiveAction(languages);
      QTest::keyClick(menu, Qt::Key_Right);
      QMenu* sub = languages->menu();
      ASSERT_TRUE(sub->isVisible());
      for (QAction* a : sub->actions()) {
        if (a->data().toInt() == static_cast<int>(language)) sub->setActiveAction(a);
      }
      QTest::keyClick(sub, Qt::Key_Return);
    });
    const QPoint at = render::kFigureArea.center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, clientArea()->mapToGlobal(at));
    QApplication::sendEvent(clientArea(), &event);
    QCoreApplication::processEvents();
  }
};

// The pixels the drawings paint for an experiment in a language, as a
// window made in it paints them.
QImage paintedIn(Language language, const optics::Experiment& e) {
  InLanguage speaking(language);
  render::ClientSurface surface;
  render::PaintProgramme(surface.canvas()).paintAll(render::frameOf(e, QLocale()));
  return surface.image();
}

// The client area's pixels that show the drawings, not the widgets over them.
QRegion drawnArea(const QWidget& client) {
  QRegion area(client.rect());
  for (const QWidget* child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) area -= child->geometry();
  return area;
}

TEST_F(Switching, KeepsTheExperimentTheZoomTheMeasuringToolsAndTheFocus) {
  wavelengthBar()->setValue(221);
  spacingBar()->setValue(33);
  slitWidthBar()->setValue(37);
  window->showAt(look::ZoomChoice::whole(2), false);
  ASSERT_EQ(window->zoomLevel(), 2) << "a screen that holds the window at 2";
  // The keyboard's cursor 2 cm right, a ruler from it to 4 cm, and the
  // orders marked; the keyboard is on the pictures.
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  ASSERT_EQ(QApplication::focusWidget(), clientArea());
  key(Qt::Key_Right, Qt::ShiftModifier);
  key(Qt::Key_Right, Qt::ShiftModifier);
  key(Qt::Key_Space);
  key(Qt::Key_Right, Qt::ShiftModifier);
  key(Qt::Key_Right, Qt::ShiftModifier);
  tools()->showOrders(true);
  const optics::Experiment experiment = window->experiment();
  const measuring::State state = tools()->state();
  ASSERT_TRUE(state.ruler.has_value());
  const QRect frame = window->frameGeometry();

  for (const Words& w : {kWords[1], kWords[2], kWords[0]}) {
    SCOPED_TRACE(w.code);
    window->setLanguage(w.language);
    EXPECT_EQ(utf8(window->windowTitle()), w.title);
    EXPECT_EQ(utf8(window->menuBar()->actions()[0]->text()), w.quit);
    EXPECT_EQ(window->experiment(), experiment);
    EXPECT_EQ(window->zoomLevel(), 2);
    EXPECT_EQ(window->frameGeometry().size(), frame.size());
    const measuring::State& now = tools()->state();
    EXPECT_EQ(now.cursorMm, state.cursorMm);
    ASSERT_TRUE(now.ruler.has_value());
    EXPECT_EQ(now.ruler->fromMm, state.ruler->fromMm);
    EXPECT_EQ(now.ruler->toMm, state.ruler->toMm);
    EXPECT_EQ(now.ruler->row, state.ruler->row);
    EXPECT_EQ(now.anchored, state.anchored);
    EXPECT_EQ(now.orders, state.orders);
    EXPECT_EQ(QApplication::focusWidget(), clientArea());
    // Drawn anew as a window made in the language draws it: the read-outs'
    // units and separators, the axis's caption.
    EXPECT_EQ(window->clientImage(), paintedIn(w.language, experiment));
    // What the tools show and say follows too.
    ASSERT_FALSE(tools()->overlay().labels.empty());
    const QString label = tools()->overlay().labels.front().lines.front();
    EXPECT_TRUE(label.endsWith(w.language == Language::kUkrainian ? QStringLiteral(" мм)") : QStringLiteral(" mm)")))
        << utf8(label);
    EXPECT_TRUE(tools()->spokenReading().contains(QString::fromUtf8(w.spokenRuler).section(u':', 0, 0)))
        << utf8(tools()->spokenReading());
  }

  // The tools go; what shows at 2 is then what a window made in Polish at
  // the same experiment shows, texts drawn anew at the larger size.
  key(Qt::Key_Escape);
  key(Qt::Key_Escape);
  tools()->showOrders(false);
  window::MainWindow fresh(experiment.positions());
  fresh.showAt(look::ZoomChoice::whole(2), false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  QWidget* freshClient = fresh.findChild<QWidget*>(QStringLiteral("clientArea"));
  const QImage shown = clientArea()->grab().toImage();
  const QImage expected = freshClient->grab().toImage();
  ASSERT_EQ(shown.size(), expected.size());
  int differing = 0;
  for (const QRect& r : drawnArea(*clientArea())) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) differing += shown.pixel(x, y) != expected.pixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

// Back in Polish after another language, the window is the one Polish
// always showed, pixel for pixel, numbers written as the choice writes them.
TEST_F(Switching, BackToPolishIsPolishAsItWas) {
  const QImage before = window->clientImage();
  window->setLanguage(Language::kUkrainian);
  EXPECT_NE(window->clientImage(), before);
  i18n::use({});
  QLocale::setDefault(QLocale(QLocale::C));
  window->setLanguage(Language::kPolish);
  EXPECT_EQ(window->clientImage(), paintedIn(Language::kPolish, window->experiment()));
  // The same surface as Polish by default, but for the read-outs' separator.
  const render::Readouts commas = render::readouts(window->experiment(), QLocale());
  EXPECT_EQ(commas[1].text, QStringLiteral("0,020 [mm]"));
}

TEST_F(Switching, TheMenuChoiceIsKeptAndReadAgain) {
  QTemporaryDir config;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  window->setLanguageKeeper(program::keepLanguage);
  chooseInMenu(Language::kEnglish);
  EXPECT_EQ(utf8(window->windowTitle()), "Lumora (two slits)");
  EXPECT_EQ(program::keptLanguage(), Language::kEnglish);
  chooseInMenu(Language::kUkrainian);
  EXPECT_EQ(utf8(window->windowTitle()), "Lumora (дві щілини)");
  EXPECT_EQ(program::keptLanguage(), Language::kUkrainian);
  // Beside the kept zoom level, which stays.
  program::keepZoom(look::ZoomChoice::whole(2));
  EXPECT_EQ(program::keptLanguage(), Language::kUkrainian);
  EXPECT_EQ(program::keptZoom(), look::ZoomChoice::whole(2));
  qputenv("XDG_CONFIG_HOME", before);
}

// --- the real program chooses from its surroundings ---------------------------

namespace surroundings {

// The program run with the locale's variables given (the others unset) and
// a settings file holding kept, when given; what it prints and its code.
struct Run {
  int code = -1;
  QString out;
  QString err;
};

Run run(const QStringList& variables, const char* kept, const QStringList& arguments) {
  QTemporaryDir config;
  if (kept != nullptr) {
    QDir(config.path()).mkpath(QStringLiteral("lumora"));
    QFile file(config.filePath(QStringLiteral("lumora/lumora.conf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kept);
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    env.remove(QLatin1String(name));
  }
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
  for (const QString& v : variables) env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
  QProcess lumora;
  lumora.setProcessEnvironment(env);
  lumora.start(QStringLiteral(LUMORA_EXECUTABLE), arguments);
  if (!lumora.waitForFinished(60000)) return {};
  return {lumora.exitCode(), QString::fromUtf8(lumora.readAllStandardOutput()),
          QString::fromUtf8(lumora.readAllStandardError())};
}

}  // namespace surroundings

// The program's look, as the real program has it, for the pictures held
// against its exports.
class Surroundings : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { program::setUpApplication(*qApp); }
};

constexpr const char* kPolishUsage = "Użycie: lumora [opcje] [DOŚWIADCZENIE.lumora]";
constexpr const char* kEnglishUsage = "Usage: lumora [options] [EXPERIMENT.lumora]";
constexpr const char* kUkrainianUsage = "Використання: lumora [параметри] [ДОСЛІД.lumora]";

// Which language --help speaks in: --language, then the kept choice, then
// the locale's variables as Qt reads them, then Polish.
TEST_F(Surroundings, TheLanguageComesFromTheCommandLineTheKeptChoiceOrTheLocale) {
  const struct {
    const char* name;
    QStringList variables;
    const char* kept;
    QStringList arguments;
    const char* usage;
  } cases[] = {
      {"no locale at all", {}, nullptr, {}, kPolishUsage},
      {"LANG", {"LANG=uk_UA.UTF-8"}, nullptr, {}, kUkrainianUsage},
      {"LANG without a territory", {"LANG=en"}, nullptr, {}, kEnglishUsage},
      {"LC_ALL before LANG", {"LANG=uk_UA.UTF-8", "LC_ALL=en_GB.UTF-8"}, nullptr, {}, kEnglishUsage},
      {"LC_MESSAGES before LANG", {"LANG=en_US.UTF-8", "LC_MESSAGES=uk_UA.UTF-8"}, nullptr, {}, kUkrainianUsage},
      {"LC_ALL before LC_MESSAGES", {"LC_MESSAGES=uk_UA.UTF-8", "LC_ALL=pl_PL.UTF-8"}, nullptr, {}, kPolishUsage},
      {"LANGUAGE before all, its first known", {"LANG=pl_PL.UTF-8", "LANGUAGE=fr:uk:en"}, nullptr, {}, kUkrainianUsage},
      {"LANGUAGE of none known, then Polish", {"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"}, nullptr, {}, kPolishUsage},
      {"an unknown language", {"LANG=de_CH.UTF-8"}, nullptr, {}, kPolishUsage},
      {"the C locale", {"LC_ALL=C.UTF-8"}, nullptr, {}, kPolishUsage},
      {"--language before the locale", {"LANG=uk_UA.UTF-8"}, nullptr, {"--language", "en"}, kEnglishUsage},
      {"--language=pl", {"LANG=en_US.UTF-8"}, nullptr, {"--language=pl"}, kPolishUsage},
      {"the kept choice before the locale", {"LANG=en_US.UTF-8"}, "[General]\nlanguage=uk\n", {}, kUkrainianUsage},
      {"--language before the kept choice", {}, "language=uk\nzoom=2\n", {"--language", "en"}, kEnglishUsage},
      {"a kept choice of no language", {"LANG=en_US.UTF-8"}, "language=ua\n", {}, kEnglishUsage},
      {"a kept choice in capitals", {"LANG=en_US.UTF-8"}, "language=UK\n", {}, kEnglishUsage},
      {"an empty kept choice", {"LANG=uk_UA.UTF-8"}, "language=\n", {}, kUkrainianUsage},
      {"a garbled file", {"LANG=uk_UA.UTF-8"}, "\x01\xff[[language=en\n\x00", {}, kUkrainianUsage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const surroundings::Run r = surroundings::run(c.variables, c.kept, QStringList{"--help"} + c.arguments);
    EXPECT_EQ(r.code, 0) << utf8(r.err);
    EXPECT_EQ(utf8(r.out.section(u'\n', 0, 0)), c.usage);
    EXPECT_TRUE(r.err.isEmpty()) << utf8(r.err);
  }
}

// A wrong call is told in the language the rest chose; a --language the
// program does not speak is one of them.
TEST_F(Surroundings, AWrongCallIsToldInTheLanguageChosen) {
  const struct {
    QStringList variables;
    QStringList arguments;
    const char* line;
  } cases[] = {
      {{"LANG=uk_UA.UTF-8"},
       {"--language", "de"},
       "lumora: параметр «--language»: недопустиме значення «de»; допустимі pl, en або uk"},
      {{}, {"--language", "EN"}, "lumora: opcja „--language”: niedozwolona wartość „EN”; dozwolone pl, en albo uk"},
      {{"LANG=uk_UA.UTF-8"},
       {"--language", "en", "--zoom", "7"},
       "lumora: option “--zoom”: value “7” not allowed; allowed: 1, 2, 3 or 4"},
      {{"LANG=en_US.UTF-8"},
       {"--wavelength", "9"},
       "lumora: option “--wavelength”: value “9” not allowed; allowed: from 380 to 760 nm in steps of 1 nm"},
      // A line wrong in its form is told in the language asked for before.
      {{}, {"--language", "en", "--wavelenght", "500"}, "lumora: unknown option “--wavelenght”"},
      {{"LANG=en_US.UTF-8"}, {"--language=uk", "--zoom"}, "lumora: параметр «--zoom» потребує значення"},
      {{"LANG=uk_UA.UTF-8"}, {"--bogus", "--language", "en"}, "lumora: невідомий параметр «--bogus»"},
      {{"LANG=uk_UA.UTF-8"},
       {"--spacing", "1"},
       "lumora: параметр «--spacing»: недопустиме значення «1»; допустимі від 0,020 до 0,040 мм з кроком 0,001 мм"},
      // Numbers as the window would write them: Polish by default follows
      // the locale, a language chosen writes its own.
      {{"LC_ALL=pl_PL.UTF-8"},
       {"--distance", "3"},
       "lumora: opcja „--distance”: niedozwolona wartość „3”; dozwolone od 1,50 do 2,00 m, co 0,01 m"},
      {{"LC_ALL=C.UTF-8"},
       {"--distance", "3"},
       "lumora: opcja „--distance”: niedozwolona wartość „3”; dozwolone od 1.50 do 2.00 m, co 0.01 m"},
      {{"LC_ALL=de_DE.UTF-8"},
       {"--language", "en", "--distance", "3"},
       "lumora: option “--distance”: value “3” not allowed; allowed: from 1.50 to 2.00 m in steps of 0.01 m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const surroundings::Run r = surroundings::run(c.variables, nullptr, c.arguments);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(utf8(r.err.section(u'\n', 0, 0)), c.line);
    EXPECT_EQ(r.err.count(u'\n'), 2) << "the line and the hint";
  }
  // What the system refuses is told so too: here, a window with no display.
  const surroundings::Run noDisplay = surroundings::run({"LANG=uk_UA.UTF-8"}, nullptr, {});
  EXPECT_EQ(noDisplay.code, 2);
  EXPECT_EQ(utf8(noDisplay.err),
            "lumora: немає екрана: змінні DISPLAY і WAYLAND_DISPLAY порожні; вікну ніде відкритися.\n");
}

// The window's picture the real program exports: in the language chosen,
// numbers as the rule has them: a chosen language writes its own, Polish by
// default the locale's, as the program always did.
TEST_F(Surroundings, NumbersOfTheLanguageChosenOrOfTheLocale) {
  const struct {
    const char* name;
    QStringList variables;
    QStringList arguments;
    i18n::Choice choice;
    QLocale numbers;
  } cases[] = {
      {"English from LANG", {"LANG=en_US.UTF-8"}, {}, {Language::kEnglish, true}, QLocale(QLocale::English)},
      {"English over a locale of commas",
       {"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"},
       {},
       {Language::kEnglish, true},
       QLocale(QLocale::English)},
      {"Ukrainian from LANG", {"LANG=uk_UA.UTF-8"}, {}, {Language::kUkrainian, true}, QLocale(QLocale::Ukrainian)},
      {"Polish by default in the C locale", {"LC_ALL=C.UTF-8"}, {}, {}, QLocale::c()},
      {"Polish by default in a German locale",
       {"LC_ALL=de_DE.UTF-8"},
       {},
       {},
       QLocale(QLocale::German, QLocale::Germany)},
      {"Polish chosen in the C locale",
       {"LC_ALL=C.UTF-8"},
       {"--language", "pl"},
       {Language::kPolish, true},
       QLocale(QLocale::Polish)},
  };
  QTemporaryDir dir;
  const optics::ControlPositions p{121, 30, 195, 40};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString png = dir.filePath(QStringLiteral("window.png"));
    const surroundings::Run r = surroundings::run(c.variables, nullptr,
                                                  QStringList{"--wavelength", "500", "--spacing", "0.030", "--distance",
                                                              "1.75", "--slit-width", "4000", "--export-png", png} +
                                                      c.arguments);
    ASSERT_EQ(r.code, 0) << utf8(r.err);
    QImage expected;
    {
      InLanguage speaking(c.choice.language);
      i18n::use(c.choice);
      QLocale::setDefault(c.numbers);
      expected = render::clientPicture(render::frameOf(optics::Experiment(p), QLocale()));
    }
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), expected);
  }
}

}  // namespace
