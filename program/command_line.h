#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <array>
#include <optional>

#include "i18n/language.h"
#include "lesson/task.h"
#include "look/zoom.h"
#include "optics/experiment.h"
#include "program/command_line_words.h"

// What the command line asks of the program. Nothing here starts a window
// or needs a display, so --help and a wrong option answer anywhere. The
// checks are here; what the command line says is in command_line_words.h.
namespace program {

struct CommandLine {
  enum class Action {
    Run,      // open the window, or export when asked to
    Help,     // print helpText() to standard output, exit 0
    Version,  // print versionText() to standard output, exit 0
    Error,    // print complaintText(*complaint) and usageHint() to standard error, exit 2
  };
  Action action = Action::Run;
  // For Action::Error: what is wrong.
  std::optional<Complaint> complaint;

  // The language asked for with --language, when given.
  std::optional<i18n::Language> language;

  // The experiment to start at: the controls' positions before the window
  // is first drawn; with an experiment file, startingFrom gives them.
  optics::ControlPositions positions;
  // The light on the slits: monochromatic unless --white-light or
  // --bulb-light asks for white light.
  optics::Light light = optics::Light::kMonochromatic;
  // Which of the controls' options were given, in optics::kControlTable's
  // order, and whether --narrow-slits was.
  std::array<bool, optics::kControlCount> controlGiven{};
  bool narrowSlitsGiven = false;

  // The experiment to start at when a file gives one: the file's, with the
  // options given beside it in its place (--slit-width makes the slits
  // adjustable again).
  optics::ControlPositions startingFrom(const optics::ControlPositions& file) const;
  // The experiment file to start from, as the bytes given; empty when none.
  // The options of the controls given beside it change its values.
  QByteArray experimentFile;
  // Files to write instead of opening the window, as the bytes given ("-"
  // is standard output); empty when not asked for.
  QByteArray exportPng;
  QByteArray exportCsv;
  // The picture's zoom level (--export-level, 1 to 6), and whether the
  // measuring tools are drawn over the picture and the worksheet's
  // pictures (--with-tools): the marks of the orders, and the cursor where
  // the experiment file keeps one.
  int exportLevel = 1;
  bool withTools = false;
  // A series of measurements: the quantity swept and its file.
  std::optional<optics::Control> seriesSwept;
  QByteArray exportSeries;
  // The worksheet, a PDF.
  QByteArray exportWorksheet;

  // The window's zoom level, 1 to 4, when given; and whether it starts full
  // screen. Exports are 1:1 whatever these say (--export-level sets the
  // picture's).
  std::optional<look::ZoomChoice> zoom;
  bool fullScreen = false;

  // An exercise: the pupil's task given with --task (the whole experiment
  // and its hidden quantities), or the quantities --hide hides with the
  // tolerance --tolerance sets, over the experiment the rest gives.
  std::optional<lesson::Task> task;
  optics::ControlSet hidden;
  std::optional<int> tolerancePermille;
  // A class set's list to write instead of opening the window, its size and
  // its seed (none: drawn at random).
  QByteArray exportClassSet;
  int pupils = 30;
  std::optional<std::uint64_t> seed;

  bool exports() const {
    return !exportPng.isEmpty() || !exportCsv.isEmpty() || !exportSeries.isEmpty() || !exportWorksheet.isEmpty() ||
           !exportClassSet.isEmpty();
  }
};

// arguments: the program's name, then its arguments, as the bytes the
// program was given. Qt's own options are not taken out: every argument is
// ours.
CommandLine parseCommandLine(const QByteArrayList& arguments);

}  // namespace program
