// The training grounds.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct TrainingControls {
    const char* back = "training.back";  // button "Back": training ground to the hub
    const char* trainStrength = "training.trainStrength";  // button: train strength (caption shows current value and minutes)
    const char* trainIntelligence = "training.trainIntelligence";  // button: train intelligence (caption shows current value and minutes)
    const char* trainAgility = "training.trainAgility";  // button: train agility (caption shows current value and minutes)
    const char* trainWisdom = "training.trainWisdom";  // button: train wisdom (caption shows current value and minutes)
    const char* trainEndurance = "training.trainEndurance";  // button: train endurance (caption shows current value and minutes)
    const char* trainCuriosity = "training.trainCuriosity";  // button: train curiosity (caption shows current value and minutes)
    const char* trainEmpathy = "training.trainEmpathy";  // button: train empathy (caption shows current value and minutes)
    const char* trainOwnAttribute = "training.trainOwnAttribute";  // button: train the hero's own attribute (caption shows current value and minutes)
};
inline constexpr TrainingControls training;

}  // namespace mv
