#pragma once

#include <QDialog>
#include <QDoubleSpinBox>
#include <array>
#include <optional>

#include "optics/experiment.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;

namespace window {

// A quantity typed in its unit, with the bar's step and range and the
// decimal separator of the language, digits 0-9. Anything that reads as a
// number may be typed; the dialog says what becomes of it.
class QuantityBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  QuantityBox(optics::Control control, QWidget* parent);

  optics::Control control() const { return control_; }
  // What the number typed comes to (optics::Quantity::nearestTo): nothing
  // while it is not one.
  std::optional<optics::Quantity::Nearest> typed() const;

 protected:
  QValidator::State validate(QString& text, int& position) const override;
  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;

 private:
  optics::Control control_;
};

// "Ustaw wartości": the four quantities typed exactly and the slit option,
// applied as one change when accepted. A value between two steps goes to
// the nearer (the dialog says so beside it); a value off the range is
// refused in its field, the range named, and the dialog cannot be accepted
// until it is mended. It opens at its owner's zoom level, the field of a
// quantity first when asked.
class ValuesDialog : public QDialog {
  Q_OBJECT

 public:
  // A hidden quantity's field is greyed and says only that it is hidden;
  // it keeps its value.
  ValuesDialog(QWidget* owner, const optics::Experiment& experiment, std::optional<optics::Control> focus = {});

  // What the dialog sets, the values on their steps.
  optics::ControlPositions positions() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void check();

  struct Field {
    QuantityBox* box = nullptr;
    QLabel* note = nullptr;
  };
  std::array<Field, optics::kControlCount> fields_;
  optics::ControlPositions start_;
  optics::ControlSet hidden_;
  QuantityBox* first_ = nullptr;
  QCheckBox* narrow_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace window
