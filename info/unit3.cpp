/*
 * Builds a dialog that explains two-slit diffraction and interference in Polish, with its formulas
 * set as rich text. The constructor lays out the widgets and then runs FormCreate, which writes
 * the text as a typist would: kolor, czcionka and poziom change the insertion format at the caret,
 * and pisz inserts text that takes it. That format is the shared state, so a change lasts until
 * another call replaces it, and the order of the calls matters as much as the words. When the
 * window is shown, the text is scrolled back to its top.
 */
#include "info/unit3.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <cmath>
#include <limits>

#include "render/fonts.h"

// The precision decides near-ties. The double 0.7 lies just below 0.7, so 5 * 0.7 is 3.4999...
// with 64 bits and rounds to 3, while plain double arithmetic gives exactly 3.5, which rounds to
// 4.
static_assert(std::numeric_limits<long double>::digits == 64,
              "poziom rounds the products of an extended-precision multiplication");

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSymbol = QStringLiteral("Symbol");
// The control only stores these charset numbers with the run. Both the drawn font and the change
// to Greek letters depend on the face name.
constexpr int kEastEurope = 238;
constexpr int kSymbolCharset = 2;

QFont boldFont(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

Tform3::Tform3(QWidget* owner)
    : info::InfoDialog(owner, QStringLiteral("Opis programu"), QSize(432, 329),
                       render::resolveFont(QStringLiteral("MS Sans Serif"), -11)) {
  OKButton = makeOkButton(QRect(351, 296, 75, 25));

  RichEdit1 = new info::RichEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(64, 104, 361, 185);
  RichEdit1->setReadOnly(true);
  // Set after setReadOnly, which chooses interaction flags of its own. Without the editable flag
  // isReadOnly() stays true, and RichEdit::keyPressEvent needs that to keep Enter from the default
  // button.
  RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  // Has to precede FormCreate, because store() takes the fields a run lacks from this base. 13
  // pixels become 195 twips, slightly less than the 200 of the 10-point text written later.
  RichEdit1->setBaseFormat(kTimes, 13, kEastEurope, render::kWindowText);

  Image2 = makePicture("Image2", QSize(57, 329));
  StaticText8 = makeLabel("StaticText8", QStringLiteral("Freeware"), QPoint(328, 80),
                          render::resolveFont(QStringLiteral("Arial"), -11), render::kRed);
  StaticText1 = makeLabel("StaticText1", QStringLiteral("Lumora II"), QPoint(88, 72),
                          boldFont(render::resolveFont(QStringLiteral("Arial"), -20)), render::kBlue);
  Bevel1 = new info::Bevel(this, QRect(72, 57, 321, 7));
  Label3 = makeLabel("Label3", QStringLiteral("Orlune"), QPoint(72, 0),
                     render::resolveFont(QStringLiteral("Arial Black"), -26));
  Label4 = makeLabel("Label4", QStringLiteral("Tarvex"), QPoint(72, 40), font());
  Label1 = makeLabel("Label1", QStringLiteral("Copyright © 2026 Lumora"), QPoint(64, 304),
                     render::resolveFont(QStringLiteral("Arial"), -11));

  // Needs RichEdit1 with its base format in place, since it starts writing at once.
  FormCreate();
  OKButton->setFocus();
}

void Tform3::showEvent(QShowEvent* event) {
  info::InfoDialog::showEvent(event);
  // The caret stays at the end of the text; the reader starts at its top.
  if (!event->spontaneous()) {
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; skipping them keeps the reader's scroll position.
    RichEdit1->verticalScrollBar()->setValue(0);
  }
}

// Scales the height in force instead of restoring a saved one, so each -1 or 1 needs exactly one 0
// after it. A stray 0 would enlarge 200 twips to 286. Any level other than -1 and 1 acts as 0.
void Tform3::poziom(int level) {
  double heightFactor = 1 / 0.7;
  double offsetFactor = 0;
  if (level == -1) {
    heightFactor = 0.7;
    offsetFactor = -0.3;
  } else if (level == 1) {
    heightFactor = 0.7;
    offsetFactor = 0.3;
  }
  // The control reports the height in force and which attributes it
  // reports; writing the record back with that mask keeps all the others.
  info::CharFormat format = RichEdit1->selectionCharFormat();
  // nearbyint rounds ties to even in the default rounding mode. 200 twips become 140 and return to
  // 200, but not every height survives the round trip: 195 gives 136, then 194.
  format.yHeight = static_cast<int>(std::nearbyint(static_cast<long double>(format.yHeight) * heightFactor));
  // Uses the height just scaled, not the earlier one: 140 * -0.3 lowers an index by 42 twips. For
  // level 0 the factor 0 puts the text back on the baseline.
  format.yOffset = static_cast<int>(std::nearbyint(static_cast<long double>(format.yHeight) * offsetFactor));
  RichEdit1->setSelectionCharFormat(format);
  // Collapses any selection to its start and scrolls there. With an empty selection the caret
  // stays put, so the format just stored remains in force.
  RichEdit1->setSelLength(0);
}

void Tform3::kolor(render::Color color, info::FontStyles style) {
  info::CharFormat format;
  format.dwMask = info::kAttrColor;
  format.color = color;
  RichEdit1->setSelectionCharFormat(format);
  // The mask names all four effects, not just those in style, so effects missing from style are
  // switched off; a style of 0 clears an earlier underline.
  format.dwMask = info::kAttrEffects;
  format.effects = style;
  RichEdit1->setSelectionCharFormat(format);
}

// Makes three writes with one field each, leaving colour, effects and baseline offset alone. The
// height is absolute, so a call between a poziom shift and its return would break the scaling.
void Tform3::czcionka(int charset, const QString& name, int size) {
  info::CharFormat format;
  format.dwMask = info::kAttrCharset;
  format.charset = charset;
  RichEdit1->setSelectionCharFormat(format);
  format.dwMask = info::kAttrFace;
  format.face = name.left(info::kFaceNameMax);
  RichEdit1->setSelectionCharFormat(format);
  format.dwMask = info::kAttrHeight;
  // 10 points become 200 twips.
  format.yHeight = size * info::kTwipsPerPoint;
  RichEdit1->setSelectionCharFormat(format);
}

// Greek conversion happens here, on insertion, and follows the face in force, so czcionka has to
// come first; changing the face later does not convert letters already stored.
void Tform3::pisz(const QString& text) { RichEdit1->replaceSelection(text); }

void Tform3::FormCreate() {
  using render::kBlack;
  using render::kBlue;

  // Sets face, size, colour and effects explicitly, so the text does not start from the base
  // height.
  czcionka(kEastEurope, kTimes, 10);
  kolor(kBlack, 0);

  pisz(QStringLiteral("Program umożliwia obserwację wyniku jednoczesnej "));
  kolor(kBlue, 0);
  pisz(QStringLiteral("dyfrakcji i interferencji "));
  kolor(kBlack, 0);
  pisz(QStringLiteral("fal świetlnych, zachodzących podczas przejścia płaskiej fali "));
  pisz(QStringLiteral("świetlnej przez przesłonę z "));
  kolor(kBlue, 0);
  pisz(QStringLiteral("dwoma szczelinami"));
  kolor(kBlack, 0);
  pisz(QStringLiteral(". Dla szczelin o skończonej szerokości (a nie punktowych) "));
  pisz(QStringLiteral("interferujące fale dają obraz, w którym prążki – inaczej niż "));
  pisz(QStringLiteral("w doświadczeniu Younga – nie mają jednakowego natężenia, lecz "));
  pisz(QStringLiteral("układają się zgodnie z obrazem dyfrakcyjnym pojedynczej szczeliny. "));

  // I_int = I_0 cos²β, gdzie β = πd sinθ/λ
  RichEdit1->addLine(QStringLiteral("Natężenie światła w obrazie interferencyjnym dwóch "));
  pisz(QStringLiteral("szczelin punktowych opisuje równanie: I"));
  // The index "int" is written at 140 twips, lowered by 42; poziom(0) then returns to 200 twips on
  // the baseline before the formula goes on.
  poziom(-1);
  pisz(QStringLiteral("int"));
  poziom(0);
  pisz(QStringLiteral(" = I"));
  poziom(-1);
  pisz(QStringLiteral("0"));
  poziom(0);
  pisz(QStringLiteral("cos"));
  poziom(1);
  pisz(QStringLiteral("2"));
  poziom(0);
  // Comes after poziom(0), so the height is already back at 200. In the opposite order poziom(0)
  // would scale the fresh 200 up to 286.
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("b"));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral(", gdzie "));
  czcionka(kSymbolCharset, kSymbol, 10);
  // Stored as Greek letters, β = π, because Symbol is in force; the spaces and the equals sign are
  // written in the same run.
  pisz(QStringLiteral("b = p"));
  czcionka(kEastEurope, kTimes, 10);
  // Back in Times first, since d and sin have to stay Latin; in Symbol they would turn into Greek
  // letters too.
  pisz(QStringLiteral("dsin"));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("q/l"));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral(", przy czym d oznacza odległość między szczelinami, "));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("l "));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral("jest długością fali "));
  pisz(QStringLiteral("światła, a "));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("q "));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral("jest kątem, pod jakim światło ze szczelin dociera do punktu P "));
  pisz(QStringLiteral("ekranu ustawionego za szczelinami. "));

  // I_dyfr. = I_0 (sinα/α)², gdzie α = πa sinθ/λ
  RichEdit1->addLine(QStringLiteral("Natomiast natężenie fali ugiętej na jednej szczelinie "));
  pisz(QStringLiteral("opisuje równanie: I"));
  poziom(-1);
  pisz(QStringLiteral("dyfr."));
  poziom(0);
  pisz(QStringLiteral(" = I"));
  poziom(-1);
  pisz(QStringLiteral("0"));
  poziom(0);
  pisz(QStringLiteral("(sin"));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("a/a"));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral(")"));
  // Raises only the 2: the closing bracket is already written at full height, and poziom(0)
  // follows before the text continues.
  poziom(1);
  pisz(QStringLiteral("2"));
  poziom(0);
  pisz(QStringLiteral(", gdzie "));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("a = p"));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral("asin"));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("q/l"));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral(", przy czym a oznacza szerokość szczeliny. "));

  // I = I_0 cos²β (sinα/α)²
  RichEdit1->addLine(QStringLiteral("Łączny efekt otrzymuje się, zastępując w równaniu "));
  pisz(QStringLiteral("obrazu interferencyjnego stałą amplitudę (szczeliny punktowe) "));
  pisz(QStringLiteral("rzeczywistym natężeniem dyfrakcyjnym (szczeliny o skończonej "));
  pisz(QStringLiteral("szerokości), co prowadzi do równania: I = I"));
  poziom(-1);
  pisz(QStringLiteral("0"));
  poziom(0);
  pisz(QStringLiteral("cos"));
  poziom(1);
  pisz(QStringLiteral("2"));
  poziom(0);
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("b"));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral("(sin"));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("a/a"));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral(")"));
  poziom(1);
  pisz(QStringLiteral("2"));
  poziom(0);

  RichEdit1->addLine(QStringLiteral("Wynik ten opisuje dwa fakty: 1) w danym punkcie ekranu "));
  pisz(QStringLiteral("natężenie światła pochodzącego z każdej szczeliny z osobna "));
  pisz(QStringLiteral("odpowiada obrazowi dyfrakcyjnemu tej szczeliny; 2) obrazy "));
  pisz(QStringLiteral("dyfrakcyjne obu szczelin nakładają się, a fale interferują, "));
  pisz(QStringLiteral("więc wypadkowy obraz jest "));
  // The blue stays in force across both pisz calls, until kolor sets black again.
  kolor(kBlue, 0);
  pisz(QStringLiteral("iloczynem czynnika interferencyjnego i "));
  pisz(QStringLiteral("dyfrakcyjnego. "));
  kolor(kBlack, 0);

  RichEdit1->addLine(QStringLiteral("W programie suwaki zmieniają "));
  pisz(QStringLiteral("szerokość szczeliny a, odległość między szczelinami d, "));
  pisz(QStringLiteral("odległość L szczelin od ekranu oraz długość fali "));
  czcionka(kSymbolCharset, kSymbol, 10);
  pisz(QStringLiteral("l "));
  czcionka(kEastEurope, kTimes, 10);
  pisz(QStringLiteral("i pozwalają obserwować, jak obraz dyfrakcyjny "));
  pisz(QStringLiteral("zależy od tych parametrów."));

  // addLine starts the paragraph in the format in force, here black Times at 200 twips, so nothing
  // has to be set again.
  RichEdit1->addLine(QStringLiteral("Więcej informacji o dyfrakcji można znaleźć w notatkach do wykładów z fizyki "));
  pisz(QStringLiteral("(wykład 29), dostępnych na stronie "));
  kolor(kBlue, info::fsUnderline);
  pisz(QStringLiteral("http://www.lumora.example/wyklady/"));
  // Clears the underline as well as the blue, so the full stop is not drawn as part of the
  // address.
  kolor(kBlack, 0);
  pisz(QStringLiteral("."));
}
