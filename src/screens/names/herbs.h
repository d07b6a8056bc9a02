// Collecting herbs in the fields around the city.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct HerbsControls {
    const char* bagHeading = "herbs.bagHeading";  // panel heading "Your  herbs:" over the herb bag list (also shown at the alchemist)
    const char* startCollecting = "herbs.startCollecting";  // button "Collect Herbs", starts collecting
    const char* stopCollecting = "herbs.stopCollecting";  // button "Stop Collecting"
    const char* dropSelected = "herbs.dropSelected";  // button "Drop Selected" herb from the bag
    const char* log = "herbs.log";  // list box of collecting messages; the alchemist writes the mixture info here too
    const char* back = "herbs.back";  // button "Back" to the hub
};
inline constexpr HerbsControls herbs;

}  // namespace mv
