// Experiment files: what is written reads back, what a teacher may write by
// hand is read, and anything else is one clear line that takes nothing.
#include "lesson/experiment_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using lesson::ExperimentFile;

std::string utf8(const QString& s) { return s.toStdString(); }

TEST(ExperimentFile, WhatIsWrittenReadsBackAndIsReadable) {
  ExperimentFile e;
  e.positions = {210, 25, 195, 40, true};  // 589 nm, 0.025 mm, 1.75 m, 4000 nm, narrow
  e.orders = true;
  e.readings = false;
  e.cursorMm = -37;
  e.zoom = look::ZoomChoice::fitted();
  const QByteArray text = lesson::experimentText(e);
  EXPECT_EQ(text, QByteArray("lumora experiment 1\n"
                             "wavelength = 589 nm\n"
                             "spacing = 0.025 mm\n"
                             "distance = 1.75 m\n"
                             "slit-width = 4000 nm\n"
                             "narrow-slits = yes\n"
                             "orders = on\n"
                             "readings = off\n"
                             "cursor = -37 mm\n"
                             "zoom = fit\n"
                             "light = monochromatic\n"
                             "reference = off\n"));
  const auto read = lesson::parseExperiment(text);
  ASSERT_TRUE(read) << utf8(read.reason());
  EXPECT_EQ(read.value().experiment, e);
  EXPECT_TRUE(read.value().unknownKeys.isEmpty());
  // The start state writes and reads back as it is.
  const auto start = lesson::parseExperiment(lesson::experimentText({}));
  ASSERT_TRUE(start);
  EXPECT_EQ(start.value().experiment, ExperimentFile{});
}

// White light and a kept reference: written with the reference's own
// controls and light, read back whatever order the keys come in; a
// reference that is off takes nothing of its values.
TEST(ExperimentFile, LightAndKeptReference) {
  ExperimentFile e;
  e.light = optics::Light::kWhiteD65;
  e.reference = optics::Reference{{271, 40, 220, 100, true}, optics::Light::kWhiteA};
  const QByteArray text = lesson::experimentText(e);
  EXPECT_TRUE(
      text.endsWith("light = white\n"
                    "reference = on\n"
                    "reference-wavelength = 650 nm\n"
                    "reference-spacing = 0.040 mm\n"
                    "reference-distance = 2.00 m\n"
                    "reference-slit-width = 10000 nm\n"
                    "reference-narrow-slits = yes\n"
                    "reference-light = bulb\n"))
      << text.toStdString();
  const auto read = lesson::parseExperiment(text);
  ASSERT_TRUE(read) << utf8(read.reason());
  EXPECT_EQ(read.value().experiment, e);

  const auto handWritten = lesson::parseExperiment(
      "lumora experiment 1\nreference-wavelength = 500\nlight = bulb\nreference = on\nreference-spacing = 0,030\n");
  ASSERT_TRUE(handWritten) << utf8(handWritten.reason());
  ExperimentFile want;
  want.light = optics::Light::kWhiteA;
  want.reference = optics::Reference{{121, 30, 170, 10, false}, optics::Light::kMonochromatic};
  EXPECT_EQ(handWritten.value().experiment, want);

  // An exercise's file names none of its hidden values, in a kept pattern
  // neither.
  ExperimentFile exercise = e;
  exercise.hidden = {optics::Control::kSpacing};
  const QByteArray exerciseText = lesson::experimentText(exercise);
  EXPECT_TRUE(exerciseText.contains("reference = off\n")) << exerciseText.toStdString();
  EXPECT_FALSE(exerciseText.contains("0.040")) << exerciseText.toStdString();

  const auto off = lesson::parseExperiment("lumora experiment 1\nreference-wavelength = 500\nreference = off\n");
  ASSERT_TRUE(off);
  EXPECT_EQ(off.value().experiment, ExperimentFile{});
}

// As a teacher may write it: comments, blank lines, no units, commas, CRLF,
// a byte order mark, keys in any order, some left out, keys of a later
// version (named once, left out).
TEST(ExperimentFile, HandWrittenFilesAreRead) {
  const QByteArray text =
      "\xEF\xBB\xBF# Sód, żółte\r\n"
      "lumora experiment 1\r\n"
      "\r\n"
      "spacing=0,025\r\n"
      "   wavelength   =   589 nm  \r\n"
      "colour-of-the-walls = green\r\n"
      "# d twice as large next\r\n"
      "zoom = 2\r\n";
  const auto read = lesson::parseExperiment(text);
  ASSERT_TRUE(read) << utf8(read.reason());
  ExperimentFile want;
  want.positions.wavelength = 210;
  want.positions.spacing = 25;
  want.zoom = look::ZoomChoice::whole(2);
  EXPECT_EQ(read.value().experiment, want);
  EXPECT_EQ(read.value().unknownKeys, QStringList{QStringLiteral("colour-of-the-walls")});
}

// An exercise keeps its unknowns in the task's code, not in the text: the
// hidden quantities' lines are left out, and the code alone brings them
// back. What the file states besides overrides the code; a wrong code is
// one line, and nothing is taken.
TEST(ExperimentFile, AnExerciseKeepsItsUnknownsInItsCode) {
  ExperimentFile e;
  e.positions = {221, 25, 195, 40, false};  // 600 nm
  e.hidden = {optics::Control::kWavelength, optics::Control::kSlitWidth};
  e.tolerancePermille = 50;
  const QByteArray text = lesson::experimentText(e);
  EXPECT_FALSE(text.contains("wavelength")) << text.toStdString();
  EXPECT_FALSE(text.contains("600")) << text.toStdString();
  EXPECT_FALSE(text.contains("slit-width")) << text.toStdString();
  EXPECT_TRUE(text.contains("spacing = 0.025 mm\n"));
  optics::Experiment task(e.positions);
  task.setHidden(e.hidden);
  const QByteArray line = "task = " + QByteArray::fromStdString(lesson::shownCode(lesson::taskCode(task, 50))) + "\n";
  EXPECT_TRUE(text.contains(line)) << text.toStdString();
  const auto read = lesson::parseExperiment(text);
  ASSERT_TRUE(read) << utf8(read.reason());
  EXPECT_EQ(read.value().experiment, e);

  // The code and one quantity stated after it: the statement wins, the
  // hidden ones are the code's whatever the file says of them.
  const auto edited =
      lesson::parseExperiment("lumora experiment 1\n" + line + "distance = 2.00 m\nwavelength = 380 nm\n");
  ASSERT_TRUE(edited) << utf8(edited.reason());
  EXPECT_EQ(edited.value().experiment.positions, (optics::ControlPositions{221, 25, 220, 40, false}));
  EXPECT_EQ(edited.value().experiment.hidden, e.hidden);

  const auto wrong = lesson::parseExperiment("lumora experiment 1\ntask = N8E2-GS05\n");
  ASSERT_FALSE(wrong);
  EXPECT_EQ(utf8(wrong.reason()),
            "wiersz 2: niedozwolona wartość „N8E2-GS05” klucza „task”; dozwolone kod zadania, osiem liter i cyfr");
}

// Each wrong text gives one line naming what is wrong, and where.
TEST(ExperimentFile, EveryWrongTextIsOneLineNamingIt) {
  struct Case {
    QByteArray text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "plik doświadczenia jest pusty"},
      {"# only a comment\n", "plik doświadczenia jest pusty"},
      {"wavelength = 589 nm\n",
       "to nie jest plik doświadczenia programu Lumora (pierwszy wiersz nie brzmi „lumora experiment 1”)"},
      {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "to nie jest plik doświadczenia programu Lumora (to nie jest tekst UTF-8)"},
      {"lumora experiment 2\n", "wiersz 1: wersja „2” pliku doświadczenia, a ten program zna wersję 1"},
      {"lumora experiment 1\nwavelength\n", "wiersz 2: wiersz nie ma postaci „klucz = wartość”"},
      {"lumora experiment 1\nwavelength = 900 nm\n",
       "wiersz 2: niedozwolona wartość „900 nm” klucza „wavelength”; dozwolone od 380 do 760 nm, co 1 nm"},
      {"lumora experiment 1\nspacing = 0.0255 mm\n",
       "wiersz 2: niedozwolona wartość „0.0255 mm” klucza „spacing”; dozwolone od 0.020 do 0.040 mm, co 0.001 mm"},
      {"lumora experiment 1\ndistance = 1.75 cm\n",
       "wiersz 2: niedozwolona wartość „1.75 cm” klucza „distance”; dozwolone od 1.50 do 2.00 m, co 0.01 m"},
      {"lumora experiment 1\nslit-width = 4050\n",
       "wiersz 2: niedozwolona wartość „4050” klucza „slit-width”; dozwolone od 1000 do 10000 nm, co 100 nm"},
      {"lumora experiment 1\nnarrow-slits = tak\n",
       "wiersz 2: niedozwolona wartość „tak” klucza „narrow-slits”; dozwolone yes albo no"},
      {"lumora experiment 1\norders = 1\n",
       "wiersz 2: niedozwolona wartość „1” klucza „orders”; dozwolone on albo off"},
      {"lumora experiment 1\nreadings = yes\n",
       "wiersz 2: niedozwolona wartość „yes” klucza „readings”; dozwolone on albo off"},
      {"lumora experiment 1\ncursor = 181 mm\n",
       "wiersz 2: niedozwolona wartość „181 mm” klucza „cursor”; dozwolone off albo położenie od −180 do 180 mm, co 1 "
       "mm"},
      {"lumora experiment 1\nzoom = 5\n",
       "wiersz 2: niedozwolona wartość „5” klucza „zoom”; dozwolone 1, 2, 3, 4 albo fit"},
      {"lumora experiment 1\nzoom = 1\nzoom = 2\n", "wiersz 3: klucz „zoom” podany drugi raz"},
      {"lumora experiment 1\nlight = D65\n",
       "wiersz 2: niedozwolona wartość „D65” klucza „light”; dozwolone monochromatic, white albo bulb"},
      {"lumora experiment 1\nreference = yes\n",
       "wiersz 2: niedozwolona wartość „yes” klucza „reference”; dozwolone on albo off"},
      {"lumora experiment 1\nreference-spacing = 0.05 mm\n",
       "wiersz 2: niedozwolona wartość „0.05 mm” klucza „reference-spacing”; dozwolone od 0.020 do 0.040 mm, co "
       "0.001 mm"},
      {"lumora experiment 1\nwavelength = 5\x1b[2J\n",
       "wiersz 2: niedozwolona wartość „5\\x1b[2J” klucza „wavelength”; dozwolone od 380 do 760 nm, co 1 nm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const auto read = lesson::parseExperiment(c.text);
    ASSERT_FALSE(read);
    EXPECT_EQ(utf8(read.reason()), c.reason);
    EXPECT_FALSE(read.reason().contains(QLatin1Char('\n')));
  }
}

// What is at the path is read as the settings are: a FIFO, a device, a
// folder or a huge file is refused at once, naming the file.
TEST(ExperimentFile, OnlyASmallRegularFileIsRead) {
  QTemporaryDir dir;
  const auto path = [&](const char* name) { return QFile::encodeName(dir.filePath(QString::fromLatin1(name))); };
  ASSERT_EQ(::mkfifo(path("fifo.lumora").constData(), 0600), 0);
  // A device node needs root; without, that case is left out.
  const bool device = ::mknod(path("zero.lumora").constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lumora")));
  QFile huge(QString::fromLocal8Bit(path("huge.lumora")));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.write("lumora experiment 1\n") > 0 && huge.resize(100 << 20));
  huge.close();
  struct Case {
    const char* name;
    const char* why;
  };
  for (const Case& c :
       {Case{"fifo.lumora", "to nie jest zwykły plik"}, Case{"zero.lumora", "to nie jest zwykły plik"},
        Case{"folder.lumora", "to nie jest zwykły plik"}, Case{"huge.lumora", "plik jest większy niż 64 KiB"},
        Case{"missing.lumora", "nie ma takiego pliku"}}) {
    SCOPED_TRACE(c.name);
    if (!device && std::string(c.name) == "zero.lumora") continue;
    const auto read = lesson::readExperimentFile(path(c.name));
    ASSERT_FALSE(read);
    EXPECT_EQ(utf8(read.reason()),
              "nie można otworzyć doświadczenia „" + path(c.name).toStdString() + "”: " + c.why + ".");
  }
  const QByteArray good = path("dobre doświadczenie.lumora");
  ASSERT_TRUE(lesson::writeExperimentFile(good, {}));
  const auto read = lesson::readExperimentFile(good);
  ASSERT_TRUE(read) << utf8(read.reason());
  EXPECT_EQ(read.value().experiment, ExperimentFile{});
}

}  // namespace
