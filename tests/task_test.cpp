// Exercises: the codes that carry a pupil's task, the class set drawn from
// a seed, and answers checked at the tolerance's edges.
#include "lesson/task.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using lesson::Task;
using lesson::Verdict;
using optics::Control;
using optics::ControlPositions;
using optics::ControlSet;

optics::Experiment hiding(const ControlPositions& positions, const ControlSet& hidden) {
  optics::Experiment e(positions);
  e.setHidden(hidden);
  return e;
}

// Every control at both ends of its range, the slit option both ways, every
// set of hidden quantities and the tolerance's ends come back from the code.
TEST(TaskCode, CarriesTheWholeTaskAndNothingElse) {
  const ControlPositions lowest{1, 20, 170, 10, false};
  const ControlPositions highest{381, 40, 220, 100, true};
  const ControlPositions sodium{210, 25, 175, 40, false};
  std::set<std::string> codes;
  for (const ControlPositions& p : {lowest, highest, sodium}) {
    for (int mask = 1; mask < 16; ++mask) {
      ControlSet hidden;
      for (int c = 0; c < 4; ++c) {
        if ((mask & (1 << c)) != 0) hidden.insert(static_cast<Control>(c));
      }
      for (const int tolerance : {5, 30, 100}) {
        const std::string code = lesson::taskCode(hiding(p, hidden), tolerance);
        ASSERT_EQ(code.size(), 8U);
        codes.insert(code);
        const std::optional<Task> back = lesson::taskOfCode(code);
        ASSERT_TRUE(back) << code;
        EXPECT_EQ(back->experiment, hiding(p, hidden)) << code;
        EXPECT_EQ(back->tolerancePermille, tolerance) << code;
        EXPECT_EQ(back->code, code);
      }
    }
  }
  EXPECT_EQ(codes.size(), 3U * 15U * 3U) << "no two tasks share a code";
}

// A code is read as people type it; a character typed wrong, one too many
// or off the alphabet is no code.
TEST(TaskCode, ReadAsTypedAndRefusedWhenMistyped) {
  const optics::Experiment e = hiding({210, 25, 175, 40, false}, {Control::kWavelength});
  const std::string code = lesson::taskCode(e, 30);
  const std::string shown = lesson::shownCode(code);
  EXPECT_EQ(shown.size(), 9U);
  EXPECT_EQ(shown[4], '-');
  std::string lower;
  for (const char c : shown) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& typed : {shown, lower, " " + code.substr(0, 3) + " " + code.substr(3) + " "}) {
    const std::optional<Task> t = lesson::taskOfCode(typed);
    ASSERT_TRUE(t) << typed;
    EXPECT_EQ(t->experiment, e);
  }
  // O for 0, I and L for 1.
  std::string misread = code;
  for (char& c : misread) {
    if (c == '0') c = 'O';
    if (c == '1') c = 'l';
  }
  EXPECT_TRUE(lesson::taskOfCode(misread)) << misread;

  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (std::size_t i = 0; i < code.size(); ++i) {
    for (const char other : kAlphabet) {
      if (other == code[i]) continue;
      std::string wrong = code;
      wrong[i] = other;
      EXPECT_FALSE(lesson::taskOfCode(wrong)) << wrong << " taken for " << code;
    }
  }
  for (const std::string& typed : {std::string(), code.substr(0, 7), code + "0", code.substr(0, 7) + "U",
                                   code.substr(0, 7) + "!", std::string("ZZZZZZZZ")}) {
    EXPECT_FALSE(lesson::taskOfCode(typed)) << typed;
  }
}

lesson::ClassSetRequest request(const ControlSet& hidden, std::uint64_t seed, int count) {
  lesson::ClassSetRequest r;
  r.experiment = optics::Experiment(ControlPositions{210, 25, 175, 40, true});
  r.hidden = hidden;
  r.seed = seed;
  r.count = count;
  return r;
}

// Thirty pupils, thirty different unknowns in range, the rest as the
// teacher set it; the same seed gives the same set, another seed another.
TEST(ClassSet, DifferentUnknownsFromOneSeed) {
  const ControlSet hidden{Control::kWavelength, Control::kSlitWidth};
  const auto set = lesson::classSet(request(hidden, 7, 30));
  ASSERT_TRUE(set);
  ASSERT_EQ(set->size(), 30U);
  std::set<std::pair<int, int>> unknowns;
  std::set<std::string> codes;
  for (const Task& t : *set) {
    const ControlPositions& p = t.experiment.positions();
    EXPECT_GE(p.wavelength, 1);
    EXPECT_LE(p.wavelength, 381);
    EXPECT_GE(p.slitWidth, 10);
    EXPECT_LE(p.slitWidth, 100);
    EXPECT_EQ(p.spacing, 25);
    EXPECT_EQ(p.distance, 175);
    EXPECT_FALSE(p.narrowSlits) << "a slit width to find is a finite one";
    EXPECT_EQ(t.experiment.hidden(), hidden);
    EXPECT_EQ(t.tolerancePermille, 30);
    unknowns.emplace(p.wavelength, p.slitWidth);
    codes.insert(t.code);
    const std::optional<Task> opened = lesson::taskOfCode(t.code);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, t) << "the code alone opens the pupil's task";
  }
  EXPECT_EQ(unknowns.size(), 30U);
  EXPECT_EQ(codes.size(), 30U);
  EXPECT_EQ(lesson::classSet(request(hidden, 7, 30)), set);
  EXPECT_NE(lesson::classSet(request(hidden, 8, 30)), set);
  // Drawn from the generator's specified output, not from the standard
  // library's distributions: the same three first pupils on every system,
  // Windows and arm64 included, so a teacher's list made at home holds in
  // the lab.
  const std::pair<const char*, std::pair<int, int>> first[] = {
      {"N8E2GS04", {193, 63}}, {"5T02911A", {205, 40}}, {"MAHT5EQF", {254, 81}}};
  for (std::size_t i = 0; i < std::size(first); ++i) {
    EXPECT_EQ((*set)[i].code, first[i].first);
    const ControlPositions& p = (*set)[i].experiment.positions();
    EXPECT_EQ(std::make_pair(p.wavelength, p.slitWidth), first[i].second);
  }
}

// The slit spacing alone allows 21 unknowns: a set of 21 has them all, one
// of 22 is refused; so is a set with nothing hidden, none or too many pupils,
// or a tolerance off its steps.
TEST(ClassSet, RefusedWhereItCannotBeMade) {
  const ControlSet spacing{Control::kSpacing};
  EXPECT_EQ(lesson::differentUnknowns(spacing), 21U);
  const auto all = lesson::classSet(request(spacing, 3, 21));
  ASSERT_TRUE(all);
  std::set<int> seen;
  for (const Task& t : *all) seen.insert(t.experiment.positions().spacing);
  EXPECT_EQ(seen.size(), 21U);
  EXPECT_FALSE(lesson::classSet(request(spacing, 3, 22)));
  EXPECT_FALSE(lesson::classSet(request({}, 3, 1)));
  EXPECT_FALSE(lesson::classSet(request(spacing, 3, 0)));
  EXPECT_FALSE(lesson::classSet(request({Control::kWavelength}, 3, lesson::kLargestClassSet + 1)));
  lesson::ClassSetRequest r = request(spacing, 3, 1);
  r.tolerancePermille = 31;
  EXPECT_FALSE(lesson::classSet(r));
}

// λ = 600 nm, d = 0.025 mm, L = 1.50 m, a = 4000 nm at 3 %: the edges are
// right, a digit beyond them is not, worked out exactly on the digits.
TEST(Answer, CheckedExactlyAtTheTolerancesEdges) {
  Task task;
  task.experiment = optics::Experiment(ControlPositions{221, 25, 170, 40, false});
  ASSERT_EQ(task.experiment.wavelengthNm(), 600);
  struct Case {
    Control control;
    const char* answer;
    Verdict verdict;
  };
  const Case cases[] = {
      {Control::kWavelength, "600", Verdict::kRight},
      {Control::kWavelength, "582", Verdict::kRight},
      {Control::kWavelength, "618", Verdict::kRight},
      {Control::kWavelength, "618,0", Verdict::kRight},
      {Control::kWavelength, "581.99", Verdict::kTooSmall},
      {Control::kWavelength, "618.0001", Verdict::kTooLarge},
      {Control::kSpacing, "0.02575", Verdict::kRight},
      {Control::kSpacing, "0,02425", Verdict::kRight},
      {Control::kSpacing, "0.025751", Verdict::kTooLarge},
      {Control::kSpacing, "0.024249", Verdict::kTooSmall},
      {Control::kDistance, " 1.545 ", Verdict::kRight},
      {Control::kDistance, "1.5451", Verdict::kTooLarge},
      {Control::kDistance, "1.455", Verdict::kRight},
      {Control::kDistance, "0", Verdict::kTooSmall},
      {Control::kSlitWidth, "4120", Verdict::kRight},
      {Control::kSlitWidth, "4121", Verdict::kTooLarge},
      {Control::kSlitWidth, "3880.000", Verdict::kRight},
      {Control::kSlitWidth, "3879,999", Verdict::kTooSmall},
      {Control::kWavelength, "999999999999", Verdict::kTooLarge},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lesson::checkAnswer(task, c.control, c.answer), c.verdict) << c.answer;
  }
  task.tolerancePermille = 5;
  EXPECT_EQ(lesson::checkAnswer(task, Control::kWavelength, "603"), Verdict::kRight);
  EXPECT_EQ(lesson::checkAnswer(task, Control::kWavelength, "603.1"), Verdict::kTooLarge);
  for (const char* bad : {"", " ", "abc", "-600", "+600", "6 00", "1.2.3", "6e2", "600 nm", "1234567890123", "."}) {
    EXPECT_FALSE(lesson::checkAnswer(task, Control::kWavelength, bad)) << bad;
  }
}

}  // namespace
