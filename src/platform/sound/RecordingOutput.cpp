/*
 * Plays through `SilentOutput` and appends a record of each call, which tests of names and order
 * can then look up.
 */
#include "platform/sound/RecordingOutput.h"

#include <algorithm>

namespace qel {

std::shared_ptr<Playback> RecordingOutput::play(SharedSound sound, const PlayOptions& options) {
    auto playback = SilentOutput::play(sound, options);
    _records.push_back({sound->name(), now(), options, playback});
    return playback;
}

std::vector<std::string> RecordingOutput::names() const {
    std::vector<std::string> names;
    for (const Record& record : _records)
        names.push_back(record.name);
    return names;
}

const RecordingOutput::Record* RecordingOutput::last(std::string_view name) const {
    // Searched from the back, so the later of two records with one name is found.
    const auto found = std::ranges::find(_records.rbegin(), _records.rend(), name, &Record::name);
    return found == _records.rend() ? nullptr : &*found;
}

} // namespace qel
