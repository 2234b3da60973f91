/*
 * Runs QelGameGS with the console options; its result becomes the exit code.
 */
#include "game/QelGameGS.h"
#include "platform/host/sdl/RunGame.h"

int main() {
    return qel::runGame<qel::QelGameGS>(qel::HostOptions::console());
}
