/*
 * Lays out a fixed window of prose and formulas and fills its text when it is constructed. The
 * constructor places the controls at design coordinates that InfoWindow scales, settles the text
 * control's zoom level and base format, then calls writeDescription. That function uses the
 * control like a typewriter: a format call sets the format at the caret and the text written next
 * takes it, so the order of calls is the document. When the program shows the window, the text is
 * scrolled back to its top.
 */
#include "info/description_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include "info/rich_text.h"
#include "look/fonts.h"

namespace info {

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
// RichText translates text in a symbol face before inserting it, so Latin letters written in this
// face come out Greek: "b" as β, "p" as π, "q" as θ, "l" as λ, "a" as α.
const QString kSymbol = QStringLiteral("Symbol");

QFont boldFont(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

DescriptionWindow::DescriptionWindow(QWidget* owner)
    : InfoWindow(owner, QStringLiteral("Opis programu"), QSize(432, 329), QStringLiteral("MS Sans Serif"), -11) {
  QPushButton* ok = makeOkButton(QRect(351, 296, 75, 25));

  text_ = new RichText(this);
  text_->setObjectName(QStringLiteral("description"));
  text_->setGeometry(at(QRect(64, 104, 361, 185)));
  // Comes before any text is written: the level goes into a run's point size when its format is
  // stored, and setting it later would not resize runs already there.
  text_->setZoomLevel(zoomLevel());
  text_->setReadOnly(true);
  // Follows setReadOnly, which picks interaction flags of its own. Without TextEditable the
  // control still counts as read-only, which the filter behind keepEnterInside checks.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  // 13 pixels are 195 twips, the height of text without a format of its own; writeDescription sets
  // 10 points, which is 200 twips.
  text_->setBaseFormat(kTimes, 13, look::kWindowText);
  keepEnterInside(text_);

  // The picture is 60 x 330, so this box cuts off three columns at the right and one row at the
  // bottom.
  makePicture(QSize(57, 329));
  makeLabel("freeware", QStringLiteral("Freeware"), QPoint(328, 80), fontOf(QStringLiteral("Arial"), -11), look::kRed);
  makeLabel("programName", QStringLiteral("Lumora II"), QPoint(88, 72), boldFont(fontOf(QStringLiteral("Arial"), -20)),
            look::kBlue);
  new Bevel(this, QRect(72, 57, 321, 7));
  makeLabel("series", QStringLiteral("Orlune"), QPoint(72, 0), fontOf(QStringLiteral("Arial Black"), -26));
  makeLabel("seriesSubtitle", QStringLiteral("Tarvex"), QPoint(72, 40), font());
  makeLabel("credits", QStringLiteral("Copyright © 2026 Lumora"), QPoint(64, 304),
            fontOf(QStringLiteral("Arial"), -11));

  writeDescription(*text_);
  ok->setFocus();
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; they leave the scroll position where the reader put it.
void DescriptionWindow::showEvent(QShowEvent* event) {
  InfoWindow::showEvent(event);
  // The caret stays at the end of the text; the reader starts at its top.
  if (!event->spontaneous()) {
    text_->verticalScrollBar()->setValue(0);
  }
}

// Expects no selection, as the setters would reformat selected text instead of setting the format
// for what comes next. setColorAndStyles leaves face and height alone, and setFace leaves colour,
// styles and offset alone.
void writeDescription(RichText& text) {
  using look::kBlack;
  using look::kBlue;
  constexpr auto kIndex = ScriptLevel::Index;
  constexpr auto kNormal = ScriptLevel::Normal;
  constexpr auto kExponent = ScriptLevel::Exponent;

  text.setFace(kTimes, 10);
  text.setColorAndStyles(kBlack, 0);

  text.write(QStringLiteral("Program umożliwia obserwację wyniku jednoczesnej "));
  text.setColorAndStyles(kBlue, 0);
  text.write(QStringLiteral("dyfrakcji i interferencji "));
  text.setColorAndStyles(kBlack, 0);
  text.write(QStringLiteral("fal świetlnych, zachodzących podczas przejścia płaskiej fali "));
  text.write(QStringLiteral("świetlnej przez przesłonę z "));
  text.setColorAndStyles(kBlue, 0);
  text.write(QStringLiteral("dwoma szczelinami"));
  text.setColorAndStyles(kBlack, 0);
  text.write(QStringLiteral(". Dla szczelin o skończonej szerokości (a nie punktowych) "));
  text.write(QStringLiteral("interferujące fale dają obraz, w którym prążki – inaczej niż "));
  text.write(QStringLiteral("w doświadczeniu Younga – nie mają jednakowego natężenia, lecz "));
  text.write(QStringLiteral("układają się zgodnie z obrazem dyfrakcyjnym pojedynczej szczeliny. "));

  // I_int = I_0 cos²β, gdzie β = πd sinθ/λ
  text.appendParagraph(QStringLiteral("Natężenie światła w obrazie interferencyjnym dwóch "));
  text.write(QStringLiteral("szczelin punktowych opisuje równanie: I"));
  // Index takes 0.7 of the height in force and lowers the text by 0.3 of the result: 200 twips
  // become 140, with an offset of -42.
  text.setScriptLevel(kIndex);
  text.write(QStringLiteral("int"));
  // Normal divides the height by 0.7 rather than resetting it, so 140 goes back to 200. Call it
  // once after an Index or Exponent; a second call would give 286.
  text.setScriptLevel(kNormal);
  text.write(QStringLiteral(" = I"));
  text.setScriptLevel(kIndex);
  text.write(QStringLiteral("0"));
  text.setScriptLevel(kNormal);
  text.write(QStringLiteral("cos"));
  text.setScriptLevel(kExponent);
  text.write(QStringLiteral("2"));
  text.setScriptLevel(kNormal);
  // setFace also sets the height, so it comes after Normal. The other way round it would restore
  // 200 twips first, and Normal would then enlarge them to 286.
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("b"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral(", gdzie "));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("b = p"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral("dsin"));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("q/l"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral(", przy czym d oznacza odległość między szczelinami, "));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("l "));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral("jest długością fali "));
  text.write(QStringLiteral("światła, a "));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("q "));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral("jest kątem, pod jakim światło ze szczelin dociera do punktu P "));
  text.write(QStringLiteral("ekranu ustawionego za szczelinami. "));

  // I_dyfr. = I_0 (sinα/α)², gdzie α = πa sinθ/λ
  text.appendParagraph(QStringLiteral("Natomiast natężenie fali ugiętej na jednej szczelinie "));
  text.write(QStringLiteral("opisuje równanie: I"));
  text.setScriptLevel(kIndex);
  text.write(QStringLiteral("dyfr."));
  text.setScriptLevel(kNormal);
  text.write(QStringLiteral(" = I"));
  text.setScriptLevel(kIndex);
  text.write(QStringLiteral("0"));
  text.setScriptLevel(kNormal);
  text.write(QStringLiteral("(sin"));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("a/a"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral(")"));
  text.setScriptLevel(kExponent);
  text.write(QStringLiteral("2"));
  text.setScriptLevel(kNormal);
  text.write(QStringLiteral(", gdzie "));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("a = p"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral("asin"));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("q/l"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral(", przy czym a oznacza szerokość szczeliny. "));

  // I = I_0 cos²β (sinα/α)²
  text.appendParagraph(QStringLiteral("Łączny efekt otrzymuje się, zastępując w równaniu "));
  text.write(QStringLiteral("obrazu interferencyjnego stałą amplitudę (szczeliny punktowe) "));
  text.write(QStringLiteral("rzeczywistym natężeniem dyfrakcyjnym (szczeliny o skończonej "));
  text.write(QStringLiteral("szerokości), co prowadzi do równania: I = I"));
  text.setScriptLevel(kIndex);
  text.write(QStringLiteral("0"));
  text.setScriptLevel(kNormal);
  text.write(QStringLiteral("cos"));
  text.setScriptLevel(kExponent);
  text.write(QStringLiteral("2"));
  text.setScriptLevel(kNormal);
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("b"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral("(sin"));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("a/a"));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral(")"));
  text.setScriptLevel(kExponent);
  text.write(QStringLiteral("2"));
  // Nothing more is written in this paragraph, but the next one would otherwise start as a small,
  // raised exponent.
  text.setScriptLevel(kNormal);

  text.appendParagraph(QStringLiteral("Wynik ten opisuje dwa fakty: 1) w danym punkcie ekranu "));
  text.write(QStringLiteral("natężenie światła pochodzącego z każdej szczeliny z osobna "));
  text.write(QStringLiteral("odpowiada obrazowi dyfrakcyjnemu tej szczeliny; 2) obrazy "));
  text.write(QStringLiteral("dyfrakcyjne obu szczelin nakładają się, a fale interferują, "));
  text.write(QStringLiteral("więc wypadkowy obraz jest "));
  text.setColorAndStyles(kBlue, 0);
  text.write(QStringLiteral("iloczynem czynnika interferencyjnego i "));
  text.write(QStringLiteral("dyfrakcyjnego. "));
  text.setColorAndStyles(kBlack, 0);

  text.appendParagraph(QStringLiteral("W programie suwaki zmieniają "));
  text.write(QStringLiteral("szerokość szczeliny a, odległość między szczelinami d, "));
  text.write(QStringLiteral("odległość L szczelin od ekranu oraz długość fali "));
  text.setFace(kSymbol, 10);
  text.write(QStringLiteral("l "));
  text.setFace(kTimes, 10);
  text.write(QStringLiteral("i pozwalają obserwować, jak obraz dyfrakcyjny "));
  text.write(QStringLiteral("zależy od tych parametrów."));

  text.appendParagraph(QStringLiteral("Więcej informacji o dyfrakcji można znaleźć w notatkach do wykładów z fizyki "));
  text.write(QStringLiteral("(wykład 29), dostępnych na stronie "));
  // The underline is appearance only; the address goes in as plain text, not as a link.
  text.setColorAndStyles(kBlue, kUnderline);
  text.write(QStringLiteral("http://www.lumora.example/wyklady/"));
  text.setColorAndStyles(kBlack, 0);
  text.write(QStringLiteral("."));
}

}  // namespace info
