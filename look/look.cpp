#include "look/look.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <cstddef>
#include <deque>
#include <map>
#include <utility>

#include "look/color.h"
#include "look/fonts.h"
#include "look/zoom.h"

namespace look {

namespace {

double widgetlessLevel = 1;

// Exactly an Option: type and version both, so that no wider option is
// sliced by a copy.
template <class Option>
bool isExactly(const QStyleOption* option) {
  return option != nullptr && option->type == Option::Type && option->version == Option::Version;
}

// Draws a copy of option with palette's colours and cache key.
template <class Option, class Draw>
void drawWithPalette(const QStyleOption* option, const QPalette& palette, const Draw& draw) {
  Option copy(*static_cast<const Option*>(option));
  copy.palette = palette;
  copy.palette.setCurrentColorGroup(option->palette.currentColorGroup());
  draw(&copy);
}

class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A click in the trough pages towards the pointer; it never jumps there.
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // Every measure of a zoomed window's widgets times its level; the few
  // negative ones mean "none" or "no limit".
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return value > 0 ? zoomedMeasure(value, levelOf(widget)) : value;
  }

  // Menu items size their text in the zoomed font already; the room the
  // style adds around it grows with the level too. The shortcut's column
  // is text as well.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const double level = levelOf(widget);
    if (level == 1 || (type != CT_MenuItem && type != CT_MenuBarItem)) return size;
    QSize text = contents;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item != nullptr && item->text.contains(QLatin1Char('\t'))) text.rwidth() += item->reservedShortcutWidth;
    return text + zoomed(size - text, level);
  }

  // A menu or a tool tip opened from a zoomed window speaks at its size.
  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    const double level = zoomLevel(widget);
    if (opensFromParent(widget) && level > 1 && !widget->testAttribute(Qt::WA_SetFont)) {
      widget->setFont(zoomedDefaultFont(level));
    }
  }
  using QProxyStyle::polish;

  // Every new save dialog asks for its icons afresh (its tool buttons',
  // its buttons', the files' in its list), and Fusion makes a new QIcon each
  // time. The pixmap cache keys a drawn icon by its pixmap, so every
  // opening left copies nobody looks up again, some 20 KB an opening. One
  // icon for each picture and direction lets the next dialog find them.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    const Qt::LayoutDirection direction = option != nullptr   ? option->direction
                                          : widget != nullptr ? widget->layoutDirection()
                                                              : QGuiApplication::layoutDirection();
    const std::pair<int, int> key(which, direction);
    if (const auto known = icons_.find(key); known != icons_.end()) return known->second;
    QIcon icon = QProxyStyle::standardIcon(which, option, widget);
    icons_.emplace(key, icon);
    return icon;
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    withSharedPalette(option, [&](const QStyleOption* o) {
      atOneToOne(o, painter, widget,
                 [&](const QStyleOption* one, QPainter* p) { QProxyStyle::drawPrimitive(element, one, p, widget); });
    });
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarItem && isLitFromKeyboard(option, widget)) {
      // Fusion lights a menu bar's item only while its menu is open; worked
      // from the keyboard, the item the arrows reach must show as well.
      QStyleOptionMenuItem lit(*static_cast<const QStyleOptionMenuItem*>(option));
      lit.state |= State_Sunken;
      QProxyStyle::drawControl(element, &lit, painter, widget);
      return;
    }
    withSharedPalette(option, [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, painter, widget); });
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    withSharedPalette(option, [&](const QStyleOption* o) {
      atOneToOne(o, painter, widget, [&](const QStyleOption* one, QPainter* p) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(one), p, widget);
      });
    });
  }

 private:
  // The menu bar holds the keyboard only while it is worked from it.
  static bool isLitFromKeyboard(const QStyleOption* option, const QWidget* widget) {
    return isExactly<QStyleOptionMenuItem>(option) && (option->state & State_Selected) && widget != nullptr &&
           widget->hasFocus();
  }

  double levelOf(const QWidget* widget) const {
    if (drawingOneToOne_ > 0) return 1;
    return widget != nullptr ? zoomLevel(widget) : widgetlessLevel;
  }

  // A zoomed widget's frames, bevels, arrows and indicators are drawn as at
  // 1:1 onto a picture of the screen's resolution times the level, which is
  // how the style draws on a screen that scale: lines and arrows grow with
  // the level, rounded parts stay smooth, nothing is enlarged afterwards.
  // Texts are not drawn this way; they come in the widget's own, larger
  // font.
  template <class Draw>
  void atOneToOne(const QStyleOption* option, QPainter* painter, const QWidget* widget, const Draw& draw) const {
    const double level = levelOf(widget);
    const QRect place = option != nullptr ? option->rect : QRect();
    if (level == 1 || place.isEmpty() || painter->device() == nullptr) {
      draw(option, painter);
      return;
    }
    const qreal scale = painter->device()->devicePixelRatio();
    QPixmap picture((QSizeF(place.size()) * scale).toSize());
    picture.setDevicePixelRatio(level * scale);
    picture.fill(Qt::transparent);
    {
      QPainter onPicture(&picture);
      onPicture.setFont(painter->font());
      // The widget's own option, made for the zoomed place: only its place
      // changes, and only while the picture is drawn.
      auto* oneToOne = const_cast<QStyleOption*>(option);
      oneToOne->rect = QRect(0, 0, static_cast<int>(std::lrint(place.width() / level)),
                             static_cast<int>(std::lrint(place.height() / level)));
      ++drawingOneToOne_;
      draw(oneToOne, &onPicture);
      --drawingOneToOne_;
      oneToOne->rect = place;
    }
    painter->drawPixmap(place, picture);
  }

  mutable int drawingOneToOne_ = 0;

  // Fusion keeps the faces of buttons, the parts of scroll bars, combo
  // boxes, headers and spin boxes and its arrows in the pixmap cache under
  // the palette's cache key, and Qt 6.4 hands every new widget a palette
  // with a key of its own even when its colours are the same. The Help
  // windows and the save dialog are built anew on every opening, so each
  // opening left pieces nobody looks up again, and the cache and its table
  // of names grew with every window. Drawing with one palette per set of
  // colours lets each new window find the pieces the last one left. The
  // option is the widget's own, lent for the drawing as in atOneToOne:
  // options of every kind, none sliced by a copy.
  template <class Draw>
  void withSharedPalette(const QStyleOption* option, const Draw& draw) const {
    if (option == nullptr) {
      draw(option);
      return;
    }
    auto* lent = const_cast<QStyleOption*>(option);
    const QPalette own = lent->palette;
    lent->palette = shared(own);
    lent->palette.setCurrentColorGroup(own.currentColorGroup());
    draw(lent);
    lent->palette = own;
  }

  QPalette shared(const QPalette& palette) const {
    // The same colours and the same set of them given explicitly: nothing a
    // style reads can tell the two apart.
    for (const QPalette& known : palettes_) {
      if (known == palette && known.resolveMask() == palette.resolveMask()) return known;
    }
    // A handful of colour sets in this program; the bound only keeps a
    // palette that changes all the time from making this the next to grow.
    if (palettes_.size() == kMaxPalettes) palettes_.pop_front();
    palettes_.push_back(palette);
    return palette;
  }

  static constexpr std::size_t kMaxPalettes = 16;
  mutable std::deque<QPalette> palettes_;
  // As many as there are standard pictures, twice at most.
  mutable std::map<std::pair<int, int>, QIcon> icons_;
};

}  // namespace

QPalette facePalette(QPalette p) {
  const QColor face = kBtnFace.toQColor();
  const QColor text = kWindowText.toQColor();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::Button, face);
  }
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Base, kWhite.toQColor());
    p.setColor(group, QPalette::Text, text);
  }
  return p;
}

WidgetlessLevel::WidgetlessLevel(double level) : previous_(widgetlessLevel) { widgetlessLevel = level; }

WidgetlessLevel::~WidgetlessLevel() { widgetlessLevel = previous_; }

void applyLook(QApplication& application) {
  application.setStyle(new Style);
  application.setPalette(facePalette(application.style()->standardPalette()));
  application.setFont(zoomedDefaultFont(1));
}

}  // namespace look
