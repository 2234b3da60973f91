/*
 * Lists the files of a voice and plays one of them for a line. pickVoice() chooses a set that the
 * building offers for the gender and age, the constructor turns its name into file names by line
 * and take, and say() draws among the takes.
 */
#include "game/town/people/PersonVoice.h"

#include "framework/audio/Audio.h"
#include "game/town/buildings/Building.h"
#include "game/town/people/Person.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace qel {
namespace {

constexpr double FAINTEST_VOLUME = 0.1;

struct Recordings {
    std::string_view text;
    int takes;
};

/// In the order of `PersonVoice::Line`.
constexpr std::array<Recordings, 9> RECORDINGS{{
    {"Converse Bored", 1},
    {"Converse Interested", 1},
    {"Converse Nervous", 1},
    {"Curious", 2},
    {"Worried", 2},
    {"Whimpering", 1},
    {"Gasp", 2},
    {"Scream", 2},
    {"Freakout", 1},
}};

} // namespace

PersonVoice::PersonVoice(std::string_view name) {
    std::string suffix(name);
    std::erase(suffix, ' ');
    for (std::size_t line = 0; line < RECORDINGS.size(); ++line) {
        const auto& [text, takes] = RECORDINGS[line];
        // For the second take of Worried, the name Human Man Coward gives voices/people/Worried 2
        // HumanManCoward.mp3.
        for (int take = 1; take <= takes; ++take)
            _files[line].push_back(concat("voices/people/", text, " ", take, " ", suffix, ".mp3"));
    }
}

PersonVoice PersonVoice::pickVoice(std::string_view gender, std::string_view age, const Building& building) {
    const auto pick = [&](std::string_view kind, const std::vector<std::string>& names) {
        // Without a name there is nothing to draw from. The error passes out of the Person
        // constructor, so no voiceless person is made.
        if (names.empty())
            throw Error(concat("The building \"", building.buildingName, "\" has no voice for a ", kind));
        return PersonVoice(concat("Human ", kind, " ", names[Random::below(names.size())]));
    };
    if (gender == Person::MALE)
        return age == Person::ADULT ? pick("Man", building.manVoices) : pick("Boy", building.boyVoices);
    return age == Person::ADULT ? pick("Woman", building.womVoices) : pick("Girl", building.girVoices);
}

void PersonVoice::say(Line line, double volume, double pan) const {
    if (volume < FAINTEST_VOLUME)
        return;
    // The enum's value is the index, and each entry has at least one take, so there is a file to
    // draw.
    const auto& files = _files[static_cast<std::size_t>(line)];
    Audio::speech->playShortAudioFile(files[Random::below(files.size())], volume, 0, pan);
}

} // namespace qel
