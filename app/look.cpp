/*
 * Sets the application's name, icon, style, palette and font. The style is Fusion behind a proxy
 * that changes a single hint and forwards the others.
 */
#include "app/look.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

#include "render/fonts.h"
#include "render/palette.h"

namespace app {

namespace {

class LumoraStyle : public QProxyStyle {
 public:
  // The proxy takes ownership of the Fusion style it wraps.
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
  // The application takes ownership of the style. It is set before the palette, which is derived
  // from the current style's standard colours.
  application.setStyle(new LumoraStyle);
  application.setPalette(render::facePalette(application.style()->standardPalette()));
  application.setFont(render::resolveFont(QStringLiteral("MS Sans Serif"), -12));
}

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Lumora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumora/lumora.ico")));
  applyLook(application);
}

}  // namespace app
