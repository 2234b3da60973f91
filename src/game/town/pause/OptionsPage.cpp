/*
 * Turns cursor steps and pointer clicks into volumes or a window mode, and those into animation
 * frames. No level is stored: it is worked out from the track's volume whenever it is needed, so
 * the page follows the audio itself. Both `change` and `click` end by refreshing the frames of the
 * mouse areas, and `change` redraws the rows as well. The audio tracks must exist before a page is
 * made, since the constructor reads them.
 */
#include "game/town/pause/OptionsPage.h"

#include "framework/audio/Audio.h"
#include "framework/resize/ResizableStage.h"
#include "game/town/pause/HauntSounds.h"
#include "game/town/pause/PauseOverlay.h"
#include "mokto/control/MoktoClick.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Geometry.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <memory>

namespace qel {
namespace {

constexpr int TOP_LEVEL = 5;
constexpr int LEVELS = TOP_LEVEL + 1;
constexpr int VOICE_TEST_MOANS = 5;
constexpr double VOICE_TEST_VOLUME = 0.5;

/// The first frames of an item's looks; the level, or 1 for windowed, is added.
constexpr int VOLUME_PLAIN = 1;
// Each run holds six frames, for levels 0 to 5, so a selected volume at level 3 is frame 10.
constexpr int VOLUME_SELECTED = 7;
constexpr int VOLUME_PRESSED = 13;
constexpr int MODE_PLAIN = 1;
constexpr int MODE_SELECTED = 3;
constexpr int MODE_PRESSED = 5;

/// Along a volume's row: its name, which mutes; a step down; the bar of levels 1 to 5; a step up.
constexpr double STEP_DOWN_X = -60;
constexpr double BAR_LEFT = -35;
constexpr double BAR_RIGHT = 210;
constexpr double LEVEL_WIDTH = 50;

/// Without the window mode, the sound settings rise into its place and the singers follow halfway.
constexpr double SOUND_RISE = 70;
constexpr double CHOIR_RISE = 25;
constexpr std::array<const char*, 4> SOUND_PATHS{"soundHeading", "music", "sfx", "voice"};

struct VolumeRow {
    int item;
    const char* path;
    // Refers to the owning pointer, not to the track, so the table can be a constant and still
    // reach whatever track is there when it is used.
    const std::unique_ptr<AudioTrack>& track;
};
constexpr std::array<VolumeRow, 3> VOLUME_ROWS{{
    {OptionsPage::MUSIC, "music", Audio::music},
    {OptionsPage::SFX, "sfx", Audio::sfx},
    {OptionsPage::VOICE, "voice", Audio::speech},
}};

AudioTrack& trackOf(int item) {
    return *VOLUME_ROWS[item - OptionsPage::MUSIC].track;
}

/// A volume between two levels shows the lower.
int levelOf(int item) {
    // A volume of 0.5 gives 2.5 and so level 2. The clamp keeps the frame within its run.
    return static_cast<int>(std::clamp(trackOf(item).volume(), 0.0, 1.0) * TOP_LEVEL);
}

double volumeOfLevel(int level) {
    // Wraps at both ends: level -1 becomes 5, full volume, and level 6 becomes 0, silence.
    return static_cast<double>((level + LEVELS) % LEVELS) / TOP_LEVEL;
}

int windowMode() {
    return ResizableStage::resizableStage->fullscreen() ? 0 : 1;
}

void flipWindowMode() {
    ResizableStage::resizableStage->setFullscreen(!ResizableStage::resizableStage->fullscreen());
}

} // namespace

OptionsPage::OptionsPage(MoktoPlayer& player, MoktoClick& areas) : _player(player), _areas(areas) {
    // A track that starts silent leaves its entry at 1, so unmuting it gives full volume.
    for (const VolumeRow& row : VOLUME_ROWS)
        rememberVolume(row.item);
}

int OptionsPage::firstItem() {
    return PauseOverlay::windowedOptionEnabed ? WINDOWED : MUSIC;
}

int OptionsPage::lastItem() {
    return PauseOverlay::controlsOptionEnabed ? CONTROLS : VOICE;
}

void OptionsPage::show(int selection) {
    if (!PauseOverlay::windowedOptionEnabed)
        closeUpRows();
    for (const VolumeRow& row : VOLUME_ROWS) {
        const int look = selection == row.item ? VOLUME_SELECTED : VOLUME_PLAIN;
        _player.gotoAndStop(look + levelOf(row.item), row.path, true);
    }
    _player.gotoAndStop((selection == WINDOWED ? MODE_SELECTED : MODE_PLAIN) + windowMode(), "windowed");
    _player.setVisible(PauseOverlay::windowedOptionEnabed, "windowed");
    _player.gotoAndStop(selection == CONTROLS ? 2 : 1, "controls");
    _player.setVisible(PauseOverlay::controlsOptionEnabed, "controls");
    setAreaFrames();
}

void OptionsPage::closeUpRows() {
    static const auto soundRise = std::make_shared<const Matrix>(Matrix::translation(0, -SOUND_RISE));
    static const auto choirRise = std::make_shared<const Matrix>(Matrix::translation(0, -CHOIR_RISE));
    for (const char* path : SOUND_PATHS)
        _player.setTransform(soundRise, path);
    _player.setTransform(choirRise, "choir");
}

void OptionsPage::change(int item, Direction direction) {
    if (item == WINDOWED)
        flipWindowMode();
    else
        setVolume(item, volumeOfLevel(levelOf(item) + (direction == Direction::Left ? -1 : 1)));
    show(item);
}

void OptionsPage::click(int item) {
    if (item == WINDOWED)
        flipWindowMode();
    else
        setVolume(item, volumeAt(item, _areas.mouse().x));
    // This also records the mode, so `follow` does not take the click for a change from elsewhere.
    setAreaFrames();
}

void OptionsPage::follow(int selection) {
    if (_shownMode != windowMode())
        show(selection);
}

double OptionsPage::volumeAt(int item, double x) const {
    // The name is a switch: it silences a track that sounds and brings back the last volume of a
    // silent one.
    if (x < STEP_DOWN_X)
        return trackOf(item).volume() == 0 ? _lastVolumes[item - MUSIC] : 0;
    if (x < BAR_LEFT)
        return volumeOfLevel(levelOf(item) - 1);
    if (x > BAR_RIGHT)
        return volumeOfLevel(levelOf(item) + 1);
    // At x = 100 this is 135 / 50, cut to 2, so level 3. The right end, 210, gives 4.9 and so
    // level 5, never more.
    return volumeOfLevel(1 + static_cast<int>((x - BAR_LEFT) / LEVEL_WIDTH));
}

void OptionsPage::setVolume(int item, double volume) {
    AudioTrack& track = trackOf(item);
    track.setVolume(volume);
    rememberVolume(item);

    // The music is its own test.
    if (item == SFX) {
        // Stops the previous sample first, so that quick changes do not pile samples up.
        track.stopShortAudio();
        track.playShortAudioFile(
            concat("sfx/hauntables/", HAUNT_SOUNDS[Random::below(HAUNT_SOUNDS.size())], ".mp3"));
    } else if (item == VOICE) {
        track.stopShortAudio();
        const int moan = 1 + Random::below(VOICE_TEST_MOANS);
        track.playShortAudioFile(concat("voices/ghosts specials/Boy Moan ", moan, ".mp3"), VOICE_TEST_VOLUME);
    }
}

void OptionsPage::rememberVolume(int item) {
    // Zero is skipped, or muting would overwrite the very volume that unmuting restores.
    if (const double volume = trackOf(item).volume(); volume != 0)
        _lastVolumes[item - MUSIC] = volume;
}

// Has to run after each change of a level or of the mode, because the areas are given plain frame
// numbers, which would go on showing the old value.
void OptionsPage::setAreaFrames() {
    _shownMode = windowMode();
    _areas.setOffFrame("windowed", MODE_PLAIN + windowMode());
    _areas.setOverFrame("windowed", MODE_SELECTED + windowMode());
    _areas.setDownFrame("windowed", MODE_PRESSED);
    for (const VolumeRow& row : VOLUME_ROWS) {
        const int level = levelOf(row.item);
        _areas.setOffFrame(row.path, VOLUME_PLAIN + level);
        _areas.setOverFrame(row.path, VOLUME_SELECTED + level);
        _areas.setDownFrame(row.path, VOLUME_PRESSED + level);
    }
}

} // namespace qel
