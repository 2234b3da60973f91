/*
 * Runs a conversation by giving its members places along one edge around a fixed spot and by
 * passing the talk about. start() places two people, join() adds others while the edge has room,
 * converse() now and then changes the talker or turns the talker's head, and leave() takes a
 * listener out. The talker is kept as an index into the members, so a removal before it must
 * correct it.
 */
#include "game/town/people/PersonConvo.h"

#include "game/town/graph/GraphVert.h"
#include "game/town/people/Person.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr double SPACING = 100;
constexpr double PLACING_JITTER = 10;
constexpr double CLOSING_UP_JITTER = 5;
constexpr double USABLE_SHARE_OF_EDGE = 0.8;
constexpr double SWITCH_TALKER_CHANCE = 1.0 / 150;
constexpr double TURN_HEAD_CHANCE = 1.0 / 60;

double jitter(double reach) {
    return reach * (2 * Random::next() - 1);
}

void personLeaves(Person& person) {
    // Cleared first, since pickNewPos() does nothing for a person in a conversation.
    person.convo = nullptr;
    person.lookAhead();
    person.pickNewPos();
}

} // namespace

PersonConvo::PersonConvo(std::size_t capacity) {
    _members.reserve(capacity);
}

void PersonConvo::start(Person& founder, Person& partner) {
    _convoCount = _onLeftNum = _onRightNum = 0;
    _members.push_back({founder.shared_from_this()});
    _members.push_back({partner.shared_from_this()});
    // Needs both members in the list, as the talker looks at a random listener.
    switchTalker(0);

    // The spot lies between a tenth and nine tenths of the founder's own distance: from 200, a
    // draw of 0.5 gives 100.
    _spot = {founder.currentGraphPos.vert, (0.1 + 0.8 * Random::next()) * founder.currentGraphPos.dist};
    _members.front().position = _spot.dist;
    logLine("[PersonConvo.PersonConvo] CONVO");
    founder.convo = this;
    sendToPlace(_members.front());

    pickPos(_members.back());
    partner.convo = this;
}

void PersonConvo::converse() {
    // With three members only every third call gets past this, so the chances below do not grow
    // with the group.
    if (_members.empty() || ++_convoCount < membersNum())
        return;
    _convoCount = 0;
    if (Random::next() < SWITCH_TALKER_CHANCE)
        switchTalker(randomListener());
    if (Random::next() < TURN_HEAD_CHANCE)
        personTalking().lookAtPerson(*_members[randomListener()].person);
}

void PersonConvo::join(Person& person) {
    // On an edge of length 500 the limit is 500 * 0.8 / 100 = 4, so a fifth person is refused.
    if (membersNum() >= _spot.vert->length * USABLE_SHARE_OF_EDGE / SPACING)
        return;
    _members.push_back({person.shared_from_this()});
    person.convo = this;
    person.lookAtPerson(personTalking());
    pickPos(_members.back());
}

void PersonConvo::leave(Person& person) {
    if (&person == &personTalking())
        return;

    // The gap is closed either by those who joined before the leaver or by those who joined after.
    const bool laterOnesMove = Random::next() >= 0.5;
    bool found = false;
    for (int i = 0; i < membersNum();) {
        Member& member = _members[i];
        if (found == laterOnesMove)
            member.position += (found ? -1 : 1) * (SPACING + jitter(CLOSING_UP_JITTER));
        if (member.person.get() != &person) {
            sendToPlace(member);
            ++i;
            continue;
        }
        if (member.position < _spot.dist)
            --_onLeftNum;
        else if (member.position > _spot.dist)
            --_onRightNum;
        // Done before the erase, which drops this conversation's share in the person. The next
        // member then slides into slot i, so i is not advanced.
        personLeaves(person);
        _members.erase(_members.begin() + i);
        if (i < _talker)
            --_talker;
        found = true;
    }

    if (membersNum() == 1) {
        // The one left is the talker, who cannot leave by asking and so is let go here.
        personLeaves(*_members.front().person);
        _members.clear();
    }
}

double PersonConvo::center() const {
    double sum = 0;
    for (const Member& member : _members)
        sum += member.position;
    return sum / membersNum();
}

void PersonConvo::switchTalker(int to) {
    using Line = PersonVoice::Line;
    _talker = to;
    Person& talker = personTalking();
    talker.lookAtPerson(*_members[randomListener()].person);
    for (const Member& member : _members) {
        if (member.person.get() != &talker)
            member.person->lookAtPerson(talker);
    }
    if (talker.fear() >= Person::FEAR_NERVOUS)
        talker.say(Line::ConverseNervous);
    else
        talker.say(Random::next() >= 0.5 ? Line::ConverseBored : Line::ConverseInterested);
}

int PersonConvo::randomListener() const {
    // Draws among the others and steps over the talker: with four members and talker 1, draws of
    // 0, 1 and 2 give 0, 2 and 3. Needs at least two members.
    const int index = Random::below(_members.size() - 1);
    return index < _talker ? index : index + 1;
}

void PersonConvo::pickPos(Member& member) {
    const auto placeOn = [&](bool right) {
        const double offset = right ? (_onRightNum + 1) * SPACING : -(_onLeftNum + 1) * SPACING;
        return _spot.dist + offset + jitter(PLACING_JITTER);
    };

    bool right = _spot.getVector2D().x >= member.person->currentGraphPos.getVector2D().x;
    member.position = placeOn(right);
    // A place off the edge is swapped for one on the other side, which is not checked again. With
    // a length of 300, the spot at 250 and nobody placed yet, about 350 becomes about 150.
    if (right ? member.position > _spot.vert->length : member.position < 0) {
        right = !right;
        member.position = placeOn(right);
    }
    ++(right ? _onRightNum : _onLeftNum);

    logLine("[PersonConvo.pickPos] CONVO");
    sendToPlace(member);
}

void PersonConvo::sendToPlace(const Member& member) const {
    member.person->setTargetGraphPos({_spot.vert, member.position});
}

} // namespace qel
