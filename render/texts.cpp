/*
 * Looks up each text on every call, by its source wording within the "optics" or "render" context,
 * and keeps no result here.
 */
#include "render/texts.h"

#include "i18n/translation.h"

namespace render {

QString nameOf(const optics::Quantity& q) { return i18n::translate("optics", q.name); }

QString unitOf(const optics::Quantity& q) { return i18n::translate("optics", q.unit); }

std::string unitTextOf(const optics::Quantity& q) { return unitOf(q).toStdString(); }

QString captionOf(const ControlPlace& place) { return i18n::translate("render", place.caption); }

QString optionTitle() { return i18n::translate("render", "Opcje"); }

QString hiddenValueWord() { return i18n::translate("render", "ukryta"); }

// Both spaces belong to the lookup text, so translations must match them.
QString adjustableSlitsItem() { return i18n::translate("render", "a  regulowane"); }

}  // namespace render
