#pragma once

#include "game/screens/IrisScreen.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qel {

class Image;
class MoktoPlayer;

/// The end of a completed game: the results of the four populated buildings, one after another, then a
/// painting that comes to life, then the final totals. It runs by the clock alone and reads no input, so a
/// key held through it still counts as pressed on the next screen.
class EndingScreen final : public IrisScreen {
public:
    EndingScreen();
    ~EndingScreen() override;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

private:
    void after(double milliseconds, std::function<void()> callback);
    void showPage(std::size_t index);
    void holdPage(std::size_t index);
    void wipeToPage(std::size_t index);
    void panOver();
    void showClock();

    std::unique_ptr<MoktoPlayer> _screenPlayer;
    std::shared_ptr<Image> _sceneImage;
    std::shared_ptr<Image> _wipeImage;
    std::vector<Timer> _timers;
    Tween _motion;
};

} // namespace qel
