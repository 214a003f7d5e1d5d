/*
 * Lets exact values be typed for optical quantities and turns what was typed into step positions.
 * Each field parses its own line edit through typed(), which tells whether the text is a number,
 * lies in the range and falls on a step. Each edit, and each toggle of the narrow-slits box, runs
 * check(), which rewrites the notes, greys the slit width and enables or disables OK. positions()
 * parses the fields again when called and falls back to the starting positions for hidden or
 * unreadable ones.
 */
#include "window/values_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "i18n/translation.h"
#include "look/color.h"
#include "look/zoom.h"
#include "render/numbers.h"
#include "render/texts.h"

namespace window {

namespace {

// Marked for lupdate in the window's context, looked up there at run time.
QString text(const char* source) { return i18n::translate("window", source); }

// A quantity's value as the read-outs write it: "0,025".
QString written(optics::Control control, int position) {
  // The position counts steps, not units; the quantity itself turns it into digits, with the
  // separator of the default locale.
  return QString::fromStdString(optics::quantityOf(control).text(position, render::decimalSeparator(QLocale())));
}

// What a quantity allows, as the dialog names it: "od 380 do 760 nm".
QString allowedRange(optics::Control control) {
  const optics::ControlRange& r = optics::rangeOf(control);
  return text(QT_TRANSLATE_NOOP("window", "dozwolone od %1 do %2 %3"))
      .arg(written(control, r.min), written(control, r.max), render::unitOf(optics::quantityOf(control)));
}

}  // namespace

QuantityBox::QuantityBox(optics::Control control, QWidget* parent) : QDoubleSpinBox(parent), control_(control) {
  const optics::ControlRange& r = optics::rangeOf(control);
  // Decimals come before the range because the spin box rounds its limits to the decimals it has
  // at that moment: with the default two places, a limit such as 0.025 would lose its last digit.
  setDecimals(optics::quantityOf(control).decimals);
  setRange(optics::valueAt(control, r.min), optics::valueAt(control, r.max));
  setSingleStep(optics::stepOf(control));
  setSuffix(QLatin1Char(' ') + render::unitOf(optics::quantityOf(control)));
  setAccelerated(true);
}

std::optional<optics::Quantity::Nearest> QuantityBox::typed() const {
  QString text = lineEdit()->text();
  // The line edit holds the suffix along with the number, so it is cut off before parsing. While
  // editing the suffix may be missing, hence the test.
  if (text.endsWith(suffix())) text.chop(suffix().size());
  // The bytes stay in a named local because the string_view below only points into them.
  const QByteArray bytes = text.trimmed().toUtf8();
  return optics::quantityOf(control_).nearestTo(std::string_view(bytes.constData(), bytes.size()));
}

QValidator::State QuantityBox::validate(QString& text, int&) const {
  // Any number is let in, off the range too: the dialog says what becomes of
  // it, where the spin box would swallow the keys without a word.
  QString bare = text;
  if (bare.endsWith(suffix())) bare.chop(suffix().size());
  bare = bare.trimmed();
  // Matches unfinished input as well: "", "-" and "12," all pass, with either separator, while
  // "1,2,3" and "4e2" are refused as they are typed. Passing here therefore does not mean that
  // typed() finds a number.
  static const QRegularExpression partial(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?$"));
  return partial.match(bare).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

QString QuantityBox::textFromValue(double value) const {
  const std::optional<int> position = optics::positionNearest(control_, value);
  return position ? written(control_, *position) : QString();
}

// Ignores its argument and reads the line edit through typed(). Text that is no number becomes the
// range's minimum, so value() cannot tell bad input from a real minimum; check() and positions()
// use typed() for that reason.
double QuantityBox::valueFromText(const QString&) const {
  const std::optional<optics::Quantity::Nearest> value = typed();
  return optics::valueAt(control_, value ? value->position : optics::rangeOf(control_).min);
}

// Each signal is connected after its widget has its initial state, and check() is first called
// once everything is built, since it walks all the fields and uses the OK button.
ValuesDialog::ValuesDialog(QWidget* owner, const optics::Experiment& experiment, std::optional<optics::Control> focus)
    : QDialog(owner), start_(experiment.positions()), hidden_(experiment.hidden()) {
  const optics::ControlPositions& positions = start_;
  setObjectName(QStringLiteral("valuesDialog"));
  setWindowTitle(text(QT_TRANSLATE_NOOP("window", "Ustaw wartości")));
  const double level = look::zoomLevel(owner);
  look::setZoomLevel(this, level);
  setFont(look::zoomedDefaultFont(level));
  auto* form = new QFormLayout;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    Field& f = fields_[static_cast<std::size_t>(entry.control)];
    f.box = new QuantityBox(entry.control, this);
    f.box->setObjectName(QString::fromLatin1(entry.option) + QStringLiteral("Value"));
    if (hidden_.contains(entry.control)) {
      // Shown at the range's start under the special text, so that no
      // digit of the value is in the field.
      f.box->setSpecialValueText(render::hiddenValueWord());
      // The special text appears only while the value equals the minimum, so this value must stay
      // there.
      f.box->setValue(f.box->minimum());
      f.box->setEnabled(false);
    } else {
      f.box->setValue(optics::valueAt(entry.control, optics::positionOf(positions, entry.control)));
    }
    f.note = new QLabel(this);
    f.note->setObjectName(QString::fromLatin1(entry.option) + QStringLiteral("Note"));
    form->addRow(render::nameOf(entry.quantity), f.box);
    form->addRow(QString(), f.note);
    connect(f.box, &QDoubleSpinBox::textChanged, this, &ValuesDialog::check);
  }
  narrow_ =
      new QCheckBox(text(QT_TRANSLATE_NOOP("window", "szczeliny bardzo wąskie wobec długości fali (a << λ)")), this);
  narrow_->setObjectName(QStringLiteral("narrowSlitsValue"));
  narrow_->setChecked(positions.narrowSlits);
  // With the slit width hidden, the option keeps its starting state and cannot be changed.
  narrow_->setEnabled(!hidden_.contains(optics::Control::kSlitWidth));
  connect(narrow_, &QCheckBox::toggled, this, &ValuesDialog::check);
  form->addRow(QString(), narrow_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons_);
  check();
  first_ = fields_[static_cast<std::size_t>(focus.value_or(optics::Control::kWavelength))].box;
  // check() has to run before this, as it may have greyed the slit width. If the wanted field is
  // disabled, the search takes the first enabled one in table order; if none is enabled, it ends
  // on the last entry.
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    if (first_->isEnabled()) break;
    first_ = fields_[static_cast<std::size_t>(entry.control)].box;
  }
  first_->setFocus(Qt::OtherFocusReason);
  first_->selectAll();
}

void ValuesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The field asked for takes the keys once the dialog shows.
  first_->setFocus(Qt::OtherFocusReason);
  // With the text selected, the first key typed replaces the old value.
  first_->selectAll();
}

void ValuesDialog::check() {
  bool acceptable = true;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    const Field& f = fields_[static_cast<std::size_t>(entry.control)];
    // Skipping also keeps a hidden field disabled: the setEnabled() below would otherwise open it
    // again.
    if (hidden_.contains(entry.control)) continue;
    const bool governed = entry.control == optics::Control::kSlitWidth && narrow_ != nullptr && narrow_->isChecked();
    // Greyed while the slits are narrow: it keeps its value, as the bar does.
    f.box->setEnabled(!governed);
    const std::optional<optics::Quantity::Nearest> value = f.box->typed();
    QString note;
    bool off = false;
    if (!value || !value->inRange) {
      // A number off the range is called so and the range named; text that is no number gets the
      // range alone.
      note = value ? text(QT_TRANSLATE_NOOP("window", "poza zakresem: %1")).arg(allowedRange(entry.control))
                   : allowedRange(entry.control);
      off = true;
    } else if (!value->onStep) {
      note = text(QT_TRANSLATE_NOOP("window", "między krokami: ustawione zostanie %1 %2"))
                 .arg(written(entry.control, value->position), render::unitOf(entry.quantity));
    }
    f.note->setText(note);
    f.note->setVisible(!note.isEmpty());
    QPalette palette = f.note->palette();
    // The colour is set in both cases, so a note that was red returns to the normal colour once
    // the field is mended.
    palette.setColor(QPalette::WindowText, (off ? look::kRed : look::kWindowText).toQColor());
    f.note->setPalette(palette);
    // A bad slit width does not block OK while the slits are narrow, since its greyed field could
    // not be corrected.
    acceptable = acceptable && (!off || governed);
  }
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}

optics::ControlPositions ValuesDialog::positions() const {
  optics::ControlPositions p;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    const Field& f = fields_[static_cast<std::size_t>(entry.control)];
    const std::optional<optics::Quantity::Nearest> value =
        hidden_.contains(entry.control) ? std::nullopt : f.box->typed();
    // Hidden quantities, and a greyed slit width left unreadable, keep the position the dialog
    // started with. A value between steps yields the position that its note announced.
    p.*entry.position = value ? value->position : optics::positionOf(start_, entry.control);
  }
  p.narrowSlits = narrow_->isChecked();
  return p;
}

}  // namespace window
