// The new hero's story, told before he enters the world.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct StoryControls {
    const char* line1 = "story.line1";  // label: line 1 of the story text
    const char* line2 = "story.line2";  // label: line 2 of the story text
    const char* line3 = "story.line3";  // label: line 3 of the story text
    const char* line4 = "story.line4";  // label: line 4 of the story text
    const char* line5 = "story.line5";  // label: line 5 of the story text
    const char* line6 = "story.line6";  // label: line 6 of the story text
    const char* line7 = "story.line7";  // label: line 7 of the story text
    const char* line8 = "story.line8";  // label: line 8 of the story text
    const char* line9 = "story.line9";  // label: line 9 of the story text
    const char* attention = "story.attention";  // label "Attention: A fully filled character table is obligatory for playing!"
    const char* backToDesign = "story.backToDesign";  // button "Back to Character Design"
    const char* enterWorld = "story.enterWorld";  // button "Enter the World..."
};
inline constexpr StoryControls story;

// The story's nine lines and the closing line.
inline constexpr const char* kStoryLines[] = {story.line1, story.line2, story.line3, story.line4, story.line5,
                                              story.line6, story.line7, story.line8, story.line9, story.attention};

}  // namespace mv
