/*
 * Builds the main window, keeps the experiment's parameters and redraws the client area when a
 * control moves. A control's signal goes through handle(), which runs the handler under the error
 * guard and then copies the surface to the screen; a paint request from outside runs FormPaint
 * instead. Both paths start drawing with rys_ekran, because it reads the sliders into L_m, d_mm,
 * lam_index and lam_nm for the routines after it. The slit width a_nm is not part of that refresh:
 * FormCreate and the handlers of the width controls set it. widmo must have filled the spectrum
 * before anything is drawn.
 */
#include "app/lambda.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <memory>
#include <stdexcept>

#include "app/controls.h"
#include "app/errors.h"
#include "info/unit2.h"
#include "info/unit3.h"
#include "render/color.h"
#include "render/displays.h"
#include "render/figure.h"
#include "render/fonts.h"
#include "render/readouts.h"

namespace {

QLabel* makeLabel(QWidget* parent, const QString& caption, const QFont& font, const QRect& geometry) {
  auto* label = new QLabel(caption, parent);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      surface_(kClientWidth, kClientHeight, QImage::Format_RGB32),
      canvas_(&surface_) {
  // A new QImage holds uninitialised pixels, so the surface is filled before anything can show it.
  surface_.fill(render::kBtnFace.toQRgb());
  // The window's own surface starts as the form does: its face colour as the
  // brush and its font.
  canvas_.brush.color = render::kBtnFace;
  canvas_.font = render::Font{QStringLiteral("MS Sans Serif"), -11, render::kDefaultCharset,
                              render::kWindowText};

  setWindowTitle(QStringLiteral("Lumora (dwie szczeliny)"));

  // The handler runs inside paintEvent, and an exception must not travel through Qt's event
  // dispatch, so it is caught here.
  client_ = new app::ClientArea(
      &surface_, [this] { app::guarded([this] { FormPaint(); }); }, this);
  client_->setFixedSize(kClientWidth, kClientHeight);
  client_->setFont(render::resolveFont(QStringLiteral("MS Sans Serif"), -11));
  setCentralWidget(client_);

  buildControls();
  buildMenu();
  // Ties the window to its size hint, the menu bar plus the fixed client area, so the user cannot
  // resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Comes last because it reads the sliders and shows the window, which needs the controls and the
  // menu in place.
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
  const QFont arial12 = render::resolveFont(QStringLiteral("Arial"), -12);
  QWidget* c = client_;

  // Declaration order of the components; the tab order is set below.
  suwak1 = new app::ScrollBar(c, 1, 381, 1, 1, 1);
  suwak1->setGeometry(440, 181, 168, 17);
  Label1 = makeLabel(c, render::symbolText(QStringLiteral("l = ")),
                     render::resolveFont(QStringLiteral("Symbol"), -12), {518, 202, 19, 15});
  suwak2 = new app::ScrollBar(c, 20, 40, 20, 1, 1);
  suwak2->setGeometry(440, 226, 168, 17);
  suwak3 = new app::ScrollBar(c, 170, 220, 170, 1, 1);
  suwak3->setGeometry(440, 271, 168, 17);
  Label2 = makeLabel(c, QStringLiteral("odległość szczelin d ="), arial12, {426, 246, 120, 15});
  Label3 = makeLabel(c, QStringLiteral("odległość od ekranu L ="), arial12, {426, 291, 132, 15});

  opcje1 = new app::RadioGroup(QStringLiteral("Opcje"),
                               {QStringLiteral("a  regulowane"), QStringLiteral("a <<")}, c);
  opcje1->setFont(arial12);
  opcje1->setGeometry(448, 24, 137, 73);
  // The items are placed by hand, in coordinates relative to the group box.
  opcje1->item(0)->setGeometry(8, 18, 125, 22);
  opcje1->item(1)->setGeometry(8, 44, 46, 22);
  opcje1->setItemIndex(0);

  Label4 = makeLabel(c, QStringLiteral("szerrokość szczelin a ="), arial12, {426, 336, 126, 15});
  // One step is 100 nm of slit width: positions 10 to 100 give a_nm from 1000 to 10000.
  suwak_a = new app::ScrollBar(c, 10, 100, 10, 1, 10);
  suwak_a->setGeometry(440, 316, 168, 17);
  Label5 = makeLabel(c, QStringLiteral("długość fali "), arial12, {450, 202, 66, 15});

  // Only a symbol standing after the second option; it takes no focus, so
  // nobody can type over it.
  Memo2 = makeLabel(c, render::symbolText(QStringLiteral("l")),
                    render::resolveFont(QStringLiteral("Symbol"), -13), {502, 70, 17, 17});
  Memo2->setFocusPolicy(Qt::NoFocus);
  // The symbol's rectangle lies inside that of opcje1, its sibling, so it must be stacked above
  // the box to be seen.
  Memo2->raise();

  // Each call puts its second widget after its first, so the pairs are given as one chain from
  // suwak1 to suwak_a.
  QWidget::setTabOrder(suwak1, suwak2);
  QWidget::setTabOrder(suwak2, suwak3);
  QWidget::setTabOrder(suwak3, opcje1->item(0));
  QWidget::setTabOrder(opcje1->item(0), opcje1->item(1));
  QWidget::setTabOrder(opcje1->item(1), suwak_a);

  // The signals are connected after the controls have their starting values; otherwise setting
  // those would call the drawing handlers before widmo has filled the spectrum.
  connect(suwak1, &QScrollBar::valueChanged, this, [this] { handle([this] { suwak1Change(); }); });
  connect(suwak2, &QScrollBar::valueChanged, this, [this] { handle([this] { suwak2Change(); }); });
  connect(suwak3, &QScrollBar::valueChanged, this, [this] { handle([this] { suwak3Change(); }); });
  connect(suwak_a, &QScrollBar::valueChanged, this, [this] { handle([this] { suwak_aChange(); }); });
  connect(opcje1, &app::RadioGroup::selectionChanged, this,
          [this] { handle([this] { opcje1Click(); }); });
}

void TForm1::buildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setFont(QApplication::font());
  Koniec1 = MainMenu1->addAction(QStringLiteral("Koniec"));
  Oprogramie1 = MainMenu1->addMenu(QStringLiteral("Pomoc"));
  Oprogramie2 = Oprogramie1->addAction(QStringLiteral("Opis programu"));
  Opisprogramu1 = Oprogramie1->addAction(QStringLiteral("O programie"));
  connect(Koniec1, &QAction::triggered, this, [this] { app::guarded([this] { Koniec1Click(); }); });
  connect(Oprogramie2, &QAction::triggered, this, [this] { app::guarded([this] { Oprogramie2Click(); }); });
  connect(Opisprogramu1, &QAction::triggered, this,
          [this] { app::guarded([this] { Opisprogramu1Click(); }); });
}

// guarded() returns normally even when the handler threw, so present() still shows whatever was
// drawn up to that point. It copies the surface without running FormPaint, which would draw
// everything a second time.
template <class F>
void TForm1::handle(F&& handler) {
  app::guarded(std::forward<F>(handler));
  client_->present();
}

void TForm1::trace(std::string_view routine) {
  if (observer_) observer_(routine);
}

void TForm1::setRoutineObserver(std::function<void(std::string_view)> observer) {
  observer_ = std::move(observer);
}

// Reads the sliders themselves, not the fields that rys_ekran refreshes, so the result is current
// even before a redraw.
render::ScrollPositions TForm1::positions() const {
  return {suwak1->value(), suwak2->value(), suwak3->value(), suwak_a->value()};
}

void TForm1::centreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The window has not been shown yet, so the size hint stands in for its final size. On an area
  // 1920 wide starting at 0, a window 632 wide goes to x = (1920 - 632) / 2 = 644.
  const QSize size = sizeHint();
  move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// The slit width and the spectrum are set before show(), since the first paint request already
// draws from them. The window flags also come before it, because changing them hides a visible
// window.
void TForm1::FormCreate() {
  trace("FormCreate");
  suwak_a->setEnabled(true);
  a_nm = suwak_a->value() * 100;
  widmo();
  // System menu, minimise and close; no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  centreOnScreen();
  show();
  // Ask for the keyboard at once; without a window manager to activate it,
  // the window would take keys but no widget would count as focused.
  activateWindow();
  suwak1->setFocus(Qt::OtherFocusReason);
}

void TForm1::FormPaint() {
  trace("FormPaint");
  // rys_ekran first: its refresh sets the parameters the others read. The
  // chart goes after the axis so that it covers the top of the ticks.
  rys_ekran();
  opis();
  rys_wykres1();
  rys_rysunek1();
  skala();
}

void TForm1::Koniec1Click() {
  trace("Koniec1Click");
  // Only asks the event loop to return 1 from exec(); this handler still runs to its end.
  QCoreApplication::exit(1);
}

namespace {

// A fresh window for each showing, owned by the main window while it is
// modal, destroyed when it closes; `shown` designates it only meanwhile.
template <class Window>
void showModal(TForm1* owner, Window*& shown) {
  auto window = std::make_unique<Window>(owner);
  shown = window.get();
  // Declared after the window, so destroyed before it: the pointer is cleared while the window
  // still exists, also when exec() throws.
  struct Forget {
    Window*& shown;
    ~Forget() { shown = nullptr; }
  } forget{shown};
  window->exec();  // the result is of no interest
}

}  // namespace

void TForm1::Oprogramie2Click() {
  trace("Oprogramie2Click");
  showModal(this, form3);
}

void TForm1::Opisprogramu1Click() {
  trace("Opisprogramu1Click");
  showModal(this, form2);
}

// Draws the parts that depend on the controls. The axis and the wavelength scale are given no
// slider values, so they stay on the surface as FormPaint left them.
void TForm1::redrawAfterChange() {
  rys_ekran();
  rys_wykres1();
  rys_rysunek1();
}

void TForm1::suwak1Change() {
  trace("suwak1Change");
  redrawAfterChange();
}

void TForm1::suwak2Change() {
  trace("suwak2Change");
  redrawAfterChange();
}

void TForm1::suwak3Change() {
  trace("suwak3Change");
  redrawAfterChange();
}

void TForm1::suwak_aChange() {
  trace("suwak_aChange");
  // Must precede the redraw, because the refresh in rys_ekran leaves a_nm alone.
  a_nm = suwak_a->value() * 100;
  redrawAfterChange();
}

void TForm1::opcje1Click() {
  trace("opcje1Click");
  if (opcje1->itemIndex() == 0) {
    suwak_a->setEnabled(true);
    a_nm = suwak_a->value() * 100;
  } else if (opcje1->itemIndex() == 1) {
    // The disabled slider keeps its position, so going back to the first option restores the
    // width: position 25 gives 2500 nm again.
    suwak_a->setEnabled(false);
    a_nm = 1;
  }
  redrawAfterChange();
}

void TForm1::widmo() {
  trace("widmo");
  optics::widmo(spectrum);
}

void TForm1::rys_ekran() {
  trace("rys_ekran");
  // Parameter refresh, by the same rules the read-outs use.
  L_m = optics::distanceM(suwak3->value());
  d_mm = optics::slitSpacingMm(suwak2->value());
  lam_index = suwak1->value();
  lam_nm = spectrum.at(optics::Spectrum::kWavelength, lam_index);
  render::drawReadouts(canvas_, positions(), QLocale());
  // params() is assembled from the fields set just above, so the strip cannot be drawn before the
  // refresh.
  render::drawStrip(canvas_, spectrum.row(lam_index), params());
}

double TForm1::beta(double x) const { return optics::beta(x, params()); }

double TForm1::alfa(double x) const { return optics::alfa(x, params()); }

void TForm1::opis() {
  trace("opis");
  render::drawAxis(canvas_);
}

void TForm1::rys_wykres1() {
  trace("rys_wykres1");
  render::drawChart(canvas_, spectrum.row(lam_index), params());
}

void TForm1::rys_rysunek1() {
  trace("rys_rysunek1");
  // Composed off-screen and shown in one copy, so the paint box never shows
  // a half-drawn figure. The bitmap lives for this run only, whatever throws.
  struct Release {
    std::unique_ptr<render::Bitmap>& bitmap;
    ~Release() { bitmap.reset(); }
  } release{scene_bitmap};
  scene_bitmap = std::make_unique<render::Bitmap>(render::kFigureWidth, render::kFigureHeight);
  // drawFigure calls back into wektor and fale for arrows and waves. Both draw on scene_bitmap, so
  // it has to exist before this call.
  render::drawFigure(scene_bitmap->canvas(), suwak2->value(), suwak3->value(),
                     {[this](int tx, int ty, int px, int py, double f) { wektor(tx, ty, px, py, f); },
                      [this](int xl, int xr, int yb) { fale(xl, xr, yb); }});
  // The copy is made before `release` goes out of scope and frees the bitmap.
  canvas_.draw(rysunek1.x(), rysunek1.y(), *scene_bitmap);
}

void TForm1::fale(int xl, int xr, int yb) {
  // Outside rys_rysunek1 the pointer is empty; throwing here avoids dereferencing null.
  if (!scene_bitmap) throw std::logic_error("fale: rysunek aparatury nie jest w tej chwili tworzony");
  render::fale(scene_bitmap->canvas(), xl, xr, yb, spectrum.row(lam_index));
}

void TForm1::wektor(int tailX, int tailY, int tipX, int tipY, double f) {
  if (!scene_bitmap) throw std::logic_error("wektor: rysunek aparatury nie jest w tej chwili tworzony");
  render::wektor(scene_bitmap->canvas(), tailX, tailY, tipX, tipY, f);
}

void TForm1::skala() {
  trace("skala");
  render::drawScale(canvas_, spectrum, client_->size());
}
