#pragma once

#include <QString>

#include "info/infodialog.h"
#include "info/richedit.h"
#include "render/color.h"

class QLabel;
class QPushButton;

// The description window "Opis programu": the physics of the simulation in
// prose with its three formulas. Create it with the main window as owner,
// exec() it, destroy it; every instance builds the document anew.
class Tform3 : public info::InfoDialog {
 public:
  explicit Tform3(QWidget* owner);

  QPushButton* OKButton;
  info::RichEdit* RichEdit1;
  QLabel* Image2;
  QLabel* StaticText8;
  QLabel* StaticText1;
  info::Bevel* Bevel1;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label1;

 protected:
  void showEvent(QShowEvent* event) override;

  // Builds the document at the caret of RichEdit1.
  void FormCreate();

  // -1: what follows is an index (smaller, lowered); +1: an exponent
  // (smaller, raised); 0: back from either.
  void poziom(int level);
  void kolor(render::Color color, info::FontStyles style);
  void czcionka(int charset, const QString& name, int size);
  void pisz(const QString& text);
};
