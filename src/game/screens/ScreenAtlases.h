#pragma once

#include <string>
#include <vector>

namespace qel {

/// A texture atlas as a screen registers it.
struct AtlasEntry {
    std::string name;
    std::string file;                  ///< The asset id, without extension.
    std::vector<std::string> prefixes; ///< Of the numbered textures that its animations draw.
};

/// Every atlas of the game, by the screen that registers it.
namespace atlases {

inline const AtlasEntry TITLE{"title", "screens/title/title", {"ti"}};
inline const AtlasEntry CREDITS{"credits", "screens/credits/credits", {"crd"}};
inline const AtlasEntry ENDING{"ending", "screens/ending/ending", {"end"}};
inline const AtlasEntry PAINTING{"painting", "screens/painting/painting", {}};
inline const AtlasEntry FINAL{"final", "screens/final/final", {"fin"}};
inline const AtlasEntry TUTORIAL{"tutorial", "screens/tutorial/tutorial", {"tut"}};
inline const AtlasEntry TUTORIAL_BUILDING{
    "tutorialFore", "town/buildings/tutorial/tutorialFore", {"ab", "af", "r", "w", "g", "t"}};
inline const AtlasEntry HUD{"hud", "town/hud/hud", {"hud"}};
inline const AtlasEntry SKY_GROUND_SIGNS{
    "skygroundsigns", "town/skygroundsigns/skygroundsigns", {"sig", "vig"}};
inline const AtlasEntry PEOPLE_GHOSTS{"peopleghosts", "town/peopleghosts/peopleghosts", {"g", "p", "t"}};

/// Hauntable ids run from 1 to this, with one gap.
inline constexpr int LAST_HAUNTABLE = 141;
inline constexpr int UNUSED_HAUNTABLE = 66;

AtlasEntry hauntable(int hauntableID);

/// All that the tutorial registers.
std::vector<AtlasEntry> tutorial();

/// All that the play screen registers: the shared three, the buildings' and the hauntables'.
std::vector<AtlasEntry> town();

} // namespace atlases

} // namespace qel
