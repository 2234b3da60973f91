/*
 * Fills the list with the game's seven tunes, all at the same volume; a new tune needs an id of
 * its own in the header and a line here.
 */
#include "game/QelMusic.h"

namespace qel {

QelMusic::QelMusic() {
    constexpr double VOLUME = 0.8;
    addAudioFile(MENU, "music/menu.mp3", VOLUME);
    addAudioFile(MUSEUM, "music/museum.mp3", VOLUME);
    addAudioFile(HOSPITAL, "music/hospital.mp3", VOLUME);
    addAudioFile(CLOCK, "music/clock.mp3", VOLUME);
    addAudioFile(THEATRE, "music/theatre.mp3", VOLUME);
    addAudioFile(SHIP, "music/ship.mp3", VOLUME);
    addAudioFile(ENDING, "music/ending.mp3", VOLUME);
}

} // namespace qel
