// A map of the twenty cities on which every city has every facility, so
// that a test or a walk reaches every screen from one hub.
#pragma once

#include <algorithm>
#include <array>

#include "core/facilities.h"
#include "ground/cities.h"

namespace mv::test {

inline Map everyFacilityEverywhere() {
    static const std::array<City, kCityCount> kCities = [] {
        std::array<City, kCityCount> all{};
        std::copy(cityTable().begin(), cityTable().end(), all.begin());
        for (City& c : all)
            for (const Facility& f : facilities())
                if (f.builtIn) c.has.*f.builtIn = true;
        return all;
    }();
    return Map{kCities};
}

}  // namespace mv::test
