// The pet shop: pets to buy, and food for the pet.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct PetShopControls {
    const char* petDesign = "petShop.petDesign";  // panel holding the new pet's design and purchase
    const char* newPetHeading = "petShop.newPetHeading";  // label "Your new Pet:"
    const char* petName = "petShop.petName";  // edit box: the new pet's name
    const char* petRace = "petShop.petRace";  // edit box: the new pet's race
    const char* experienceBonusCaption = "petShop.experienceBonusCaption";  // label "Experience Bonus"
    const char* lessExperience = "petShop.lessExperience";  // button "-" lowers the experience bonus by 50
    const char* experienceBonus = "petShop.experienceBonus";  // label: experience bonus of the pet being designed
    const char* moreExperience = "petShop.moreExperience";  // button "+" raises the experience bonus by 50
    const char* damageBonusCaption = "petShop.damageBonusCaption";  // label "Damage Bonus"
    const char* lessDamage = "petShop.lessDamage";  // button "-" lowers the damage bonus by 50
    const char* damageBonus = "petShop.damageBonus";  // label: damage bonus of the pet being designed
    const char* moreDamage = "petShop.moreDamage";  // button "+" raises the damage bonus by 50
    const char* petPriceCaption = "petShop.petPriceCaption";  // label "New Pet costs:"
    const char* petPrice = "petShop.petPrice";  // label "N Gold", price of the designed pet
    const char* goldCaption = "petShop.goldCaption";  // label "Your Gold:"
    const char* gold = "petShop.gold";  // label: the hero's gold beside the design
    const char* buyPet = "petShop.buyPet";  // button "Buy Pet"
    const char* petInfo = "petShop.petInfo";  // list box: the owned pet's lines and its reactions
    const char* foodStall = "petShop.foodStall";  // panel holding the pet food list
    const char* foodHeading = "petShop.foodHeading";  // label "Happy Pet Food:"
    const char* foods = "petShop.foods";  // list box: fifteen foods with prices
    const char* foodGold = "petShop.foodGold";  // label "Gold: N" beside the food
    const char* feedPet = "petShop.feedPet";  // button "Feed pet with selected food"
    const char* back = "petShop.back";  // button "Back" to the hub
};
inline constexpr PetShopControls petShop;

}  // namespace mv
