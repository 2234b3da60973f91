#pragma once

#include "game/town/graph/GraphPos.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qel {

class Person;

/// People standing in a row on one edge, one of them talking. It has at least two members or none.
///
/// A conversation shares ownership of its members, who point back at it plainly: the talker cannot leave,
/// so one who jumps from a window or runs out is still talked to after the building has let go of it.
class PersonConvo {
public:
    /// An empty conversation that can grow to `capacity` members without allocating.
    explicit PersonConvo(std::size_t capacity);

    /// Begins on the founder's edge, with the founder talking.
    void start(Person& founder, Person& partner);

    /// Every member calls this in turn; the conversation moves on once for each round of calls.
    void converse();

    /// Does nothing when the edge has no room left.
    void join(Person& person);

    /// Ignored for the talker. The conversation ends when one member would be left.
    void leave(Person& person);

    int membersNum() const { return static_cast<int>(_members.size()); }
    Person& personTalking() const { return *_members[_talker].person; }

    /// Null without members.
    const GraphVert* vert() const { return _members.empty() ? nullptr : _spot.vert; }

    /// The mean of the members' places, as a distance along the edge.
    double center() const;

private:
    struct Member {
        std::shared_ptr<Person> person;
        double position = 0; ///< along the edge, and possibly beyond its ends
    };

    void switchTalker(int to);
    int randomListener() const;
    void pickPos(Member& member);
    void sendToPlace(const Member& member) const;

    std::vector<Member> _members;
    int _talker = 0;
    GraphPos _spot;
    int _convoCount = 0;
    int _onLeftNum = 0;
    int _onRightNum = 0;
};

} // namespace qel
