/*
 * Checks the binder that matches screen control specs against handler tables. checkBinding takes a
 * list of screens and a list of handler-table spans and returns fault strings, which are empty
 * when everything fits. The first two tests run it over the game's real screens and tables. The
 * table-driven test pairs small constexpr control and handler arrays, each breaking one rule, with
 * a good screen and base table, and requires the exact number of faults and each expected message.
 * The last test checks that BindingError gathers all its fault strings into what().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/binder.h"
#include "core/session.h"
#include "screens/screens.h"

namespace mv {
namespace {

// Empty handler shared by every test entry; the cases need an entry with a name and event, not a
// handler that does anything.
void nothing(Game&) {}

TEST(Binder, EveryScreenOfTheGameFitsItsHandlers) {
    // The faults are joined into one string so a failure prints every fault, not just a count.
    auto faults = checkBinding(allScreens(), allHandlerTables());
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST(Binder, EveryControlOfEveryScreenIsPlacedAndNamed) {
    for (const auto& s : allScreens())
        for (const auto& c : s.controls) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            EXPECT_GT(std::string_view(c.name).size(), 0u);
            // Timers and labels are exempt from the size check; the label and timer factories
            // below take no width or height.
            if (c.kind != Kind::Timer && c.kind != Kind::Label) {
                EXPECT_GT(c.width, 0);
                EXPECT_GT(c.height, 0);
            }
        }
}

// The good screen, which fits kHandlers: Ok is bound, Later is inert and so needs no handler, Text
// lies inside the panel Box, and Tick has a nonzero interval and a Timer handler.
constexpr ControlSpec kGood[] = {
    button("Ok", 0, 0, 10, 10, "OK"),
    button("Later", 0, 0, 10, 10, "Later").inertForNow(),
    panel("Box", 0, 0, 10, 10),
    label("Text", 1, 1, "t").in("Box"),
    timer("Tick", 100),
};
// Each array from here is added as a second screen beside kGood and breaks one rule: Text here
// repeats a name already used on the good screen.
constexpr ControlSpec kDuplicate[] = {label("Text", 5, 5, "again")};
// Interval 0 yields two faults: no interval and, since no table names Stopped, no handler either.
constexpr ControlSpec kNoInterval[] = {timer("Stopped", 0)};
constexpr ControlSpec kOrphan[] = {label("Lost", 0, 0, "x").in("Nowhere")};
constexpr ControlSpec kBareButton[] = {button("Bare", 0, 0, 10, 10, "Bare")};
// Enter in an edit box may press a button on another screen of the window (Ok), and repeats() is
// allowed on an inert button; this case must report nothing.
constexpr ControlSpec kEnterGood[] = {edit("Amount", 0, 0, 10, 10).enterPresses("Ok"),
                                      button("Step", 0, 0, 10, 10, "+").repeats().inertForNow()};
// Speak names no control, Text names a label, Said is a label rather than an edit box, and Count
// is a label that repeats; each case gives its own message.
constexpr ControlSpec kEnterNowhere[] = {edit("Words", 0, 0, 10, 10).enterPresses("Speak")};
constexpr ControlSpec kEnterALabel[] = {edit("Words", 0, 0, 10, 10).enterPresses("Text")};
constexpr ControlSpec kEnterNoEdit[] = {label("Said", 0, 0, "x").enterPresses("Ok")};
constexpr ControlSpec kRepeatingLabel[] = {label("Count", 0, 0, "1").repeats()};

constexpr HandlerEntry kHandlers[] = {
    {"Ok", Event::Click, "OkClick", nothing},
    {"Tick", Event::Timer, "TickTimer", nothing},
};
// Extra tables appended after kHandlers: Ghost names no control, Text gets a Timer event a label
// lacks, Later is inert yet bound, and OkClick repeats kHandlers' entry, which gives two faults.
constexpr HandlerEntry kMissing[] = {{"Ghost", Event::Click, "GhostClick", nothing}};
constexpr HandlerEntry kWrongEvent[] = {{"Text", Event::Timer, "TextTimer", nothing}};
constexpr HandlerEntry kInertBound[] = {{"Later", Event::Click, "LaterClick", nothing}};
constexpr HandlerEntry kTwice[] = {{"Ok", Event::Click, "OkClick", nothing}};

// One scenario: the screens and tables passed to checkBinding and the messages the report must
// hold; because the count is checked too, the report may hold nothing else.
struct Case {
    const char* name;
    std::vector<Screen> screens;
    std::vector<std::span<const HandlerEntry>> tables;
    std::vector<std::string> expected;  // each must appear in the report
};

TEST(Binder, ReportsEveryFaultByName) {
    // Every case includes this screen, so its controls (Ok, Text, Tick, Box) are there to be
    // referenced or duplicated.
    const Screen good{"good", kGood};
    const Case cases[] = {
        {"fits", {good}, {kHandlers}, {}},
        {"handler bound to a missing control", {good}, {kHandlers, kMissing},
         {"handler GhostClick is bound to Ghost, which is missing from the window"}},
        {"duplicate name", {good, Screen{"other", kDuplicate}}, {kHandlers},
         {"duplicate control name Text (screen other)"}},
        {"timer without an interval", {good, Screen{"t", kNoInterval}}, {kHandlers},
         {"timer Stopped has no interval", "timer Stopped has no handler and is not listed as inert"}},
        {"control in a missing panel", {good, Screen{"o", kOrphan}}, {kHandlers},
         {"Lost lies in Nowhere, which is no panel of the window"}},
        {"button without handler", {good, Screen{"b", kBareButton}}, {kHandlers},
         {"button Bare has no click handler and is not listed as inert"}},
        {"event the control does not have", {good}, {kHandlers, kWrongEvent},
         {"handler TextTimer: a label has no Timer event"}},
        {"inert button with a handler", {good}, {kHandlers, kInertBound},
         {"Later is listed as inert but has the handler LaterClick"}},
        {"one handler twice", {good}, {kHandlers, kTwice},
         {"handler OkClick is bound twice", "Ok has two Click handlers"}},
        {"Enter in an edit box presses a button, a held button repeats", {good, Screen{"e", kEnterGood}},
         {kHandlers}, {}},
        {"Enter presses a missing control", {good, Screen{"e", kEnterNowhere}}, {kHandlers},
         {"Enter in Words presses Speak, which is no button of the window"}},
        {"Enter presses a label", {good, Screen{"e", kEnterALabel}}, {kHandlers},
         {"Enter in Words presses Text, which is no button of the window"}},
        {"Enter on what is no edit box", {good, Screen{"e", kEnterNoEdit}}, {kHandlers},
         {"Said is no edit box, yet Enter in it presses Ok"}},
        {"a label that repeats", {good, Screen{"e", kRepeatingLabel}}, {kHandlers},
         {"Count repeats, but only a button can"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto faults = checkBinding(c.screens, c.tables);
        // The size check and the find check together require the report to match the expected list
        // in any order, since the expected messages of each case are distinct.
        EXPECT_EQ(faults.size(), c.expected.size());
        for (const auto& e : c.expected)
            EXPECT_NE(std::find(faults.begin(), faults.end(), e), faults.end()) << "missing: " << e;
    }
}

TEST(Binder, AllFaultsReachTheStartUpMessageAtOnce) {
    // Built straight from two messages; what() must contain both, so the start-up message shows
    // every fault at once.
    BindingError e({"handler GhostClick is bound to Ghost, which is missing from the window",
                    "duplicate control name Text (screen other)"});
    const std::string what = e.what();
    EXPECT_NE(what.find("GhostClick"), std::string::npos);
    EXPECT_NE(what.find("duplicate control name Text"), std::string::npos);
}

}  // namespace
}  // namespace mv
