/*
 * Builds the description window and fills its text box from a string in a small markup.
 * writeDescription() translates the whole string, splits it into paragraphs and walks each from
 * left to right; the table kMarkups says which format to switch on before a marked stretch and off
 * after it. The format is state held by the RichText, so each stretch must restore what it changed
 * before plain text follows. When the window is shown, the view is put back to the top.
 */
#include "info/description_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include "i18n/translation.h"
#include "info/rich_text.h"
#include "look/fonts.h"

namespace info {

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSymbol = QStringLiteral("Symbol");

QFont boldFont(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

DescriptionWindow::DescriptionWindow(QWidget* owner)
    : InfoWindow(owner, i18n::translate("info", "Opis programu"), QSize(432, 329), look::kDescriptionWindowFont) {
  QPushButton* ok = makeOkButton(QRect(351, 296, 75, 25));

  // Kept as a member because showEvent() scrolls it later.
  text_ = new RichText(this);
  text_->setObjectName(QStringLiteral("description"));
  text_->setGeometry(at(QRect(64, 104, 361, 185)));
  text_->setZoomLevel(zoomLevel());
  text_->setReadOnly(true);
  // Must follow setReadOnly(), which sets interaction flags of its own.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A bar that is always there keeps the wrapping width the same however long the text is.
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  // writeDescription() switches to 10 points and black before it writes anything.
  text_->setBaseFormat(kTimes, 13, look::kWindowText);
  keepEnterInside(text_);

  makePicture(QSize(57, 329));
  makeLabel("freeware", QStringLiteral("Freeware"), QPoint(328, 80), fontOf(look::kSmallPrintFont), look::kRed);
  makeLabel("programName", QStringLiteral("Lumora II"), QPoint(88, 72), boldFont(fontOf(look::kProgramNameFont)),
            look::kBlue);
  new Bevel(this, QRect(72, 57, 321, 7));
  makeLabel("series", QStringLiteral("Orlune"), QPoint(72, 0), fontOf(look::kSeriesFont));
  makeLabel("seriesSubtitle", QStringLiteral("Tarvex"), QPoint(72, 40), font());
  makeLabel("credits", QStringLiteral("Copyright © 2026 Lumora"), QPoint(64, 304), fontOf(look::kSmallPrintFont));

  writeDescription(*text_);
  ok->setFocus();
}

// The base class handles the event first, then the bar is moved. Spontaneous events come from the
// window system, as when a minimised window is restored, and leave the reader's place alone.
void DescriptionWindow::showEvent(QShowEvent* event) {
  InfoWindow::showEvent(event);
  // The caret stays at the end of the text; the reader starts at its top.
  if (!event->spontaneous()) {
    text_->verticalScrollBar()->setValue(0);
  }
}

namespace {

// The description in the markup writeDescription reads: one paragraph a
// line; *text* in blue, [text] in the Symbol face (its Greek letters),
// _{text} an index, ^{text} an exponent, <address> an address; the rest
// plain, in black Times New Roman of 10 points.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "info",
    "Program umożliwia obserwację wyniku jednoczesnej *dyfrakcji i interferencji *fal świetlnych, zachodzących "
    "podczas przejścia płaskiej fali świetlnej przez przesłonę z *dwoma szczelinami*. Dla szczelin o skończonej "
    "szerokości (a nie punktowych) interferujące fale dają obraz, w którym prążki – inaczej niż w doświadczeniu "
    "Younga – nie mają jednakowego natężenia, lecz układają się zgodnie z obrazem dyfrakcyjnym pojedynczej "
    "szczeliny. \n"
    "Natężenie światła w obrazie interferencyjnym dwóch szczelin punktowych opisuje równanie: "
    "I_{int} = I_{0}cos^{2}[β], gdzie [β = π]dsin[θ/λ], przy czym d oznacza odległość między szczelinami, [λ ]jest "
    "długością fali światła, a [θ ]jest kątem, pod jakim światło ze szczelin dociera do punktu P ekranu "
    "ustawionego za szczelinami. \n"
    "Natomiast natężenie fali ugiętej na jednej szczelinie opisuje równanie: I_{dyfr.} = I_{0}(sin[α/α])^{2}, "
    "gdzie [α = π]asin[θ/λ], przy czym a oznacza szerokość szczeliny. \n"
    "Łączny efekt otrzymuje się, zastępując w równaniu obrazu interferencyjnego stałą amplitudę (szczeliny "
    "punktowe) rzeczywistym natężeniem dyfrakcyjnym (szczeliny o skończonej szerokości), co prowadzi do "
    "równania: I = I_{0}cos^{2}[β](sin[α/α])^{2}\n"
    "Wynik ten opisuje dwa fakty: 1) w danym punkcie ekranu natężenie światła pochodzącego z każdej szczeliny "
    "z osobna odpowiada obrazowi dyfrakcyjnemu tej szczeliny; 2) obrazy dyfrakcyjne obu szczelin nakładają się, "
    "a fale interferują, więc wypadkowy obraz jest *iloczynem czynnika interferencyjnego i dyfrakcyjnego. *\n"
    "W programie suwaki zmieniają szerokość szczeliny a, odległość między szczelinami d, odległość L szczelin od "
    "ekranu oraz długość fali [λ ]i pozwalają obserwować, jak obraz dyfrakcyjny zależy od tych parametrów.\n"
    "Więcej informacji o dyfrakcji można znaleźć w notatkach do wykładów z fizyki (wykład 29), dostępnych na "
    "stronie <http://www.lumora.example/wyklady/>.");

// A stretch of the markup set apart: how it opens and closes, and what
// format it is written in, put back to the plain one after it.
struct Markup {
  QLatin1String open;
  // A single character, unlike the opening, which may be two; this is why the scan below skips
  // open.size() at the start of a stretch but just one at its end.
  QChar close;
  void (*begin)(RichText&);
  void (*end)(RichText&);
};
// Style 0 also clears the underline, so this ends both the blue and the address stretches. Face
// and script level are left alone.
void plain(RichText& t) { t.setColorAndStyles(look::kBlack, 0); }
void normalLevel(RichText& t) { t.setScriptLevel(ScriptLevel::Normal); }
// Serves as the end of a Symbol stretch and as the starting face of the whole text.
void times(RichText& t) { t.setFace(kTimes, 10); }
// The openings all begin with different characters, so at most one row fits a position and the
// order of rows does not matter. Each end function undoes just what its begin function set.
const Markup kMarkups[] = {
    {QLatin1String("*"), u'*', [](RichText& t) { t.setColorAndStyles(look::kBlue, 0); }, plain},
    {QLatin1String("["), u']', [](RichText& t) { t.setFace(kSymbol, 10); }, times},
    {QLatin1String("_{"), u'}', [](RichText& t) { t.setScriptLevel(ScriptLevel::Index); }, normalLevel},
    {QLatin1String("^{"), u'}', [](RichText& t) { t.setScriptLevel(ScriptLevel::Exponent); }, normalLevel},
    {QLatin1String("<"), u'>', [](RichText& t) { t.setColorAndStyles(look::kBlue, kUnderline); }, plain},
};

// The markup opening at i that closes further on.
const Markup* markupAt(const QString& line, qsizetype i) {
  for (const Markup& m : kMarkups) {
    // An opening with no closing character later in the line does not count and is written as
    // ordinary text, so a lone "*" shows as a star.
    if (QStringView(line).mid(i).startsWith(m.open) && line.indexOf(m.close, i + m.open.size()) >= 0) return &m;
  }
  return nullptr;
}

}  // namespace

void writeDescription(RichText& text) {
  // Sets the full starting format, since the end functions return to it and the first plain run
  // relies on it.
  times(text);
  plain(text);
  // Translated before splitting, so a translation must carry the same markup and its own line
  // breaks between paragraphs.
  const QStringList lines = i18n::translate("info", kDescription).split(QLatin1Char('\n'));
  for (qsizetype l = 0; l < lines.size(); ++l) {
    const QString& line = lines[l];
    // The first line goes into the paragraph the document already has; a break before it would
    // leave an empty one on top.
    if (l > 0) text.appendParagraph(QString());
    for (qsizetype i = 0; i < line.size();) {
      if (const Markup* m = markupAt(line, i)) {
        const qsizetype from = i + m->open.size();
        // Cannot fail: markupAt() has just found this closing character with the same search. In
        // "I_{0}cos" the opening is at 1, from is 3, to is 4, "0" is written and the scan goes on
        // at 5.
        const qsizetype to = line.indexOf(m->close, from);
        m->begin(text);
        // The stretch is written as it stands, so markup inside it is not read.
        text.write(line.mid(from, to - from));
        m->end(text);
        i = to + 1;
        continue;
      }
      // Position i is already known to open nothing, so the run takes at least one character and
      // the loop moves on. For "I = I_{0}" it stops at 5 and writes "I = I" in one piece.
      qsizetype next = i + 1;
      while (next < line.size() && markupAt(line, next) == nullptr) ++next;
      text.write(line.mid(i, next - i));
      i = next;
    }
  }
}

}  // namespace info
