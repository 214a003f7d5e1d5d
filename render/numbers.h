#pragma once

#include <QLocale>
#include <QString>
#include <string>

// Numbers as the window writes them: optics' texts with the decimal
// separator the locale decides, and nothing else of the locale (digits stay
// 0-9 where a locale writes its own). The window gives QLocale(), the
// default that i18n::use sets by the language's rule (i18n::numberLocale).
namespace render {

std::string decimalSeparator(const QLocale& locale);

// optics::decimal and optics::centimetres with the locale's separator.
QString decimalText(double value, int decimals, const QLocale& locale);
QString centimetresText(double mm, const QLocale& locale);

}  // namespace render
