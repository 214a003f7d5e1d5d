#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "lesson/task.h"
#include "optics/experiment.h"

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace window {

// "Zadanie: nieznana wartość": the teacher chooses the quantities the
// pupils are to find, keeps their values as set or has them drawn within
// the ranges, and sets how near an answer must come; or makes a class set,
// one code per pupil, and saves its list or its worksheets; or types a pupil's code to open
// that pupil's task. It opens at its owner's zoom level.
// What of a class set goes into the teacher's file.
enum class ClassSetPaper {
  kCodes,       // the list of codes and values (CSV)
  kWorksheets,  // a pupil's page per code and the teacher's table (PDF)
};

class TaskDialog : public QDialog {
  Q_OBJECT

 public:
  using SaveClassSet = std::function<void(const std::vector<lesson::Task>&, ClassSetPaper)>;
  // saveClassSet is given the class set the teacher asked for, to save it.
  TaskDialog(QWidget* owner, const optics::Experiment& experiment, SaveClassSet saveClassSet);

  // The task to start: the code's, or the hidden quantities chosen with
  // the values as set or drawn; nothing before the dialog is accepted.
  std::optional<lesson::Task> task() const { return chosen_; }

  // The class set as the dialog's fields ask for it now, the experiment's
  // other quantities as the window has them.
  lesson::ClassSetRequest classSetRequest() const;

 protected:
  void accept() override;

 private:
  void buildHidden(QVBoxLayout& layout);
  void buildClassSet(QVBoxLayout& layout);
  // What can be started now, said beside the buttons.
  void check();
  optics::ControlSet hiddenChosen() const;
  int tolerancePermille() const;
  void saveClassSet(ClassSetPaper paper);

  optics::Experiment experiment_;
  SaveClassSet saveClassSet_;
  std::array<QCheckBox*, optics::kControlCount> hide_{};
  QRadioButton* drawn_ = nullptr;
  QDoubleSpinBox* tolerance_ = nullptr;
  QSpinBox* pupils_ = nullptr;
  QSpinBox* seed_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLabel* note_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QPushButton* saveSet_ = nullptr;
  QPushButton* saveSheets_ = nullptr;
  QPushButton* start_ = nullptr;
  std::optional<lesson::Task> chosen_;
};

}  // namespace window
