#include "a11y/accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <array>

#include "a11y/experiment_view.h"
#include "a11y/spoken_texts.h"
#include "render/description.h"
#include "render/layout.h"
#include "render/readouts.h"
#include "render/texts.h"

namespace a11y {

namespace {

// A scroll bar as a slider: it sets a quantity and scrolls nothing, and a
// slider's value is what screen readers speak (for a scroll bar, a
// percentage). The AT-SPI bridge exports the value only as a number, so the
// unit travels in the description.
class AccessibleBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  AccessibleBar(QScrollBar* bar, const QuantityControl& quantity)
      : QAccessibleWidget(bar, QAccessible::Slider), quantity_(quantity) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return render::nameOf(optics::quantityOf(control()));
      case QAccessible::Value:
      case QAccessible::Description:
        return quantity_.valueHidden() ? render::hiddenValueWord() : valueText(control(), bar()->value(), QLocale());
      default:
        return QAccessibleWidget::text(t);
    }
  }

  // A hidden quantity has no value to be read; the bridge then says 0.
  QVariant currentValue() const override {
    return quantity_.valueHidden() ? QVariant() : QVariant(optics::valueAt(control(), bar()->value()));
  }
  QVariant minimumValue() const override { return optics::valueAt(control(), bar()->minimum()); }
  QVariant maximumValue() const override { return optics::valueAt(control(), bar()->maximum()); }
  QVariant minimumStepSize() const override { return optics::stepOf(control()); }

  // Through setValue, so the window's change handler runs as for a key. A
  // greyed bar keeps its position, as it does for the mouse and keyboard.
  void setCurrentValue(const QVariant& value) override {
    bool isNumber = false;
    const double wanted = value.toDouble(&isNumber);
    if (!isNumber || !bar()->isEnabled()) return;
    if (const std::optional<int> position = optics::positionNearest(control(), wanted)) bar()->setValue(*position);
  }

 private:
  QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
  optics::Control control() const { return quantity_.control(); }

  const QuantityControl& quantity_;
};

// What the window draws on its client surface rather than shows in widgets:
// the picture and the read-outs, children of the client area that only an
// assistive technology sees.
class DrawnItem : public QAccessibleInterface {
 public:
  static constexpr int kPicture = 0;  // then the four read-outs, in drawing order
  static constexpr int kCount = 5;

  DrawnItem(QWidget* area, int index) : area_(area), index_(index) {}

  bool isValid() const override { return !area_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* p = parent();
    return p != nullptr ? p->window() : nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(area_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

  QAccessible::Role role() const override {
    return index_ == kPicture ? QAccessible::Graphic : QAccessible::StaticText;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (QAccessibleInterface* p = parent()) {
      s.invisible = p->state().invisible;
      s.offscreen = p->state().offscreen;
    }
    s.readOnly = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    const ExperimentView* view = shown();
    if (view == nullptr) return {};
    const render::Frame& frame = view->frame();
    if (index_ == kPicture) {
      if (t == QAccessible::Name) return render::pictureName();
      if (t == QAccessible::Description) {
        const QString reading = view->measuredReading();
        return reading.isEmpty() ? frame.description : reading;
      }
      return {};
    }
    if (t == QAccessible::Name || t == QAccessible::Value) {
      const bool hidden = frame.experiment.hidden().contains(optics::kControlTable[index_ - 1].control);
      return hidden ? render::hiddenValueWord() : frame.readouts[index_ - 1].text;
    }
    if (t == QAccessible::Description) return render::nameOf(optics::kControlTable[index_ - 1].quantity);
    return {};
  }

  QRect rect() const override {
    const ExperimentView* view = shown();
    if (view == nullptr) return {};
    QRect local;
    if (index_ == kPicture) {
      local = render::kPicturesBounds;
    } else {
      const render::Readout& r = view->frame().readouts[index_ - 1];
      const QFontMetrics metrics(render::readoutFont());
      local = QRect(QPoint(r.topLeft.x, r.topLeft.y), metrics.size(Qt::TextSingleLine, r.text));
    }
    const QRect shown = view->toWidget(local);
    return QRect(area_->mapToGlobal(shown.topLeft()), shown.size());
  }

 private:
  // What the area shows; nothing once it is gone or going.
  const ExperimentView* shown() const { return dynamic_cast<const ExperimentView*>(area_.data()); }

  QPointer<QWidget> area_;
  int index_;
};

// The client area: its widgets first, then the drawn items (Qt's hit test
// walks them in that order). The items are made when first asked for and
// live as long as this interface.
class AccessibleClientArea : public QAccessibleWidget {
 public:
  explicit AccessibleClientArea(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}
  ~AccessibleClientArea() override {
    for (QAccessible::Id id : ids_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return QAccessibleWidget::childCount() + DrawnItem::kCount; }

  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    return index - widgets < DrawnItem::kCount ? item(index - widgets) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < DrawnItem::kCount; ++i) {
      if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child) {
        return QAccessibleWidget::childCount() + i;
      }
    }
    return QAccessibleWidget::indexOfChild(child);
  }

  QAccessibleInterface* item(int index) const {
    if (ids_[index] == 0) {
      ids_[index] = QAccessible::registerAccessibleInterface(new DrawnItem(widget(), index));
    }
    return QAccessible::accessibleInterface(ids_[index]);
  }

 private:
  mutable std::array<QAccessible::Id, DrawnItem::kCount> ids_{};
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
  (void)className;
  if (auto* bar = qobject_cast<QScrollBar*>(object)) {
    if (const auto* quantity = dynamic_cast<const QuantityControl*>(object)) return new AccessibleBar(bar, *quantity);
  }
  // A view of the experiment is known by what it shows, not by its class.
  if (object->isWidgetType() && dynamic_cast<const ExperimentView*>(object) != nullptr) {
    return new AccessibleClientArea(static_cast<QWidget*>(object));
  }
  return nullptr;
}

void send(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

}  // namespace

void installAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(makeInterface);
    return true;
  }();
  (void)installed;
}

void announceChange(QWidget* area, const render::Frame& before, const render::Frame& after) {
  if (!QAccessible::isActive() || before.experiment == after.experiment) return;
  const auto* view = dynamic_cast<const ExperimentView*>(area);
  if (view == nullptr) return;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    const optics::Control c = entry.control;
    const int position = optics::positionOf(after.experiment.positions(), c);
    const bool hidden = after.experiment.hidden().contains(c);
    if (optics::positionOf(before.experiment.positions(), c) == position &&
        before.experiment.hidden().contains(c) == hidden) {
      continue;
    }
    QScrollBar* bar = view->bar(c);
    // A quantity just hidden is said to be hidden; its value is not told.
    if (!hidden) send(QAccessibleValueChangeEvent(bar, optics::valueAt(c, position)));
    send(QAccessibleEvent(bar, QAccessible::DescriptionChanged));
  }
  auto* client = dynamic_cast<AccessibleClientArea*>(QAccessible::queryAccessibleInterface(area));
  if (client == nullptr) return;
  for (std::size_t i = 0; i < after.readouts.size(); ++i) {
    if (before.readouts[i].text != after.readouts[i].text) {
      send(QAccessibleEvent(client->item(DrawnItem::kPicture + 1 + static_cast<int>(i)), QAccessible::NameChanged));
    }
  }
  if (before.description != after.description) {
    send(QAccessibleEvent(client->item(DrawnItem::kPicture), QAccessible::DescriptionChanged));
  }
}

void announceLanguage(QWidget* area) {
  if (!QAccessible::isActive()) return;
  const auto* view = dynamic_cast<const ExperimentView*>(area);
  if (view == nullptr) return;
  for (const optics::ControlEntry& entry : optics::kControlTable) {
    QScrollBar* bar = view->bar(entry.control);
    send(QAccessibleEvent(bar, QAccessible::NameChanged));
    send(QAccessibleEvent(bar, QAccessible::DescriptionChanged));
  }
  auto* client = dynamic_cast<AccessibleClientArea*>(QAccessible::queryAccessibleInterface(area));
  if (client == nullptr) return;
  for (int i = 0; i < DrawnItem::kCount; ++i) {
    send(QAccessibleEvent(client->item(i), QAccessible::NameChanged));
    send(QAccessibleEvent(client->item(i), QAccessible::DescriptionChanged));
  }
}

void announceMeasurement(QWidget* area) {
  if (!QAccessible::isActive()) return;
  if (auto* client = dynamic_cast<AccessibleClientArea*>(QAccessible::queryAccessibleInterface(area))) {
    send(QAccessibleEvent(client->item(DrawnItem::kPicture), QAccessible::DescriptionChanged));
  }
}

}  // namespace a11y
