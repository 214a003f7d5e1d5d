// The main window as assistive technology meets it, through Qt's own
// accessibility interfaces in this process.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "a11y/spoken_texts.h"
#include "i18n/translation.h"
#include "render/description.h"
#include "render/displays.h"
#include "render/figure.h"
#include "render/frame.h"
#include "tests/support/main_window_fixture.h"

namespace {

using testing_support::changeLog;
using testing_support::Log;

// Turns the Polish UI text into UTF-8 bytes, so that it compares with this source's plain literals
// and a failed check prints readable text.
std::string utf8(const QString& s) { return s.toStdString(); }

// Qt keeps one interface per object in a cache and owns it, so the pointer must not be deleted,
// and two queries for the same live widget give the same pointer. The tests rely on that when they
// compare interfaces with ==.
QAccessibleInterface* accessibleOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

class AccessibleWindow : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // Set after the base SetUp, because the window exists only from then on. What the window did
    // while being built is therefore not in the log.
    window->setRoutineObserver([this](std::string_view r) { log.emplace_back(r); });
  }

  QAccessibleInterface* client() const { return accessibleOf(clientArea()); }

  // The children the client area draws rather than holds as widgets.
  std::vector<QAccessibleInterface*> drawn() const {
    std::vector<QAccessibleInterface*> items;
    for (int i = 0; i < client()->childCount(); ++i) {
      // A widget child has a QObject behind its interface, a drawn one has none. That is the only
      // mark this filter uses, so a drawn item that were given an object would vanish from
      // picture() and readouts().
      if (QAccessibleInterface* c = client()->child(i); c != nullptr && c->object() == nullptr) items.push_back(c);
    }
    return items;
  }
  QAccessibleInterface* picture() const {
    for (QAccessibleInterface* c : drawn()) {
      if (c->role() == QAccessible::Graphic) return c;
    }
    // An ASSERT cannot stand in a function that returns a value, so the failure is recorded here
    // and null is returned. A caller that needs the test to stop asserts on the result itself.
    ADD_FAILURE() << "no picture";
    return nullptr;
  }
  // Keeps the order of the client area's children. The tests index it: 0 is the wavelength, 1 the
  // slit spacing, 2 the distance and 3 the slit width.
  std::vector<QAccessibleInterface*> readouts() const {
    std::vector<QAccessibleInterface*> texts;
    for (QAccessibleInterface* c : drawn()) {
      if (c->role() == QAccessible::StaticText) texts.push_back(c);
    }
    return texts;
  }
  std::vector<std::string> readoutNames() const {
    std::vector<std::string> names;
    for (QAccessibleInterface* r : readouts()) names.push_back(utf8(r->text(QAccessible::Name)));
    return names;
  }

  Log log;
};

// One bar with its raw slider position and the physical value that this position stands for, plus
// the spoken text with a decimal point and with the Polish comma.
struct BarCase {
  const char* bar;
  int position;
  const char* name;
  double min, max, step, value;
  const char* text;
  const char* polishText;
};

// Positions are whole steps, values are physical. Wavelength is position + 379, so 121 gives 500
// nm; spacing is position / 1000, so 30 gives 0.030 mm; distance is (position - 20) / 100, so 195
// gives 1.75 m; slit width is position * 100, so 37 gives 3700 nm.
const BarCase kBars[] = {
    {"wavelengthBar", 121, "długość fali λ", 380, 760, 1, 500, "500 nm", "500 nm"},
    {"spacingBar", 30, "odległość szczelin d", 0.02, 0.04, 0.001, 0.03, "0.030 mm", "0,030 mm"},
    {"distanceBar", 195, "odległość od ekranu L", 1.5, 2.0, 0.01, 1.75, "1.75 m", "1,75 m"},
    {"slitWidthBar", 37, "szerokość szczelin a", 1000, 10000, 100, 3700, "3700 nm", "3700 nm"},
};

TEST_F(AccessibleWindow, BarsAreSlidersNamedByTheirQuantityWithPhysicalValues) {
  for (const BarCase& c : kBars) {
    SCOPED_TRACE(c.bar);
    QAccessibleInterface* bar = accessibleOf(this->bar(c.bar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::Slider);
    EXPECT_EQ(utf8(bar->text(QAccessible::Name)), c.name);
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    // These are exact comparisons of doubles, without tolerance: the interface has to arrive at
    // the very double that the literal in the table stands for, 0.001 and 0.02 included.
    EXPECT_EQ(value->minimumValue().toDouble(), c.min);
    EXPECT_EQ(value->maximumValue().toDouble(), c.max);
    EXPECT_EQ(value->minimumStepSize().toDouble(), c.step);
    EXPECT_EQ(value->currentValue().toDouble(), c.min) << "at the start";

    this->bar(c.bar)->setValue(c.position);
    EXPECT_EQ(value->currentValue().toDouble(), c.value);
    EXPECT_EQ(utf8(bar->text(QAccessible::Value)), c.text);
    EXPECT_EQ(utf8(bar->text(QAccessible::Description)), c.text) << "the unit reaches AT-SPI here";
    // The description is put together when it is asked for, so a new default locale shows at once
    // without moving the bar. The default belongs to the whole process and is set back below,
    // since the next row expects a decimal point again.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(utf8(bar->text(QAccessible::Description)), c.polishText);
    QLocale::setDefault(QLocale(QLocale::C));
  }
}

TEST_F(AccessibleWindow, SettingAValueMovesTheBarToTheNearestPositionAndRedraws) {
  // One write through the accessibility interface and the state expected after it. The value is a
  // QVariant because a client may hand over a number or a text.
  struct Case {
    const char* bar;
    QVariant value;
    int position;
    const char* handler;  // nullptr: nothing moves, nothing is drawn
    const char* readout;  // the read-out's text afterwards
  };
  // The rows build on each other, because the window is not reset between them: 620 nm set by the
  // third row is what "fala" and NaN must leave alone. 0.0306 mm is 30.6 steps and goes to 31; 2.5
  // m is beyond the range and stops at 220, which is 2.00 m. Halves do not simply go up: 500.5
  // falls to 500, while 1150 rises to 1200.
  const Case cases[] = {
      {"wavelengthBar", 500.0, 121, "onWavelengthChanged", "500 [nm]"},
      {"wavelengthBar", 500.5, 121, nullptr, "500 [nm]"},  // the half goes to 500 nm: no change
      {"wavelengthBar", QStringLiteral("620"), 241, "onWavelengthChanged", "620 [nm]"},
      {"wavelengthBar", QStringLiteral("fala"), 241, nullptr, "620 [nm]"},
      {"wavelengthBar", std::nan(""), 241, nullptr, "620 [nm]"},
      {"spacingBar", 0.0306, 31, "onSpacingChanged", "0.031 [mm]"},
      {"distanceBar", 2.5, 220, "onDistanceChanged", "2.00 [m]"},
      {"slitWidthBar", 1150.0, 12, "onSlitWidthChanged", "1200 [nm]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bar) + " " + utf8(c.value.toString()));
    log.clear();
    accessibleOf(bar(c.bar))->valueInterface()->setCurrentValue(c.value);
    // Qt delivers posted events, repaints asked for with update() among them, only when the event
    // loop runs. Without this the log would be compared before the drawing had been noted in it.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar(c.bar)->value(), c.position);
    EXPECT_EQ(log, c.handler != nullptr ? changeLog(c.handler) : Log{});
    const std::vector<std::string> names = readoutNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_TRUE(std::find(names.begin(), names.end(), c.readout) != names.end()) << c.readout;
  }
  // The experiment itself must have followed, not just the bars and their texts. These are the
  // last accepted values of the four quantities from the table above.
  EXPECT_EQ(window->experiment().params().wavelengthNm, 620);
  EXPECT_EQ(window->experiment().spacingMm(), 0.031);
  EXPECT_EQ(window->experiment().distanceM(), 2.0);
  EXPECT_EQ(window->experiment().slitWidthNm(), 1200);
}

// A greyed bar keeps its position for the keyboard and the mouse; so it does
// for assistive technology.
TEST_F(AccessibleWindow, AGreyedBarIgnoresValuesSetThroughAccessibility) {
  // Item 1 is the narrow slits option, which greys the slit width bar. The click logs its own
  // redraw, so the log is emptied after the events have run and before the write that is being
  // tested.
  slitWidthOption()->item(1)->click();
  QCoreApplication::processEvents();
  log.clear();
  QAccessibleInterface* width = accessibleOf(slitWidthBar());
  EXPECT_TRUE(width->state().disabled);
  // Qt keeps mouse and keyboard input from a disabled widget, but this call reaches the interface
  // directly, so the refusal has to come from the interface. 5000 nm would be position 50; the bar
  // must stay at its starting position 10.
  width->valueInterface()->setCurrentValue(5000.0);
  EXPECT_EQ(slitWidthBar()->value(), 10);
  EXPECT_TRUE(log.empty());
}

TEST_F(AccessibleWindow, ClientAreaHoldsThePictureAndTheReadoutsAsChildren) {
  QAccessibleInterface* area = client();
  // Navigation both ways agrees, as AT-SPI relies on it.
  for (int i = 0; i < area->childCount(); ++i) {
    // Each index is taken down to the child and back up through parent() and indexOfChild(). The
    // loop covers widgets and drawn items alike, so the two kinds have to share one numbering
    // without gaps.
    QAccessibleInterface* c = area->child(i);
    ASSERT_NE(c, nullptr) << i;
    EXPECT_TRUE(c->isValid());
    EXPECT_EQ(c->parent(), area) << i;
    EXPECT_EQ(area->indexOfChild(c), i);
  }
  // An index one past the end must give null and not an interface or a crash, since clients may
  // ask with a count that is out of date.
  EXPECT_EQ(area->child(area->childCount()), nullptr);
  ASSERT_EQ(drawn().size(), 5u) << "the picture and four read-outs";

  QAccessibleInterface* image = picture();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(utf8(image->text(QAccessible::Name)), "Obraz doświadczenia");
  // united() gives the bounding rectangle, so the picture is reported as one box around chart,
  // strip and figure, including whatever space lies between them.
  const QRect shown = render::kChartArea.united(render::kStripArea).united(render::kFigureArea);
  EXPECT_EQ(image->rect(), QRect(clientArea()->mapToGlobal(shown.topLeft()), shown.size()));
  EXPECT_EQ(image->window(), window->windowHandle());

  EXPECT_EQ(readoutNames(), (std::vector<std::string>{"380 [nm]", "0.020 [mm]", "1.50 [m]", "1000 [nm]"}));
  std::vector<std::string> quantities;
  for (QAccessibleInterface* r : readouts()) quantities.push_back(utf8(r->text(QAccessible::Description)));
  EXPECT_EQ(quantities, (std::vector<std::string>{"długość fali λ", "odległość szczelin d", "odległość od ekranu L",
                                                  "szerokość szczelin a"}));
  // Each read-out stands where it is drawn, right of its caption.
  const QRect spacingReadout = readouts()[1]->rect();
  const QWidget* caption = child("spacingCaption");
  // Accessibility rectangles are in screen coordinates, while (548, 246) is a point of the client
  // area, hence the mapping. The next check allows the read-out to begin at most two pixels left
  // of the caption's right edge.
  EXPECT_EQ(spacingReadout.topLeft(), clientArea()->mapToGlobal(QPoint(548, 246)));
  EXPECT_GE(spacingReadout.left(), caption->mapToGlobal(QPoint(caption->width(), 0)).x() - 2);

  // Pointing at the picture finds it; pointing at a bar finds the bar.
  const QPoint inPicture = clientArea()->mapToGlobal(QPoint(100, 200));
  // childAt() takes screen coordinates as well. The hit test has to serve both kinds of children:
  // the picture has no widget that Qt could find under the point, the bar has one.
  EXPECT_EQ(area->childAt(inPicture.x(), inPicture.y()), image);
  const QPoint onBar = wavelengthBar()->mapToGlobal(wavelengthBar()->rect().center());
  EXPECT_EQ(area->childAt(onBar.x(), onBar.y()), accessibleOf(wavelengthBar()));
}

TEST_F(AccessibleWindow, ReadoutsAndPictureFollowEveryChange) {
  // The texts are read straight after the bars move, without running the event loop, so they must
  // come from the experiment's present state and not from what was last painted.
  wavelengthBar()->setValue(121);
  spacingBar()->setValue(40);
  distanceBar()->setValue(220);
  slitWidthBar()->setValue(100);
  EXPECT_EQ(readoutNames(), (std::vector<std::string>{"500 [nm]", "0.040 [mm]", "2.00 [m]", "10000 [nm]"}));
  // 500 nm · 2 m / 0.04 mm = 25 mm between bright fringes; 500 nm · 2 m / 10 µm = 10 cm to the first dark band.
  EXPECT_EQ(
      utf8(picture()->text(QAccessible::Description)),
      "Światło jest zielone. Jasne prążki, przedzielone ciemnymi, powtarzają się na ekranie co 2.5 cm; "
      "jeden z nich leży na środku ekranu. Obwiednia dyfrakcyjna przygasza prążki ku brzegom: jej pierwsze "
      "ciemne pasmo leży 10.0 cm od środka po obu stronach, a prążki dalej są znacznie słabsze. Obwiednia "
      "przesuwa szczyty jasnych prążków nieco ku środkowi względem miejsc ich rzędów m (różnica dróg mλ), a rzędu, "
      "którego miejsce wypada w jej ciemnym paśmie, brak na obrazie.");

  slitWidthOption()->item(1)->click();
  EXPECT_EQ(readoutNames()[3], "10000 [nm]") << "the read-out keeps the setting";
  // This comparison ties the spoken text to the function that writes it, whatever its wording. The
  // check of the ending below then makes sure that this is the text for narrow slits, where the
  // fringes are equally bright.
  EXPECT_EQ(picture()->text(QAccessible::Description), render::pictureDescription(window->experiment(), QLocale()));
  EXPECT_TRUE(picture()->text(QAccessible::Description).endsWith(QStringLiteral("jednakowo jasne.")));

  // Polish chosen writes a decimal comma: the read-outs and the picture are
  // drawn and read anew in it.
  window->setLanguage(i18n::Language::kPolish);
  EXPECT_EQ(readoutNames()[1], "0,040 [mm]");
  EXPECT_TRUE(picture()->text(QAccessible::Description).contains(QStringLiteral("co 2,5 cm")));
}

TEST_F(AccessibleWindow, TheNarrowOptionIsReadWithItsSymbol) {
  EXPECT_EQ(utf8(accessibleOf(slitWidthOption()->item(1))->text(QAccessible::Name)), "a << λ");
  EXPECT_EQ(slitWidthOption()->item(1)->text(), QStringLiteral("a <<")) << "what is shown stays";
}

// What reaches a screen reader as events. Qt hands events to a spy only
// while assistive technology is active, which needs a real accessibility
// bus: these run in Xvfb with a private D-Bus session and the AT-SPI bus.
class AccessibleEvents : public AccessibleWindow {
 protected:
  // A copy of what a test needs, since the event itself is valid only while the handler runs. The
  // tests match drawn items by their interface, as these have no QObject of their own.
  struct Seen {
    QAccessible::Event type;
    QObject* object;
    QAccessibleInterface* target;
    QVariant value;
  };

  void SetUp() override {
    // The wait lets the bus connect, for up to 20 seconds. If it does not, the assertion leaves
    // SetUp before a window is made, and gtest skips the test's body.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
        << "no assistive technology bus: run under tests/atspi_session.sh";
    AccessibleWindow::SetUp();
    // The window is built before the handler goes in, so events from its construction are not
    // recorded. The list is static and outlives a test, which is why it is emptied here.
    seen().clear();
    // Qt takes a plain function pointer, so the lambda cannot capture the fixture and writes to
    // the static list instead.
    QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
      QVariant value;
      // The cast holds only for this event type, which Qt sends as a QAccessibleValueChangeEvent.
      // For other types the value stays invalid.
      if (e->type() == QAccessible::ValueChanged) value = static_cast<QAccessibleValueChangeEvent*>(e)->value();
      seen().push_back({e->type(), e->object(), e->accessibleInterface(), value});
    });
  }
  void TearDown() override {
    // Taken out before the window goes, so that events sent during its destruction do not reach
    // the list.
    QAccessible::installUpdateHandler(nullptr);
    AccessibleWindow::TearDown();
  }

  static std::vector<Seen>& seen() {
    static std::vector<Seen> events;
    return events;
  }
  // Hands over the events seen since the last call and leaves the list empty. Each step of a test
  // thus sees its own events, and a bare take() throws earlier ones away.
  static std::vector<Seen> take() { return std::exchange(seen(), {}); }

  static int count(const std::vector<Seen>& events, QAccessible::Event type, QAccessibleInterface* target) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const Seen& s) { return s.type == type && s.target == target; }));
  }
  // The value the last value event of the object carried.
  static QVariant lastValue(const std::vector<Seen>& events, QObject* object) {
    QVariant last;
    for (const Seen& s : events) {
      if (s.type == QAccessible::ValueChanged && s.object == object) last = s.value;
    }
    return last;
  }
};

TEST_F(AccessibleEvents, AChangeAnnouncesTheValueTheReadoutAndThePicture) {
  const std::vector<QAccessibleInterface*> texts = readouts();
  ASSERT_EQ(texts.size(), 4u);
  QAccessibleInterface* image = picture();
  take();

  wavelengthBar()->setValue(121);
  std::vector<Seen> events = take();
  EXPECT_EQ(lastValue(events, wavelengthBar()), QVariant(500.0)) << "the physical value, after Qt's raw position";
  EXPECT_EQ(count(events, QAccessible::DescriptionChanged, accessibleOf(wavelengthBar())), 1);
  EXPECT_EQ(count(events, QAccessible::NameChanged, texts[0]), 1);
  // Only the read-out whose text changed may speak; otherwise a screen reader would repeat all
  // four quantities on every step of one bar.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(count(events, QAccessible::NameChanged, texts[i]), 0) << i;
  EXPECT_EQ(count(events, QAccessible::DescriptionChanged, image), 1);
  EXPECT_FALSE(lastValue(events, spacingBar()).isValid());

  // Set through the accessibility interface, as switch access does.
  accessibleOf(spacingBar())->valueInterface()->setCurrentValue(0.035);
  events = take();
  EXPECT_DOUBLE_EQ(lastValue(events, spacingBar()).toDouble(), 0.035);
  EXPECT_EQ(count(events, QAccessible::NameChanged, texts[1]), 1);
  EXPECT_EQ(count(events, QAccessible::DescriptionChanged, image), 1);

  // The option changes only the picture: no read-out changes its text.
  slitWidthOption()->item(1)->click();
  events = take();
  EXPECT_EQ(count(events, QAccessible::DescriptionChanged, image), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(count(events, QAccessible::NameChanged, texts[i]), 0) << i;

  // The same position again is no change and says nothing.
  wavelengthBar()->setValue(121);
  EXPECT_TRUE(take().empty());
}

TEST_F(AccessibleEvents, TheMeasuringCursorAnnouncesWhatItReads) {
  QAccessibleInterface* image = picture();
  take();
  // Every call empties the list, so it must be called once per step, and its count covers just the
  // key press before it.
  const auto said = [&] { return count(take(), QAccessible::DescriptionChanged, image); };
  // The shortcut goes to the window, the keys after it to the client area, which handles the
  // cursor.
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(said(), 1);
  QTest::keyClick(clientArea(), Qt::Key_Right);
  EXPECT_EQ(said(), 1);
  QTest::keyClick(clientArea(), Qt::Key_Space);
  EXPECT_EQ(said(), 1) << "the ruler's length joins in";
  // At the edge the cursor stays, and nothing new is said.
  QTest::keyClick(clientArea(), Qt::Key_Home);
  EXPECT_EQ(said(), 1);
  QTest::keyClick(clientArea(), Qt::Key_Home);
  EXPECT_EQ(said(), 0);
  // A change of the experiment changes what it reads.
  wavelengthBar()->setValue(200);
  // At least one and not exactly one: the check leaves open how many announcements a bar's move
  // makes while the cursor is on.
  EXPECT_GE(said(), 1);
  // Escape: the ruler goes, then the cursor, and the prose is back.
  QTest::keyClick(clientArea(), Qt::Key_Escape);
  EXPECT_EQ(said(), 1);
  QTest::keyClick(clientArea(), Qt::Key_Escape);
  EXPECT_EQ(said(), 1);
  EXPECT_EQ(image->text(QAccessible::Description), render::pictureDescription(window->experiment(), QLocale()));
}

// Another language renames everything a screen reader knows by name, and
// says so: each bar, each read-out and the picture.
TEST_F(AccessibleEvents, AnotherLanguageAnnouncesEveryNameAndDescription) {
  const std::vector<QAccessibleInterface*> texts = readouts();
  ASSERT_EQ(texts.size(), 4u);
  QAccessibleInterface* image = picture();
  take();
  window->setLanguage(i18n::Language::kUkrainian);
  const std::vector<Seen> events = take();
  // Called after the events were copied, so anything it sets off is not counted below. It undoes
  // the choice of Ukrainian, which would otherwise reach beyond this window.
  i18n::use({});
  for (const char* name : {"wavelengthBar", "spacingBar", "distanceBar", "slitWidthBar"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(count(events, QAccessible::NameChanged, accessibleOf(bar(name))), 1);
    EXPECT_EQ(count(events, QAccessible::DescriptionChanged, accessibleOf(bar(name))), 1);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(count(events, QAccessible::NameChanged, texts[i]), 1) << i;
  EXPECT_EQ(count(events, QAccessible::NameChanged, image), 1);
  EXPECT_EQ(count(events, QAccessible::DescriptionChanged, image), 1);
}

}  // namespace
