/*
 * Checks the city hub and the city screen through the TestGame harness. Each test puts a hero,
 * sets state().city, calls showHub and then reads which controls are shown, along with their
 * captions and line lists. The facility buttons are gathered once from the facility table. A case
 * names the buttons it expects, and every other collected button must be hidden. The map's table
 * is checked for city names, minimum levels and the quote characters of its descriptions.
 */
#include <set>

#include "harness.h"

namespace mv::test {
namespace {

// The facility buttons of the hub, as each city offers them.
const std::vector<const char*> kFacilityButtons = [] {
    // Only facilities whose stands value is Stands::WhereItIsBuilt are collected; facilities
    // placed any other way are left out of these checks.
    std::vector<const char*> built;
    for (const Facility& f : facilities())
        if (f.stands == Stands::WhereItIsBuilt) built.push_back(f.hubButton.name);
    return built;
}();

// Expected facts for one city number: its name in the map, the facility buttons showHub must show,
// and the map's minimum level.
struct CityCase {
    int32_t city;
    const char* name;
    std::set<std::string> buttons;  // facility buttons shown
    int32_t minLevel;
};

// Button names are copied into std::string so they can fill each case's std::set and be looked up
// by text.
const std::string Shop = hub.shop, Mine = hub.mine, Forge = hub.forge, Harbor = hub.harbor,
                  Pets = hub.petShop, Alchemist = hub.alchemist, Guild = hub.magicGuild, Arcanist = hub.arcanist,
                  Herbs = hub.collectHerbs;

TEST(CityHub, ShowsExactlyTheFacilitiesOfEachCity) {
    // Blizzante offers no facility, so its case requires every collected facility button to be
    // hidden.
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
        g.state().city = c.city;
        showHub(g.game());
        EXPECT_EQ(g.game().map.name(c.city), c.name);
        EXPECT_EQ(g.game().map.at(c.city)->minLevel, c.minLevel);
        // b is a std::string copy, so count() compares text, not the pointer held in
        // kFacilityButtons.
        for (const std::string b : kFacilityButtons) EXPECT_EQ(g.shown(b), c.buttons.count(b) == 1) << b;
        // These hub controls show in every city, whatever its facilities.
        for (auto* b : {hub.travel, hub.city, hub.quests, hub.training, hub.base, hub.showStatistics, hub.heroSummary,
                        hub.bag, hub.portraitFrame})
            EXPECT_TRUE(g.shown(b)) << b;
    }
}

TEST(CityHub, BeforeTheFirstJourneyOnlyTheAlwaysShownControlsAppear) {
    TestGame g;
    g.putHero();
    // City 0, before any journey: travel and the summaries show, while city, quests, training and
    // base stay hidden.
    g.state().city = 0;
    showHub(g.game());
    for (auto* b : {hub.travel, hub.showStatistics, hub.heroSummary, hub.bag, hub.portraitFrame, always.mute})
        EXPECT_TRUE(g.shown(b)) << b;
    for (const std::string b : kFacilityButtons) EXPECT_FALSE(g.shown(b)) << b;
    for (auto* b : {hub.city, hub.quests, hub.training, hub.base}) EXPECT_FALSE(g.shown(b)) << b;
}

TEST(CityHub, ACityNumberOutsideTheTableShowsNoFacilityAndReadsNothingPastIt) {
    // 21 is one past the twenty cities, and INT32_MAX and -1 are the extremes; showHub must not
    // throw for them and must show no facility.
    for (int32_t city : {21, INT32_MAX, -1}) {
        SCOPED_TRACE(city);
        TestGame g;
        g.putHero();
        g.state().city = city;
        ASSERT_NO_THROW(showHub(g.game()));
        for (const std::string b : kFacilityButtons) EXPECT_FALSE(g.shown(b)) << b;
    }
}

TEST(CityTable, DescriptionsKeepTheirQuoteCharacters) {
    const Map map;
    // Description 3 also holds quotes inside its text, and description 14 has an opening quote but
    // no closing one.
    EXPECT_EQ(map.at(1)->description, std::string("\"The sky seems to touch earth with a dark red sunflare.\""));
    EXPECT_EQ(map.at(3)->description, std::string("\"The stream \"Breeze\" crosses the town and cuts it into to parts\""));
    EXPECT_EQ(map.at(14)->description, std::string("\"The heavy fog feels unnatural for your senses."));
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const std::string d = map.at(i)->description;
        ASSERT_GE(d.size(), 2u);
        EXPECT_EQ(d.front(), '"');
        // Description 14 is the only one that may end without a quote character.
        EXPECT_EQ(d.back() == '"', i != 14);
    }
}

TEST(CityScreen, ShowsTheDescriptionAndOneLineThenBackReturnsToTheHub) {
    TestGame g;
    g.putHero();
    g.state().city = 3;
    showHub(g.game());
    // Opening the city screen hides the hub buttons and empties the bag's lines, while the mute
    // control stays.
    g.click(hub.city);
    EXPECT_TRUE(g.shown(city.overview));
    EXPECT_TRUE(g.shown(city.description));
    EXPECT_EQ(g.caption(city.description), g.game().map.at(3)->description);
    EXPECT_EQ(g.lines(city.finds), std::vector<std::string>{"You find nothing to extraordinary."});
    for (auto* b : {hub.travel, hub.quests, hub.training, hub.city, hub.base, hub.showStatistics, hub.harbor,
                    hub.portraitFrame, hub.heroSummary, hub.bag})
        EXPECT_FALSE(g.shown(b)) << b;
    EXPECT_TRUE(g.lines(hub.bag).empty());
    EXPECT_TRUE(g.shown(always.mute));

    // A second visit still lists exactly one line.
    g.click(city.back);
    // Going back and then into the city again must not add a second line to the finds list.
    g.click(hub.city);
    EXPECT_EQ(g.lines(city.finds).size(), 1u);

    g.click(city.back);
    EXPECT_FALSE(g.shown(city.overview));
    for (auto* b : {hub.travel, hub.quests, hub.city, hub.harbor, hub.heroSummary, hub.bag})
        EXPECT_TRUE(g.shown(b)) << b;
    // Back on the hub, the bag lists its 10 lines again.
    EXPECT_EQ(g.lines(hub.bag).size(), 10u);
}

}  // namespace
}  // namespace mv::test
