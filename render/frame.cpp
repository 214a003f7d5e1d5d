#include "render/frame.h"

#include "render/description.h"

namespace render {

Frame frameOf(const optics::Experiment& experiment, const QLocale& locale) {
  Frame frame{
      experiment, optics::kSpectrum.row(experiment.wavelengthRow()), screenProfile(experiment.params()), {}, {}, {}, {},
      {}};
  frame.peaks = chartPeaks(experiment, frame.profile);
  frame.orderPlaces = optics::orderPlacesOnScreen(experiment);
  frame.darkBands = optics::darkBandsOnScreen(experiment);
  frame.readouts = readouts(experiment, locale);
  frame.description = pictureDescription(experiment, locale);
  return frame;
}

}  // namespace render
