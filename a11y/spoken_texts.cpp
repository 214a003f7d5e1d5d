/*
 * Words a control's position through its quantity, with separator and unit text from render.
 */
#include "a11y/spoken_texts.h"

#include "render/numbers.h"
#include "render/texts.h"

namespace a11y {

QString valueText(optics::Control control, int position, const QLocale& locale) {
  const optics::Quantity& q = optics::quantityOf(control);
  // The locale decides only the separator.
  return QString::fromStdString(q.spokenText(position, render::decimalSeparator(locale), render::unitTextOf(q)));
}

}  // namespace a11y
