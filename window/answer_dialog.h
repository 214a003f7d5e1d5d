#pragma once

#include <QDialog>

#include "lesson/task.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace window {

// "Sprawdź odpowiedź": a pupil picks one of the hidden quantities, types a
// value in its unit and hears whether it is right within the task's
// tolerance, too large or too small; no value is ever shown. It stays open
// for the next try and opens at its owner's zoom level.
class AnswerDialog : public QDialog {
  Q_OBJECT

 public:
  AnswerDialog(QWidget* owner, const lesson::Task& task);

  // What the last check said; empty before the first.
  QString verdict() const;

 private:
  void check();
  // The unit beside the field follows the quantity chosen.
  void showUnit();
  optics::Control chosen() const;

  lesson::Task task_;
  QComboBox* quantity_ = nullptr;
  QLineEdit* answer_ = nullptr;
  QLabel* unit_ = nullptr;
  QLabel* verdict_ = nullptr;
};

}  // namespace window
