#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "optics/model.h"
#include "optics/quantity.h"
#include "optics/white_light.h"

// How the positions of the window's controls become the experiment's
// physical parameters. Every rule that turns a position into a quantity, and
// back, lives here and in the quantities' own description (quantity.h).
namespace optics {

// The four scroll bars, each setting one quantity.
enum class Control { kWavelength, kSpacing, kDistance, kSlitWidth };

// A set of controls: which quantities are hidden from the pupils.
class ControlSet {
 public:
  constexpr ControlSet() = default;
  constexpr ControlSet(std::initializer_list<Control> controls) {
    for (Control c : controls) insert(c);
  }
  constexpr bool contains(Control c) const { return (bits_ & bit(c)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr void insert(Control c) { bits_ = static_cast<std::uint8_t>(bits_ | bit(c)); }
  constexpr void erase(Control c) { bits_ = static_cast<std::uint8_t>(bits_ & ~bit(c)); }

  friend constexpr bool operator==(const ControlSet&, const ControlSet&) = default;

 private:
  static constexpr std::uint8_t bit(Control c) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(c)); }
  std::uint8_t bits_ = 0;
};

// The positions of the four scroll bars and the slit-width option.
struct ControlPositions {
  int wavelength = kWavelength.control.start;
  int spacing = kSpacing.control.start;
  int distance = kDistance.control.start;
  int slitWidth = kSlitWidth.control.start;
  bool narrowSlits = false;  // slits negligibly narrow against the wavelength

  friend constexpr bool operator==(const ControlPositions&, const ControlPositions&) = default;
};

// The light on the slits: the one wavelength the wavelength control sets,
// or white light, a continuous spectrum of daylight (CIE D65) or of an
// incandescent bulb (CIE A), every wavelength of 380..760 nm at once.
enum class Light { kMonochromatic, kWhiteD65, kWhiteA };

// White light's source, or nothing for monochromatic light.
std::optional<Illuminant> illuminantOf(Light light);

// A pattern kept to compare with while the experiment goes on changing:
// the controls and the light it was made with.
struct Reference {
  ControlPositions positions;
  Light light = Light::kMonochromatic;

  friend constexpr bool operator==(const Reference&, const Reference&) = default;
};

// The experiment a set of control positions stands for, with the
// quantities hidden from the pupils (none unless set): the pictures show the
// true experiment, so that they can be measured, while the read-outs, the
// bars and what is said keep the hidden values to themselves. With it the
// light on the slits (monochromatic unless set) and the pattern kept to
// compare with (none unless set). Light, reference and hidden quantities are
// plain values with setters, so that whatever keeps or restores an
// experiment keeps them with it.
class Experiment {
 public:
  constexpr Experiment() = default;
  explicit constexpr Experiment(const ControlPositions& positions, Light light = Light::kMonochromatic)
      : positions_(positions), light_(light) {}
  // The experiment a reference was kept from, with no reference of its own.
  static constexpr Experiment keptAs(const Reference& kept) { return Experiment(kept.positions, kept.light); }

  const ControlPositions& positions() const { return positions_; }
  void setPositions(const ControlPositions& positions) { positions_ = positions; }

  Light light() const { return light_; }
  void setLight(Light light) { light_ = light; }
  bool whiteLight() const { return light_ != Light::kMonochromatic; }

  const std::optional<Reference>& reference() const { return reference_; }
  void setReference(std::optional<Reference> reference) { reference_ = reference; }
  // This experiment's controls and light, as a reference keeps them.
  Reference asReference() const { return {positions_, light_}; }

  // The same controls and slits in monochromatic light of the given whole
  // wavelength (380..760 nm), with no reference: white light's fringes are
  // counted and measured in the 550 nm of its middle.
  Experiment inMonochromaticLight(int wavelengthNm) const;

  const ControlSet& hidden() const { return hidden_; }
  void setHidden(const ControlSet& hidden) { hidden_ = hidden; }

  // The row of the spectrum table that holds the wavelength and its colour.
  int wavelengthRow() const { return positions_.wavelength; }
  int wavelengthNm() const;
  // Quotients rounded once to the nearest double, the precision the model
  // reads them in.
  double spacingMm() const;
  double distanceM() const;
  // What the slit-width control is set to; it keeps it while the slits are
  // narrow.
  std::int32_t slitWidthSettingNm() const;
  // The slit width the model computes with: the setting, or 1 nm for narrow
  // slits.
  std::int32_t slitWidthNm() const;

  Params params() const;

  friend bool operator==(const Experiment&, const Experiment&) = default;

 private:
  ControlPositions positions_;
  ControlSet hidden_;
  Light light_ = Light::kMonochromatic;
  std::optional<Reference> reference_;
};

// The wavelength white light's orders and fringe spacing are given in: the
// green of 550 nm, where the eye is most sensitive and the spectrum's middle.
inline constexpr int kWhiteLightOrdersNm = 550;

// Every fact of a control that does not concern its place on the window
// (render/layout.h has those): the quantity it sets, where its position is
// kept, and the command-line option that sets it. In the order of the tab
// stops and of the read-outs.
struct ControlEntry {
  Control control;
  const Quantity& quantity;
  int ControlPositions::*position;
  const char* option;     // --wavelength
  const char* valueName;  // as the help names the option's value: NM; translated
};
inline constexpr ControlEntry kControlTable[] = {
    {Control::kWavelength, kWavelength, &ControlPositions::wavelength, "wavelength", LUMORA_TEXT("optics", "NM")},
    {Control::kSpacing, kSpacing, &ControlPositions::spacing, "spacing", LUMORA_TEXT("optics", "MM")},
    {Control::kDistance, kDistance, &ControlPositions::distance, "distance", LUMORA_TEXT("optics", "M")},
    {Control::kSlitWidth, kSlitWidth, &ControlPositions::slitWidth, "slit-width", LUMORA_TEXT("optics", "NM")},
};
inline constexpr std::size_t kControlCount = std::size(kControlTable);

// The control's entry; the table is in the enumeration's order.
constexpr const ControlEntry& entryOf(Control control) { return kControlTable[static_cast<std::size_t>(control)]; }
static_assert([] {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (static_cast<std::size_t>(kControlTable[i].control) != i) return false;
  }
  return true;
}());

constexpr const Quantity& quantityOf(Control control) { return entryOf(control).quantity; }
constexpr const ControlRange& rangeOf(Control control) { return quantityOf(control).control; }
constexpr int positionOf(const ControlPositions& positions, Control control) {
  return positions.*entryOf(control).position;
}

// The quantity a position of the control stands for, as the read-outs show
// it: the wavelength in nm, the spacing in mm, the distance in m, the slit
// width's setting in nm; a quotient rounded once to a double.
double valueAt(Control control, int position);

// The quantity one small change of the control adds (1 nm, 0.001 mm,
// 0.01 m, 100 nm), as the nearest double to the decimal step.
double stepOf(Control control);

// The position whose quantity is nearest to value, halves to the even step
// counted from Min; values beyond the range give its ends, NaN gives none.
std::optional<int> positionNearest(Control control, double value);

// 1 nm stands for slits negligibly narrow against every visible wavelength.
inline constexpr std::int32_t kNarrowSlitWidthNm = 1;

}  // namespace optics
