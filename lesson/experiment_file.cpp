/*
 * Turns an experiment into "key = value" text and back, and reads or writes that text as a file.
 * Reading goes line by line: the version line comes first, then each key but the task's is looked
 * up in a table whose entries check the value and store it in a shared Parsing. The kept reference
 * and the task's values are put in only after the last line, since both depend on keys that may
 * stand anywhere. The first wrong line ends the reading with a message, while unknown keys are
 * only collected. Writing leaves hidden quantities out and puts a task code in their place.
 */
#include "lesson/experiment_file.h"

#include <QList>
#include <QSet>
#include <cmath>
#include <functional>
#include <string>

#include "i18n/translation.h"
#include "platform/file_input.h"
#include "platform/file_output.h"
#include "platform/printable.h"

namespace lesson {

namespace {

// Two words: checkVersion() joins the first two words of the line to compare with this, and takes
// the third as the version.
constexpr char kVersionLine[] = "lumora experiment";

// The context must be the one in the QT_TRANSLATE_NOOP marks below, which only mark a text; it is
// translated here when a message needs it.
QString tr(const char* text) { return i18n::translate("lesson", text); }

// The words here and in onOff() are the ones keys() gives to takeSwitch(). Changed on one side
// only, a written file would be refused when read back.
QString yesNo(bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); }
QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

// What the keys read into: the file's values, and the kept reference's
// apart from whether it is on, since the keys may come in any order.
struct Parsing {
  ExperimentFile file;
  bool referenceOn = false;
  // Filled by the "reference-" keys even while referenceOn is false; it reaches the result only if
  // the switch is on after the last line.
  optics::Reference reference;
};

// What a key takes in; false for a value it does not.
using Take = std::function<bool(const QString& value, Parsing& into)>;
struct Key {
  const char* name;
  Take take;
  // Null for the controls' keys, whose range allowedOf() works out from the control table.
  const char* allowed;  // Polish, for the message of a value it does not take
};

// Matches the whole word, and case counts: with yes and no, "Yes" is refused and into keeps its
// value.
bool takeSwitch(const QString& value, const QString& yes, const QString& no, bool& into) {
  if (value == yes || value == no) {
    into = value == yes;
    return true;
  }
  return false;
}

// "589 nm", "589", "0,025 mm": the number before the unit the quantity is
// kept in.
bool takePosition(const optics::ControlEntry& control, QString value, optics::ControlPositions& into) {
  const QString unit = QString::fromUtf8(control.quantity.unit);
  // "589 nm" is cut to "589 " and then trimmed to "589", the same as a value without a unit. A
  // different unit is not cut off and goes to positionOf() with the number.
  if (value.endsWith(unit)) value.chop(unit.size());
  const QByteArray number = value.trimmed().toUtf8();
  const std::optional<int> position = control.quantity.positionOf(std::string_view(number.data(), number.size()));
  if (!position) return false;
  // control.position is a pointer to member, so this one function fills any control, in the
  // experiment's positions or in the reference's.
  into.*control.position = *position;
  return true;
}

// The light's words, as the file writes them.
struct LightWord {
  optics::Light light;
  const char* word;
};
// Used in both directions, by lightWord() and takeLight(): a light without an entry would be
// written as an empty word, which takeLight() refuses.
constexpr LightWord kLightWords[] = {{optics::Light::kMonochromatic, "monochromatic"},
                                     {optics::Light::kWhiteD65, "white"},
                                     {optics::Light::kWhiteA, "bulb"}};
constexpr const char* kLightsAllowed = QT_TRANSLATE_NOOP("lesson", "monochromatic, white albo bulb");

QString lightWord(optics::Light light) {
  for (const LightWord& w : kLightWords) {
    if (w.light == light) return QLatin1String(w.word);
  }
  return {};
}

bool takeLight(const QString& value, optics::Light& into) {
  for (const LightWord& w : kLightWords) {
    if (value == QLatin1String(w.word)) {
      into = w.light;
      return true;
    }
  }
  return false;
}

// The reference's own keys: "reference-" and the experiment's key.
void addReferenceKeys(std::vector<Key>& list) {
  // Key holds only a pointer to its name, so the joined names must outlive the list. They are
  // built on the first call and never changed after it, which keeps each c_str() valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const optics::ControlEntry& control : optics::kControlTable)
      n.push_back(std::string("reference-") + control.option);
    return n;
  }();
  // The names were made in the table's order, so index i means the same control in both.
  for (std::size_t i = 0; i < optics::kControlCount; ++i) {
    const optics::ControlEntry& control = optics::kControlTable[i];
    list.push_back(
        {names[i].c_str(),
         [&control](const QString& v, Parsing& e) { return takePosition(control, v, e.reference.positions); },
         nullptr});
  }
  list.push_back({"reference-narrow-slits",
                  [](const QString& v, Parsing& e) {
                    return takeSwitch(v, QStringLiteral("yes"), QStringLiteral("no"),
                                      e.reference.positions.narrowSlits);
                  },
                  QT_TRANSLATE_NOOP("lesson", "yes albo no")});
  list.push_back({"reference-light", [](const QString& v, Parsing& e) { return takeLight(v, e.reference.light); },
                  kLightsAllowed});
}

// Takes "off", or a number with or without "mm": "12 mm" becomes "12". The position found is
// stored unchanged as millimetres, which relies on one position being one millimetre. A refused
// value leaves the cursor as it was.
bool takeCursor(QString value, Parsing& parsing) {
  ExperimentFile& into = parsing.file;
  if (value == QLatin1String("off")) {
    into.cursorMm.reset();
    return true;
  }
  if (value.endsWith(QLatin1String("mm"))) value.chop(2);
  const QByteArray number = value.trimmed().toUtf8();
  const std::optional<int> column = optics::kScreenPosition.positionOf(std::string_view(number.data(), number.size()));
  if (!column) return false;
  into.cursorMm = *column;
  return true;
}

// The names must differ from each other, since parseExperiment() uses the first entry that
// matches. The task's key is not in the list, because parseExperiment() handles it before the
// lookup.
std::vector<Key> keys() {
  std::vector<Key> list;
  for (const optics::ControlEntry& control : optics::kControlTable) {
    list.push_back({control.option,
                    [&control](const QString& v, Parsing& e) { return takePosition(control, v, e.file.positions); },
                    nullptr});
  }
  list.push_back({"narrow-slits",
                  [](const QString& v, Parsing& e) {
                    return takeSwitch(v, QStringLiteral("yes"), QStringLiteral("no"), e.file.positions.narrowSlits);
                  },
                  QT_TRANSLATE_NOOP("lesson", "yes albo no")});
  list.push_back({"orders",
                  [](const QString& v, Parsing& e) {
                    return takeSwitch(v, QStringLiteral("on"), QStringLiteral("off"), e.file.orders);
                  },
                  QT_TRANSLATE_NOOP("lesson", "on albo off")});
  list.push_back({"readings",
                  [](const QString& v, Parsing& e) {
                    return takeSwitch(v, QStringLiteral("on"), QStringLiteral("off"), e.file.readings);
                  },
                  QT_TRANSLATE_NOOP("lesson", "on albo off")});
  list.push_back({"cursor", takeCursor, QT_TRANSLATE_NOOP("lesson", "off albo położenie od −180 do 180 mm, co 1 mm")});
  list.push_back({"zoom",
                  [](const QString& v, Parsing& e) {
                    const std::optional<look::ZoomChoice> zoom = look::ZoomChoice::fromText(v);
                    // Assigned only on success, so a refused text leaves the zoom as it was.
                    if (zoom) e.file.zoom = *zoom;
                    return zoom.has_value();
                  },
                  QT_TRANSLATE_NOOP("lesson", "1, 2, 3, 4 albo fit")});
  list.push_back({"light", [](const QString& v, Parsing& e) { return takeLight(v, e.file.light); }, kLightsAllowed});
  list.push_back({"reference",
                  [](const QString& v, Parsing& e) {
                    return takeSwitch(v, QStringLiteral("on"), QStringLiteral("off"), e.referenceOn);
                  },
                  QT_TRANSLATE_NOOP("lesson", "on albo off")});
  addReferenceKeys(list);
  return list;
}

// What a control's key allows: "od 380 do 760 nm, co 1 nm".
QString allowedOf(const Key& key) {
  if (key.allowed != nullptr) return tr(key.allowed);
  QString name = QLatin1String(key.name);
  // The prefix has 10 characters: "reference-wavelength" becomes "wavelength", which the table
  // knows, so both keys report the same range.
  if (name.startsWith(QLatin1String("reference-"))) name = name.mid(10);  // as the experiment's own
  for (const optics::ControlEntry& c : optics::kControlTable) {
    if (name == QLatin1String(c.option)) {
      const optics::Quantity& q = c.quantity;
      return tr("od %1 do %2 %4, co %3 %4")
          .arg(QString::fromStdString(q.text(q.control.min)), QString::fromStdString(q.text(q.control.max)),
               QString::fromStdString(q.stepText()), QString::fromUtf8(q.unit));
    }
  }
  return {};
}

// experimentText() spells this word out in its own text, so the two must change together.
constexpr char kTaskKey[] = "task";

// The task's hidden quantities and tolerance, its positions for every
// quantity the file leaves out or hides.
void withTask(const Task& task, const QSet<QString>& stated, ExperimentFile& into) {
  const optics::ControlPositions& coded = task.experiment.positions();
  into.hidden = task.experiment.hidden();
  into.tolerancePermille = task.tolerancePermille;
  for (const optics::ControlEntry& c : optics::kControlTable) {
    // A hidden quantity takes the code's position even if the file states one. Of the others, a
    // stated value wins, and one left out comes from the code rather than from the default.
    if (into.hidden.contains(c.control) || !stated.contains(QLatin1String(c.option))) {
      into.positions.*c.position = coded.*c.position;
    }
  }
  if (!stated.contains(QStringLiteral("narrow-slits"))) into.positions.narrowSlits = coded.narrowSlits;
  // Comes after the line above so that it has the last word: with the slit width hidden, the
  // option is off whatever the file or the code says. classSet() does the same for the tasks it
  // draws.
  if (into.hidden.contains(optics::Control::kSlitWidth)) into.positions.narrowSlits = false;
}

// The message goes in with the last arg(), so a % and a digit quoted from the file are not taken
// for a marker.
platform::Failure atLine(int line, const QString& what) { return {tr("wiersz %1: %2").arg(line).arg(what)}; }

// The version line, the first that is not blank or a comment.
std::optional<platform::Failure> checkVersion(const QString& line, int number) {
  // simplified() makes each run of blanks one space, so extra spacing between the words does no
  // harm. The count is tested before words[0] and words[1] are used, as a shorter line lacks them.
  const QStringList words = line.simplified().split(QLatin1Char(' '));
  if (words.size() != 3 || words[0] + QLatin1Char(' ') + words[1] != QLatin1String(kVersionLine)) {
    return platform::Failure{tr("to nie jest plik doświadczenia programu Lumora (pierwszy wiersz nie brzmi „%1 %2”)")
                                 .arg(QLatin1String(kVersionLine))
                                 .arg(kExperimentVersion)};
  }
  // Compared as text, so "1" is taken but "01" is not. Another version gets its own message, apart
  // from that for a file of another kind.
  if (words[2] != QString::number(kExperimentVersion)) {
    return atLine(number, tr("wersja „%1” pliku doświadczenia, a ten program zna wersję %2")
                              .arg(platform::printable(words[2].toUtf8()))
                              .arg(kExperimentVersion));
  }
  return std::nullopt;
}

}  // namespace

QByteArray experimentText(const ExperimentFile& e) {
  QString text = QStringLiteral("%1 %2\n").arg(QLatin1String(kVersionLine)).arg(kExperimentVersion);
  for (const optics::ControlEntry& c : optics::kControlTable) {
    // Skipped whole, so the text gives neither the value nor the name of a hidden quantity; the
    // task line below carries both.
    if (e.hidden.contains(c.control)) continue;
    text += QStringLiteral("%1 = %2 %3\n")
                .arg(QLatin1String(c.option),
                     QString::fromStdString(c.quantity.text(optics::positionOf(e.positions, c.control))),
                     QString::fromUtf8(c.quantity.unit));
  }
  text += QStringLiteral("narrow-slits = %1\n").arg(yesNo(e.positions.narrowSlits));
  if (!e.hidden.empty()) {
    // This Experiment serves only to feed taskCode(), which packs the positions, the narrow-slit
    // option, the hidden set and the tolerance into eight characters. shownCode() sets a hyphen
    // after the fourth, which taskOfCode() skips on reading.
    optics::Experiment task(e.positions);
    task.setHidden(e.hidden);
    text += QStringLiteral("task = %1\n").arg(QString::fromStdString(shownCode(taskCode(task, e.tolerancePermille))));
  }
  text += QStringLiteral("orders = %1\n").arg(onOff(e.orders));
  text += QStringLiteral("readings = %1\n").arg(onOff(e.readings));
  // Written to the whole millimetre: 12.6 becomes "13 mm", so a fraction does not survive writing
  // and reading back.
  text +=
      e.cursorMm ? QStringLiteral("cursor = %1 mm\n").arg(std::lrint(*e.cursorMm)) : QStringLiteral("cursor = off\n");
  text += QStringLiteral("zoom = %1\n").arg(e.zoom.text());
  text += QStringLiteral("light = %1\n").arg(lightWord(e.light));
  // An exercise's file names no hidden value, and a pattern kept beside it
  // might: it keeps none.
  const bool reference = e.reference && e.hidden.empty();
  text += reference ? QStringLiteral("reference = on\n") : QStringLiteral("reference = off\n");
  if (reference) {
    for (const optics::ControlEntry& c : optics::kControlTable) {
      text += QStringLiteral("reference-%1 = %2 %3\n")
                  .arg(QLatin1String(c.option),
                       QString::fromStdString(c.quantity.text(optics::positionOf(e.reference->positions, c.control))),
                       QString::fromUtf8(c.quantity.unit));
    }
    text += QStringLiteral("reference-narrow-slits = %1\n").arg(yesNo(e.reference->positions.narrowSlits));
    text += QStringLiteral("reference-light = %1\n").arg(lightWord(e.reference->light));
  }
  return text.toUtf8();
}

platform::Result<ReadExperiment> parseExperiment(const QByteArray& given) {
  // A byte order mark, as some editors on Windows write one, is no text.
  const QByteArray bytes = given.startsWith("\xEF\xBB\xBF") ? given.mid(3) : given;
  const QString text = QString::fromUtf8(bytes);
  // fromUtf8() puts a replacement character where bytes are not valid, so encoding the text again
  // no longer gives the same bytes. A zero byte is valid UTF-8 and passes that comparison, hence
  // its own test.
  if (text.toUtf8() != bytes || bytes.contains('\0')) {
    return platform::Failure{tr("to nie jest plik doświadczenia programu Lumora (to nie jest tekst UTF-8)")};
  }
  const std::vector<Key> known = keys();
  ReadExperiment read;
  Parsing parsing;
  std::optional<Task> task;
  // Holds unknown names as well as known ones. It serves to refuse repeats, and withTask() reads
  // from it which quantities the file stated.
  QSet<QString> seen;
  bool versioned = false;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    // Trimming also removes the carriage return that Windows line ends leave after the split.
    // Blank lines and comments are skipped but still counted, so i + 1 is the line number an
    // editor shows.
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (!versioned) {
      if (const std::optional<platform::Failure> wrong = checkVersion(line, i + 1)) return *wrong;
      versioned = true;
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // indexOf() gives -1 without an equals sign and 0 with nothing before it; both are refused.
    // Only the first sign splits the line, so a value may contain more of them.
    if (equals <= 0) return atLine(i + 1, tr("wiersz nie ma postaci „klucz = wartość”"));
    const QString name = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    // Tested before the lookup, so an unknown key given twice is an error too, and unknownKeys
    // names each key once.
    if (seen.contains(name)) return atLine(i + 1, tr("klucz „%1” podany drugi raz").arg(name));
    seen.insert(name);
    // The code bears on several fields at once, so it is only decoded here and applied after the
    // loop, when it is known which quantities the file states itself.
    if (name == QLatin1String(kTaskKey)) {
      const QByteArray code = value.toUtf8();
      task = taskOfCode(std::string_view(code.constData(), static_cast<std::size_t>(code.size())));
      if (!task) {
        return atLine(i + 1, tr("niedozwolona wartość „%1” klucza „%2”; dozwolone %3")
                                 .arg(platform::printable(code), name, tr("kod zadania, osiem liter i cyfr")));
      }
      continue;
    }
    const auto key =
        std::find_if(known.begin(), known.end(), [&](const Key& k) { return name == QLatin1String(k.name); });
    // The value of an unknown key is not looked at, and reading goes on with the next line.
    if (key == known.end()) {
      read.unknownKeys << platform::printable(name.toUtf8());
      continue;
    }
    if (!key->take(value, parsing)) {
      return atLine(i + 1, tr("niedozwolona wartość „%1” klucza „%2”; dozwolone %3")
                               .arg(platform::printable(value.toUtf8()), name, allowedOf(*key)));
    }
  }
  // Reached only when each line was blank or a comment, since the first other line either passes
  // as the version or ends the reading.
  if (!versioned) return platform::Failure{tr("plik doświadczenia jest pusty")};
  read.experiment = parsing.file;
  // Without the switch the reference stays empty, though its keys were checked like the rest. The
  // task comes last because it overwrites positions copied just above.
  if (parsing.referenceOn) read.experiment.reference = parsing.reference;
  if (task) withTask(*task, seen, read.experiment);
  return read;
}

platform::Result<ReadExperiment> readExperimentFile(const QByteArray& path) {
  // Adds the file's name, which parseExperiment() does not know, to the reason, whether reading
  // the bytes or parsing them failed.
  const auto named = [&path](const QString& why) {
    return platform::Failure{tr("nie można otworzyć doświadczenia „%1”: %2.").arg(platform::printable(path), why)};
  };
  const platform::Result<QByteArray> bytes = platform::readSmallFile(path, kExperimentMaxBytes);
  if (!bytes) return named(bytes.reason());
  platform::Result<ReadExperiment> read = parseExperiment(bytes.value());
  if (!read) return named(read.reason());
  return read;
}

platform::Outcome writeExperimentFile(const QByteArray& path, const ExperimentFile& experiment) {
  return platform::writeFile(path, experimentText(experiment));
}

}  // namespace lesson
