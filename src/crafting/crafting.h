// Herbs and alchemy: the parts the start-up needs.
#pragma once

#include <cstdint>
#include <span>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// The most a count of minerals or tools can reach: a find stops
// there, and a purchase that would pass it is refused.
inline constexpr int32_t kMostOfAThing = INT32_MAX;

// The mine.
// Milliseconds between two digging ticks: 6005 - 10 x mining level, formed
// in 64 bits, never below 5 and never past 32 bits.
inline constexpr int32_t kFastestDigging = 5;
int32_t diggingInterval(int32_t miningLevel);
void MINING(Game& g);          // shows the mine
void UNDOMINING(Game& g);      // hides the mine
void Button99Click(Game& g);   // "Mine" on the hub
void Button100Click(Game& g);  // "Start digging"
void Button104Click(Game& g);  // "Stop digging"
void Button105Click(Game& g);  // "Back"
void Button101Click(Game& g);  // buys a shovel
void Button102Click(Game& g);  // buys a pickaxe
void Button103Click(Game& g);  // buys a drill
void Timer8Timer(Game& g);     // one digging tick
void Timer9Timer(Game& g);     // one second of tool wear, on every screen
std::span<const HandlerEntry> miningHandlers();

void HERBES(State& s);    // fills the herb catalogue
void HERBBOX(Game& g);    // the herb bag list ListBox22
void POTIONBOX(Game& g);  // the potion belt list ListBox23
void POTIONRESET(State& s);  // start-up: empty herb bag, no potion effect, no bonuses

}  // namespace mv
