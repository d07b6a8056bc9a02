// The one game state: what the save file holds and what lives from one click
// or tick to the next. A working value of a single step is a local of that
// step, and the game's fixed word lists are constant tables where they are
// drawn from. The player's own hero and the duel's second hero
// share one type, Hero; everything else belongs to the player's game. Arrays
// are numbered from 1.
#pragma once

#include <cstdint>

#include "ground/types.h"

namespace mv {

using i32 = int32_t;
using T255 = Text<255>;
template <int N> using I32s = Arr<i32, N>;
template <int N> using Flags = Arr<bool, N>;
template <int N> using Reals = Arr<double, N>;

inline constexpr const char* kEmptySlot = "No Item in this Slot!";
inline constexpr const char* kNoSkill = "No skill in this slot";

// The bag: ten item slots, filled from slot 1 upward.
struct Bag {
    Arr<T255, 10> item;             // item name per slot; an empty slot holds kEmptySlot
    Flags<10> inUse;                // per slot: set false whenever a slot is filled; nothing reads it, but it is saved
    I32s<10> bonus;                 // per slot: how much the item raises its value
    Arr<Text<20>, 10> bonusKind;    // per slot: what it raises: "attack", "hitpoints", "str", "agi", "endu", "int", "emp", "cur"
    i32 nextSlot = 0;               // the next free slot, 1..9: items go in while it is below 9, a full bag keeps it at 9
};

// The potion belt: ten potion slots, each with its nine bonuses.
struct Belt {
    Arr<Text<40>, 10> potion;       // potion name per slot; an empty slot holds kEmptySlot
    I32s<10> bonusHp, bonusDamage, bonusStrength, bonusAgility, bonusIntelligence, bonusWisdom, bonusCuriosity,
        bonusEndurance, bonusEmpathy;  // per slot: what drinking it adds to each value
    i32 nextSlot = 0;               // the next free slot, 1..11 (11: the belt is full); alchemy mixes into this slot
};

// Whether a drunk potion acts. The save file keeps it as a number: the game
// writes 0 and 1, and any other number a file holds is kept as it was read
// and written back as such. Such a number counts as an effect where the
// game asks whether none acts (no potion may be drunk, the potion's ticks
// go on), but as none where it asks for Active (a load starts no clock, the
// alchemist cannot abort it).
enum class EffectState : i32 { None = 0, Active = 1 };

// The potion now in effect. Its bonuses are kept so that they can be taken
// off again when the effect ends.
struct PotionEffect {
    EffectState active = EffectState::None;
    i32 bonusHp = 0, bonusDamage = 0, bonusStrength = 0, bonusAgility = 0, bonusIntelligence = 0, bonusWisdom = 0,
        bonusCuriosity = 0, bonusEndurance = 0, bonusEmpathy = 0;
};

// Healthstones carried, by size; each heals in a fight.
struct Healthstones {
    i32 lesser = 0, medium = 0, greater = 0;
};

// The ten skill slots, and which one the fight's skill button uses.
struct Skills {
    Arr<T255, 10> name;             // skill name per slot; an empty slot holds kNoSkill
    Arr<T255, 10> kind;             // "Physical" or "Magical"; "None" for an empty slot
    Arr<T255, 10> attitude;         // "light", "dark" or "none"
    I32s<10> damage;                // damage of each skill (grows by a tenth at every level-up)
    I32s<10> energyCost;            // energy each skill costs in a fight
    i32 activeSlot = 0;             // the slot the skill button uses, 1..10
    i32 nextSlot = 0;               // the next free slot, 1..11
};

// One unit type of an army. A hero has four, always in this order: 1 ground
// troops, 2 range units, 3 cavalry, 4 flying units.
struct Unit {
    T255 name;
    i32 damage = 0;                 // damage of one unit
    i32 defence = 0;                // defence of one unit
    i32 hp = 0;                     // hitpoints of one unit
    i32 cost = 0;                   // price of one unit in jewels (the player's army only)
    i32 count = 0;                  // units owned
    i32 ready = 0;                  // units able to fight (not wounded)
    i32 groupHp = 0;                // hitpoints of the whole group in a battle
    i32 healing = 0;                // healing progress of the wounded units (the player's army only)
    friend bool operator==(const Unit&, const Unit&) = default;
};

// A hero: everything the player's hero and the duel's second hero both carry.
// The second hero is filled from another player's save file and never saved.
struct Hero {
    // Identity
    T255 firstName, lastName;
    T255 race;                      // free text typed by the player
    T255 background;                // the hero's story text
    T255 temper;                    // "Friendly", "Brutal", "Stubborn" or "Caring"
    T255 fightingStyle;             // "Sword", "Bow", "Spear", "Martial Arts", "Fairy Magic" or "Arcane Magic"
    T255 customAttributeName;       // the name the player gave the custom attribute

    // Attributes and derived values. Max hitpoints, damage, max energy and
    // the dodge chance are worked out again from the attributes whenever the
    // hub is shown; items and potions add to them on top.
    i32 strength = 0, intelligence = 0, agility = 0, wisdom = 0, curiosity = 0, empathy = 0, endurance = 0;
    i32 customAttribute = 0;        // the value of the attribute named by customAttributeName
    i32 attitude = 0;               // above 0 light, below 0 dark, 0 neutral
    i32 defence = 0;                // only loaded and saved; no rule reads it
    i32 dodgeChance = 0;            // per cent chance to dodge a hit: agility / 4, at most 40
    i32 damage = 0;                 // basic damage, by fighting style
    i32 maxHp = 0;                  // maximum hitpoints, by fighting style
    i32 maxEnergy = 0;              // maximum energy: empathy + endurance + 200
    i32 currentHp = 0;              // hitpoints during a fight
    i32 currentEnergy = 0;          // energy during a fight

    // Level and experience
    i32 level = 0;
    i32 exp = 0;
    i32 expNeeded = 0;              // the experience at which the next level comes (compared with exp, not a difference)

    // Equipment
    T255 weapon;
    i32 weaponDamage = 0;
    T255 clothing;
    T255 armour;                    // set only by a package
    i32 armourDefence = 0;          // set only by a package

    // Forged bars in stock
    i32 iron = 0, steel = 0, gems = 0;

    Bag bag;
    Belt belt;
    PotionEffect potionEffect;
    Healthstones healthstones;
    Skills skills;

    // The pet (whether the player's hero owns one is State::hasPet; a second
    // hero without a pet has pet damage 0)
    T255 petName;
    i32 petDamage = 0;              // damage the pet adds to each hit

    Arr<Unit, 4> army;
};

// Mining: the craft's level, the raw materials and the tools.
struct Mine {
    i32 level = 0, exp = 0, expNeeded = 0;
    i32 ironOre = 0, coal = 0, gemPowder = 0;
    i32 pickaxes = 0, shovels = 0, drills = 0;                     // tools owned
    i32 pickaxeSeconds = 0, shovelSeconds = 0, drillSeconds = 0;   // seconds left on the tool in use
};

// The forge: the weapon being made and the bars laid into it.
struct Forge {
    i32 ironAdded = 0, steelAdded = 0, gemsAdded = 0;  // bars taken out of stock as ingredients of the new weapon
    T255 weaponName;
    i32 weaponDamage = 0;
};

// Herbology: the craft's level, the herbs that can be found and the herb bag.
struct Herbs {
    i32 level = 0, exp = 0, expNeeded = 0;
    Arr<Text<40>, 10> bag, bagBonus;              // herb name per bag slot (empty: kEmptySlot), and its bonus kind
    i32 nextSlot = 0;               // the next free herb-bag slot, 1..11
    i32 gatherPower = 0;            // collecting power of the latest herb-collecting tick
};

// The Guild of Magic and the arcanist.
struct Magic {
    T255 newSkillKind;              // kind of the skill being created at the arcanist
    i32 lightSoulstones = 0, darkSoulstones = 0;
    bool lightChosen = false, darkChosen = false;  // the kind of magic chosen on this guild visit (at most one)
};

// The pet shop's offer.
struct PetShop {
    i32 offerDamage = 0, offerPrice = 0, offerExpBonus = 0;  // the pet on offer
    Arr<Text<50>, 15> food;         // the food on offer
    I32s<15> foodPrice;
};

// The running timed activity: a walk, a quest or a training.
struct Countdown {
    i32 minutes = 0;                // minutes left
    i32 seconds = 0;                // seconds part, 59 .. 0
    i32 totalSeconds = 0;           // all the seconds left
};

struct Training {
    i32 attribute = 0;              // the attribute being trained, 1..8
    I32s<10> minutes;               // minutes each attribute's training takes (1..8 used)
};

// One of the three quests on offer.
struct QuestOffer {
    T255 title;
    T255 kind;                      // "Journey" or "Fight"
    T255 enemy;                     // the enemy of a fight quest
    i32 minutes = 0;                // how long the quest takes
    i32 gold = 0;                   // gold reward
    i32 exp = 0;                    // experience reward
    bool grantsLeadership = false;
    Reals<4> leadership;            // leadership reward per unit class (ground, range, cavalry, air)
    friend bool operator==(const QuestOffer&, const QuestOffer&) = default;
};

struct Quests {
    Arr<QuestOffer, 3> offer;
    i32 current = 0;                // the quest being done, 1..3
    bool offerRolled = false;       // the offer stands until a quest ends
};

// The enemy of a quest or dungeon fight.
struct Enemy {
    i32 level = 0, damage = 0, hp = 0, agility = 0, dodgeChance = 0, energy = 0;
};

// A fight, against an enemy or in a duel.
struct Fight {
    i32 turn = 0;                   // whose turn it is: 1 the hero, 2 the opponent, 0 nobody's yet
    bool mayAct = false;            // the side whose turn it is may still act this turn
    i32 secondsLeft = 0;            // seconds left in this turn
    i32 turnSeconds = 0;            // the length of a turn
    bool won = false;               // the last quest or dungeon fight was won
};

struct Dungeon {
    i32 layer = 0;                  // the layer being fought, 1..10
    bool fightingBoss = false;      // the current enemy is a dungeon boss
    T255 bossName, bossSkill;
    i32 bossSkillCost = 0, bossSkillDamage = 0;  // energy cost and damage of the boss's special ability
    // What this visit has won so far; the gems are shown as gems and added
    // to the gem powder.
    i32 haulJewels = 0, haulIronOre = 0, haulCoal = 0, haulGemPowder = 0;
};

// A neighbouring castle.
struct Castle {
    T255 name;
    i32 inhabitants = 0;
    i32 hostility = 0;
    friend bool operator==(const Castle&, const Castle&) = default;
};

// The hero's base, folk, taxes, the seven castles and the unit designer.
struct Realm {
    i32 baseLevel = 0;
    i32 folk = 0;
    i32 taxRate = 0;                // 0..3
    i32 taxMinutes = 0, taxSeconds = 0;  // until the next tax income
    Arr<Castle, 7> castle;
    i32 healMinutes = 0, healSeconds = 0;  // only loaded and saved; no rule reads them
    i32 designUnitType = 0;         // the unit type shown on the unit-design screen, 1..4
    i32 designPrice = 0;            // the price of the new design, in jewels
};

// Leadership bonuses for each unit class and for the commander.
struct Leadership {
    double ground = 0, range = 0, cavalry = 0, air = 0, command = 0;
    friend bool operator==(const Leadership&, const Leadership&) = default;
};

// One of the enemy's four unit types in an army battle, in the order of the
// hero's army.
struct Troop {
    T255 name;
    i32 count = 0;
    i32 hp = 0;                     // hitpoints of one unit
    i32 defence = 0;                // defence of one unit
    i32 damage = 0;                 // damage of one unit
    i32 groupHp = 0;                // hitpoints of the whole group
    i32 dealt = 0;                  // damage the group dealt in this step
    friend bool operator==(const Troop&, const Troop&) = default;
};

// An army battle against a castle.
struct Battle {
    i32 castle = 0;                 // the castle of the attack last ordered, 1..7 (0 before the first)
    i32 minutesToStart = 0, secondsToStart = 0;
    Arr<Troop, 4> enemy;
    I32s<4> ownDealt;               // damage each own unit type dealt in this step
    Reals<4> ownFactor;             // damage factor of each own unit class, fixed when the attack is ordered
    i32 step = 0;                   // the battle's step, 1..12
};

// The city shop's offer, and what it pays for the hero's items.
struct Shop {
    Arr<T255, 6> offer;             // the six items on offer
    I32s<6> offerPrice;
    I32s<10> offerBonus;
    Arr<Text<20>, 10> offerBonusKind;
    Flags<10> offerInUse;
    bool stocked = false;           // the offer has been made (once per run of the game)
    I32s<10> bagSlotPrice;          // per bag slot: what the shop pays for the item in it
};

// The package being packed or unpacked at the harbor, as its file holds it.
// An empty text or 0 means the package holds nothing of that kind.
struct Package {
    i32 usesLeft = 1;               // a reward package's uses left; 1 in every package the game writes
    i32 usedByGame1 = 0, usedByGame2 = 0;  // game ids of the games that used a reward package
    i32 check1 = 0, check2 = 0;     // the package's two check numbers
    i32 gold = 0, jewels = 0;
    i32 armourDefence = 0, weaponDamage = 0, itemBonus = 0, petDamage = 0;
    T255 armour, weapon, clothing, item, itemBonusKind, petName, petRace;
    Leadership leadership;
    friend bool operator==(const Package&, const Package&) = default;
};

// The check numbers of the last hundred packages unpacked, which refuse a
// package this game has already opened.
struct UsedPackages {
    I32s<100> check1, check2;       // a ring of check-number pairs
    i32 next = 0;                   // the next position in the ring, 1..100
};

struct State {
    Hero hero;                      // the player's hero
    Hero secondHero;                // the duel's second hero, read from another player's file; never saved

    // Money
    i32 gold = 0;
    i32 jewels = 0;                 // the currency of the base and the army

    // The level watcher's guards: true while the check of the hero's level,
    // the mining level and the herbology level may run; false while its
    // congratulation is open.
    bool levelCheckReady = false, miningCheckReady = false, herbCheckReady = false;

    // The item just found or unpacked that did not fit into the bag and may
    // replace a bag item, and the bag slot chosen for it.
    T255 foundItem;
    i32 foundItemBonus = 0;
    T255 foundItemBonusKind;
    i32 chosenBagSlot = 0;

    // The active potion, beyond what both heroes carry.
    i32 potionSeconds = 0;          // seconds the active potion has acted so far
    // Whether maxHp and damage still hold the active potion's own bonus, as
    // the drink added it; the hub's recomputation drops it. Not saved: a
    // loaded hero has passed the hub.
    bool potionBonusInHpAndDamage = false;

    // The pet, beyond its name and damage
    bool hasPet = false;            // the hero owns a pet (saved as 1 or 0; a file's other numbers read as none)
    T255 petRace;
    i32 petExpBonus = 0;            // experience the pet adds to rewards

    Mine mine;
    Forge forge;
    Herbs herbs;
    Magic magic;
    PetShop petShop;

    // Where the hero is and what runs
    i32 city = 0;                   // the city the hero is in, 1..20; 0 before the first is chosen
    Countdown countdown;
    bool walking = false;           // the hero walks around outside the city
    Training training;
    bool inQuestOrDungeon = false;  // true from the start of a quest or a dungeon visit to its end (false in a duel)

    Quests quests;
    Enemy enemy;
    Fight fight;
    Dungeon dungeon;
    Realm realm;
    Leadership leadership;
    Battle battle;
    Shop shop;

    // Packages
    i32 gameId = 0;                 // this character's game: five digits, each 1..9
    Package package;
    UsedPackages usedPackages;
    bool itemPacked = false;        // an item has been put into the package being packed

    // The character design screen
    i32 pointsLeft = 0;             // attribute points still to hand out
};

}  // namespace mv
