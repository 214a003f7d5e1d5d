#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/lambda.h"
#include "app/look.h"
#include "info/unit2.h"
#include "info/unit3.h"
#include "render/canvas.h"
#include "render/color.h"
#include "render/displays.h"
#include "render/readouts.h"
#include "tests/support/main_window_fixture.h"

namespace {

using Log = std::vector<std::string>;

class MainWindow : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    form->setRoutineObserver([this](std::string_view r) { log.emplace_back(r); });
  }

  Log take() { return std::exchange(log, {}); }

  Log log;
};

TEST_F(MainWindow, CaptionGeometryAndFixedSize) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Lumora (dwie szczeliny)"));
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Lumora"));
  QWidget* client = form->centralWidget();
  EXPECT_EQ(client->size(), QSize(632, 434));
  EXPECT_EQ(client->y(), form->menuBar()->height()) << "client area directly under the menu";
  EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window cannot be resized";
  EXPECT_EQ(form->size(), QSize(632, 434 + form->menuBar()->height()));
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Centred within what the window frame adds around it.
  const QMargins frame = form->windowHandle()->frameMargins();
  const int slack = std::max({frame.left(), frame.right(), frame.top(), frame.bottom()}) + 1;
  EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), slack);
  EXPECT_LE(std::abs(form->geometry().center().y() - screen.center().y()), slack);
  EXPECT_FALSE(form->windowIcon().isNull());
  EXPECT_EQ(form->windowIcon().availableSizes().value(0), QSize(32, 32));
}

TEST_F(MainWindow, MenuWithoutMnemonics) {
  const QList<QAction*> bar = form->MainMenu1->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0], form->Koniec1);
  EXPECT_EQ(bar[0]->text(), QStringLiteral("Koniec"));
  EXPECT_EQ(bar[0]->menu(), nullptr) << "Koniec is a command on the bar itself";
  EXPECT_EQ(bar[1]->text(), QStringLiteral("Pomoc"));
  ASSERT_EQ(bar[1]->menu(), form->Oprogramie1);
  const QList<QAction*> help = form->Oprogramie1->actions();
  ASSERT_EQ(help.size(), 2);
  EXPECT_EQ(help[0], form->Oprogramie2);
  EXPECT_EQ(help[0]->text(), QStringLiteral("Opis programu"));
  EXPECT_EQ(help[1], form->Opisprogramu1);
  EXPECT_EQ(help[1]->text(), QStringLiteral("O programie"));
}

struct BarCase {
  const char* name;
  app::ScrollBar* TForm1::*bar;
  QRect geometry;
  int min, max, position, smallChange, largeChange;
};

TEST_F(MainWindow, ScrollBarsRangesStepsAndPlaces) {
  const BarCase cases[] = {
      {"suwak1", &TForm1::suwak1, {440, 181, 168, 17}, 1, 381, 1, 1, 1},
      {"suwak2", &TForm1::suwak2, {440, 226, 168, 17}, 20, 40, 20, 1, 1},
      {"suwak3", &TForm1::suwak3, {440, 271, 168, 17}, 170, 220, 170, 1, 1},
      {"suwak_a", &TForm1::suwak_a, {440, 316, 168, 17}, 10, 100, 10, 1, 10},
  };
  for (const auto& c : cases) {
    const app::ScrollBar* bar = (*form).*(c.bar);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->geometry(), c.geometry);
    EXPECT_EQ(bar->minimum(), c.min);
    EXPECT_EQ(bar->maximum(), c.max);
    EXPECT_EQ(bar->value(), c.position);
    EXPECT_EQ(bar->singleStep(), c.smallChange);
    EXPECT_EQ(bar->pageStep(), c.largeChange);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus);
  }
}

TEST_F(MainWindow, LabelsOptionsAndSymbols) {
  struct LabelCase {
    QLabel* label;
    const char* text;
    QRect geometry;
  };
  const LabelCase labels[] = {
      {form->Label1, "λ = ", {518, 202, 19, 15}},
      {form->Label2, "odległość szczelin d =", {426, 246, 120, 15}},
      {form->Label3, "odległość od ekranu L =", {426, 291, 132, 15}},
      {form->Label4, "szerrokość szczelin a =", {426, 336, 126, 15}},
      {form->Label5, "długość fali ", {450, 202, 66, 15}},
      {form->Memo2, "λ", {502, 70, 17, 17}},
  };
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->text(), QString::fromUtf8(l.text));
    EXPECT_EQ(l.label->geometry(), l.geometry) << l.text;
    EXPECT_TRUE(l.label->autoFillBackground()) << l.text;
    EXPECT_TRUE(QFontMetrics(l.label->font()).inFont(l.label->text().at(0))) << l.text;
  }
  EXPECT_EQ(form->opcje1->title(), QStringLiteral("Opcje"));
  EXPECT_EQ(form->opcje1->geometry(), QRect(448, 24, 137, 73));
  EXPECT_EQ(form->opcje1->item(0)->text(), QStringLiteral("a  regulowane"));
  EXPECT_EQ(form->opcje1->item(1)->text(), QStringLiteral("a <<"));
  EXPECT_EQ(form->opcje1->itemIndex(), 0);
  // The symbol stands right after the second option's text.
  const QRadioButton* second = form->opcje1->item(1);
  const QPoint secondRight = second->mapTo(form->centralWidget(), QPoint(second->width(), 0));
  EXPECT_LE(secondRight.x(), form->Memo2->x() + 1);
}

TEST_F(MainWindow, StartStateAfterFirstPaint) {
  EXPECT_EQ(form->a_nm, 1000) << "set by the creation handler";
  EXPECT_EQ(form->spectrum.row(381), (optics::SpectrumRow{760, 129, 0, 0})) << "filled at creation";
  form->FormPaint();
  EXPECT_EQ(form->lam_index, 1);
  EXPECT_EQ(form->lam_nm, 380.0);
  EXPECT_EQ(form->d_mm, 0.02);
  EXPECT_EQ(form->L_m, 1.5);
  EXPECT_EQ(form->a_nm, 1000);
  EXPECT_TRUE(form->suwak_a->isEnabled());
}

TEST_F(MainWindow, PaintRunsTheFiveRoutinesInOrder) {
  form->centralWidget()->repaint();
  EXPECT_EQ(take(), (Log{"FormPaint", "rys_ekran", "opis", "rys_wykres1", "rys_rysunek1", "skala"}));
}

struct ChangeCase {
  const char* name;
  app::ScrollBar* TForm1::*bar;
  int position;
  const char* handler;
};

TEST_F(MainWindow, ChangesRedrawThreeRoutinesNeverAxisOrScale) {
  const ChangeCase cases[] = {
      {"suwak1", &TForm1::suwak1, 121, "suwak1Change"},
      {"suwak2", &TForm1::suwak2, 40, "suwak2Change"},
      {"suwak3", &TForm1::suwak3, 220, "suwak3Change"},
      {"suwak_a", &TForm1::suwak_a, 100, "suwak_aChange"},
  };
  for (const auto& c : cases) {
    take();
    ((*form).*(c.bar))->setValue(c.position);
    QCoreApplication::processEvents();
    EXPECT_EQ(take(), (Log{c.handler, "rys_ekran", "rys_wykres1", "rys_rysunek1"})) << c.name;
  }
  form->opcje1->setItemIndex(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(take(), (Log{"opcje1Click", "rys_ekran", "rys_wykres1", "rys_rysunek1"}));
  // Setting the same position again is no change.
  form->suwak1->setValue(121);
  EXPECT_TRUE(take().empty());
}

TEST_F(MainWindow, ParametersFollowTheScrollBars) {
  struct Case {
    app::ScrollBar* TForm1::*bar;
    int position;
    int lam_index;
    double lam_nm, d_mm, L_m;
    int a_nm;
  };
  const Case cases[] = {
      {&TForm1::suwak1, 121, 121, 500, 0.02, 1.5, 1000},
      {&TForm1::suwak1, 381, 381, 760, 0.02, 1.5, 1000},
      {&TForm1::suwak2, 40, 381, 760, 0.04, 1.5, 1000},
      {&TForm1::suwak3, 220, 381, 760, 0.04, 2.0, 1000},
      {&TForm1::suwak3, 170, 381, 760, 0.04, 1.5, 1000},
      {&TForm1::suwak_a, 100, 381, 760, 0.04, 1.5, 10000},
  };
  for (const auto& c : cases) {
    ((*form).*(c.bar))->setValue(c.position);
    EXPECT_EQ(form->lam_index, c.lam_index);
    EXPECT_EQ(form->lam_nm, c.lam_nm);
    EXPECT_EQ(form->d_mm, c.d_mm);
    EXPECT_EQ(form->L_m, c.L_m);
    EXPECT_EQ(form->a_nm, c.a_nm);
  }
}

TEST_F(MainWindow, NarrowSlitOptionRoundTrip) {
  form->suwak_a->setValue(37);
  EXPECT_EQ(form->a_nm, 3700);
  form->opcje1->item(1)->click();
  EXPECT_EQ(form->opcje1->itemIndex(), 1);
  EXPECT_EQ(form->a_nm, 1);
  EXPECT_FALSE(form->suwak_a->isEnabled());
  EXPECT_EQ(form->suwak_a->value(), 37) << "greyed, keeps its position";
  EXPECT_EQ(render::readouts(form->positions(), QLocale::c())[3].text,
            QStringLiteral("3700 [nm]  "));
  form->opcje1->item(0)->click();
  EXPECT_EQ(form->a_nm, 3700);
  EXPECT_TRUE(form->suwak_a->isEnabled());
}

// What the window shows beside a caption is the read-out text itself, drawn
// in 12-pixel Arial on the face colour.
QImage reference(const QString& text, QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(render::kBtnFace.toQRgb());
  render::Canvas c(&img);
  c.font.name = QStringLiteral("Arial");
  c.font.height = -12;
  c.brush.color = render::kBtnFace;
  c.textOut(0, 0, text);
  return img;
}

TEST_F(MainWindow, ReadoutsDrawnWithTheLocaleSeparator) {
  for (const QLocale& locale : {QLocale(QLocale::C), QLocale(QLocale::Polish, QLocale::Poland)}) {
    QLocale::setDefault(locale);
    form->suwak2->setValue(35);  // a change redraws the read-outs
    const auto expected = render::readouts(form->positions(), locale);
    ASSERT_EQ(expected[1].text, locale.language() == QLocale::Polish ? QStringLiteral("0,035 [mm]")
                                                                     : QStringLiteral("0.035 [mm]"));
    for (const auto& r : expected) {
      const QSize cell = form->canvas().textExtent(r.text);
      const QImage shown = form->surface().copy(QRect({r.topLeft.x, r.topLeft.y}, cell));
      EXPECT_EQ(shown, reference(r.text, cell)) << r.text.toStdString();
    }
    form->suwak2->setValue(20);
  }
}

TEST_F(MainWindow, FocusStartsOnWavelengthAndTabsInOrder) {
  // The window asks for the keyboard itself; no window manager does it here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), form->suwak1);
  const std::vector<QWidget*> chain = {form->suwak2, form->suwak3, form->opcje1->item(0),
                                       form->suwak_a, form->suwak1};
  for (QWidget* next : chain) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
}

TEST_F(MainWindow, ScrollBarKeysAndTroughClicks) {
  app::ScrollBar* bar = form->suwak1;
  bar->setFocus();
  struct KeyCase {
    Qt::Key key;
    int expected;
  };
  const KeyCase keys[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2},
                          {Qt::Key_End, 381}, {Qt::Key_Left, 380}, {Qt::Key_Home, 1},
                          {Qt::Key_Left, 1},  {Qt::Key_PageDown, 2}};
  for (const auto& k : keys) {
    QTest::keyClick(bar, k.key);
    EXPECT_EQ(bar->value(), k.expected) << "key " << k.key;
  }
  // A click in the trough far right of the thumb steps by LargeChange.
  app::ScrollBar* width = form->suwak_a;
  QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(width->width() - 30, width->height() / 2));
  EXPECT_EQ(width->value(), 20);
  QTest::keyClick(width, Qt::Key_PageDown);
  EXPECT_EQ(width->value(), 30);
  QTest::keyClick(width, Qt::Key_PageUp);
  EXPECT_EQ(width->value(), 20);
  EXPECT_EQ(form->a_nm, 2000);
}

TEST_F(MainWindow, KoniecLeavesTheEventLoopWithOne) {
  QTimer::singleShot(0, form->Koniec1, &QAction::trigger);
  EXPECT_EQ(QCoreApplication::exec(), 1);
}

TEST_F(MainWindow, ErrorInAHandlerIsShownAndTheProgramGoesOn) {
  form->setRoutineObserver([](std::string_view r) {
    if (r == "rys_wykres1") throw std::runtime_error("Próbny błąd w rysowaniu");
  });
  testing_support::MessageBoxCatcher boxes;
  form->suwak1->setValue(50);
  EXPECT_EQ(form->lam_index, 50) << "the refresh before the failure ran";
  EXPECT_EQ(boxes.waitForText(), QStringLiteral("Próbny błąd w rysowaniu"));

  // The program goes on: the next change is handled in full.
  Log after;
  form->setRoutineObserver([&](std::string_view r) { after.emplace_back(r); });
  form->suwak1->setValue(51);
  EXPECT_EQ(after, (Log{"suwak1Change", "rys_ekran", "rys_wykres1", "rys_rysunek1"}));
  EXPECT_EQ(form->lam_index, 51);
}

TEST_F(MainWindow, PaintLayersTheChartOverTheAxis) {
  form->suwak1->setValue(121);
  form->centralWidget()->repaint();
  const QImage& shown = form->surface();

  // The chart on the surface is exactly the chart drawn alone.
  QImage alone(shown.size(), QImage::Format_RGB32);
  alone.fill(render::kBtnFace.toQRgb());
  render::Canvas c(&alone);
  render::drawChart(c, form->spectrum.row(121), form->params());
  EXPECT_EQ(shown.copy(8, 14, 361, 76), alone.copy(8, 14, 361, 76));

  // Above the chart the shaft continues to the arrowhead; below it the ticks.
  for (int y = 9; y <= 13; ++y) EXPECT_EQ(form->canvas().pixel(188, y), render::kBlack) << y;
  for (int y = 90; y <= 104; ++y) EXPECT_EQ(form->canvas().pixel(38, y), render::kBlack) << y;
  EXPECT_EQ(form->canvas().pixel(8 + 180, 105), render::rgb(0, 255, 30)) << "strip centre";
  EXPECT_EQ(form->canvas().mapMode(), render::MapMode::Text);
}

TEST_F(MainWindow, ModelFaultIsReportedAndDrawsNoGarbage) {
  form->centralWidget()->repaint();
  const QImage before = form->surface().copy(8, 14, 361, 131);
  take();
  form->a_nm = 0;  // no control gives this: sin α / α becomes 0/0
  testing_support::MessageBoxCatcher boxes;
  form->suwak1->setValue(121);
  const QString shown = boxes.waitForText();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Błąd arytmetyczny"))) << shown.toStdString();
  EXPECT_EQ(form->surface().copy(8, 14, 361, 131), before) << "strip and chart untouched";
  // The failing redraw stopped at the strip; so does any paint meanwhile.
  const Log ran = take();
  ASSERT_GE(ran.size(), 2u);
  EXPECT_EQ(Log(ran.begin(), ran.begin() + 2), (Log{"suwak1Change", "rys_ekran"}));
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "rys_wykres1"), 0);
}

// Opens a Help window through its menu command; while it is up, checks it
// and the main window's painting, then closes it with Enter.
template <class Window>
void openAndCloseWithEnter(TForm1& form, QAction* command, Window* TForm1::*shown, Log& log,
                           QPointer<Window>& seen) {
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* modal = dynamic_cast<Window*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(form.*shown, modal);
    EXPECT_EQ(modal->parentWidget(), &form) << "owned by the main window";
    seen = modal;
    log.clear();
    form.centralWidget()->repaint();
    EXPECT_EQ(log.front(), "FormPaint") << "the main window repaints under the modal window";
    QTest::keyClick(modal, Qt::Key_Return);
    checked = true;
  });
  command->trigger();  // returns when the window has closed
  EXPECT_TRUE(checked);
  EXPECT_EQ(form.*shown, nullptr);
}

TEST_F(MainWindow, HelpCommandsOpenFreshModalWindows) {
  QPointer<Tform3> first, second;
  openAndCloseWithEnter(*form, form->Oprogramie2, &TForm1::form3, log, first);
  EXPECT_TRUE(first.isNull()) << "destroyed when closed";
  openAndCloseWithEnter(*form, form->Oprogramie2, &TForm1::form3, log, second);
  EXPECT_TRUE(second.isNull());

  QPointer<Tform2> about;
  openAndCloseWithEnter(*form, form->Opisprogramu1, &TForm1::form2, log, about);
  EXPECT_TRUE(about.isNull());
}

}  // namespace
