#pragma once

#include "platform/sound/SilentOutput.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

/// The headless host's output: a silent one that keeps a record of everything played.
class RecordingOutput final : public SilentOutput {
public:
    struct Record {
        /// The sound's name: its asset id.
        std::string name;
        /// The clock when it started.
        double time;
        /// As it was started; the playback has the present volume and position.
        PlayOptions options;
        std::shared_ptr<Playback> playback;
    };

    using SilentOutput::SilentOutput;

    std::shared_ptr<Playback> play(SharedSound sound, const PlayOptions& options) override;

    /// Oldest first.
    const std::vector<Record>& records() const { return _records; }
    void clearRecords() { _records.clear(); }

    /// The name of every record, oldest first.
    std::vector<std::string> names() const;

    /// The latest record of that name, or null. Valid until the next sound is played.
    const Record* last(std::string_view name) const;

private:
    std::vector<Record> _records;
};

} // namespace qel
