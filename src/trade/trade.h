// The city shop: six offers made once per run, the bag's sale values, buying
// and selling.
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

// The price of offer k for its type and bonus (draws one number), and the
// sale value of one bag slot (draws one number). Both are formed in 64 bits
// and kept within 0 .. kMostGold.
int32_t offerPrice(Game& g, int k);
int32_t slotValue(Game& g);

void SHOPITEMS(Game& g);   // the item tables, then the six offers phase by phase
void ITEMVALUES(Game& g);  // the ten slot values, then the six prices
void SHOP(Game& g);        // shows the shop screen
void SHOPBOX(Game& g);     // fills the shop's bag list
void UNDOSHOP(Game& g);    // hides the shop screen
void SELL2(Game& g);       // sells the selected bag item
void buyOffer(Game& g, int k);

void Button48Click(Game& g);  // "Shop" on the hub
void Button65Click(Game& g);  // "Show Value of Selected Item"
void Button66Click(Game& g);  // "Sell selected Item"
void Button69Click(Game& g);  // "Back"

std::span<const HandlerEntry> tradeHandlers();

// The pet shop: a pet designed and bought, fed with food from a list of
// fifteen made anew on every visit.
void DOPETSHOP(Game& g);    // shows the pet shop
void UNDOPETSHOP(Game& g);  // hides it
void FOODNAMES(State& s);   // the two word tables of the food
void FOODLIST(Game& g);     // makes the fifteen foods and lists them
void PETINFO(Game& g);      // the pet's five lines in ListBox25
void SELLFOOD(Game& g);     // feeds the pet with the selected food

void Button137Click(Game& g);  // "Petshop" on the hub
void Button131Click(Game& g);  // "Buy Pet"
void Button132Click(Game& g);  // "-" experience bonus
void Button133Click(Game& g);  // "+" experience bonus
void Button134Click(Game& g);  // "+" damage bonus
void Button135Click(Game& g);  // "-" damage bonus
void Button136Click(Game& g);  // "Feed pet with selected food"
void Button138Click(Game& g);  // "Back"

std::span<const HandlerEntry> petShopHandlers();

}  // namespace mv
