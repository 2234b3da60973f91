#include "game/screens/Results.h"

#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"

namespace qel {

namespace {

/// Shows the lowest digits of a number, leading zeros too, on the instances `name`1 to `name``digits`.
void setNumber(MoktoPlayer& player, const char* name, int value, int digits) {
    for (int place = digits; place >= 1; --place, value /= 10) {
        const std::string path = concat(name, place);
        player.setVisible(true, path);
        player.gotoAndStop(value % 10 + 1, path);
    }
}

} // namespace

void Results::showOn(MoktoPlayer& player) const {
    const int seconds = static_cast<int>(milliseconds / 1000);
    setNumber(player, "scared", scared, 2);
    setNumber(player, "killed", killed, 2);
    setNumber(player, "jumped", jumped, 2);
    setNumber(player, "mins", seconds / 60, 3);
    setNumber(player, "secs", seconds % 60, 2);
    setNumber(player, "spook", hauntsUsed, 3);
    setNumber(player, "outof", hauntsTotal, 3);
    player.gotoAndStop(rank, "rank");
}

} // namespace qel
