/*
 * Checks how the progress of a game is reset, saved, loaded and refused. Values travel from the
 * static statistics and the volumes through QelGameSave into a slot of the SaveManager, and
 * loading takes them back the same way. Some tests go round the statistics and put bytes of their
 * own into the slot, or hand a changed record straight to the decoder. Since the statistics are
 * static, a test that depends on their start calls reset() first, and one that loads changes the
 * values beforehand so that a load without effect would show.
 */
#include "framework/audio/Audio.h"
#include "framework/save/SaveManager.h"
#include "game/data/QelGameSave.h"
#include "game/data/QelGameStats.h"
#include "platform/core/Error.h"
#include "platform/serial/Amf.h"
#include "platform/storage/Files.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>

#include <limits>

namespace qel::test {
namespace {

using Stats = QelGameStats;

struct Progress : testing::Test {
    // Writes to the slot that Stats::load() reads, without asking whether the bytes make a valid
    // record.
    static void store(Bytes bytes) { SaveManager::saveToSlot(std::make_shared<Bytes>(std::move(bytes)), 1); }

    /// A started game's record, as a value that can be tampered with.
    static amf::Value storedGame() { return amf::decode(QelGameSave{.hasStarted = true}.encode()); }

    static amf::Object& object(amf::Value& value) { return *value.get<amf::Object>(); }

    // Nothing is put back into the save afterwards, so this relies on the copied value still
    // referring to the same object inside it.
    static void setInShip(amf::Value& save, const char* member, amf::Value value) {
        amf::Value ship = *object(save).find("ship");
        object(ship).set(member, std::move(value));
    }

    // The host stands first because the game is built on it and has to be gone before it.
    HeadlessHost host;
    BareGame<> game{host};
};

TEST_F(Progress, ResetMakesANewGameAndKeepsWhatBelongsToTheRun) {
    Stats::hospital.scared = 7;
    Stats::ghostUsage.set(4, 9);
    Stats::ghostsFoundLookup.set(4, true);
    Stats::hasStartedGame = Stats::hasCompletedGame = true;
    Stats::ghostsUsed = 3;

    Stats::reset();
    // The two numbers are the people and how many of them are special. The rest are regular: the
    // ship has 20 and 3, which leaves 17.
    EXPECT_EQ(Stats::hospital, BuildingStats(20, 2));
    EXPECT_EQ(Stats::ship.regular, 17);
    EXPECT_EQ(Stats::ship.atmosphere(), 0.01);
    EXPECT_EQ(Stats::ghostsFound, 1);
    // Only entry 1 is set: the first ghost belongs to every new game, and the fourth, found above,
    // is lost again.
    EXPECT_EQ(Stats::ghostsFoundLookup, FlagTable({false, true}));
    EXPECT_EQ(Stats::ghostUsage[4], 0);
    EXPECT_FALSE(Stats::hasStartedGame);
    // These two outlast a reset, unlike the flag for a started game.
    EXPECT_TRUE(Stats::hasCompletedGame);
    EXPECT_EQ(Stats::ghostsUsed, 3);

    // The flag is set before the reset, which reads it to choose smaller crowds and an atmosphere
    // of 99 in place of 0.01.
    Stats::isCheating = true;
    Stats::reset();
    EXPECT_EQ(Stats::museum.regular, 4);
    EXPECT_EQ(Stats::ship.people, 6);
    EXPECT_EQ(Stats::ship.special, 3);
    EXPECT_EQ(Stats::theatre.atmosphere(), 99);
    EXPECT_EQ(Stats::clock, BuildingStats());
}

TEST_F(Progress, ASavedGameComesBackWholeWithItsOptions) {
    Stats::reset();
    BuildingStats& theatre = Stats::theatre;
    // These numbers differ from those that a reset gives, so the comparison at the end can only
    // hold if they came from the store.
    theatre = BuildingStats(11, 1);
    // This is more than a signed 32-bit integer holds (2,147,483,647) but fits an unsigned one, so
    // the time must stay unsigned all the way.
    theatre.time = 3'000'000'000;
    theatre.scared = 5, theatre.jumped = 3, theatre.killed = 1, theatre.rank = 2;
    theatre.hauntsUsed = 12, theatre.hauntsTotal = 80;
    theatre.hauntablesPossessed = 9, theatre.hauntablesTotal = 30;
    theatre.setAtmosphere(42.5);
    theatre.hauntsUsedLookup[199].set(3, true);
    theatre.hauntsMovedLookup.set(81, true);
    theatre.hauntablesPossessedLookup.set(96, true);
    const BuildingStats played = theatre;
    Stats::ghostsFound = 2, Stats::currentGhost = 3;
    Stats::ghostsFoundLookup.set(3, true);
    Stats::ghostUsage.set(3, 40);
    Stats::hauntableUsage.set(141, 6);
    Stats::hasStartedGame = true;
    Audio::music->setVolume(0.2), Audio::sfx->setVolume(0.4), Audio::speech->setVolume(0);
    game.setFullscreen(false);
    Stats::save();

    // Everything is set to something else before loading, so that what is found afterwards must
    // have been read.
    Stats::reset();
    Audio::music->setVolume(1), Audio::sfx->setVolume(1), Audio::speech->setVolume(1);
    game.setFullscreen(true);
    SaveManager::loadAllSlots();
    Stats::load();

    EXPECT_EQ(Stats::theatre, played);
    EXPECT_EQ(Stats::ship, BuildingStats(20, 3));
    EXPECT_EQ(Stats::ghostsFound, 2);
    EXPECT_EQ(Stats::currentGhost, 3);
    EXPECT_TRUE(Stats::ghostsFoundLookup[3]);
    EXPECT_EQ(Stats::ghostUsage[3], 40);
    EXPECT_EQ(Stats::hauntableUsage[141], 6);
    EXPECT_TRUE(Stats::hasStartedGame);
    EXPECT_EQ(Audio::music->volume(), 0.2);
    EXPECT_EQ(Audio::sfx->volume(), 0.4);
    EXPECT_EQ(Audio::speech->volume(), 0);
    EXPECT_FALSE(game.fullscreen());
}

TEST_F(Progress, OptionsAreKeptBeforeAnyGameHasBegun) {
    Audio::music->setVolume(0.6);
    // Nothing has been stored yet, so the load must leave the volume at 0.6 and not fall back to a
    // default.
    Stats::load();
    EXPECT_EQ(Audio::music->volume(), 0.6) << "an empty slot changes nothing";
    EXPECT_TRUE(game.fullscreen());

    Stats::save();
    Audio::music->setVolume(1);
    Stats::load();
    EXPECT_EQ(Audio::music->volume(), 0.6);
    EXPECT_FALSE(Stats::hasStartedGame);

    // A record may carry options and no museum at all, and its volume still has to arrive.
    store(QelGameSave{.musicVolume = 0.8, .museum = std::nullopt}.encode());
    Stats::load();
    EXPECT_EQ(Audio::music->volume(), 0.8);
}

TEST_F(Progress, ReadsARecordAsAnotherWriterMayHaveLeftIt) {
    // A table can arrive with its indices as names. Here "15" and "3" must become the entry
    // [15][3], and its neighbour [15][2], which was never written, reads as false.
    const amf::Array withGaps{.named = {{"15", amf::Array{.named = {{"3", true}}}}}};
    const amf::Object museum{"com.kelvane.qel.town.buildings.BuildingStats",
                             {{"atmosphere", 120}, {"scared", 4.0}, {"hauntsUsedLookup", withGaps}}};
    const QelGameSave save = QelGameSave::decode(amf::encode(amf::Value(amf::Object{
        "com.kelvane.qel.data.QelGameSave",
        {{"museum", museum}, {"ghostUsage", nullptr}, {"hasStarted", true}, {"unheardOf", "x"}}})));

    // An atmosphere above the range is cut to 100 and does not spoil the record. The null table,
    // the unknown member and the absent ship are accepted too, the ship with its usual 20 and 3.
    EXPECT_EQ(save.museum->atmosphere(), 100);
    EXPECT_EQ(save.museum->scared, 4);
    EXPECT_TRUE(save.museum->hauntsUsedLookup[15][3]);
    EXPECT_FALSE(save.museum->hauntsUsedLookup[15][2]);
    EXPECT_EQ(save.ship, BuildingStats(20, 3));
    EXPECT_EQ(save.musicVolume, 1);
}

TEST_F(Progress, RefusesRecordsThatCannotBePlayed) {
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    const amf::Array tooLong{.dense = std::vector<amf::Value>(201)};
    using Change = std::pair<const char*, amf::Value>;
    // The untouched record has to pass, or the refusals below would prove nothing. Each of them
    // changes a single member of a fresh copy.
    ASSERT_NO_THROW(QelGameSave::decode(amf::encode(storedGame())));

    for (const auto& [member, value] : std::vector<Change>{{"clock", nullptr},
                                                           {"ghostsFound", 11},
                                                           {"sfxVolume", NOT_A_NUMBER},
                                                           {"musicVolume", "loud"},
                                                           {"speechVolume", 1e300},
                                                           {"ghostUsage", amf::Array{.dense = {0, -1}}},
                                                           {"hauntableUsage", tooLong}}) {
        amf::Value save = storedGame();
        object(save).set(member, value);
        EXPECT_THROW(QelGameSave::decode(amf::encode(save)), Error) << member;
    }
    // Some of these would fit their type and are still refused: 2e9 is within a 32-bit integer,
    // and 19 people do not match the ship's 17 regular and 3 special ones. An atmosphere that is
    // not a number cannot be cut to the range as 120 was.
    for (const auto& [member, value] : std::vector<Change>{{"jumped", -1},
                                                           {"regular", 1'000'000},
                                                           {"people", 19},
                                                           {"hauntsUsed", 2e9},
                                                           {"atmosphere", NOT_A_NUMBER},
                                                           {"hauntsUsedLookup", tooLong}}) {
        amf::Value save = storedGame();
        setInShip(save, member, value);
        EXPECT_THROW(QelGameSave::decode(amf::encode(save)), Error) << member;
    }
    // An empty value is no object at all, which is refused as well.
    EXPECT_THROW(QelGameSave::decode(amf::encode(amf::Value())), Error);
}

TEST_F(Progress, ADamagedSaveIsKeptAsideAndCountsAsNone) {
    Bytes damaged = QelGameSave{.hasStarted = true, .musicVolume = 0.2}.encode();
    damaged.resize(damaged.size() - 40);
    // The slot gets a copy, as the cut bytes are needed again at the end to find them on disk.
    store(damaged);

    Stats::load();
    EXPECT_FALSE(Stats::hasStartedGame);
    // The record held 0.2, so a volume of 1 shows that nothing was taken from the part that could
    // still be read.
    EXPECT_EQ(Audio::music->volume(), 1);
    EXPECT_FALSE(SaveManager::slotHasData(1));

    Stats::reset();
    Stats::save();
    // Saving a new game must not destroy the damaged one. Its bytes are looked for in every file
    // of the folder, so the test does not depend on the name under which they are kept.
    EXPECT_TRUE(std::ranges::any_of(files::list(host.storageFolder()), [&](const files::Path& file) {
        return !files::isFolder(file) && files::read(file) == damaged;
    }));
}

} // namespace
} // namespace qel::test
