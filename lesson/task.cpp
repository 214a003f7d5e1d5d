#include "lesson/task.h"

#include <array>
#include <cctype>
#include <limits>
#include <random>
#include <set>

namespace lesson {

namespace {

using optics::Control;
using optics::ControlSet;

// Base 32 without the letters read as digits (O, I, L) and without U.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kPayloadDigits = 7;
constexpr int kPayloadBits = 5 * kPayloadDigits;
constexpr std::uint64_t kPayloadMask = (std::uint64_t{1} << kPayloadBits) - 1;

// Neighbouring tasks get codes that do not look alike: the payload is
// multiplied by an odd number modulo 2^35 and shifted, which any copy can
// undo. It hides nothing from a determined pupil; it only keeps one code
// from suggesting the next.
constexpr std::uint64_t kSpread = 0x5DEECE66DULL & kPayloadMask;
constexpr std::uint64_t kShift = 0x2545F491ULL & kPayloadMask;
constexpr std::uint64_t inverseOf(std::uint64_t odd) {
  std::uint64_t x = odd;  // right to 3 bits; each step doubles them
  for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
  return x & kPayloadMask;
}
constexpr std::uint64_t kUnspread = inverseOf(kSpread);
static_assert(kSpread % 2 == 1 && ((kSpread * kUnspread) & kPayloadMask) == 1);

int positionsOf(Control c) {
  const optics::ControlRange& r = optics::rangeOf(c);
  return r.max - r.min + 1;
}

constexpr int kHiddenSets = 15;  // every non-empty set of the four controls
constexpr int kTolerances = (kLargestTolerancePermille - kSmallestTolerancePermille) / kTolerancePermilleStep + 1;

int maskOf(const ControlSet& set) {
  int mask = 0;
  for (const optics::ControlEntry& e : optics::kControlTable) {
    if (set.contains(e.control)) mask |= 1 << static_cast<int>(e.control);
  }
  return mask;
}

ControlSet setOf(int mask) {
  ControlSet set;
  for (const optics::ControlEntry& e : optics::kControlTable) {
    if ((mask & (1 << static_cast<int>(e.control))) != 0) set.insert(e.control);
  }
  return set;
}

// The task as one number of mixed radix: the hidden set, the tolerance, the
// slit option, then each control's position from its range's start.
std::uint64_t payloadOf(const optics::Experiment& e, int tolerancePermille) {
  std::uint64_t n = static_cast<std::uint64_t>(maskOf(e.hidden()) - 1);
  n = n * kTolerances +
      static_cast<std::uint64_t>((tolerancePermille - kSmallestTolerancePermille) / kTolerancePermilleStep);
  n = n * 2 + (e.positions().narrowSlits ? 1 : 0);
  for (const optics::ControlEntry& c : optics::kControlTable) {
    n = n * static_cast<std::uint64_t>(positionsOf(c.control)) +
        static_cast<std::uint64_t>(optics::positionOf(e.positions(), c.control) - c.quantity.control.min);
  }
  return n;
}

std::uint64_t payloadCount() {
  std::uint64_t n = std::uint64_t{kHiddenSets} * kTolerances * 2;
  for (const optics::ControlEntry& c : optics::kControlTable) n *= static_cast<std::uint64_t>(positionsOf(c.control));
  return n;
}

std::optional<Task> taskOfPayload(std::uint64_t n) {
  if (n >= payloadCount()) return std::nullopt;
  optics::ControlPositions positions;
  for (auto c = std::rbegin(optics::kControlTable); c != std::rend(optics::kControlTable); ++c) {
    const auto count = static_cast<std::uint64_t>(positionsOf(c->control));
    positions.*c->position = c->quantity.control.min + static_cast<int>(n % count);
    n /= count;
  }
  positions.narrowSlits = n % 2 == 1;
  n /= 2;
  Task task;
  task.tolerancePermille = kSmallestTolerancePermille + static_cast<int>(n % kTolerances) * kTolerancePermilleStep;
  n /= kTolerances;
  task.experiment = optics::Experiment(positions);
  task.experiment.setHidden(setOf(static_cast<int>(n) + 1));
  return task;
}

// Odd weights: a single character typed wrong always changes the check.
int checkOf(std::string_view digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    sum += static_cast<int>(2 * i + 1) * static_cast<int>(kAlphabet.find(digits[i]));
  }
  return sum % 32;
}

// A typed character as a digit of the alphabet, O read as 0 and I or L as 1.
std::optional<char> digitOf(char typed) {
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  if (kAlphabet.find(c) == std::string_view::npos) return std::nullopt;
  return c;
}

// An evenly drawn number below n from the generator's exactly specified
// output, the same on every system (the standard's distributions are not).
std::uint64_t drawBelow(std::mt19937_64& generator, std::uint64_t n) {
  const std::uint64_t threshold = (0 - n) % n;
  for (;;) {
    const std::uint64_t r = generator();
    if (r >= threshold) return r % n;
  }
}

// A number written with digits and at most one '.' or ',': its digits and
// how many of them follow the separator.
// At most 12 digits: every product below stays within 64 bits (a truth of
// at most 10^4 units times 10^12, 1000 times that).
constexpr int kAnswerDigits = 12;
struct Decimal {
  std::uint64_t digits;
  int decimals;
};
std::optional<Decimal> decimalOf(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  Decimal d{0, 0};
  int count = 0;
  bool separated = false;
  for (const char c : text) {
    if ((c == '.' || c == ',') && !separated) {
      separated = true;
    } else if (c >= '0' && c <= '9') {
      if (++count > kAnswerDigits) return std::nullopt;
      d.digits = d.digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (separated) ++d.decimals;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  return d;
}

std::uint64_t powerOfTen(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

std::string taskCode(const optics::Experiment& experiment, int tolerancePermille) {
  const std::uint64_t spread = (payloadOf(experiment, tolerancePermille) * kSpread + kShift) & kPayloadMask;
  std::string code(kPayloadDigits, '0');
  for (int i = kPayloadDigits - 1; i >= 0; --i) {
    code[static_cast<std::size_t>(i)] = kAlphabet[(spread >> (5 * (kPayloadDigits - 1 - i))) & 31];
  }
  code += kAlphabet[static_cast<std::size_t>(checkOf(code))];
  return code;
}

std::string shownCode(std::string_view code) {
  std::string shown(code);
  if (shown.size() > 4) shown.insert(4, 1, '-');
  return shown;
}

std::optional<Task> taskOfCode(std::string_view typed) {
  std::string digits;
  for (const char c : typed) {
    if (c == ' ' || c == '-') continue;
    const std::optional<char> d = digitOf(c);
    if (!d || digits.size() == kPayloadDigits + 1) return std::nullopt;
    digits += *d;
  }
  if (digits.size() != kPayloadDigits + 1) return std::nullopt;
  const std::string_view payload = std::string_view(digits).substr(0, kPayloadDigits);
  if (kAlphabet[static_cast<std::size_t>(checkOf(payload))] != digits.back()) return std::nullopt;
  std::uint64_t spread = 0;
  for (const char c : payload) spread = spread << 5 | kAlphabet.find(c);
  std::optional<Task> task = taskOfPayload(((spread - kShift) * kUnspread) & kPayloadMask);
  if (task) task->code = digits;
  return task;
}

std::uint64_t differentUnknowns(const ControlSet& hidden) {
  std::uint64_t n = 1;
  for (const optics::ControlEntry& c : optics::kControlTable) {
    if (hidden.contains(c.control)) n *= static_cast<std::uint64_t>(positionsOf(c.control));
  }
  return hidden.empty() ? 0 : n;
}

std::optional<std::vector<Task>> classSet(const ClassSetRequest& request) {
  if (request.hidden.empty() || request.count < 1 || request.count > kLargestClassSet ||
      !isTolerance(request.tolerancePermille) ||
      differentUnknowns(request.hidden) < static_cast<std::uint64_t>(request.count)) {
    return std::nullopt;
  }
  std::mt19937_64 generator(request.seed);
  std::set<std::array<int, optics::kControlCount>> drawn;
  std::vector<Task> tasks;
  while (tasks.size() < static_cast<std::size_t>(request.count)) {
    optics::ControlPositions positions = request.experiment.positions();
    std::array<int, optics::kControlCount> unknown{};
    for (const optics::ControlEntry& c : optics::kControlTable) {
      if (!request.hidden.contains(c.control)) continue;
      const auto drawnAt = static_cast<int>(drawBelow(generator, static_cast<std::uint64_t>(positionsOf(c.control))));
      positions.*c.position = c.quantity.control.min + drawnAt;
      unknown[static_cast<std::size_t>(c.control)] = positions.*c.position;
    }
    if (!drawn.insert(unknown).second) continue;
    if (request.hidden.contains(Control::kSlitWidth)) positions.narrowSlits = false;
    Task task;
    task.experiment = optics::Experiment(positions);
    task.experiment.setHidden(request.hidden);
    task.tolerancePermille = request.tolerancePermille;
    task.code = taskCode(task.experiment, task.tolerancePermille);
    tasks.push_back(std::move(task));
  }
  return tasks;
}

std::optional<Task> randomTask(const ClassSetRequest& request) {
  ClassSetRequest one = request;
  one.count = 1;
  std::optional<std::vector<Task>> set = classSet(one);
  if (!set) return std::nullopt;
  return set->front();
}

std::optional<Verdict> checkAnswer(const Task& task, Control control, std::string_view answer) {
  const std::optional<Decimal> given = decimalOf(answer);
  if (!given) return std::nullopt;
  const optics::Quantity& q = optics::quantityOf(control);
  // answer = V / 10^a, truth = T / 10^b; both sides times 10^(a+b).
  const std::uint64_t truth =
      static_cast<std::uint64_t>(q.units(optics::positionOf(task.experiment.positions(), control))) *
      powerOfTen(given->decimals);
  const std::uint64_t value = given->digits * powerOfTen(q.decimals);
  const std::uint64_t off = value > truth ? value - truth : truth - value;
  // More off than the truth itself is beyond every tolerance.
  if (off <= truth && off * 1000 <= truth * static_cast<std::uint64_t>(task.tolerancePermille)) return Verdict::kRight;
  return value > truth ? Verdict::kTooLarge : Verdict::kTooSmall;
}

}  // namespace lesson
