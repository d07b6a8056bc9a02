#include <set>

#include "harness.h"

namespace mv::test {
namespace {

// The facility buttons of the hub, as each city offers them.
const char* const kFacilityButtons[] = {"Button48", "Button99", "Button106", "Button204", "Button137",
                                        "Button125", "Button143", "Button150", "Button123"};

struct CityCase {
    int32_t city;
    const char* name;
    std::set<std::string> buttons;  // facility buttons shown
    int32_t minLevel;
};

const std::string Shop = "Button48", Mine = "Button99", Forge = "Button106", Harbor = "Button204",
                  Pets = "Button137", Alchemist = "Button125", Guild = "Button143", Arcanist = "Button150",
                  Herbs = "Button123";

TEST(CityHub, ShowsExactlyTheFacilitiesOfEachCity) {
    const CityCase cases[] = {
        {1, "Horizonia", {Shop}, 1},
        {2, "Plane Valley", {Pets, Herbs}, 2},
        {3, "Downwater", {Harbor}, 4},
        {4, "Steamcloud", {Shop, Mine, Forge, Alchemist}, 8},
        {5, "Gnomewood", {Forge, Alchemist}, 14},
        {6, "Knightsbridge", {Shop, Harbor}, 18},
        {7, "Nevermore", {Forge, Pets, Guild, Arcanist, Herbs}, 18},
        {8, "Bladesong", {Shop, Mine, Forge}, 25},
        {9, "Shadowwinds", {Shop, Herbs}, 28},
        {10, "Emerald Harbor", {Shop, Harbor, Alchemist}, 33},
        {11, "Snowstorm", {Harbor, Pets}, 36},
        {12, "Underrock", {Shop, Mine, Forge}, 40},
        {13, "Arcanium", {Alchemist, Guild, Arcanist}, 45},
        {14, "Foggantum", {Pets, Alchemist, Herbs}, 50},
        {15, "Blizzante", {}, 55},
        {16, "Sorrow", {Shop, Harbor}, 60},
        {17, "Darkside", {Mine, Forge, Herbs}, 66},
        {18, "Starfall", {Shop, Forge, Guild, Arcanist}, 73},
        {19, "Al Maharat", {Shop, Pets, Alchemist}, 80},
        {20, "Dimensonia", {Mine, Harbor, Alchemist}, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.putHero();
        g.state().STADT = c.city;
        INIT(g.game());
        EXPECT_EQ(g.state().CITYNAME[c.city], c.name);
        EXPECT_EQ(g.state().CITYMINLEVEL[c.city], c.minLevel);
        for (const std::string b : kFacilityButtons) EXPECT_EQ(g.shown(b), c.buttons.count(b) == 1) << b;
        for (auto* b : {"Button46", "Button154", "Button47", "Button49", "Button175", "Button156", "ListBox1",
                        "ListBox4", "Panel21"})
            EXPECT_TRUE(g.shown(b)) << b;
    }
}

TEST(CityHub, BeforeTheFirstJourneyOnlyTheAlwaysShownControlsAppear) {
    TestGame g;
    g.putHero();
    g.state().STADT = 0;
    INIT(g.game());
    for (auto* b : {"Button46", "Button156", "ListBox1", "ListBox4", "Panel21", "Button159"})
        EXPECT_TRUE(g.shown(b)) << b;
    for (const std::string b : kFacilityButtons) EXPECT_FALSE(g.shown(b)) << b;
    for (auto* b : {"Button154", "Button47", "Button49", "Button175"}) EXPECT_FALSE(g.shown(b)) << b;
}

TEST(CityHub, ACityNumberOutsideTheTableShowsNoFacilityAndReadsNothingPastIt) {
    for (int32_t city : {21, INT32_MAX, -1}) {
        SCOPED_TRACE(city);
        TestGame g;
        g.putHero();
        g.state().STADT = city;
        ASSERT_NO_THROW(INIT(g.game()));
        for (const std::string b : kFacilityButtons) EXPECT_FALSE(g.shown(b)) << b;
    }
}

TEST(CityTable, DescriptionsKeepTheirQuoteCharacters) {
    TestGame g;
    const State& s = g.state();
    EXPECT_EQ(s.CITYDESCRIPTION[1].str(), "\"The sky seems to touch earth with a dark red sunflare.\"");
    EXPECT_EQ(s.CITYDESCRIPTION[3].str(), "\"The stream \"Breeze\" crosses the town and cuts it into to parts\"");
    EXPECT_EQ(s.CITYDESCRIPTION[14].str(), "\"The heavy fog feels unnatural for your senses.");
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const std::string& d = s.CITYDESCRIPTION[i];
        ASSERT_GE(d.size(), 2u);
        EXPECT_EQ(d.front(), '"');
        EXPECT_EQ(d.back() == '"', i != 14);
    }
}

TEST(CityTable, FillingItAgainChangesNothing) {
    TestGame g;
    const State before = g.state();
    CITYVALUES(g.state());
    CITYVALUES(g.state());
    EXPECT_EQ(g.state().CITYDESCRIPTION, before.CITYDESCRIPTION);
    EXPECT_EQ(g.state().CITYHARBOR, before.CITYHARBOR);
    EXPECT_EQ(g.state().CITYMINLEVEL, before.CITYMINLEVEL);
}

TEST(CityScreen, ShowsTheDescriptionAndOneLineThenBackReturnsToTheHub) {
    TestGame g;
    g.putHero();
    g.state().STADT = 3;
    INIT(g.game());
    g.click("Button154");
    EXPECT_TRUE(g.shown("Panel19"));
    EXPECT_TRUE(g.shown("Label76"));
    EXPECT_EQ(g.caption("Label76"), g.state().CITYDESCRIPTION[3].str());
    EXPECT_EQ(g.lines("ListBox30"), std::vector<std::string>{"You find nothing to extraordinary."});
    for (auto* b : {"Button46", "Button47", "Button49", "Button154", "Button175", "Button156", "Button204",
                    "Panel21", "ListBox1", "ListBox4"})
        EXPECT_FALSE(g.shown(b)) << b;
    EXPECT_TRUE(g.lines("ListBox4").empty());
    EXPECT_TRUE(g.shown("Button159"));

    // A second visit still lists exactly one line.
    g.click("Button153");
    g.click("Button154");
    EXPECT_EQ(g.lines("ListBox30").size(), 1u);

    g.click("Button153");
    EXPECT_FALSE(g.shown("Panel19"));
    for (auto* b : {"Button46", "Button47", "Button154", "Button204", "ListBox1", "ListBox4"})
        EXPECT_TRUE(g.shown(b)) << b;
    EXPECT_EQ(g.lines("ListBox4").size(), 10u);
}

}  // namespace
}  // namespace mv::test
