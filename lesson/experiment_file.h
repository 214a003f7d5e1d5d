#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "lesson/task.h"
#include "look/zoom.h"
#include "optics/experiment.h"
#include "platform/result.h"

// An experiment kept as a file a teacher can read, hand to a colleague and
// open again: UTF-8 text, the extension .lumora, a version line, then one
// "key = value" line for each quantity in its physical unit and for what
// else the window shows of it. Lines starting with '#' are comments.
//
//   lumora experiment 1
//   wavelength = 589 nm
//   spacing = 0.025 mm
//   distance = 1.75 m
//   slit-width = 4000 nm
//   narrow-slits = no
//   orders = off
//   readings = on
//   zoom = 1
//   light = monochromatic
//   reference = off
//
// With a kept reference, "reference = on" and its own controls and light
// (an exercise's file keeps none, as it names no hidden value):
//
//   reference = on
//   reference-wavelength = 650 nm
//   reference-spacing = 0.020 mm
//   reference-distance = 1.50 m
//   reference-slit-width = 1000 nm
//   reference-narrow-slits = no
//   reference-light = monochromatic
//
// An exercise leaves its hidden quantities out and names its task instead,
// whose code carries them ("task = N8E2-GS04"); the quantities the file
// states besides override the code's.
//
// Every key may be left out (its default, as the window starts); the unit
// after a number may be left out too; a decimal comma does as well as a
// point. A value off its control's range or step is refused, as the command
// line refuses it.
namespace lesson {

inline constexpr qint64 kExperimentMaxBytes = 64 * 1024;
inline constexpr int kExperimentVersion = 1;

// What a file keeps: the controls and what the window shows besides.
struct ExperimentFile {
  optics::ControlPositions positions;
  // An exercise's hidden quantities and its tolerance. The file keeps them
  // as the task's code ("task = N8E2-GS04") in place of the hidden values,
  // so that the text shows no unknown at a glance.
  optics::ControlSet hidden;
  int tolerancePermille = kDefaultTolerancePermille;
  bool orders = false;             // the marks of the orders
  bool readings = true;            // the pointer's reading
  std::optional<double> cursorMm;  // the measuring cursor, where it is on
  look::ZoomChoice zoom = look::ZoomChoice::whole(1);
  optics::Light light = optics::Light::kMonochromatic;  // monochromatic, white (D65) or bulb (A)
  std::optional<optics::Reference> reference;           // the pattern kept to compare with

  friend bool operator==(const ExperimentFile&, const ExperimentFile&) = default;
};

struct ReadExperiment {
  ExperimentFile experiment;
  // Keys a later version may write, left out; each named once.
  QStringList unknownKeys;
};

// The file's text, with the decimal point, every key written.
QByteArray experimentText(const ExperimentFile& experiment);

// The text as read. A failure is one line naming the line that is wrong
// (without the file's name), and nothing of the text is taken.
platform::Result<ReadExperiment> parseExperiment(const QByteArray& text);

// Read and written as the settings are: a regular file of at most
// kExperimentMaxBytes, never waited on (a FIFO, a device), written whole or
// not at all. Failures name the file.
platform::Result<ReadExperiment> readExperimentFile(const QByteArray& path);
platform::Outcome writeExperimentFile(const QByteArray& path, const ExperimentFile& experiment);

}  // namespace lesson
