/*
 * Turns a QelGameSave into AMF bytes and back. The Record specialisations name the stored fields,
 * and the Codec specialisations handle the tables indexed by id, whose lists come in through
 * readById and its length check. Encoding is a single call, but decoding has two stages: the whole
 * record is read first, and checkPlayable then throws an Error if a count, volume or building
 * breaks the rules. A caller of decode therefore gets either a checked record or an exception,
 * never a partly filled save.
 */
#include "game/data/QelGameSave.h"

#include "game/data/QelGameStats.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/serial/Amf.h"

namespace qel {

namespace {

using PowersUsed = decltype(BuildingStats::hauntsUsedLookup);

// Far beyond anything that play produces, and small enough that no sum of them overflows.
constexpr int MOST_PEOPLE = 99;
// Four buildings at this limit add up to 39,996, so the totals of QelGameStats stay small.
constexpr int MOST_HAUNTS = 9999;
// Two usages at this limit make 2,000,000,000, which a 32-bit int still holds.
constexpr int MOST_USAGE = 1'000'000'000;

/// Reads a list that is indexed by ids, of which the hauntables' run highest.
template <class T>
std::vector<T> readById(amf::Reader& reader) {
    std::vector<T> entries;
    amf::read(reader, entries);
    // A list of exactly HAUNTABLE_IDS entries passes, because its highest index is one less than
    // its length.
    if (entries.size() > BuildingStats::HAUNTABLE_IDS)
        reader.fail("a list holds an id that the game does not have");
    return entries;
}

/// Not a number is out of every range.
void checkRange(std::string_view what, double value, double most) {
    // Both ends are allowed, so a volume of exactly 1 passes. Asking whether the value is inside
    // and negating that is what catches not-a-number; testing for value < 0 or value > most would
    // let it through.
    if (!(value >= 0 && value <= most))
        throw Error(concat(what, " is ", value, ", not from 0 to ", most));
}

// An absent record passes only while no game has started; a present one is checked in either case.
void checkBuilding(const std::optional<BuildingStats>& record, bool required) {
    if (!record) {
        if (required)
            throw Error("a started game lacks the record of a building");
        return;
    }
    const BuildingStats& stats = *record;
    // The separate limits come before the sum below, so regular plus special is at most 198 when
    // the two are added.
    for (int count : {stats.people, stats.regular, stats.special, stats.scared, stats.jumped, stats.killed})
        checkRange("a count of people", count, MOST_PEOPLE);
    for (int count : {stats.hauntsUsed, stats.hauntsTotal, stats.hauntablesPossessed, stats.hauntablesTotal})
        checkRange("a count of haunts", count, MOST_HAUNTS);
    checkRange("an atmosphere", stats.atmosphere(), BuildingStats::MAX_ATMOSPHERE);

    // Such a building could never be emptied.
    if (stats.people != stats.regular + stats.special)
        throw Error("the people of a building do not add up");
}

// Throws at the first value that breaks a rule and changes nothing in the save.
void checkPlayable(const QelGameSave& save) {
    for (double volume : {save.musicVolume, save.sfxVolume, save.speechVolume})
        checkRange("a volume", volume, 1);
    checkRange("the number of ghosts found", save.ghostsFound, QelGameStats::MAIN_GHOSTS);
    // The loops here go over pointers, so that neither the usage tables nor the building records
    // are copied for the check.
    for (const UsageTable* table : {&save.ghostUsage, &save.hauntableUsage}) {
        for (int usage : table->entries())
            checkRange("a usage", usage, MOST_USAGE);
    }
    // The clock is held to the same rules as the populated buildings, and must be present too once
    // the game has started.
    for (const auto* record : {&save.museum, &save.hospital, &save.theatre, &save.ship, &save.clock})
        checkBuilding(*record, save.hasStarted);
}

} // namespace

// These specialisations have to stand above registerClasses, encode and decode: C++ wants a
// specialisation declared before the first use that would instantiate the template.
template <class T>
struct amf::Codec<IdTable<T>> {
    static void read(Reader& reader, IdTable<T>& table) { table = IdTable<T>(readById<T>(reader)); }
    static void write(Writer& writer, const IdTable<T>& table) { amf::write(writer, table.entries()); }
};

template <>
struct amf::Codec<PowersUsed> {
    // Clears the target first, so a stored list shorter than the array is accepted: three stored
    // tables fill ids 0 to 2, and the later ids are left with empty tables.
    static void read(Reader& reader, PowersUsed& tables) {
        tables = {};
        std::ranges::move(readById<FlagTable>(reader), tables.begin());
    }

    // Writes one table for each id, empty ones included, because a table's position in the list is
    // its id on reading.
    static void write(Writer& writer, const PowersUsed& tables) {
        writer.beginArray(tables.size());
        for (const FlagTable& table : tables)
            amf::write(writer, table);
        writer.end();
    }
};

template <>
struct amf::Record<BuildingStats> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.buildings.BuildingStats";
    // The strings are the names in the stored form. A C++ field can be renamed freely, but
    // changing its string cuts it off from the saves already written. The atmosphere goes through
    // its getter and setter, where the other entries name their fields directly.
    static constexpr std::array members{
        member<&BuildingStats::time>("time"),
        member<&BuildingStats::people>("people"),
        member<&BuildingStats::regular>("regular"),
        member<&BuildingStats::special>("special"),
        member<&BuildingStats::scared>("scared"),
        member<&BuildingStats::jumped>("jumped"),
        member<&BuildingStats::killed>("killed"),
        member<&BuildingStats::hauntsUsed>("hauntsUsed"),
        member<&BuildingStats::hauntablesPossessed>("hauntablesPossessed"),
        member<&BuildingStats::hauntablesTotal>("hauntablesTotal"),
        property<&BuildingStats::atmosphere, &BuildingStats::setAtmosphere>("atmosphere"),
        member<&BuildingStats::hauntsTotal>("hauntsTotal"),
        member<&BuildingStats::rank>("rank"),
        member<&BuildingStats::hauntsMovedLookup>("hauntsMovedLookup"),
        member<&BuildingStats::hauntsUsedLookup>("hauntsUsedLookup"),
        member<&BuildingStats::hauntablesPossessedLookup>("hauntablesPossessedLookup"),
    };
};

template <>
struct amf::Record<QelGameSave> {
    static constexpr std::string_view alias = "com.kelvane.qel.data.QelGameSave";
    static constexpr std::array members{
        member<&QelGameSave::ghostsFound>("ghostsFound"),
        member<&QelGameSave::currentGhost>("currentGhost"),
        member<&QelGameSave::ghostUsage>("ghostUsage"),
        member<&QelGameSave::hauntableUsage>("hauntableUsage"),
        member<&QelGameSave::hasStarted>("hasStarted"),
        member<&QelGameSave::musicVolume>("musicVolume"),
        member<&QelGameSave::sfxVolume>("sfxVolume"),
        member<&QelGameSave::speechVolume>("speechVolume"),
        member<&QelGameSave::fullscreen>("fullscreen"),
        member<&QelGameSave::museum>("museum"),
        member<&QelGameSave::hospital>("hospital"),
        member<&QelGameSave::theatre>("theatre"),
        member<&QelGameSave::ship>("ship"),
        member<&QelGameSave::clock>("clock"),
        member<&QelGameSave::ghostsFoundLookup>("ghostsFoundLookup"),
    };
};

void QelGameSave::registerClasses() {
    // Both classes are needed, since a save nests up to five BuildingStats objects.
    amf::registerClass<QelGameSave, BuildingStats>();
}

Bytes QelGameSave::encode() const {
    return amf::encode(*this);
}

QelGameSave QelGameSave::decode(ByteView bytes) {
    auto save = amf::decode<QelGameSave>(bytes);
    // Has to follow the complete read, since whether the buildings are required depends on
    // hasStarted.
    checkPlayable(save);
    return save;
}

} // namespace qel
