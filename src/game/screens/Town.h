#pragma once

namespace qel {

/// The five buildings, made from the town plan on the records of the current game, with the sky, ground and
/// street signs that they share. They stand in the slots of `BuildingManager` for as long as this lives.
class Town {
public:
    /// Needs the ghosts' roster reset and the play screen's shared atlases loaded.
    Town();
    ~Town();
    Town(const Town&) = delete;
    Town& operator=(const Town&) = delete;
};

} // namespace qel
