// Preparing and keeping a lesson in the window: values typed in exactly,
// experiments saved and opened as files, undo, redo and the start state.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "lesson/experiment_file.h"
#include "measuring/tools.h"
#include "render/layout.h"
#include "tests/support/main_window_fixture.h"
#include "window/commands.h"
#include "window/error_box.h"
#include "window/values_dialog.h"

namespace {

using optics::ControlPositions;

// Reaches the dialog's widgets by their object names, such as "wavelengthValue" or "distanceNote",
// so these names must stay in step between the tests and the dialog. Input goes in as key and
// mouse events where possible, so shortcuts and focus are tested along with the values.
class LessonWindow : public testing_support::MainWindowFixture {
 protected:
  // The order of the values is wavelength, spacing, distance, slit width, narrow slits, counted in
  // bar positions and not in units.
  ControlPositions positions() const { return window->experiment().positions(); }

  // Returns void because gtest's ASSERT macros need it. A failed ASSERT leaves only this helper,
  // and the test that called it runs on.
  static void type(window::ValuesDialog& dialog, const char* field, const QString& text) {
    auto* box = dialog.findChild<window::QuantityBox*>(QLatin1String(field));
    ASSERT_NE(box, nullptr) << field;
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Selecting the old text first makes the typed keys replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // A label that is missing and one that is hidden both give an empty string. isVisibleTo asks
  // about the label within its dialog, whether or not the dialog itself is on the screen.
  static QString note(window::ValuesDialog& dialog, const char* field) {
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(field));
    return label != nullptr && label->isVisibleTo(&dialog) ? label->text() : QString();
  }
  // Answers for the first push button found that is default or auto-default, and gives false when
  // there is none.
  static bool okEnabled(window::ValuesDialog& dialog) {
    for (const QPushButton* b : dialog.findChildren<QPushButton*>()) {
      if (b->isDefault() || b->autoDefault()) return b->isEnabled();
    }
    return false;
  }
  void ctrlE() { QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier); }
};

// The sodium lamp's 589 nm and d = 0.025 mm typed in, applied as one change
// with Enter; undone in one step.
TEST_F(LessonWindow, ValuesTypedInAreOneChange) {
  const ControlPositions before = positions();
  // The first lambda opens the dialog and the second works in it while it is up. The checks after
  // the call see the window with the dialog closed.
  EXPECT_TRUE(whileOpen<window::ValuesDialog>([&] { ctrlE(); },
                                              [&](window::ValuesDialog& d) {
                                                type(d, "wavelengthValue", QStringLiteral("589"));
                                                // A decimal comma here and a decimal point in the
                                                // next test: the field has to take both.
                                                type(d, "spacingValue", QStringLiteral("0,025"));
                                                EXPECT_TRUE(note(d, "wavelengthNote").isEmpty());
                                                QTest::keyClick(&d, Qt::Key_Return);
                                              }));
  // Position 1 is 380 nm and each step is 1 nm, so 589 nm is 589 - 380 + 1 = 210. Spacing counts
  // thousandths of a millimetre, so 0.025 mm is 25. The other three keep their start values.
  EXPECT_EQ(positions(), (ControlPositions{210, 25, 170, 10, false}));
  EXPECT_EQ(window->experiment().wavelengthNm(), 589);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(positions(), before) << "both values back in one step";
}

// Between two steps: the nearer, said beside the field. Off the range:
// refused in the field with the range named, and Escape leaves all as it
// was.
TEST_F(LessonWindow, BetweenStepsAndOffTheRange) {
  EXPECT_TRUE(whileOpen<window::ValuesDialog>(
      [&] { ctrlE(); },
      [&](window::ValuesDialog& d) {
        // Distance position p stands for (p - 20) / 100 m, so 1.755 m lies halfway between 195
        // (1.75 m) and 196 (1.76 m). The tie goes to the even position, here upwards.
        type(d, "distanceValue", QStringLiteral("1.755"));
        EXPECT_EQ(note(d, "distanceNote"), QStringLiteral("między krokami: ustawione zostanie 1.76 m"));
        // Slit width goes in steps of 100 nm: 4050 nm is position 40.5, and the even neighbour is
        // 40, so this tie goes downwards. Together the two cases tell rounding to even from plain
        // rounding up.
        type(d, "slit-widthValue", QStringLiteral("4050"));
        EXPECT_EQ(note(d, "slit-widthNote"), QStringLiteral("między krokami: ustawione zostanie 4000 nm"));
        EXPECT_TRUE(okEnabled(d));
        QTest::keyClick(&d, Qt::Key_Return);
      }));
  EXPECT_EQ(window->experiment().distanceM(), 1.76) << "halves to the even step";
  EXPECT_EQ(window->experiment().slitWidthNm(), 4000);
  // Taken after the first dialog was applied, so the comparison at the end is with 1.76 m and 4000
  // nm and not with the start state.
  const ControlPositions before = positions();
  EXPECT_TRUE(whileOpen<window::ValuesDialog>(
      [&] { ctrlE(); },
      [&](window::ValuesDialog& d) {
        type(d, "wavelengthValue", QStringLiteral("900"));
        EXPECT_EQ(note(d, "wavelengthNote"), QStringLiteral("poza zakresem: dozwolone od 380 do 760 nm"));
        EXPECT_FALSE(okEnabled(d)) << "refused";
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << "Enter does not take a value off the range";
        // A value within the range is put in before Escape, so that it is Escape that discards it
        // and not the range check.
        type(d, "wavelengthValue", QStringLiteral("500"));
        QTest::keyClick(&d, Qt::Key_Escape);
      }));
  EXPECT_EQ(positions(), before) << "Escape leaves everything as it was";
}

// A double click on a read-out opens the dialog on its quantity; the slit
// option is set there too.
TEST_F(LessonWindow, ADoubleClickedReadoutOpensItsField) {
  // The read-out's place is its top left corner; the offset moves the click inside the text.
  const QPoint spacing = render::placeOf(optics::Control::kSpacing).readout + QPoint(10, 6);
  QString focused;
  EXPECT_TRUE(
      whileOpen<window::ValuesDialog>([&] { QTest::mouseDClick(clientArea(), Qt::LeftButton, {}, spacing); },
                                      [&](window::ValuesDialog& d) {
                                        if (QWidget* f = d.focusWidget()) {
                                          // The focus is on a widget inside the quantity box, so
                                          // the walk goes up through the parents until it meets
                                          // the box. The name is copied out because the dialog is
                                          // closed when it is checked.
                                          for (QWidget* w = f; w != nullptr; w = w->parentWidget()) {
                                            if (qobject_cast<window::QuantityBox*>(w) != nullptr)
                                              focused = w->objectName();
                                          }
                                        }
                                        d.findChild<QCheckBox*>(QStringLiteral("narrowSlitsValue"))->setChecked(true);
                                        d.accept();
                                      }));
  EXPECT_EQ(focused, QStringLiteral("spacingValue"));
  EXPECT_TRUE(positions().narrowSlits);
  // The option set in the dialog must reach the main window's controls too: with narrow slits the
  // width bar is greyed.
  EXPECT_FALSE(slitWidthBar()->isEnabled());
}

// Every change is one step back, a drag of a bar one change; the start
// state is a change of its own.
TEST_F(LessonWindow, UndoRedoAndTheStartState) {
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
    QTest::keyClick(window.get(), k, m);
  };
  const ControlPositions start = positions();
  // Two presses are two changes, 1 to 2 and 2 to 3, and End on the spacing bar is a third. The
  // undo steps below rely on that count.
  QTest::keyClick(wavelengthBar(), Qt::Key_Right);
  QTest::keyClick(wavelengthBar(), Qt::Key_Right);
  spacingBar()->setFocus();
  QTest::keyClick(spacingBar(), Qt::Key_End);
  EXPECT_EQ(positions(), (ControlPositions{3, 40, 170, 10, false}));
  key(Qt::Key_Z);
  EXPECT_EQ(positions(), (ControlPositions{3, 20, 170, 10, false}));
  key(Qt::Key_Z);
  EXPECT_EQ(positions().wavelength, 2);
  // Ctrl+Shift+Z and Ctrl+Y both redo: the first brings the wavelength back to 3, the second the
  // spacing back to 40, after which nothing is left to redo.
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(positions().wavelength, 3);
  key(Qt::Key_Y);
  EXPECT_EQ(positions(), (ControlPositions{3, 40, 170, 10, false}));
  EXPECT_FALSE(window->canRedo());
  // A drag is one change, however many positions it passes.
  window->startState();
  EXPECT_EQ(positions(), start);
  window::ScrollBar* bar = distanceBar();
  // setSliderDown marks the start and end of the drag, as the mouse button would. The ten
  // positions 171 to 180 in between must leave one undo step.
  bar->setSliderDown(true);
  for (int p = 171; p <= 180; ++p) bar->setSliderPosition(p);
  bar->setSliderDown(false);
  EXPECT_EQ(positions().distance, 180);
  key(Qt::Key_Z);
  EXPECT_EQ(positions(), start) << "the drag undone whole";
  key(Qt::Key_Z);
  EXPECT_EQ(positions(), (ControlPositions{3, 40, 170, 10, false})) << "the start state undone";
  // Greyed where there is nowhere to go.
  for (int i = 0; i < 10; ++i) key(Qt::Key_Z);
  EXPECT_FALSE(window->commands().action(window::Command::kUndo)->isEnabled());
  EXPECT_TRUE(window->commands().action(window::Command::kRedo)->isEnabled());
}

// A lesson saved, the window changed, the file opened again: everything it
// keeps is back; it is among the recent files, which are kept.
TEST_F(LessonWindow, SavedAndOpenedAgain) {
  QTemporaryDir dir;
  QStringList kept;
  // The keeper is handed the list of recent paths; here it just copies it for the check after
  // saving.
  window->setRecentKeeper([&](const QStringList& paths) { kept = paths; });
  window->commands().action(window::Command::kOrders)->trigger();
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  QTest::keyClick(clientArea(), Qt::Key_Right, Qt::ShiftModifier);
  // The order matters: the reference is kept while the light is still monochromatic at position
  // 210 (589 nm), and only then does the light turn white. The saved state therefore holds two
  // different lights.
  wavelengthBar()->setValue(210);
  // The sodium light kept, then white light beside it.
  QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
  window->commands().action(window::Command::kWhiteLight)->trigger();
  const lesson::ExperimentFile saved = window->lessonState();
  EXPECT_EQ(saved.cursorMm, 10.0);
  EXPECT_EQ(saved.light, optics::Light::kWhiteD65);
  EXPECT_EQ(saved.reference, (optics::Reference{{210, 20, 170, 10, false}, optics::Light::kMonochromatic}));
  // The name has a Polish letter, so the path must survive its encoding on saving and on opening.
  const QString file = dir.filePath(QStringLiteral("sód.lumora"));
  EXPECT_TRUE(whileOpen<QFileDialog>([&] { window->saveExperiment(); },
                                     [&](QFileDialog& d) {
                                       // The suggested name is made from the light and the values;
                                       // under white light it has "white" and no wavelength.
                                       // "fileNameEdit" is the name field of Qt's own file dialog,
                                       // so a native one would not have it.
                                       EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                                                 QStringLiteral("lumora-white-0.020mm-1.50m-1000nm.lumora"));
                                       d.selectFile(file);
                                       // QFileDialog::accept is protected, so it is called by name
                                       // through the meta-object system.
                                       QMetaObject::invokeMethod(&d, "accept");
                                     }));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The file must hold exactly the text of the state taken before the dialog opened.
  EXPECT_EQ(written.readAll(), lesson::experimentText(saved));
  EXPECT_EQ(kept, QStringList{file});

  window->startState();
  EXPECT_EQ(window->experiment().light(), optics::Light::kMonochromatic);
  EXPECT_FALSE(window->experiment().reference());
  window->commands().action(window::Command::kOrders)->trigger();
  window->tools().takeAwayOne();
  // Without this difference the equality after the drop would prove nothing, as the state could
  // simply have stayed the same.
  ASSERT_NE(window->lessonState(), saved);
  // Dropped on the window, as from a file manager.
  QMimeData data;
  // The events only point to the mime data, so it has to outlive both of them.
  data.setUrls({QUrl::fromLocalFile(file)});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  EXPECT_EQ(window->lessonState(), saved);
  EXPECT_FALSE(wavelengthBar()->isEnabled()) << "white light from the file";
  ASSERT_NE(window->frame().kept, nullptr);
  // One step takes back the positions, the light and the reference together, to the start state
  // set before the drop.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(positions().wavelength, 1) << "opening a file is one change";
  EXPECT_EQ(window->experiment().light(), optics::Light::kMonochromatic);
  EXPECT_FALSE(window->experiment().reference());
}

// White light and a kept reference are changes as the bars make them: each
// undone and redone in one step, and the start state has neither.
TEST_F(LessonWindow, LightAndReferenceAreUndoneAsAnyChange) {
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
    QTest::keyClick(window.get(), k, m);
  };
  QAction* white = window->commands().action(window::Command::kWhiteLight);
  // Three changes in a row: wavelength to 2, the reference kept at 2, then white light. The two
  // undos below take back the last two and leave the wavelength at 2.
  QTest::keyClick(wavelengthBar(), Qt::Key_Right);
  key(Qt::Key_K);
  white->trigger();
  EXPECT_FALSE(wavelengthBar()->isEnabled());
  key(Qt::Key_Z);
  EXPECT_EQ(window->experiment().light(), optics::Light::kMonochromatic);
  EXPECT_TRUE(wavelengthBar()->isEnabled());
  EXPECT_FALSE(white->isChecked());
  EXPECT_TRUE(window->experiment().reference());
  key(Qt::Key_Z);
  EXPECT_FALSE(window->experiment().reference());
  EXPECT_EQ(window->frame().kept, nullptr);
  EXPECT_EQ(positions().wavelength, 2);
  key(Qt::Key_Y);
  key(Qt::Key_Y);
  EXPECT_EQ(window->experiment().light(), optics::Light::kWhiteD65);
  EXPECT_EQ(window->experiment().reference(),
            (optics::Reference{{2, 20, 170, 10, false}, optics::Light::kMonochromatic}));
  EXPECT_TRUE(white->isChecked());
  window->startState();
  // Comparing whole experiments covers the light and the reference as well as the positions.
  EXPECT_EQ(window->experiment(), optics::Experiment(ControlPositions{}));
  EXPECT_TRUE(wavelengthBar()->isEnabled());
}

// A file that cannot be read is one message, and nothing changes.
TEST_F(LessonWindow, AFileThatCannotBeReadChangesNothing) {
  QTemporaryDir dir;
  const QString bad = dir.filePath(QStringLiteral("zły.lumora"));
  QFile f(bad);
  // The wavelength of 7 nm is below the range, which starts at 380 nm.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("lumora experiment 1\nwavelength = 7 nm\n") > 0);
  // Closing flushes the text to the disk before the window reads it.
  f.close();
  // Away from the start position, so that a failed opening which reset the window would be
  // noticed.
  wavelengthBar()->setValue(121);
  const lesson::ExperimentFile before = window->lessonState();
  // Two kinds of failure: a file with a value that is refused, and a path where no file was
  // created.
  for (const QString& path : {bad, dir.filePath(QStringLiteral("brak.lumora"))}) {
    testing_support::MessageBoxCatcher boxes;
    // The guard turns the error thrown by the opening into a message box, which the catcher, set
    // up beforehand, picks up.
    window::runGuarded([&] { window->openExperimentFile(QFile::encodeName(path)); });
    const QString said = boxes.waitForText();
    // Only the beginning with the path is compared, since the reason after the colon differs from
    // case to case.
    EXPECT_TRUE(said.startsWith(QStringLiteral("nie można otworzyć doświadczenia „%1”: ").arg(path)))
        << said.toStdString();
    EXPECT_EQ(window->lessonState(), before);
  }
}

}  // namespace
