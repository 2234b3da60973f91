#pragma once

#include <array>

namespace qel {

class MoktoClick;
class MoktoPlayer;

/// The settings on the overlay's options page: the window mode, and three volumes of six levels each.
/// It changes them and shows them; the overlay moves the cursor and saves.
class OptionsPage {
public:
    static constexpr int WINDOWED = 1;
    static constexpr int MUSIC = 2;
    static constexpr int SFX = 3;
    static constexpr int VOICE = 4;
    static constexpr int CONTROLS = 5;

    enum class Direction { None, Left, Right };

    OptionsPage(MoktoPlayer& player, MoktoClick& areas);

    /// The run of items that this build offers.
    static int firstItem();
    static int lastItem();

    /// Shows the present values, with the cursor on `selection`.
    void show(int selection);

    /// Flips the window mode, or steps a volume: down for left, otherwise up.
    void change(int item, Direction direction);

    /// Flips the window mode, or sets a volume by where on its row the pointer is.
    void click(int item);

    /// Shows the window mode in force once something else, such as the full-screen key, has changed it.
    void follow(int selection);

private:
    /// Lays the page out without the window mode's row.
    void closeUpRows();
    double volumeAt(int item, double x) const;
    void setVolume(int item, double volume);
    void rememberVolume(int item);
    void setAreaFrames();

    MoktoPlayer& _player;
    MoktoClick& _areas;
    std::array<double, 3> _lastVolumes{1, 1, 1}; ///< what unmuting restores, from `MUSIC` on
    int _shownMode = -1;
};

} // namespace qel
