#pragma once

#include "platform/sound/Sound.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qel {

/// A table from audio ids, counted from 1, to sounds and their volume factors. A game derives from it and
/// fills it in its constructor.
class AudioList {
public:
    /// A sound carried by the program (null for an unused id), or an asset id.
    using Entry = std::variant<SharedSound, std::string>;

    virtual ~AudioList() = default;

    std::vector<Entry> audio;
    std::vector<double> volumes;
    std::map<std::string, int> audioNames;

    /// Null if the id is unused or its asset is missing.
    SharedSound sound(int audioID) const;

    /// 0 if the id is unused.
    double volume(int audioID) const;

protected:
    void addAudioFile(int audioID, std::string audioFile, double volume = 1, const std::string& name = {});
    void addAudioClass(int audioID, SharedSound audioClass, double volume = 1, const std::string& name = {});

private:
    void add(int audioID, Entry entry, double volume, const std::string& name);
};

} // namespace qel
