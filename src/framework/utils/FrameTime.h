#pragma once

#include <cstdint>

namespace qel {

/// The length of the current frame, taken from the host's clock. It is at least 1 ms and has no upper
/// bound. "Int" values are in milliseconds, "Num" values in seconds.
class FrameTime {
public:
    FrameTime() = delete;

    /// Screens call this first thing in each frame, and once more when they have set themselves up.
    static void update();

    static int timeDiffInt() { return _timeDiffInt; }
    static double timeDiffNum() { return _timeDiffInt / 1000.0; }

    /// The clock at the last update.
    static int timeInt() { return static_cast<int>(_lastTimeInt); }
    static double timeNum() { return static_cast<double>(_lastTimeInt) / 1000; }

private:
    static inline std::int64_t _lastTimeInt = 0;
    static inline int _timeDiffInt = 0;
};

} // namespace qel
