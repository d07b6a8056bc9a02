// The travel screen: journeys, walks and their messages.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct TravelControls {
    const char* journeyMessages = "travel.journeyMessages";  // list box: travel screen messages ("You arrived in ...", level too low)
    const char* walkLengthCaption = "travel.walkLengthCaption";  // label "You'll go on traveling for exactly"
    const char* minutes = "travel.minutes";  // edit box: minutes of a walk
    const char* minutesUnit = "travel.minutesUnit";  // label "minutes."
    const char* startWalk = "travel.startWalk";  // button "Start Traveling": starts a walk of the typed minutes
    const char* back = "travel.back";  // button "Back": ends the screen or the walk, to the hub
    const char* city1 = "travel.city1";  // button: journey to city 1 (caption = its name)
    const char* city2 = "travel.city2";  // button: journey to city 2 (caption = its name)
    const char* city3 = "travel.city3";  // button: journey to city 3 (caption = its name)
    const char* city4 = "travel.city4";  // button: journey to city 4 (caption = its name)
    const char* city5 = "travel.city5";  // button: journey to city 5 (caption = its name)
    const char* city6 = "travel.city6";  // button: journey to city 6 (caption = its name)
    const char* city7 = "travel.city7";  // button: journey to city 7 (caption = its name)
    const char* city8 = "travel.city8";  // button: journey to city 8 (caption = its name)
    const char* city9 = "travel.city9";  // button: journey to city 9 (caption = its name)
    const char* city10 = "travel.city10";  // button: journey to city 10 (caption = its name)
    const char* city11 = "travel.city11";  // button: journey to city 11 (caption = its name)
    const char* city12 = "travel.city12";  // button: journey to city 12 (caption = its name)
    const char* city13 = "travel.city13";  // button: journey to city 13 (caption = its name)
    const char* city14 = "travel.city14";  // button: journey to city 14 (caption = its name)
    const char* city15 = "travel.city15";  // button: journey to city 15 (caption = its name)
    const char* city16 = "travel.city16";  // button: journey to city 16 (caption = its name)
    const char* city17 = "travel.city17";  // button: journey to city 17 (caption = its name)
    const char* city18 = "travel.city18";  // button: journey to city 18 (caption = its name)
    const char* city19 = "travel.city19";  // button: journey to city 19 (caption = its name)
    const char* city20 = "travel.city20";  // button: journey to city 20 (caption = its name)
    const char* timeRemaining = "travel.timeRemaining";  // panel caption "Time remaining: m:s" of journeys, walks, quests and training
    const char* log = "travel.log";  // list box: shared message list (finds on a walk, training quote, bag full)
    const char* dropSelectedItem = "travel.dropSelectedItem";  // button "Drop Selected Item": bag full, swap a bag item for the find
    const char* leaveFoundItem = "travel.leaveFoundItem";  // button "Leave": bag full, let the found item go
};
inline constexpr TravelControls travel;

}  // namespace mv
