// The city shop: six offers made once per run, the bag's sale values, buying
// and selling items, and healthstones.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "belongings/belongings.h"
#include "ground/hub.h"
#include "trade/trade.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// Offer k's description box and buy button.
struct OfferRow {
    const char* box;
    const char* button;
};
constexpr OfferRow kOffers[6] = {
    {.box = shop.offer1, .button = shop.buyOffer1}, {.box = shop.offer2, .button = shop.buyOffer2},
    {.box = shop.offer3, .button = shop.buyOffer3}, {.box = shop.offer4, .button = shop.buyOffer4},
    {.box = shop.offer5, .button = shop.buyOffer5}, {.box = shop.offer6, .button = shop.buyOffer6},
};

// One size of healthstone: the count it raises, its price and its name in
// the refusal at the top of the count.
struct Healthstone {
    int32_t Healthstones::*count;
    int32_t price;
    const char* size;
};
constexpr Healthstone kLesserHealthstone{.count = &Healthstones::lesser, .price = 50, .size = "Lesser"};
constexpr Healthstone kMediumHealthstone{.count = &Healthstones::medium, .price = 200, .size = "Medium"};
constexpr Healthstone kGreaterHealthstone{.count = &Healthstones::greater, .price = 400, .size = "Greater"};


// ---- The shop's rules: they change only the state and say what happened.

// What a rule of the shop did, for the screen to show.
struct ShopNews {
    bool newLog = false;            // the travel log is emptied before the lines
    std::vector<std::string> log;   // lines for the travel log, in order
    bool gold = false;              // the purse changed
    bool healthstones = false;      // the healthstone counts changed
    bool bag = false;               // the bag changed
    int renewed = 0;                // the offer made anew in place of a bought one, 1 to 6, or 0
};

// A refusal empties the travel log and says why.
ShopNews refusal(std::string why) {
    ShopNews news;
    news.newLog = true;
    news.log.push_back(std::move(why));
    return news;
}

int32_t keptInPurse(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, kMostGold)); }

// The marker, or a name of blanks only (a new hero's slot 10 holds " ").
bool emptySlot(const std::string& name) {
    return name == kEmptySlot || name.find_first_not_of(' ') == std::string::npos;
}

// The price of offer k for its type and bonus (draws one number), formed in
// 64 bits and kept within 0 .. kMostGold.
int32_t offerPrice(const State& s, Random& rng, int k) {
    const std::string& type = s.shop.offerBonusKind[k];
    const int64_t level = s.hero.level, bonus = s.shop.offerBonus[k];
    // Kept on purpose: damage and hitpoint offers cost the level plus a draw
    // below the bonus; the six attributes cost bonus times level plus 10 to 59.
    if (type == "attack" || type == "hitpoints") return keptInPurse(level + rng.random(s.shop.offerBonus[k]));
    return keptInPurse(bonus * level + 10 + rng.random(50));
}

// The sale value of one bag slot (draws one number), kept within 0 .. kMostGold.
int32_t slotValue(const State& s, Random& rng) { return keptInPurse(int64_t{rng.random(10)} * s.hero.level + 10); }

// The first visit of the run makes the six offers, then the ten slot values
// and the six prices.
void stock(State& s, Random& rng) {
    // Kept on purpose: the offers and slot values are made once per run, on
    // the first visit; travelling, loading or a new hero never renews them.
    if (s.shop.stocked) return;
    // Kept on purpose: the six offers are made phase by phase (names, flags,
    // types, bonuses), not one offer at a time, which fixes the order of draws.
    // The in-use flags are written and never read.
    for (int k = 1; k <= 6; ++k) s.shop.offer[k] = randomItemName(s, rng);
    for (int k = 1; k <= 6; ++k) s.shop.offerInUse[k] = false;
    for (int k = 1; k <= 6; ++k) s.shop.offerBonusKind[k] = randomBonusType(rng);
    for (int k = 1; k <= 6; ++k) s.shop.offerBonus[k] = randomBonus(s, rng, s.shop.offerBonusKind[k].str());
    // Kept on purpose: a sale value belongs to the bag slot, empty or not, for
    // the whole run: an item later put into the slot sells for that value.
    for (int slot = 1; slot <= 10; ++slot) s.shop.bagSlotPrice[slot] = slotValue(s, rng);
    for (int k = 1; k <= 6; ++k) s.shop.offerPrice[k] = offerPrice(s, rng, k);
    s.shop.stocked = true;
}

// Buys offer k into the bag and makes a new offer in its place.
ShopNews buy(State& s, Random& rng, int k) {
    const int32_t price = s.shop.offerPrice[k];
    // Kept on purpose: unlike the mine's tools, the price exactly is enough
    // here, and gold is tested before the bag, so both lacks show only this.
    if (s.gold < price) return refusal("Not enough gold!");
    // Kept on purpose: purchases fill slots 1 to 8 only; slots 9 and 10 take
    // an item only in the bag-full choice.
    if (s.hero.bag.nextSlot >= 9 || s.hero.bag.nextSlot < 1)
        return refusal("Your bag is full, you have to get rid of some weight first!");
    // Prices are never negative, so a purchase can only lower the gold.
    s.gold -= std::max(price, 0);
    addItem(s, RandomItem{s.shop.offer[k].str(), s.shop.offerBonusKind[k].str(), s.shop.offerBonus[k], false});

    const RandomItem offer = makeRandomItem(s, rng);
    s.shop.offer[k] = offer.name;
    s.shop.offerInUse[k] = offer.inUse;
    s.shop.offerBonusKind[k] = offer.bonusType;
    s.shop.offerBonus[k] = offer.bonus;
    s.shop.offerPrice[k] = offerPrice(s, rng, k);
    ShopNews news;
    news.gold = true;
    news.bag = true;
    news.renewed = k;
    return news;
}

// Sells the item of a bag slot (0 for none chosen) for the slot's value.
// Its lines go below the log's earlier ones.
ShopNews sell(State& s, int slot) {
    ShopNews news;
    if (slot == 0) return news;
    if (emptySlot(s.hero.bag.item[slot])) {
        news.log.emplace_back("This Slot is empty!");
        return news;
    }
    if (s.hero.bag.nextSlot <= 1) {
        news.log.emplace_back("You Bag is empty.");  // Kept on purpose: the game's own wording
        return news;
    }
    const int64_t gold = int64_t{s.gold} + s.shop.bagSlotPrice[slot];  // slot values are never negative
    if (gold > kMostGold) {
        news.log.push_back("Your purse cannot hold more than " + num(kMostGold) + " gold: the item stays in your bag.");
        return news;
    }
    applyBonus(s, s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot], -1);
    s.gold = static_cast<int32_t>(gold);
    removeItem(s, slot);
    news.gold = true;
    news.log.emplace_back("Item sold!");
    news.bag = true;
    return news;
}

// What the shop pays for a bag slot (0 for none chosen), and its item's bonus.
ShopNews value(const State& s, int slot) {
    ShopNews news;
    if (slot == 0) return news;
    news.newLog = true;
    news.log.push_back("Selected item value: " + num(s.shop.bagSlotPrice[slot]));
    // An emptied slot keeps its old bonus fields; they are no item's any more.
    if (emptySlot(s.hero.bag.item[slot])) return news;
    if (auto line = shopBonusLine(s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot])) news.log.push_back(*line);
    return news;
}

// Buys one healthstone of a size for its price.
ShopNews buyHealthstone(State& s, const Healthstone& h) {
    if (s.gold < h.price) return refusal("Not enough gold!");
    if (s.hero.healthstones.*h.count == INT32_MAX)
        return refusal(std::string("You cannot carry a single ") + h.size + " Healthstone more!");
    s.gold -= h.price;
    s.hero.healthstones.*h.count += 1;
    ShopNews news;
    news.healthstones = true;
    news.gold = true;
    return news;
}

// ---- The shop's screen: it shows the state and what the rules said.

// The row selected in the shop's bag list as a slot, or 0 for none.
int selectedSlot(Game& g) {
    const int row = g.ui.selected(shop.bag);
    return row >= 0 && row < 10 ? row + 1 : 0;
}

// Offer k's description box and the caption of its button.
void writeOffer(Game& g, int k) {
    const State& s = g.st;
    const OfferRow& row = kOffers[k - 1];
    g.ui.clear(row.box);
    g.ui.add(row.box, s.shop.offer[k].str());
    if (auto line = shopBonusLine(s.shop.offerBonusKind[k].str(), s.shop.offerBonus[k])) g.ui.add(row.box, *line);
    g.ui.setCaption(row.button, "Purchase: " + s.shop.offer[k] + " Cost: " + num(s.shop.offerPrice[k]));
}

// The gold label always names what it counts.
void writeGold(Game& g) { g.ui.setCaption(shop.gold, "Current gold: " + num(g.st.gold)); }

// The three healthstone counts, lesser, medium and greater.
void writeHealthstones(Game& g) {
    const State& s = g.st;
    g.ui.clear(shop.healthstones);
    for (int32_t count : {s.hero.healthstones.lesser, s.hero.healthstones.medium, s.hero.healthstones.greater})
        g.ui.add(shop.healthstones, "Current amount: " + num(count));
}

void tell(Game& g, const ShopNews& news) {
    if (news.healthstones) writeHealthstones(g);
    if (news.gold) writeGold(g);
    if (news.newLog) g.ui.clear(travel.log);
    for (const std::string& line : news.log) g.ui.add(travel.log, line);
    if (news.bag) listShopBag(g);
    if (news.renewed != 0) writeOffer(g, news.renewed);
}

void buyLesserHealthstone(Game& g) { tell(g, buyHealthstone(g.st, kLesserHealthstone)); }
void buyMediumHealthstone(Game& g) { tell(g, buyHealthstone(g.st, kMediumHealthstone)); }
void buyGreaterHealthstone(Game& g) { tell(g, buyHealthstone(g.st, kGreaterHealthstone)); }

void buyOffer(Game& g, int k) {
    // The offer under the pointer was replaced a moment ago: this is the
    // second click of a double click, not a wish for the new offer.
    if (g.boughtOffer == k && g.ui.now() - g.boughtAt < g.ui.doubleClickInterval()) return;
    const ShopNews news = buy(g.st, g.rng, k);
    tell(g, news);
    if (news.renewed == 0) return;
    g.boughtOffer = k;
    g.boughtAt = g.ui.now();
}

template <int K>
void buyClick(Game& g) { buyOffer(g, K); }

}  // namespace

std::optional<std::string> shopBonusLine(std::string_view type, int32_t bonus) {
    const char* text = type == "attack"      ? " Basic Damage!"
                       : type == "hitpoints" ? " Hitpoints"
                       : type == "str"       ? " Strength"
                       : type == "agi"       ? " Agility"
                       : type == "endu"      ? " Endurance"
                       : type == "int"       ? " Intelligence"
                       : type == "emp"       ? " Empathy"
                       : type == "cur"       ? " Curiosity"
                                             : nullptr;
    if (!text) return std::nullopt;
    return "+" + num(bonus) + text;
}

void listShopBag(Game& g) {
    g.ui.clear(shop.bag);
    for (int slot = 1; slot <= 10; ++slot) g.ui.add(shop.bag, g.st.hero.bag.item[slot].str());
}

void showShop(Game& g) {
    hideHub(g);
    showScreen(g, shopScreen());
    g.ui.show(travel.log);  // the travel screen's log, which this screen shows too
    writeHealthstones(g);
    writeGold(g);
    for (int k = 1; k <= 6; ++k) writeOffer(g, k);
    listShopBag(g);
}

void hideShop(Game& g) {
    for (const auto& o : kOffers) g.ui.clear(o.box);
    hideScreen(g, shopScreen());
    // Kept on purpose: leaving the shop also hides the travel screen's log,
    // as the game always has (a training's or journey's log goes with it).
    g.ui.hide(travel.log);
}

void openShop(Game& g) {
    stock(g.st, g.rng);
    showShop(g);
}

void showItemValue(Game& g) { tell(g, value(g.st, selectedSlot(g))); }

void sellSelectedItem(Game& g) {
    ShopNews news = sell(g.st, selectedSlot(g));
    // The bag list is written anew after every click, a refused sale's too.
    news.bag = true;
    tell(g, news);
}

void backFromShop(Game& g) {
    hideShop(g);
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> tradeHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.shop, Click, openShop),
        {shop.buyOffer1, Event::Click, "buyOffer1", buyClick<1>},
        {shop.buyOffer2, Event::Click, "buyOffer2", buyClick<2>},
        {shop.buyOffer3, Event::Click, "buyOffer3", buyClick<3>},
        {shop.buyOffer4, Event::Click, "buyOffer4", buyClick<4>},
        {shop.buyOffer5, Event::Click, "buyOffer5", buyClick<5>},
        {shop.buyOffer6, Event::Click, "buyOffer6", buyClick<6>},
        MV_HANDLER(shop.showValue, Click, showItemValue),
        MV_HANDLER(shop.sell, Click, sellSelectedItem),
        MV_HANDLER(shop.back, Click, backFromShop),
        MV_HANDLER(shop.buyLesserHealthstone, Click, buyLesserHealthstone),
        MV_HANDLER(shop.buyMediumHealthstone, Click, buyMediumHealthstone),
        MV_HANDLER(shop.buyGreaterHealthstone, Click, buyGreaterHealthstone),
    };
    return kTable;
}

}  // namespace mv
