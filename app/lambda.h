#pragma once

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "optics/model.h"
#include "optics/spectrum.h"
#include "render/canvas.h"
#include "render/readouts.h"

class QAction;
class Tform2;
class Tform3;
class QLabel;
class QMenu;
class QMenuBar;

namespace app {
class ClientArea;
class RadioGroup;
class ScrollBar;
}  // namespace app

// The main window: the controls, the experiment's parameters and the order
// in which every event recomputes and redraws.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 434;

  // Builds the window and runs FormCreate, which shows it.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Components, in declaration order.
  app::ScrollBar* suwak1 = nullptr;   // wavelength
  QMenuBar* MainMenu1 = nullptr;
  QAction* Koniec1 = nullptr;         // "Koniec"
  QMenu* Oprogramie1 = nullptr;       // "Pomoc"
  const QRect rysunek1{8, 144, 361, 264};  // the apparatus figure's area
  QLabel* Label1 = nullptr;           // λ =
  app::ScrollBar* suwak2 = nullptr;   // slit spacing
  app::ScrollBar* suwak3 = nullptr;   // slits-to-screen distance
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  app::RadioGroup* opcje1 = nullptr;  // slit-width option
  QLabel* Label4 = nullptr;
  app::ScrollBar* suwak_a = nullptr;  // slit width
  QLabel* Label5 = nullptr;
  QLabel* Memo2 = nullptr;            // λ after the second option
  QAction* Oprogramie2 = nullptr;     // "Opis programu"
  QAction* Opisprogramu1 = nullptr;   // "O programie"

  // Event handlers.
  void FormCreate();
  void FormPaint();
  void Koniec1Click();
  void Oprogramie2Click();    // "Opis programu": the description window
  void Opisprogramu1Click();  // "O programie": the About window
  void suwak1Change();
  void suwak2Change();
  void suwak3Change();
  void suwak_aChange();
  void opcje1Click();

  // Drawing routines; rys_ekran opens every redraw with the parameter refresh.
  void widmo();
  double beta(double x) const;
  double alfa(double x) const;
  void rys_ekran();
  void opis();
  void rys_wykres1();
  void rys_rysunek1();
  void skala();
  // The figure's waves and arrows; they draw on scene_bitmap, so only while
  // rys_rysunek1 runs (outside it they throw std::logic_error).
  void fale(int xl, int xr, int yb);
  void wektor(int tailX, int tailY, int tipX, int tipY, double f);

  // The information window while it is shown, else null.
  Tform3* form3 = nullptr;
  Tform2* form2 = nullptr;

  // The experiment's state, read by the drawings.
  optics::Spectrum spectrum;
  std::int32_t lam_index = 0;  // row of spectrum
  double lam_nm = 0;           // wavelength, nm
  double d_mm = 0;             // slit spacing, mm
  double L_m = 0;              // slits to screen, m
  std::int32_t a_nm = 0;       // slit width, nm; 1 for negligibly narrow slits

  // The apparatus figure's off-screen bitmap while rys_rysunek1 composes it;
  // empty at any other time.
  std::unique_ptr<render::Bitmap> scene_bitmap;

  // The client area's drawing surface: one canvas whose pen, brush and font
  // carry over from one routine to the next.
  render::Canvas& canvas() { return canvas_; }
  const QImage& surface() const { return surface_; }
  render::ScrollPositions positions() const;
  optics::Params params() const { return {lam_nm, d_mm, L_m, a_nm}; }

  // Called with each routine's name as it starts; for diagnostics and tests.
  void setRoutineObserver(std::function<void(std::string_view)> observer);

 private:
  void buildControls();
  void buildMenu();
  void centreOnScreen();
  void redrawAfterChange();
  // Runs an event handler under the application's error handler, then shows
  // what it drew.
  template <class F>
  void handle(F&& handler);
  void trace(std::string_view routine);

  QImage surface_;
  render::Canvas canvas_;
  app::ClientArea* client_ = nullptr;
  std::function<void(std::string_view)> observer_;
};
