/*
 * Runs QelGame with the desktop options; its result becomes the exit code.
 */
#include "game/QelGame.h"
#include "platform/host/sdl/RunGame.h"

int main() {
    return qel::runGame<qel::QelGame>(qel::HostOptions::desktop());
}
