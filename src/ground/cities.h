// The twenty cities of Moravelle: their names, descriptions, the facilities
// each has and the level a journey there needs. Fixed content, never saved.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace mv {

// The facilities a city has, beyond those every city has (the city itself,
// quests, training, the base) and those found everywhere (travel, the
// statistics). The guild of magic stands where the arcanist does.
struct CityFacilities {
    bool shop = false, mine = false, forge = false, harbor = false, petShop = false, alchemist = false,
         arcanist = false, herbs = false;
};

struct City {
    const char* name;
    const char* description;  // as the city screen shows it, with its quote characters
    CityFacilities has;
    int32_t minLevel;  // the hero level a journey there needs
};

inline constexpr int32_t kCityCount = 20;

// The twenty cities, city 1 first.
std::span<const City> cityTable();

// The map the game plays on: the twenty cities, numbered 1 to 20. A test may
// lay out its own (a city with every facility).
struct Map {
    std::span<const City> cities = cityTable();
    // City number c, or nothing when c is no city (0 is "on the road").
    const City* at(int32_t c) const {
        return c >= 1 && c <= static_cast<int32_t>(cities.size()) ? &cities[static_cast<size_t>(c - 1)] : nullptr;
    }
    // Its name, or `otherwise` when c is no city.
    std::string name(int32_t c, const char* otherwise = "") const {
        const City* city = at(c);
        return city ? city->name : otherwise;
    }
};

}  // namespace mv
