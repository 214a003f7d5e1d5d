/*
 * Builds the About window entirely in its constructor: the OK button first, then the picture, the
 * labels and a read-only box with the distribution terms. The terms, the title and the tooltip go
 * through i18n::translate(), while the names and the address are fixed literals.
 */
#include "info/about_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "i18n/translation.h"
#include "look/fonts.h"

namespace info {

namespace {

// Works on its own copy of the font, so the caller's font stays as it was; underlined() does the
// same.
QFont bold(QFont font) {
  font.setBold(true);
  return font;
}

QFont underlined(QFont font) {
  font.setUnderline(true);
  return font;
}

// Nine lines, each ending in a line break, in every language: the box shows
// no more.
constexpr const char* kTerms = QT_TRANSLATE_NOOP("info",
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

// Texts are looked up once, here: a window made before a change of language keeps the old ones.
AboutWindow::AboutWindow(QWidget* owner)
    : InfoWindow(owner, i18n::translate("info", "O programie"), QSize(403, 327), look::kAboutWindowFont) {
  const QFont smallPrint = fontOf(look::kSmallPrintFont);

  // Tab order follows creation order, so the button comes before the terms box.
  QPushButton* ok = makeOkButton(QRect(319, 284, 75, 25));
  ok->setFont(fontOf(look::kAboutButtonFont));

  makePicture(QSize(57, 329));
  makeLabel("programName", QStringLiteral("Lumora II"), QPoint(104, 96), bold(fontOf(look::kProgramNameFont)),
            look::kBlue);

  auto* terms = new QPlainTextEdit(this);
  terms->setObjectName(QStringLiteral("terms"));
  terms->setGeometry(at(QRect(72, 128, 321, 153)));
  terms->setReadOnly(true);
  // setReadOnly() sets interaction flags of its own, so these must follow it; the keyboard flag
  // lets the terms be selected without a mouse.
  terms->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  terms->setUndoRedoEnabled(false);
  terms->setFont(fontOf(look::kTermsFont));
  // The document margin is not part of the geometry scaled above and has to grow separately: Qt's
  // default of 4 becomes 12 at level 3.
  terms->document()->setDocumentMargin(terms->document()->documentMargin() * zoomLevel());
  terms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  terms->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A line wider than the box wraps onto an extra row, and with both scroll bars off nothing shows
  // that the last row has moved out of sight. Translations must keep their lines short enough.
  terms->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette termsPalette = terms->palette();
  termsPalette.setColor(QPalette::Base, look::kBtnFace.toQColor());
  termsPalette.setColor(QPalette::Text, look::kWindowText.toQColor());
  terms->setPalette(termsPalette);
  // kTerms is the Polish source and also the lookup key; its context "info" must match the one in
  // QT_TRANSLATE_NOOP.
  terms->setPlainText(i18n::translate("info", kTerms));
  keepEnterInside(terms);

  makeLabel("freeware", QStringLiteral("Freeware"), QPoint(344, 104), smallPrint, look::kRed);
  makeLabel("credits", QStringLiteral("Copyright © 2026 Lumora"), QPoint(72, 288), smallPrint);
  new Bevel(this, QRect(72, 73, 321, 7));
  makeLabel("series", QStringLiteral("Orlune"), QPoint(72, 8), fontOf(look::kSeriesFont));
  makeLabel("seriesSubtitle", QStringLiteral("Tarvex"), QPoint(72, 48), font());
  // Only a hint: the address is shown, not opened.
  QLabel* address =
      makeLabel("address", QStringLiteral("http://www.lumora.example"), QPoint(73, 305), underlined(smallPrint));
  address->setToolTip(i18n::translate("info", "Połącz się ze stroną internetową"));

  // Asked for before the window is shown, so Qt gives the button the focus when it appears.
  ok->setFocus();
}

}  // namespace info
