// The hotseat duel: two saved heroes fight at one screen. The hero comes
// from his own save file, the second hero from another player's save file
// copied in as Figure2.char. That file is a stranger's: it is read by the
// save file's own reader, whole and checked, before anything of the game
// changes, and only a regular file of a sane size is opened at all.
#include <optional>
#include <string>

#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/saverecords.h"

namespace mv {

namespace {

std::string num(int64_t v) { return std::to_string(v); }

// Whether a character file may be opened: a regular file no larger than any
// the game writes. Otherwise says why.
bool openable(Game& g, const char* file) {
    const FileInfo f = g.files.info(file);
    const std::string name = file;
    switch (f.kind) {
    case FileInfo::Kind::Missing:
        g.ui.message("No character found in " + name + "! Both heroes' files must lie in the game's folder.");
        return false;
    case FileInfo::Kind::Other:
        g.ui.message(name + " is no character file and was not opened.");
        return false;
    case FileInfo::Kind::Regular: break;
    }
    if (f.size > kMaxCharacterBytes) {
        g.ui.message(name + " is far too large for a character file and was not opened.");
        return false;
    }
    return true;
}

// The hero, read from his save file as "Load Character" reads it: all or
// nothing, with a message when it fails.
bool loadHero(Game& g) {
    if (!openable(g, kSaveFile)) return false;
    return g.wiring.loadSavedHero != nullptr && g.wiring.loadSavedHero(g);
}

// The records of a save file that fill the second hero: every one with an
// entry in the second hero's column, from the hero's fields of `file` into
// the second hero's of `into`. Nothing else is written.
void copySecondHero(const State& f, State& s) {
    s.NAME12 = f.NAME1; s.NAME22 = f.NAME2; s.STR2 = f.STR; s.RACE2 = f.RACE;
    s.STYLE2 = f.STYLE; s.CHAR2 = f.CHAR;
    s.INT2 = f.INT; s.AGI2 = f.AGI; s.WIS2 = f.WIS; s.CUR2 = f.CUR; s.EMP2 = f.EMP;
    s.TEMP2 = f.TEMP; s.ENDU2 = f.ENDU; s.ATT2 = f.ATT; s.DEF2 = f.DEF; s.AUSWEICHEN2 = f.AUSWEICHEN;
    s.OWNAT2 = f.OWNAT; s.ENERGY2 = f.ENERGY; s.HP2 = f.HP; s.DAMAGE2 = f.DAMAGE; s.LEVEL2 = f.LEVEL;
    s.EXP2 = f.EXP; s.EXPNEED2 = f.EXPNEED;
    s.ITEMNAME2 = f.ITEMNAME; s.ITEMUSE2 = f.ITEMUSE; s.ITEMBONUS2 = f.ITEMBONUS;
    s.ITEMBONUSTYPE2 = f.ITEMBONUSTYPE; s.INDEX2 = f.INDEX; s.BACKGROUND2 = f.BACKGROUND;
    s.SKILL2 = f.SKILL; s.SKILLTYPE2 = f.SKILLTYPE; s.SKILLDAMAGE2 = f.SKILLDAMAGE;
    s.IRONS2 = f.IRONS; s.STEEL2 = f.STEEL; s.GEMS2 = f.GEMS;
    s.WEAPON2 = f.WEAPON; s.INDEX42 = f.INDEX4; s.POTION2 = f.POTION;
    s.POTIONBONUSHP2 = f.POTIONBONUSHP; s.POTIONBONUSDMG2 = f.POTIONBONUSDMG;
    s.POTIONBONUSSTR2 = f.POTIONBONUSSTR; s.POTIONBONUSAGI2 = f.POTIONBONUSAGI;
    s.POTIONBONUSINT2 = f.POTIONBONUSINT; s.POTIONBONUSWIS2 = f.POTIONBONUSWIS;
    s.POTIONBONUSCUR2 = f.POTIONBONUSCUR; s.POTIONBONUSENDU2 = f.POTIONBONUSENDU;
    s.POTIONBONUSEMP2 = f.POTIONBONUSEMP;
    s.WEAPONDAMAGE2 = f.WEAPONDAMAGE; s.PETDAMAGE2 = f.PETDAMAGE; s.PETNAME2 = f.PETNAME; s.INDEX52 = f.INDEX5;
    s.ENERGYCOST2 = f.ENERGYCOST; s.SKILLATT2 = f.SKILLATT; s.INDEX62 = f.INDEX6;
    s.LHEALTH2 = f.LHEALTH; s.MHEALTH2 = f.MHEALTH; s.GHEALTH2 = f.GHEALTH;
    s.UNITDMG12 = f.UNITDMG1; s.UNITDMG22 = f.UNITDMG2; s.UNITDMG32 = f.UNITDMG3; s.UNITDMG42 = f.UNITDMG4;
    s.UNITHP12 = f.UNITHP1; s.UNITHP22 = f.UNITHP2; s.UNITHP32 = f.UNITHP3; s.UNITHP42 = f.UNITHP4;
    s.UNITDEF12 = f.UNITDEF1; s.UNITDEF22 = f.UNITDEF2; s.UNITDEF32 = f.UNITDEF3; s.UNITDEF42 = f.UNITDEF4;
    s.UNITNAME12 = f.UNITNAME1; s.UNITNAME22 = f.UNITNAME2; s.UNITNAME32 = f.UNITNAME3; s.UNITNAME42 = f.UNITNAME4;
    s.UNITCOUNT12 = f.UNITCOUNT1; s.UNITCOUNT22 = f.UNITCOUNT2; s.UNITCOUNT32 = f.UNITCOUNT3;
    s.UNITCOUNT42 = f.UNITCOUNT4;
    s.ALLHP12 = f.ALLHP1; s.ALLHP22 = f.ALLHP2; s.ALLHP32 = f.ALLHP3; s.ALLHP42 = f.ALLHP4;
    s.CURUNITCOUNT12 = f.CURUNITCOUNT1; s.CURUNITCOUNT22 = f.CURUNITCOUNT2;
    s.CURUNITCOUNT32 = f.CURUNITCOUNT3; s.CURUNITCOUNT42 = f.CURUNITCOUNT4;
    s.ARMORDEF2 = f.ARMORDEF; s.ARMOR2 = f.ARMOR; s.CLOTHING2 = f.CLOTHING;
}

// Reads Figure2.char whole and checks it; gives the file's hero, or says why
// not and gives nothing.
std::optional<State> readSecondHero(Game& g) {
    if (!openable(g, kSecondFile)) return std::nullopt;
    bool tooLarge = false;
    const auto bytes = g.files.read(kSecondFile, kMaxCharacterBytes, &tooLarge);
    auto refuse = [&g](const std::string& why) -> std::optional<State> {
        g.ui.message(std::string("The character in ") + kSecondFile + " is damaged and was not loaded (" + why + ").");
        return std::nullopt;
    };
    if (!bytes) return refuse(tooLarge ? "the file is far too large" : "the file cannot be read");
    // Read into a fresh state, whose hero the file fills. The reader also
    // refuses slot counters no game writes, which the duel relies on.
    std::optional<State> file(std::in_place);
    const std::string error = decodeSave(*bytes, *file, SaveReading::OlderRecordsOnly);
    if (!error.empty()) return refuse(error);
    return file;
}

// A new duel: no potion of an earlier one acts on, and the second hero has
// none.
void stopDuelPotions(Game& g) {
    for (auto* t : {timers.heroPotionEnd, timers.heroPotionClock, timers.secondHeroPotionEnd}) g.ui.timerOff(t);
    g.st.POTIONACTIVE2 = 0;
}

// The hero's potion belt and active effect, the values an effect raises,
// and his healthstones, from one state into another.
void copyHeroPotions(const State& f, State& s) {
    s.POTION = f.POTION;
    s.POTIONBONUSHP = f.POTIONBONUSHP; s.POTIONBONUSDMG = f.POTIONBONUSDMG; s.POTIONBONUSSTR = f.POTIONBONUSSTR;
    s.POTIONBONUSAGI = f.POTIONBONUSAGI; s.POTIONBONUSINT = f.POTIONBONUSINT; s.POTIONBONUSWIS = f.POTIONBONUSWIS;
    s.POTIONBONUSCUR = f.POTIONBONUSCUR; s.POTIONBONUSENDU = f.POTIONBONUSENDU; s.POTIONBONUSEMP = f.POTIONBONUSEMP;
    s.INDEX4 = f.INDEX4; s.POTIONACTIVE = f.POTIONACTIVE; s.POTIONDURATION = f.POTIONDURATION;
    s.HPBONUS = f.HPBONUS; s.DMGBONUS = f.DMGBONUS; s.STRBONUS = f.STRBONUS; s.AGIBONUS = f.AGIBONUS;
    s.INTBONUS = f.INTBONUS; s.WISBONUS = f.WISBONUS; s.CURBONUS = f.CURBONUS; s.ENDUBONUS = f.ENDUBONUS;
    s.EMPBONUS = f.EMPBONUS; s.POTIONCARRIED = f.POTIONCARRIED;
    s.HP = f.HP; s.DAMAGE = f.DAMAGE; s.STR = f.STR; s.AGI = f.AGI; s.INT = f.INT; s.WIS = f.WIS;
    s.CUR = f.CUR; s.ENDU = f.ENDU; s.EMP = f.EMP;
    s.LHEALTH = f.LHEALTH; s.MHEALTH = f.MHEALTH; s.GHEALTH = f.GHEALTH;
}

// Energy from the attributes, formed in 64 bits and kept within 32.
i32 energyOf(i32 emp, i32 endu) { return w32::clamp(int64_t{emp} + endu + 200); }

// The two skill buttons name each hero's active skill.
void skillCaptions(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(combat.heroSkill, skillCaption(s.SKILL, s.INDEX5));
    g.ui.setCaption(combat.secondHeroSkill, skillCaption(s.SKILL2, s.INDEX52));
}

}  // namespace

std::string decodeSecondHero(std::string_view bytes, State& into) {
    State file;
    std::string error = decodeSave(bytes, file, SaveReading::OlderRecordsOnly);
    if (error.empty()) copySecondHero(file, into);
    return error;
}

void openDuelSetup(Game& g) {
    showDuelSetup(g);
    for (auto* n : {menu.version, menu.newGame, menu.loadCharacter, menu.hotseat, menu.playerFolder}) g.ui.hide(n);
}

void showDuelSetup(Game& g) {
    for (auto* n : {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.startDuel, combat.backFromDuelSetup}) g.ui.show(n);
}

void backFromDuelSetup(Game& g) {
    for (auto* n : {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.startDuel, combat.backFromDuelSetup}) g.ui.hide(n);
    for (auto* n : {menu.version, menu.newGame, menu.loadCharacter, menu.hotseat}) g.ui.show(n);
}

bool loadSecondHero(Game& g) {
    auto file = readSecondHero(g);
    if (!file) return false;
    copySecondHero(*file, g.st);
    return true;
}

void startDuel(Game& g) {
    State& s = g.st;
    s.QUEST = 0;
    // Nobody's turn until "Ready?": a turn left by an earlier duel would let
    // a skill or a potion act before it.
    s.TURN = 0;
    s.ATTACK = 0;
    // Each file stops the fight when it cannot be read; the preparation
    // screen stays so that the players can put it right and press again.
    if (!loadHero(g)) return;
    if (!loadSecondHero(g)) return;
    stopDuelPotions(g);
    g.duelHero = s;
    g.ui.setCaption(combat.messageLine, "");
    g.ui.clear(combat.log);
    showDuelFight(g);
    skillCaptions(g);
    fillHeroFightValues(g);
    fillSecondHeroFightValues(g);
    fillFightItemLists(g);
    g.ui.hide(combat.startDuel);
    g.ui.hide(combat.backFromDuelSetup);
    g.sound.stop();
}

void showDuelFight(Game& g) {
    for (auto* n : {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName}) g.ui.hide(n);
    for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.log, combat.messageLine, combat.ready, combat.heroPotions, combat.secondHeroPotions, combat.turnTimeLeft})
        g.ui.show(n);
    for (auto* n : kFighterValues) g.ui.show(n);
    for (auto* n : kFighterMoves) g.ui.show(n);
    // The clock shows the count it will go on from.
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: " + num(g.st.SEK));
}

void fillSecondHeroFightValues(Game& g) {
    State& s = g.st;
    const char* box = combat.opponentDetails;
    g.ui.clear(box);
    g.ui.show(box);
    addHeroLines(g, box, secondHeroView(s), {});
    s.CURHP2 = s.HP2;
    s.CURENERGY2 = s.ENERGY2;
    g.ui.setCaption(combat.opponentHitPoints, num(s.CURHP2));
    g.ui.setCaption(combat.opponentEnergy, num(s.CURENERGY2));
}

void rematchDuel(Game& g) {
    // Both files are read and checked before anything changes: a file gone
    // or damaged since the duel began leaves the finished duel as it is.
    auto second = readSecondHero(g);
    if (!second) return;
    if (!loadHero(g)) return;
    State& s = g.st;
    copySecondHero(*second, s);
    stopDuelPotions(g);
    g.duelHero = s;
    s.SEK = s.SEKTOTAL;
    g.ui.timerOn(timers.fightTurn);
    s.ATTACK = 1;
    s.TURN = 2;
    g.ui.setCaption(combat.messageLine, "\"It is time for " + s.NAME12 + " to choose his path!\"");
    s.ENERGY = energyOf(s.EMP, s.ENDU);
    s.ENERGY2 = energyOf(s.EMP2, s.ENDU2);
    s.CURHP = s.HP;
    s.CURHP2 = s.HP2;
    showDuelFight(g);
    fillHeroFightValues(g);
    fillSecondHeroFightValues(g);
    // The files may hold other heroes than the last duel's.
    skillCaptions(g);
    fillFightItemLists(g);
    g.ui.show(combat.endRound);
    for (auto* n : {combat.ready, combat.rematch, combat.backToMenu}) g.ui.hide(n);
}

void endDuelPotions(Game& g) {
    stopDuelPotions(g);
    copyHeroPotions(g.duelHero, g.st);
}

std::span<const HandlerEntry> duelHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {menu.hotseat, Event::Click, "openDuelSetup", openDuelSetup},
        {combat.startDuel, Event::Click, "startDuel", startDuel},
        {combat.backFromDuelSetup, Event::Click, "backFromDuelSetup", backFromDuelSetup},
        {combat.rematch, Event::Click, "rematchDuel", rematchDuel},
    };
    return kTable;
}

}  // namespace mv
