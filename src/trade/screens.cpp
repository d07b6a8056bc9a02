// The trade part of the window: the shop and the pet shop; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include "trade/trade.h"
#include "screens/controls.h"

namespace mv {
namespace {

// The city shop: the bag with its sale values, six offers, healthstones.
constexpr ControlSpec kShop[] = {
    listbox(shop.bag, 24, 106, 212, 202),
    label(shop.gold, 24, 328, "", 0, 28).withFont("Arial", 20),
    button(shop.showValue, 20, 392, 228, 42, "Show Value of Selected Item"),
    button(shop.sell, 22, 434, 228, 42, "Sell selected Item"),
    panel(shop.todaysOffers, 384, 16, 229, 41, "Today's Offers:").withFont("Arial", 17, true),
    button(shop.back, 621, 40, 147, 46, "Back"),
    listbox(shop.offer1, 282, 106, 164, 52),
    button(shop.buyOffer1, 456, 106, 313, 52, ""),
    listbox(shop.offer2, 282, 164, 164, 52),
    button(shop.buyOffer2, 456, 164, 313, 54, ""),
    listbox(shop.offer3, 282, 224, 164, 55),
    button(shop.buyOffer3, 456, 224, 314, 57, ""),
    listbox(shop.offer4, 282, 287, 164, 55),
    button(shop.buyOffer4, 456, 287, 313, 55, ""),
    listbox(shop.offer5, 282, 352, 164, 55),
    button(shop.buyOffer5, 456, 352, 314, 56, ""),
    listbox(shop.offer6, 282, 415, 164, 55),
    button(shop.buyOffer6, 456, 415, 313, 55, ""),
    listbox(shop.healthstones, 24, 8, 136, 73),
    button(shop.buyLesserHealthstone, 168, 8, 204, 24, "Buy Lesser Healthstone Price: 50"),
    button(shop.buyMediumHealthstone, 168, 32, 204, 24, "Buy Medium Healthstone Price: 200"),
    button(shop.buyGreaterHealthstone, 168, 56, 204, 24, "Buy Greater Healthstone Price: 400"),
};

// The pet shop: the pet to design and buy, and the food to feed it.
constexpr ControlSpec kPetShop[] = {
    panel(petShop.petDesign, 22, 80, 446, 314),
    label(petShop.newPetHeading, 23, 23, "Your new Pet:").in(petShop.petDesign).shown(),
    edit(petShop.petName, 23, 48, 184, 23).in(petShop.petDesign).shown().bytes(255).text("Name"),
    edit(petShop.petRace, 23, 88, 184, 23).in(petShop.petDesign).shown().bytes(255).text("Race"),
    label(petShop.experienceBonusCaption, 23, 120, "Experience Bonus").in(petShop.petDesign).shown(),
    button(petShop.lessExperience, 10, 146, 33, 25, "-").in(petShop.petDesign).shown(),
    label(petShop.experienceBonus, 50, 148, "0", 40, 21).in(petShop.petDesign).shown(),
    button(petShop.moreExperience, 94, 146, 33, 25, "+").in(petShop.petDesign).shown(),
    label(petShop.damageBonusCaption, 23, 176, "Damage Bonus").in(petShop.petDesign).shown(),
    button(petShop.lessDamage, 10, 198, 33, 25, "-").in(petShop.petDesign).shown(),
    label(petShop.damageBonus, 50, 200, "0", 40, 21).in(petShop.petDesign).shown(),
    button(petShop.moreDamage, 94, 198, 33, 25, "+").in(petShop.petDesign).shown(),
    label(petShop.petPriceCaption, 146, 120, "New Pet costs:").in(petShop.petDesign).shown(),
    label(petShop.petPrice, 149, 148, "0 Gold").in(petShop.petDesign).shown(),
    label(petShop.goldCaption, 146, 176, "Your Gold:").in(petShop.petDesign).shown(),
    label(petShop.gold, 149, 201, "0").in(petShop.petDesign).shown(),
    button(petShop.buyPet, 23, 248, 184, 48, "Buy Pet").in(petShop.petDesign).shown(),
    listbox(petShop.petInfo, 246, 23, 180, 209).in(petShop.petDesign).shown(),
    panel(petShop.foodStall, 508, 80, 257, 314),
    label(petShop.foodHeading, 48, 8, "Happy Pet Food:").in(petShop.foodStall).shown(),
    listbox(petShop.foods, 10, 32, 237, 209).in(petShop.foodStall).shown(),
    label(petShop.foodGold, 48, 256, "Gold: 0").in(petShop.foodStall).shown(),
    button(petShop.feedPet, 48, 280, 163, 25, "Feed pet with selected food").in(petShop.foodStall).shown(),
    button(petShop.back, 24, 480, 168, 60, "Back"),
};

}  // namespace

// Hands out the shop's control table as a view over the constant array, so the span stays valid
// for the whole run and needs no copy. The bag, the six offer rows with their buy buttons and the
// healthstone buttons are all listed at the top level of the screen, with no parent panel.
std::span<const ControlSpec> shopScreen() { return kShop; }
// The pet shop's table, which showPetShop and hidePetShop pass to showScreen and hideScreen. Each
// control marked with in() names a panel that comes earlier in the table: petDesign for the
// designer and foodStall for the food. Only the Back button and the two panels stand at the top
// level. The children are marked shown(), so they appear together with their panel.
std::span<const ControlSpec> petShopScreen() { return kPetShop; }

// Gathers the trade part's handler tables: the shop's first, then the pet shop's. The pet shop's
// table also binds the hub's pet shop button, so the way into that screen is wired here too, not
// in the hub's tables.
HandlerTables tradeHandlerTables() {
    // Static, so the array is filled once, on the first call, and outlives every call. Both tables
    // it holds are themselves spans over static arrays, so none of the views can dangle.
    static const std::span<const HandlerEntry> kTables[] = {
        tradeHandlers(),
        petShopHandlers(),
    };
    // Another table for this part needs only one more entry in the list above; the array's length
    // follows from that list.
    return kTables;
}

}  // namespace mv
