// Diplomacy: the seven castles and the attacks on them.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct DiplomacyControls {
    const char* castle1Details = "diplomacy.castle1Details";  // list box: castle 1's name, inhabitants and hostility
    const char* castle1Attack = "diplomacy.castle1Attack";  // button "Run Attack" on castle 1
    const char* castle2Details = "diplomacy.castle2Details";  // list box: castle 2's name, inhabitants and hostility
    const char* castle2Attack = "diplomacy.castle2Attack";  // button "Run Attack" on castle 2
    const char* castle3Details = "diplomacy.castle3Details";  // list box: castle 3's name, inhabitants and hostility
    const char* castle3Attack = "diplomacy.castle3Attack";  // button "Run Attack" on castle 3
    const char* castle4Details = "diplomacy.castle4Details";  // list box: castle 4's name, inhabitants and hostility
    const char* castle4Attack = "diplomacy.castle4Attack";  // button "Run Attack" on castle 4
    const char* castle5Details = "diplomacy.castle5Details";  // list box: castle 5's name, inhabitants and hostility
    const char* castle5Attack = "diplomacy.castle5Attack";  // button "Run Attack" on castle 5
    const char* castle6Details = "diplomacy.castle6Details";  // list box: castle 6's name, inhabitants and hostility
    const char* castle6Attack = "diplomacy.castle6Attack";  // button "Run Attack" on castle 6
    const char* castle7Details = "diplomacy.castle7Details";  // list box: castle 7's name, inhabitants and hostility
    const char* castle7Attack = "diplomacy.castle7Attack";  // button "Run Attack" on castle 7
    const char* back = "diplomacy.back";  // button "Back" to the Base screen
};
inline constexpr DiplomacyControls diplomacy;

// The seven castles' "Run Attack", by castle number.
inline constexpr const char* kCastleAttacks[] = {diplomacy.castle1Attack, diplomacy.castle2Attack,
                                                 diplomacy.castle3Attack, diplomacy.castle4Attack,
                                                 diplomacy.castle5Attack, diplomacy.castle6Attack,
                                                 diplomacy.castle7Attack};

}  // namespace mv
