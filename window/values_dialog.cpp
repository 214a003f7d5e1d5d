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

QString tr(const char* text) { return i18n::translate("window", text); }

// A quantity's value as the read-outs write it: "0,025".
QString written(optics::Control control, int position) {
  return QString::fromStdString(optics::quantityOf(control).text(position, render::decimalSeparator(QLocale())));
}

// What a quantity allows, as the dialog names it: "od 380 do 760 nm".
QString allowedRange(optics::Control control) {
  const optics::ControlRange& r = optics::rangeOf(control);
  return tr("dozwolone od %1 do %2 %3")
      .arg(written(control, r.min), written(control, r.max), render::unitOf(optics::quantityOf(control)));
}

}  // namespace

QuantityBox::QuantityBox(optics::Control control, QWidget* parent) : QDoubleSpinBox(parent), control_(control) {
  const optics::ControlRange& r = optics::rangeOf(control);
  setDecimals(optics::quantityOf(control).decimals);
  setRange(optics::valueAt(control, r.min), optics::valueAt(control, r.max));
  setSingleStep(optics::stepOf(control));
  setSuffix(QLatin1Char(' ') + render::unitOf(optics::quantityOf(control)));
  setAccelerated(true);
}

std::optional<double> QuantityBox::typed() const {
  QString text = lineEdit()->text();
  if (text.endsWith(suffix())) text.chop(suffix().size());
  text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
  static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? std::optional(value) : std::nullopt;
}

QValidator::State QuantityBox::validate(QString& text, int&) const {
  // Any number is let in, off the range too: the dialog says what becomes of
  // it, where the spin box would swallow the keys without a word.
  QString bare = text;
  if (bare.endsWith(suffix())) bare.chop(suffix().size());
  bare = bare.trimmed();
  static const QRegularExpression partial(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?$"));
  return partial.match(bare).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

QString QuantityBox::textFromValue(double value) const {
  const std::optional<int> position = optics::positionNearest(control_, value);
  return position ? written(control_, *position) : QString();
}

double QuantityBox::valueFromText(const QString&) const {
  const std::optional<double> value = typed();
  return value ? std::clamp(*value, minimum(), maximum()) : minimum();
}

ValuesDialog::ValuesDialog(QWidget* owner, const optics::ControlPositions& positions,
                           std::optional<optics::Control> focus)
    : QDialog(owner) {
  setObjectName(QStringLiteral("valuesDialog"));
  setWindowTitle(tr("Ustaw wartości"));
  const double level = look::zoomLevel(owner);
  look::setZoomLevel(this, level);
  setFont(look::zoomedDefaultFont(level));
  auto* form = new QFormLayout;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    Field& f = fields_[static_cast<std::size_t>(entry.control)];
    f.box = new QuantityBox(entry.control, this);
    f.box->setObjectName(QString::fromLatin1(entry.option) + QStringLiteral("Value"));
    f.box->setValue(optics::valueAt(entry.control, optics::positionOf(positions, entry.control)));
    f.note = new QLabel(this);
    f.note->setObjectName(QString::fromLatin1(entry.option) + QStringLiteral("Note"));
    form->addRow(render::nameOf(entry.quantity), f.box);
    form->addRow(QString(), f.note);
    connect(f.box, &QDoubleSpinBox::textChanged, this, &ValuesDialog::check);
  }
  narrow_ = new QCheckBox(tr("szczeliny bardzo wąskie wobec długości fali (a << λ)"), this);
  narrow_->setObjectName(QStringLiteral("narrowSlitsValue"));
  narrow_->setChecked(positions.narrowSlits);
  connect(narrow_, &QCheckBox::toggled, this, &ValuesDialog::check);
  form->addRow(QString(), narrow_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons_);
  check();
  QuantityBox* first = fields_[static_cast<std::size_t>(focus.value_or(optics::Control::kWavelength))].box;
  first->setFocus(Qt::OtherFocusReason);
  first->selectAll();
}

void ValuesDialog::check() {
  bool acceptable = true;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    const Field& f = fields_[static_cast<std::size_t>(entry.control)];
    const bool governed = entry.control == optics::Control::kSlitWidth && narrow_ != nullptr && narrow_->isChecked();
    // Greyed while the slits are narrow: it keeps its value, as the bar does.
    f.box->setEnabled(!governed);
    const std::optional<double> value = f.box->typed();
    QString note;
    bool off = false;
    if (!value || *value < f.box->minimum() || *value > f.box->maximum()) {
      note = value ? tr("poza zakresem: %1").arg(allowedRange(entry.control)) : allowedRange(entry.control);
      off = true;
    } else if (const int position = *optics::positionNearest(entry.control, *value);
               optics::valueAt(entry.control, position) != *value) {
      note = tr("między krokami: ustawione zostanie %1 %2")
                 .arg(written(entry.control, position), render::unitOf(entry.quantity));
    }
    f.note->setText(note);
    f.note->setVisible(!note.isEmpty());
    QPalette palette = f.note->palette();
    palette.setColor(QPalette::WindowText, (off ? look::kRed : look::kWindowText).toQColor());
    f.note->setPalette(palette);
    acceptable = acceptable && (!off || governed);
  }
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}

optics::ControlPositions ValuesDialog::positions() const {
  optics::ControlPositions p;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    const Field& f = fields_[static_cast<std::size_t>(entry.control)];
    const std::optional<double> value = f.box->typed();
    const std::optional<int> position = value ? optics::positionNearest(entry.control, *value) : std::nullopt;
    p.*entry.position = position.value_or(optics::rangeOf(entry.control).start);
  }
  p.narrowSlits = narrow_->isChecked();
  return p;
}

}  // namespace window
