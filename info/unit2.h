#pragma once

#include "info/infodialog.h"

class QLabel;
class QPushButton;

// The About window "O programie": the program's name, the freeware mark and
// the distribution terms. Create it with the main window as owner, exec()
// it, destroy it.
class Tform2 : public info::InfoDialog {
 public:
  explicit Tform2(QWidget* owner);

  QPushButton* OKButton;
  QLabel* Image1;
  QLabel* StaticText6;
  info::Memo* Memo1;
  QLabel* StaticText8;
  QLabel* Label1;
  info::Bevel* Bevel1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
};
