#pragma once

#include "platform/core/Geometry.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace qel {

class BuildingStats;

/// What the game knows of a town building beyond its data file.
struct BuildingPlan {
    int id;
    std::string name;
    BuildingStats* stats;
    bool singleLayer = false;
    bool hasGround = true;
    bool hasSky = true;
    std::vector<std::string> manVoices;
    std::vector<std::string> womVoices;
    std::vector<std::string> boyVoices;
    std::vector<std::string> girVoices;
    std::vector<int> specialsList; ///< Ids of the ghosts that hide here.
    Rect camBounds;
    int signLeftFrame;
    int signRightFrame;
    double signLeftOffset = 260;
    double signRightOffset = 260;
    double hudLeft; ///< Where its stretch of the head-up display's town strip begins.
    double hudWidth;
    bool leftOfHome = false;
    int music;
    Rect animalBounds{-3000, -3000, 6000, 3000};
    std::map<std::string, std::string> doorSounds; ///< By the name of the door between two graph nodes.
};

/// The five buildings, as they stand along the street from left to right.
std::span<const BuildingPlan> townPlan();

} // namespace qel
