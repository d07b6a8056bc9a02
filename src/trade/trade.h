// The city shop: six offers made once per run, the bag's sale values, buying
// and selling items, and healthstones.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// The richest a purse can be.
inline constexpr int32_t kMostGold = INT32_MAX;

// An item's bonus as the shop words it ("+7 Strength"); no line for a type
// the shop does not know.
std::optional<std::string> shopBonusLine(std::string_view type, int32_t bonus);

void showShop(Game& g);        // shows the shop screen, written from the state
void listShopBag(Game& g);     // fills the shop's bag list
void hideShop(Game& g);    // hides the shop screen

void openShop(Game& g);  // "Shop" on the hub
void showItemValue(Game& g);  // "Show Value of Selected Item"
void sellSelectedItem(Game& g);  // "Sell selected Item"
void backFromShop(Game& g);  // "Back"

std::span<const HandlerEntry> tradeHandlers();

// The pet shop: a pet designed and bought, fed with food from a list of
// fifteen made anew on every visit.
void showPetShop(Game& g);    // shows the pet shop, with fifteen new foods
void hidePetShop(Game& g);  // hides it

void openPetShop(Game& g);  // "Petshop" on the hub
void buyPet(Game& g);  // "Buy Pet"
void lowerPetExperienceBonus(Game& g);  // "-" experience bonus
void raisePetExperienceBonus(Game& g);  // "+" experience bonus
void raisePetDamageBonus(Game& g);  // "+" damage bonus
void lowerPetDamageBonus(Game& g);  // "-" damage bonus
void feedPet(Game& g);  // "Feed pet with selected food"
void backFromPetShop(Game& g);  // "Back"

std::span<const HandlerEntry> petShopHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> shopScreen();  // shop
std::span<const ControlSpec> petShopScreen();  // pet shop
HandlerTables tradeHandlerTables();

}  // namespace mv
