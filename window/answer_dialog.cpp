/*
 * Builds a dialog that tests a typed value against a lesson task and words the outcome. The
 * constructor fills the quantity box from the task's hidden controls, and each later step reads
 * the current choice back through chosen(). A change of quantity refreshes the unit and drops the
 * old verdict. The check button hands the raw text to lesson::checkAnswer and turns its result
 * into a coloured sentence, leaving the dialog open.
 */
#include "window/answer_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/translation.h"
#include "look/color.h"
#include "look/zoom.h"
#include "render/texts.h"
#include "window/modal.h"

namespace window {

namespace {

// Marked for lupdate in the window's context, looked up there at run time.
QString text(const char* source) { return i18n::translate("window", source); }

}  // namespace

AnswerDialog::AnswerDialog(QWidget* owner, const lesson::Task& task) : QDialog(owner), task_(task) {
  setObjectName(QStringLiteral("answerDialog"));
  setWindowTitle(text(QT_TRANSLATE_NOOP("window", "Sprawdź odpowiedź")));
  const double level = look::zoomLevel(owner);
  look::setZoomLevel(this, level);
  setFont(look::zoomedDefaultFont(level));
  auto* form = new QFormLayout;
  quantity_ = new QComboBox(this);
  quantity_->setObjectName(QStringLiteral("answerQuantity"));
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    if (task.experiment.hidden().contains(entry.control)) {
      // The control travels as the item's data, so chosen() does not depend on the item's row,
      // which differs from the table's when some controls are not hidden.
      quantity_->addItem(render::nameOf(entry.quantity), static_cast<int>(entry.control));
    }
  }
  form->addRow(text(QT_TRANSLATE_NOOP("window", "Wielkość")), quantity_);
  auto* row = new QHBoxLayout;
  answer_ = new QLineEdit(this);
  answer_->setObjectName(QStringLiteral("answerValue"));
  unit_ = new QLabel(this);
  row->addWidget(answer_, 1);
  row->addWidget(unit_);
  form->addRow(text(QT_TRANSLATE_NOOP("window", "Twoja odpowiedź")), row);
  verdict_ = new QLabel(this);
  verdict_->setObjectName(QStringLiteral("answerVerdict"));
  verdict_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // ActionRole emits neither accepted nor rejected, so checking does not close the dialog; as the
  // default button it also answers Enter in the field.
  QPushButton* check = buttons->addButton(text(QT_TRANSLATE_NOOP("window", "Sprawdź")), QDialogButtonBox::ActionRole);
  check->setDefault(true);
  connect(check, &QPushButton::clicked, this, &AnswerDialog::check);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected after the box is filled: the first addItem already changes the current index, when
  // unit_ and verdict_ were still null. Hence the explicit showUnit() below.
  connect(quantity_, &QComboBox::currentIndexChanged, this, &AnswerDialog::showUnit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(verdict_);
  layout->addWidget(buttons);
  showUnit();
  answer_->setFocus(Qt::OtherFocusReason);
  widenForTitle(*this);
}

optics::Control AnswerDialog::chosen() const { return static_cast<optics::Control>(quantity_->currentData().toInt()); }

void AnswerDialog::showUnit() {
  unit_->setText(render::unitOf(optics::quantityOf(chosen())));
  // The old verdict judged another quantity.
  verdict_->clear();
}

QString AnswerDialog::verdict() const { return verdict_->text(); }

void AnswerDialog::check() {
  // Kept in a named variable because the string_view below points into its bytes.
  const QByteArray typed = answer_->text().toUtf8();
  const std::optional<lesson::Verdict> verdict =
      lesson::checkAnswer(task_, chosen(), std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
  QString said;
  bool right = false;
  if (!verdict) {
    said = text(QT_TRANSLATE_NOOP("window", "Wpisz liczbę, na przykład 589 albo 0,025."));
  } else if (*verdict == lesson::Verdict::kRight) {
    right = true;
    // Permille to percent with at most three significant digits: 25 gives 2.5, 20 gives 2, with
    // the locale's decimal sign.
    said = text(QT_TRANSLATE_NOOP("window", "Dobrze: odpowiedź mieści się w tolerancji %1 %."))
               .arg(QLocale().toString(task_.tolerancePermille / 10.0, 'g', 3));
  } else if (*verdict == lesson::Verdict::kTooLarge) {
    said = text(QT_TRANSLATE_NOOP("window", "Za dużo: odpowiedź jest większa od szukanej wartości."));
  } else {
    said = text(QT_TRANSLATE_NOOP("window", "Za mało: odpowiedź jest mniejsza od szukanej wartości."));
  }
  // Set on every check, or the red of a wrong try would stay on a right one.
  QPalette palette = verdict_->palette();
  palette.setColor(QPalette::WindowText, (right ? look::kWindowText : look::kRed).toQColor());
  verdict_->setPalette(palette);
  verdict_->setText(said);
  // With the text selected, typing the next try replaces it.
  answer_->selectAll();
  answer_->setFocus(Qt::OtherFocusReason);
}

}  // namespace window
