// An exercise in the window: the hidden quantities kept from the controls,
// the read-outs, the values dialog and the screen reader while the
// pictures show the true experiment; answers checked; a pupil's code
// opened; a class set's list saved.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "lesson/task.h"
#include "platform/file_output.h"
#include "render/data_files.h"
#include "render/frame.h"
#include "render/layout.h"
#include "render/picture.h"
#include "sheet/worksheet.h"
#include "tests/support/main_window_fixture.h"
#include "window/answer_dialog.h"
#include "window/commands.h"
#include "window/task_dialog.h"
#include "window/values_dialog.h"

namespace {

using optics::Control;
using optics::ControlPositions;

lesson::Task taskAt(const ControlPositions& positions, const optics::ControlSet& hidden, int tolerance = 30) {
  lesson::Task task;
  task.experiment = optics::Experiment(positions);
  task.experiment.setHidden(hidden);
  task.tolerancePermille = tolerance;
  return task;
}

// Whether two pictures agree outside (or only inside) the pictures'
// bounds.
bool sameOutsidePictures(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!render::kPicturesBounds.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}
bool sameInsidePictures(const QImage& a, const QImage& b) {
  return a.copy(render::kPicturesBounds) == b.copy(render::kPicturesBounds);
}

// How many colours an image has: a drawn bar has more than its ground.
int colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
  }
  return static_cast<int>(seen.size());
}

class Exercise : public testing_support::MainWindowFixture {
 protected:
  ControlPositions positions() const { return window->experiment().positions(); }
  QString readout(Control c) const { return window->frame().readouts[static_cast<std::size_t>(c)].text; }
  QAction* action(window::Command c) const { return window->commands().action(c); }
};

const ControlPositions kAt600{221, 25, 195, 40, false};  // 600 nm, 0.025 mm, 1.75 m, 4000 nm

// λ and a hidden: "?" for their read-outs, greyed bars with no thumb, the
// option greyed, "ukryta" for the screen reader; the pictures are those of
// the true experiment, and nothing else drawn differs with the hidden
// values.
TEST_F(Exercise, HiddenFromTheControlsNotFromThePictures) {
  const optics::ControlSet hidden{Control::kWavelength, Control::kSlitWidth};
  window->startTask(taskAt(kAt600, hidden));
  EXPECT_EQ(positions(), kAt600);
  EXPECT_EQ(readout(Control::kWavelength), QStringLiteral("?"));
  EXPECT_EQ(readout(Control::kSlitWidth), QStringLiteral("?"));
  EXPECT_EQ(readout(Control::kSpacing), QStringLiteral("0.025 [mm]"));
  for (window::ScrollBar* bar : {wavelengthBar(), slitWidthBar()}) {
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_TRUE(bar->valueHidden());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Value), QStringLiteral("ukryta"));
    EXPECT_FALSE(spoken->valueInterface()->currentValue().isValid());
  }
  EXPECT_TRUE(spacingBar()->isEnabled());
  EXPECT_FALSE(slitWidthOption()->isEnabled());
  EXPECT_TRUE(action(window::Command::kCheckAnswer)->isEnabled());

  const render::Frame plain = render::frameOf(optics::Experiment(kAt600), QLocale());
  EXPECT_EQ(window->frame().profile.intensity, plain.profile.intensity);
  EXPECT_TRUE(sameInsidePictures(window->clientImage(), render::clientPicture(plain)));
  // Another λ and a, hidden: the pictures differ, nothing else does, on
  // the window's bars either.
  const QImage barAt600 = wavelengthBar()->grab().toImage();
  EXPECT_GT(colours(barAt600), 2) << "the bar is drawn, its arrows greyed";
  const QImage shownAt600 = render::clientPicture(window->frame());
  window->startTask(taskAt({100, 25, 195, 90, false}, hidden));
  EXPECT_FALSE(sameInsidePictures(render::clientPicture(window->frame()), shownAt600));
  EXPECT_TRUE(sameOutsidePictures(render::clientPicture(window->frame()), shownAt600));
  EXPECT_EQ(wavelengthBar()->grab().toImage(), barAt600);

  window->revealValues();
  EXPECT_EQ(readout(Control::kWavelength), QStringLiteral("479 [nm]"));
  EXPECT_TRUE(wavelengthBar()->isEnabled());
  EXPECT_FALSE(wavelengthBar()->valueHidden());
  EXPECT_TRUE(slitWidthOption()->isEnabled());
  EXPECT_FALSE(action(window::Command::kCheckAnswer)->isEnabled());
  EXPECT_FALSE(action(window::Command::kRevealValues)->isEnabled());
}

// Going back never leaves the task: its start is the start state, and the
// values dialog sets only what is not hidden, naming the rest hidden.
// A task starts in monochromatic light with nothing kept beside it; a
// pattern kept during it names its hidden quantities "?", in its label, in
// what is said of the picture and in the CSV's headings.
TEST_F(Exercise, AKeptPatternKeepsTheUnknownToo) {
  window->setLight(optics::Light::kWhiteD65);
  QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
  window->startTask(taskAt(kAt600, {Control::kSpacing}));
  EXPECT_EQ(window->experiment().light(), optics::Light::kMonochromatic);
  EXPECT_FALSE(window->experiment().reference());
  EXPECT_TRUE(wavelengthBar()->isEnabled());
  QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
  const QString label = window->frame().keptLabel;
  EXPECT_EQ(label.toStdString(), "odniesienie: λ = 600 nm, d = ?, L = 1.75 m, a = 4000 nm");
  EXPECT_TRUE(window->frame().description.contains(QStringLiteral("(λ = 600 nm, d = ?, L = 1.75 m, a = 4000 nm)")));
  const QByteArray heading = render::csvOf(window->frame()).split('\n').first();
  EXPECT_TRUE(heading.contains("d = ?")) << heading.toStdString();
  EXPECT_FALSE(heading.contains("0.025")) << heading.toStdString();
}

TEST_F(Exercise, TheHistoryAndTheValuesDialogKeepTheUnknown) {
  wavelengthBar()->setValue(50);
  window->startTask(taskAt(kAt600, {Control::kWavelength}));
  EXPECT_FALSE(window->canUndo()) << "the task is where the history starts";
  QTest::keyClick(spacingBar(), Qt::Key_End);
  EXPECT_EQ(positions().spacing, 40);
  QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(positions(), kAt600);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(positions().wavelength, kAt600.wavelength);
  EXPECT_EQ(window->experiment().hidden(), optics::ControlSet{Control::kWavelength});

  window->startState();
  EXPECT_TRUE(whileOpen<window::ValuesDialog>(
      [&] { QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier); },
      [&](window::ValuesDialog& d) {
        auto* wavelength = d.findChild<window::QuantityBox*>(QStringLiteral("wavelengthValue"));
        ASSERT_NE(wavelength, nullptr);
        EXPECT_FALSE(wavelength->isEnabled());
        EXPECT_EQ(wavelength->text(), QStringLiteral("ukryta"));
        auto* distance = d.findChild<window::QuantityBox*>(QStringLiteral("distanceValue"));
        distance->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(distance->findChild<QLineEdit*>(), QStringLiteral("2.00"));
        d.accept();
      }));
  EXPECT_EQ(positions(), (ControlPositions{221, 25, 220, 40, false}));
  EXPECT_EQ(readout(Control::kWavelength), QStringLiteral("?"));
}

// A pupil's answers: right within the tolerance, too much, too little, no
// number; the value itself never said.
TEST_F(Exercise, AnswersCheckedInTheDialog) {
  window->startTask(taskAt(kAt600, {Control::kWavelength}));
  QStringList said;
  EXPECT_TRUE(whileOpen<window::AnswerDialog>([&] { window->checkAnswer(); },
                                              [&](window::AnswerDialog& d) {
                                                auto* field = d.findChild<QLineEdit*>(QStringLiteral("answerValue"));
                                                ASSERT_NE(field, nullptr);
                                                for (const char* answer : {"618", "618,1", "581.9", "sześćset"}) {
                                                  field->setText(QString::fromUtf8(answer));
                                                  QTest::keyClick(field, Qt::Key_Return);
                                                  said << d.verdict();
                                                }
                                                d.reject();
                                              }));
  ASSERT_EQ(said.size(), 4);
  EXPECT_EQ(said[0], QStringLiteral("Dobrze: odpowiedź mieści się w tolerancji 3 %."));
  EXPECT_TRUE(said[1].startsWith(QStringLiteral("Za dużo"))) << said[1].toStdString();
  EXPECT_TRUE(said[2].startsWith(QStringLiteral("Za mało"))) << said[2].toStdString();
  EXPECT_TRUE(said[3].startsWith(QStringLiteral("Wpisz liczbę"))) << said[3].toStdString();
  for (const QString& s : said) EXPECT_FALSE(s.contains(QStringLiteral("600"))) << s.toStdString();
}

// A pupil's code typed in opens that task; text that is no code is said
// and cannot be started.
TEST_F(Exercise, APupilsCodeOpensItsTask) {
  const lesson::Task wanted = taskAt({300, 33, 210, 70, false}, {Control::kSpacing, Control::kDistance}, 45);
  const QString code = QString::fromStdString(lesson::shownCode(lesson::taskCode(wanted.experiment, 45)));
  EXPECT_TRUE(whileOpen<window::TaskDialog>([&] { window->chooseTask(); },
                                            [&](window::TaskDialog& d) {
                                              auto* field = d.findChild<QLineEdit*>(QStringLiteral("taskCode"));
                                              QPushButton* ok = nullptr;
                                              for (QPushButton* b : d.findChildren<QPushButton*>()) {
                                                if (b->text() == QStringLiteral("Rozpocznij zadanie")) ok = b;
                                              }
                                              ASSERT_NE(ok, nullptr);
                                              QTest::keyClicks(field, QStringLiteral("N8E2-GS05"));
                                              EXPECT_FALSE(ok->isEnabled());
                                              EXPECT_TRUE(
                                                  d.findChild<QLabel*>(QStringLiteral("taskNote"))->isVisibleTo(&d));
                                              field->clear();
                                              QTest::keyClicks(field, code.toLower());
                                              EXPECT_TRUE(ok->isEnabled());
                                              ok->click();
                                            }));
  EXPECT_EQ(window->experiment(), wanted.experiment);
  EXPECT_EQ(window->lessonState().tolerancePermille, 45);
  EXPECT_EQ(readout(Control::kSpacing), QStringLiteral("?"));
}

// The class set's list, saved from the dialog: a row per pupil, each code
// the one the seed gives, and the window left as it was.
TEST_F(Exercise, AClassSetsListIsSaved) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("klasa.csv"));
  lesson::ClassSetRequest asked;
  EXPECT_TRUE(whileOpen<window::TaskDialog>(
      [&] { window->chooseTask(); },
      [&](window::TaskDialog& d) {
        d.findChild<QCheckBox*>(QStringLiteral("hide-wavelength"))->setChecked(true);
        d.findChild<QSpinBox*>(QStringLiteral("pupils"))->setValue(30);
        d.findChild<QSpinBox*>(QStringLiteral("seed"))->setValue(7);
        asked = d.classSetRequest();
        EXPECT_TRUE(whileOpen<QFileDialog>([&] { d.findChild<QPushButton*>(QStringLiteral("saveClassSet"))->click(); },
                                           [&](QFileDialog& save) {
                                             save.selectFile(file);
                                             QMetaObject::invokeMethod(&save, "accept");
                                           }));
        d.reject();
      }));
  EXPECT_TRUE(window->experiment().hidden().empty());
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = written.readAll().split('\n');
  ASSERT_EQ(lines.size(), 32) << "a heading, thirty rows and the last line's end";
  EXPECT_EQ(lines[0], "kod,λ [nm],d [mm],L [m],a [nm],ukryte,tolerancja [%]");
  const std::optional<std::vector<lesson::Task>> set = lesson::classSet(asked);
  ASSERT_TRUE(set);
  EXPECT_EQ(asked.seed, 7U);
  for (std::size_t i = 0; i < set->size(); ++i) {
    EXPECT_TRUE(
        lines[static_cast<int>(i) + 1].startsWith(QByteArray::fromStdString(lesson::shownCode((*set)[i].code)) + ","))
        << i;
  }
  EXPECT_TRUE(lines[1].endsWith(",0.020,1.50,1000,λ,3.0")) << lines[1].toStdString();
}

// The class set's worksheets, saved from the dialog: the seed's set, a page
// per pupil with its code, then the teacher's table; the window as it was.
TEST_F(Exercise, AClassSetsWorksheetsAreSaved) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("klasa.pdf"));
  lesson::ClassSetRequest asked;
  EXPECT_TRUE(whileOpen<window::TaskDialog>(
      [&] { window->chooseTask(); },
      [&](window::TaskDialog& d) {
        d.findChild<QCheckBox*>(QStringLiteral("hide-spacing"))->setChecked(true);
        d.findChild<QSpinBox*>(QStringLiteral("pupils"))->setValue(4);
        d.findChild<QSpinBox*>(QStringLiteral("seed"))->setValue(9);
        asked = d.classSetRequest();
        EXPECT_TRUE(
            whileOpen<QFileDialog>([&] { d.findChild<QPushButton*>(QStringLiteral("saveClassSheets"))->click(); },
                                   [&](QFileDialog& save) {
                                     save.selectFile(file);
                                     QMetaObject::invokeMethod(&save, "accept");
                                   }));
        d.reject();
      }));
  EXPECT_TRUE(window->experiment().hidden().empty());
  const std::optional<std::vector<lesson::Task>> set = lesson::classSet(asked);
  ASSERT_TRUE(set);
  const QString made = dir.filePath(QStringLiteral("made.pdf"));
  ASSERT_TRUE(platform::writeFile(platform::pathBytes(made), sheet::worksheetPdf({*set, {}}).value()));
  const auto pageText = [](const QString& pdf, int page) {
    QProcess p;
    const QString number = QString::number(page);
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  // The pictures' texts are drawn anew, and a glyph's antialiasing may
  // differ by a shade with what the process drew before: the pages are
  // compared by their texts.
  for (int page = 1; page <= 5; ++page) {
    const QString saved = pageText(file, page);
    EXPECT_EQ(saved, pageText(made, page)) << page;
    if (page <= 4) {
      const QString code = QString::fromStdString(lesson::shownCode((*set)[static_cast<std::size_t>(page - 1)].code));
      EXPECT_TRUE(saved.startsWith(QStringLiteral("Kod zadania: ") + code)) << page;
      EXPECT_TRUE(pageText(file, 5).contains(code)) << code.toStdString();
    }
  }
  EXPECT_TRUE(pageText(file, 6).isEmpty()) << "a page after the teacher's table";
}

}  // namespace
