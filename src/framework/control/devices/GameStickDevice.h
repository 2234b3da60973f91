#pragma once

namespace qel {

class Pad;

/// The console's own pad.
class GameStickDevice {
public:
    /// Names the controls that this pad has; any others keep their names.
    static void mapControls(Pad& device);
};

} // namespace qel
