#pragma once

#include "support/RealGame.h"

#include <random>

namespace qel::test {

/// Works keys, pointer, pads and window at random. It has a source of chance of its own, apart from the
/// game's, and lets go of everything when it goes.
class Monkey {
public:
    Monkey(RealGame& game, std::mt19937& chance);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// What it does between two frames: often nothing, at times several things.
    void act();

private:
    int below(std::size_t count) { return static_cast<int>(_chance() % count); }

    void toggleKey();
    void usePointer();
    void usePad();
    void plugOrUnplug();
    void useWindow();

    HeadlessHost& _host;
    std::mt19937& _chance;
    /// The chance of one more event, in hundredths.
    const int _eagerness;
    std::set<int> _keysDown;
    std::vector<Pad*> _pads;
    bool _pointerDown = false;
};

} // namespace qel::test
