/*
 * Lets the user set up a task with hidden quantities, by ticking them or by typing a task's code,
 * and save a whole set of such tasks for a class. The constructor builds the controls, and changes
 * to the ticks, the number of pupils or the code run check, which enables the buttons and writes
 * the note. Starting goes through accept, which leaves the task in chosen_ and closes the dialog.
 * Saving a set hands the tasks to the callback given at construction and leaves the dialog open.
 */
#include "window/task_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "i18n/translation.h"
#include "look/zoom.h"
#include "render/texts.h"
#include "window/error_box.h"
#include "window/modal.h"

namespace window {

namespace {

// Marked for lupdate in the window's context, looked up there at run time.
QString text(const char* source) { return i18n::translate("window", source); }

// Both ends of 1 to 999999 can be drawn: bounded leaves its upper end out, so buildClassSet passes
// this value plus one.
constexpr int kLargestSeed = 999999;

// A section's heading: the dialog's font, bold. Plain headings rather than
// framed groups, whose frames the zoom would draw apart from their titles.
QLabel* heading(const QString& title, QWidget* parent) {
  auto* label = new QLabel(title, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

// The order matters. The zoomed font is set before the children are built, because the headings
// derive their bold font from it and the spacing is measured with it. The first check comes after
// everything is built, since it reads or sets the code field, the note and the buttons;
// widenForTitle needs the title and the font in place.
TaskDialog::TaskDialog(QWidget* owner, const optics::Experiment& experiment, SaveClassSet saveClassSet)
    : QDialog(owner), experiment_(experiment), saveClassSet_(std::move(saveClassSet)) {
  setObjectName(QStringLiteral("taskDialog"));
  setWindowTitle(text(QT_TRANSLATE_NOOP("window", "Zadanie: nieznana wartość")));
  const double level = look::zoomLevel(owner);
  look::setZoomLevel(this, level);
  setFont(look::zoomedDefaultFont(level));
  auto* layout = new QVBoxLayout(this);
  buildHidden(*layout);
  buildClassSet(*layout);
  auto* codeForm = new QFormLayout;
  code_ = new QLineEdit(this);
  code_->setObjectName(QStringLiteral("taskCode"));
  code_->setPlaceholderText(text(QT_TRANSLATE_NOOP("window", "np. N8E2-GS04")));
  codeForm->addRow(text(QT_TRANSLATE_NOOP("window", "Kod zadania ucznia")), code_);
  layout->addLayout(codeForm);
  connect(code_, &QLineEdit::textChanged, this, &TaskDialog::check);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("taskNote"));
  note_->setWordWrap(true);
  layout->addWidget(note_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  // A button of its own: Qt gives its standard buttons their own texts again
  // whenever its translations arrive.
  start_ = buttons_->addButton(text(QT_TRANSLATE_NOOP("window", "Rozpocznij zadanie")), QDialogButtonBox::AcceptRole);
  start_->setDefault(true);
  connect(buttons_, &QDialogButtonBox::accepted, this, &TaskDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons_);
  check();
  widenForTitle(*this);
}

// Each box gets its tick before its signal is connected, so check does not run while the widgets
// it uses are still missing.
void TaskDialog::buildHidden(QVBoxLayout& layout) {
  layout.addWidget(heading(text(QT_TRANSLATE_NOOP("window", "Ukryte wielkości")), this));
  QWidget* hidden = this;
  auto* column = new QVBoxLayout;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    auto* box = new QCheckBox(render::nameOf(entry.quantity), hidden);
    box->setObjectName(QStringLiteral("hide-") + QLatin1String(entry.option));
    box->setChecked(experiment_.hidden().contains(entry.control));
    connect(box, &QCheckBox::toggled, this, &TaskDialog::check);
    column->addWidget(box);
    // Indexed by the control's enum value, not by its place in the table; hiddenChosen looks the
    // boxes up the same way and needs one for every entry.
    hide_[static_cast<std::size_t>(entry.control)] = box;
  }
  // The two radio buttons share a parent, so Qt keeps exactly one of them checked and drawn_ alone
  // tells which was chosen.
  auto* kept = new QRadioButton(text(QT_TRANSLATE_NOOP("window", "wartości takie, jak ustawione")), hidden);
  drawn_ = new QRadioButton(text(QT_TRANSLATE_NOOP("window", "wartości wylosowane z zakresów")), hidden);
  drawn_->setObjectName(QStringLiteral("drawnValues"));
  kept->setChecked(true);
  column->addWidget(kept);
  column->addWidget(drawn_);
  auto* form = new QFormLayout;
  tolerance_ = new QDoubleSpinBox(hidden);
  tolerance_->setObjectName(QStringLiteral("tolerance"));
  tolerance_->setDecimals(1);
  // The lesson's limits are in permille and the box shows percent: 50 permille reads as 5.0 %.
  tolerance_->setRange(lesson::kSmallestTolerancePermille / 10.0, lesson::kLargestTolerancePermille / 10.0);
  tolerance_->setSingleStep(lesson::kTolerancePermilleStep / 10.0);
  tolerance_->setValue(lesson::kDefaultTolerancePermille / 10.0);
  tolerance_->setSuffix(QStringLiteral(" %"));
  form->addRow(text(QT_TRANSLATE_NOOP("window", "Tolerancja odpowiedzi")), tolerance_);
  column->addLayout(form);
  layout.addLayout(column);
}

void TaskDialog::buildClassSet(QVBoxLayout& layout) {
  layout.addSpacing(fontMetrics().height() / 2);
  layout.addWidget(heading(text(QT_TRANSLATE_NOOP("window", "Zestaw dla klasy")), this));
  QWidget* set = this;
  auto* form = new QFormLayout;
  pupils_ = new QSpinBox(set);
  pupils_->setObjectName(QStringLiteral("pupils"));
  pupils_->setRange(1, lesson::kLargestClassSet);
  pupils_->setValue(30);
  // Connected after the starting value is set, for the same reason as the boxes in buildHidden.
  connect(pupils_, &QSpinBox::valueChanged, this, &TaskDialog::check);
  form->addRow(text(QT_TRANSLATE_NOOP("window", "Liczba uczniów")), pupils_);
  seed_ = new QSpinBox(set);
  seed_->setObjectName(QStringLiteral("seed"));
  seed_->setRange(1, kLargestSeed);
  // A new set each time unless the teacher types an earlier seed again.
  seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, kLargestSeed + 1)));
  form->addRow(text(QT_TRANSLATE_NOOP("window", "Ziarno losowania")), seed_);
  saveSet_ = new QPushButton(text(QT_TRANSLATE_NOOP("window", "Zapisz zestaw kodów…")), set);
  saveSet_->setObjectName(QStringLiteral("saveClassSet"));
  // Push buttons in a dialog are auto-default unless told otherwise, and would take Enter from the
  // start button when focused.
  saveSet_->setAutoDefault(false);
  onSignal(saveSet_, &QPushButton::clicked, this, [this] { saveClassSet(ClassSetPaper::kCodes); });
  form->addRow(QString(), saveSet_);
  saveSheets_ = new QPushButton(text(QT_TRANSLATE_NOOP("window", "Zapisz arkusze zestawu (PDF)…")), set);
  saveSheets_->setObjectName(QStringLiteral("saveClassSheets"));
  saveSheets_->setAutoDefault(false);
  onSignal(saveSheets_, &QPushButton::clicked, this, [this] { saveClassSet(ClassSetPaper::kWorksheets); });
  form->addRow(QString(), saveSheets_);
  layout.addLayout(form);
  layout.addSpacing(fontMetrics().height() / 2);
}

optics::ControlSet TaskDialog::hiddenChosen() const {
  optics::ControlSet hidden;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    if (hide_[static_cast<std::size_t>(entry.control)]->isChecked()) hidden.insert(entry.control);
  }
  return hidden;
}

// Rounded rather than cut, as a decimal fraction times ten may land just under the whole number. A
// typed value between steps then goes down to the step below: were the step 5, 5.3 % would give 53
// and then 50.
int TaskDialog::tolerancePermille() const {
  const int permille = static_cast<int>(std::lround(tolerance_->value() * 10));
  return permille - permille % lesson::kTolerancePermilleStep;
}

// The experiment is made anew from the positions alone; what to hide is passed in its own field,
// as ticked at this moment.
lesson::ClassSetRequest TaskDialog::classSetRequest() const {
  lesson::ClassSetRequest request;
  request.experiment = optics::Experiment(experiment_.positions());
  request.hidden = hiddenChosen();
  request.tolerancePermille = tolerancePermille();
  request.seed = static_cast<std::uint64_t>(seed_->value());
  request.count = pupils_->value();
  return request;
}

// Decides separately whether a task can start and whether a class set can be saved. A typed code
// takes precedence over the ticks for starting, but the set depends on the ticks and the number of
// pupils only.
void TaskDialog::check() {
  const QString code = code_->text().trimmed();
  const optics::ControlSet hidden = hiddenChosen();
  const std::uint64_t different = lesson::differentUnknowns(hidden);
  QString note;
  bool startable = true;
  if (!code.isEmpty()) {
    // Kept in a named variable because the string_view only points into its bytes.
    const QByteArray bytes = code.toUtf8();
    startable =
        lesson::taskOfCode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).has_value();
    if (!startable)
      note = text(QT_TRANSLATE_NOOP("window", "To nie jest kod zadania: osiem liter i cyfr, jak N8E2-GS04."));
  } else if (hidden.empty()) {
    startable = false;
    note = text(QT_TRANSLATE_NOOP("window", "Zaznacz wielkość do ukrycia albo wpisz kod zadania ucznia."));
  }
  // Every pupil needs a different task, and exactly enough will do. With 20 different tasks and 30
  // pupils the save buttons are off and the note says 20, while starting a single task stays
  // possible.
  const bool setPossible = !hidden.empty() && different >= static_cast<std::uint64_t>(pupils_->value());
  if (!hidden.empty() && !setPossible) {
    note = text(QT_TRANSLATE_NOOP("window", "Ukryte wielkości dają tylko %1 różnych zadań.")).arg(different);
  }
  note_->setText(note);
  // A hidden label takes no room in the layout, so an empty note leaves no gap.
  note_->setVisible(!note.isEmpty());
  saveSet_->setEnabled(setPossible);
  saveSheets_->setEnabled(setPossible);
  start_->setEnabled(startable);
}

// When no set can be made from the request the callback is not called.
void TaskDialog::saveClassSet(ClassSetPaper paper) {
  if (const std::optional<std::vector<lesson::Task>> set = lesson::classSet(classSetRequest()))
    saveClassSet_(*set, paper);
}

// Takes the first source that applies: the typed code, then values drawn at random, then the
// values as set. The code is parsed again here, since check keeps only whether it was valid.
void TaskDialog::accept() {
  const QString code = code_->text().trimmed();
  if (!code.isEmpty()) {
    const QByteArray bytes = code.toUtf8();
    chosen_ = lesson::taskOfCode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } else if (drawn_->isChecked()) {
    lesson::ClassSetRequest request = classSetRequest();
    // The seed in the box is for the class set; a single task gets a fresh 64-bit one in its
    // place, so its draw does not follow from the number shown.
    request.seed = QRandomGenerator::global()->generate64();
    chosen_ = lesson::randomTask(request);
  } else {
    lesson::Task task;
    // A copy, so that clearing narrowSlits below leaves experiment_ as it was.
    optics::ControlPositions positions = experiment_.positions();
    // A slit width to find is a finite one.
    if (hiddenChosen().contains(optics::Control::kSlitWidth)) positions.narrowSlits = false;
    task.experiment = optics::Experiment(positions);
    task.experiment.setHidden(hiddenChosen());
    task.tolerancePermille = tolerancePermille();
    chosen_ = task;
  }
  // Without a task the dialog stays open, so an accepted dialog has one in chosen_.
  if (chosen_) QDialog::accept();
}

}  // namespace window
