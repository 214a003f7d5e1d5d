#include "app/look.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

#include "render/color.h"
#include "render/fonts.h"

namespace app {

namespace {

class LumoraStyle : public QProxyStyle {
 public:
  LumoraStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A click in the trough pages towards the pointer; it never jumps there.
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void applyLook(QApplication& application) {
  application.setStyle(new LumoraStyle);

  const QColor face = render::kBtnFace.toQColor();
  const QColor text = render::kWindowText.toQColor();
  QPalette p = application.style()->standardPalette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::Button, face);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Base, Qt::white);
    p.setColor(group, QPalette::Text, text);
  }
  p.setColor(QPalette::Disabled, QPalette::Window, face);
  p.setColor(QPalette::Disabled, QPalette::Button, face);
  application.setPalette(p);

  application.setFont(render::resolveFont(QStringLiteral("MS Sans Serif"), -12));
}

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Lumora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumora/lumora.ico")));
  applyLook(application);
}

}  // namespace app
