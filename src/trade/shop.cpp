#include <algorithm>
#include <string>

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
    {shop.offer1, shop.buyOffer1}, {shop.offer2, shop.buyOffer2}, {shop.offer3, shop.buyOffer3},
    {shop.offer4, shop.buyOffer4}, {shop.offer5, shop.buyOffer5}, {shop.offer6, shop.buyOffer6},
};

constexpr const char* kHealthstoneControls[] = {shop.buyLesserHealthstone, shop.buyMediumHealthstone, shop.buyGreaterHealthstone, shop.healthstones};

int32_t keptInPurse(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, kMostGold)); }


// The marker, or a name of blanks only (a new hero's slot 10 holds " ").
bool emptySlot(const std::string& name) {
    return name == kEmptySlot || name.find_first_not_of(' ') == std::string::npos;
}

// The row selected in the shop's bag list as a slot, or 0 for none.
int selectedSlot(Game& g) {
    const int row = g.ui.selected(shop.bag);
    return row >= 0 && row < 10 ? row + 1 : 0;
}

void writeDescription(Game& g, int k) {
    const State& s = g.st;
    const char* box = kOffers[k - 1].box;
    g.ui.clear(box);
    g.ui.add(box, s.shop.offer[k].str());
    if (auto line = shopBonusLine(s.shop.offerBonusKind[k].str(), s.shop.offerBonus[k])) g.ui.add(box, *line);
}

void writeButton(Game& g, int k) {
    const State& s = g.st;
    g.ui.setCaption(kOffers[k - 1].button, "Purchase: " + s.shop.offer[k] + " Cost: " + num(s.shop.offerPrice[k]));
}

// The gold label always names what it counts.
void showGold(Game& g) { g.ui.setCaption(shop.gold, "Current gold: " + num(g.st.gold)); }

// The three healthstone counts, lesser, medium and greater.
void writeHealthstones(Game& g) {
    const State& s = g.st;
    g.ui.clear(shop.healthstones);
    for (int32_t count : {s.hero.healthstones.lesser, s.hero.healthstones.medium, s.hero.healthstones.greater}) g.ui.add(shop.healthstones, "Current amount: " + num(count));
}

void refuse(Game& g, const std::string& why) {
    g.ui.clear(travel.log);
    g.ui.add(travel.log, why);
}

// Buys one healthstone of a size for its price.
void buyHealthstone(Game& g, int32_t Healthstones::*count, int32_t price, const char* size) {
    State& s = g.st;
    if (s.gold < price) {
        refuse(g, "Not enough gold!");
        return;
    }
    if (s.hero.healthstones.*count == INT32_MAX) {
        refuse(g, std::string("You cannot carry a single ") + size + " Healthstone more!");
        return;
    }
    s.gold -= price;
    s.hero.healthstones.*count += 1;
    writeHealthstones(g);
    showGold(g);
}

void buyLesserHealthstone(Game& g) { buyHealthstone(g, &Healthstones::lesser, 50, "Lesser"); }
void buyMediumHealthstone(Game& g) { buyHealthstone(g, &Healthstones::medium, 200, "Medium"); }
void buyGreaterHealthstone(Game& g) { buyHealthstone(g, &Healthstones::greater, 400, "Greater"); }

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

int32_t offerPrice(Game& g, int k) {
    const State& s = g.st;
    const std::string& type = s.shop.offerBonusKind[k];
    const int64_t level = s.hero.level, bonus = s.shop.offerBonus[k];
    // Kept on purpose: damage and hitpoint offers cost the level plus a draw
    // below the bonus; the six attributes cost bonus times level plus 10 to 59.
    if (type == "attack" || type == "hitpoints") return keptInPurse(level + g.random(s.shop.offerBonus[k]));
    return keptInPurse(bonus * level + 10 + g.random(50));
}

int32_t slotValue(Game& g) { return keptInPurse(int64_t{g.random(10)} * g.st.hero.level + 10); }

void makeShopOffers(Game& g) {
    State& s = g.st;
    // Kept on purpose: the six offers are made phase by phase (names, flags,
    // types, bonuses), not one offer at a time, which fixes the order of draws.
    // The in-use flags are written and never read.
    for (int k = 1; k <= 6; ++k) s.shop.offer[k] = randomItemName(g);
    for (int k = 1; k <= 6; ++k) s.shop.offerInUse[k] = false;
    for (int k = 1; k <= 6; ++k) s.shop.offerBonusKind[k] = randomBonusType(g);
    for (int k = 1; k <= 6; ++k) s.shop.offerBonus[k] = randomBonus(g, s.shop.offerBonusKind[k].str());
}

void priceBagAndOffers(Game& g) {
    State& s = g.st;
    // Kept on purpose: a sale value belongs to the bag slot, empty or not, for
    // the whole run: an item later put into the slot sells for that value.
    for (int slot = 1; slot <= 10; ++slot) s.shop.bagSlotPrice[slot] = slotValue(g);
    for (int k = 1; k <= 6; ++k) s.shop.offerPrice[k] = offerPrice(g, k);
}

void showShop(Game& g) {
    hideHub(g);
    for (const auto& o : kOffers) g.ui.clear(o.box);
    for (const auto& o : kOffers) g.ui.show(o.button);
    for (auto* n : {shop.showValue, shop.sell, shop.back, shop.bag, travel.log}) g.ui.show(n);
    for (const auto& o : kOffers) g.ui.show(o.box);
    for (auto* n : kHealthstoneControls) g.ui.show(n);
    writeHealthstones(g);
    showGold(g);
    g.ui.show(shop.gold);
    g.ui.show(shop.todaysOffers);
    for (int k = 1; k <= 6; ++k) writeDescription(g, k);
    for (int k = 1; k <= 6; ++k) writeButton(g, k);
}

void listShopBag(Game& g) {
    g.ui.clear(shop.bag);
    for (int slot = 1; slot <= 10; ++slot) g.ui.add(shop.bag, g.st.hero.bag.item[slot].str());
}

void hideShop(Game& g) {
    for (const auto& o : kOffers) g.ui.clear(o.box);
    hideScreen(g, shopScreen());
    // Kept on purpose: leaving the shop also hides the travel screen's log,
    // as the game always has (a training's or journey's log goes with it).
    g.ui.hide(travel.log);
}

void buyOffer(Game& g, int k) {
    State& s = g.st;
    // The offer under the pointer was replaced a moment ago: this is the
    // second click of a double click, not a wish for the new offer.
    if (g.boughtOffer == k && g.ui.now() - g.boughtAt < g.ui.doubleClickInterval()) return;
    const int32_t price = s.shop.offerPrice[k];
    // Kept on purpose: unlike the mine's tools, the price exactly is enough
    // here, and gold is tested before the bag, so both lacks show only this.
    if (s.gold < price) {
        refuse(g, "Not enough gold!");
        return;
    }
    // Kept on purpose: purchases fill slots 1 to 8 only; slots 9 and 10 take
    // an item only in the bag-full choice.
    if (s.hero.bag.nextSlot >= 9 || s.hero.bag.nextSlot < 1) {
        refuse(g, "Your bag is full, you have to get rid of some weight first!");
        return;
    }
    // Prices are never negative, so a purchase can only lower the gold.
    s.gold -= std::max(price, 0);
    showGold(g);
    addItem(g, RandomItem{s.shop.offer[k].str(), s.shop.offerBonusKind[k].str(), s.shop.offerBonus[k], false});
    listShopBag(g);

    const RandomItem offer = makeRandomItem(g);
    s.shop.offer[k] = offer.name;
    s.shop.offerInUse[k] = offer.inUse;
    s.shop.offerBonusKind[k] = offer.bonusType;
    s.shop.offerBonus[k] = offer.bonus;
    s.shop.offerPrice[k] = offerPrice(g, k);
    writeDescription(g, k);
    writeButton(g, k);
    g.boughtOffer = k;
    g.boughtAt = g.ui.now();
}

void sellBagItem(Game& g) {
    State& s = g.st;
    const int slot = selectedSlot(g);
    if (slot == 0) return;
    if (emptySlot(s.hero.bag.item[slot])) {
        g.ui.add(travel.log, "This Slot is empty!");
        return;
    }
    if (s.hero.bag.nextSlot <= 1) {
        g.ui.add(travel.log, "You Bag is empty.");  // Kept on purpose: the game's own wording
        return;
    }
    const int64_t gold = int64_t{s.gold} + s.shop.bagSlotPrice[slot];  // slot values are never negative
    if (gold > kMostGold) {
        g.ui.add(travel.log, "Your purse cannot hold more than " + num(kMostGold) +
                                 " gold: the item stays in your bag.");
        return;
    }
    applyBonus(s, s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot], -1);
    s.gold = static_cast<int32_t>(gold);
    showGold(g);
    g.ui.add(travel.log, "Item sold!");
    removeItem(s, slot);
}

void openShop(Game& g) {
    State& s = g.st;
    // Kept on purpose: the offers and slot values are made once per run, on
    // the first visit; travelling, loading or a new hero never renews them.
    if (!s.shop.stocked) {
        makeShopOffers(g);
        priceBagAndOffers(g);
    }
    showShop(g);
    listShopBag(g);
    s.shop.stocked = true;
}

void showItemValue(Game& g) {
    const State& s = g.st;
    const int slot = selectedSlot(g);
    if (slot == 0) return;
    g.ui.clear(travel.log);
    g.ui.add(travel.log, "Selected item value: " + num(s.shop.bagSlotPrice[slot]));
    // An emptied slot keeps its old bonus fields; they are no item's any more.
    if (emptySlot(s.hero.bag.item[slot])) return;
    if (auto line = shopBonusLine(s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot])) g.ui.add(travel.log, *line);
}

void sellSelectedItem(Game& g) {
    sellBagItem(g);
    listShopBag(g);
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
