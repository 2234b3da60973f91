#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class Building;

/// One voice's recordings: for each kind of line, the files from which one is drawn when it is spoken.
class PersonVoice {
public:
    enum class Line {
        ConverseBored,
        ConverseInterested,
        ConverseNervous,
        Curious,
        Worried,
        Whimpering,
        Gasp,
        Scream,
        Freakout,
    };

    /// `name` is the set's full name, such as "Human Man Coward".
    explicit PersonVoice(std::string_view name);

    /// Draws a set from the building's list for that gender and age.
    static PersonVoice pickVoice(std::string_view gender, std::string_view age, const Building& building);

    /// Plays on the speech track, unless it would be too faint to hear.
    void say(Line line, double volume, double pan) const;

private:
    std::array<std::vector<std::string>, 9> _files;
};

} // namespace qel
