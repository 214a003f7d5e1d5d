/*
 * Builds a fixed-layout About dialog entirely in its constructor: labels, a picture and a bevel go
 * to pixel coordinates, and a memo is filled with the Polish freeware terms. The button, picture
 * and labels come from the base dialog's helpers, while the memo and the bevel are created
 * directly.
 */
#include "info/unit2.h"

#include <QLabel>
#include <QPushButton>

#include "render/fonts.h"

namespace {

QFont bold(QFont font) {
  font.setBold(true);
  return font;
}

// Works on a copy, so arial11 stays plain for the labels that share it.
QFont underlined(QFont font) {
  font.setUnderline(true);
  return font;
}

// Nine lines, each ending in a line break.
const QString kTerms = QStringLiteral(
    "Program „Lumora II”, zwany dalej Programem,\n"
    "jest własnością swojego autora. Program jest\n"
    "oprogramowaniem typu freeware, co oznacza, że\n"
    "można go bezpłatnie używać i przekazywać innym.\n"
    "Programu nie wolno sprzedawać ani przekazywać\n"
    "odpłatnie. Wolno go rozpowszechniać wyłącznie\n"
    "w postaci, w jakiej istnieje. Autor dołożył wszelkich\n"
    "starań, aby Program działał poprawnie, ale nie ponosi\n"
    "odpowiedzialności za szkody wynikłe z jego używania.\n");

}  // namespace

Tform2::Tform2(QWidget* owner)
    : info::InfoDialog(owner, QStringLiteral("O programie"), QSize(403, 327),
                       render::resolveFont(QStringLiteral("MS Sans Serif"), -9)) {
  const QFont arial11 = render::resolveFont(QStringLiteral("Arial"), -11);

  OKButton = makeOkButton(QRect(319, 284, 75, 25));
  OKButton->setFont(render::resolveFont(QStringLiteral("MS Sans Serif"), -11));

  Image1 = makePicture("Image1", QSize(57, 329));
  StaticText6 = makeLabel("StaticText6", QStringLiteral("Lumora II"), QPoint(104, 96),
                          bold(render::resolveFont(QStringLiteral("Arial"), -20)), render::kBlue);

  Memo1 = new info::Memo(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(72, 128, 321, 153);
  Memo1->setFont(render::resolveFont(QStringLiteral("Arial"), -12));
  // With both bars off the terms have to fit in 153 pixels: nine lines plus the empty tenth made
  // by the final line break, about 15 pixels each. Longer text would be cut off with no bar to
  // show it.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // kTerms brings its own breaks; a line too wide for the font in use still wraps, at the cost of
  // one more row of height.
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Editing a copy of the current palette changes the background and text roles and keeps the
  // rest.
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, render::kBtnFace.toQColor());
  memoPalette.setColor(QPalette::Text, render::kWindowText.toQColor());
  Memo1->setPalette(memoPalette);
  Memo1->setPlainText(kTerms);

  StaticText8 = makeLabel("StaticText8", QStringLiteral("Freeware"), QPoint(344, 104), arial11, render::kRed);
  Label1 = makeLabel("Label1", QStringLiteral("Copyright © 2026 Lumora"), QPoint(72, 288), arial11);
  Bevel1 = new info::Bevel(this, QRect(72, 73, 321, 7));
  Label2 = makeLabel("Label2", QStringLiteral("Orlune"), QPoint(72, 8),
                     render::resolveFont(QStringLiteral("Arial Black"), -26));
  Label3 = makeLabel("Label3", QStringLiteral("Tarvex"), QPoint(72, 48), font());
  // Only a hint: the address is shown, not opened.
  Label4 = makeLabel("Label4", QStringLiteral("http://www.lumora.example"), QPoint(73, 305),
                     underlined(arial11));
  Label4->setToolTip(QStringLiteral("Połącz się ze stroną internetową"));

  OKButton->setFocus();
}
