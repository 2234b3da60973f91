#include "game/town/hauntables/ScareModel.h"

#include "game/town/people/Person.h"

#include <algorithm>

namespace qel {

namespace {

// A scare is at its full strength up to the first distance and fades to nothing over the second.
constexpr double FULL_RANGE = 60;
constexpr double FADE_RANGE = 533.33;

/// A scare of this strength would use up all of a person's sensitivity.
constexpr double NUMBING_STRENGTH = 500;

/// Once at or below this, sensitivity falls no further.
constexpr double LOW_SENSITIVITY = 0.5;

constexpr double FEAR_GAIN = 7;
constexpr double BASE_BRAVERY = 10;
constexpr double FIRST_SCARE_DECAY = 0.4;
constexpr double LEAST_FIRST_SCARE = 0.01;
constexpr double LOOK_HEIGHT = 50;

} // namespace

double ScareModel::scare(Person& person, const Vector2D& source, double strength, double volume) {
    const bool sees = person.canSee(source);
    if (!sees && volume <= 0)
        return 0;

    double amount = reaching(volume + (sees ? strength : 0), Vector2D::distance(person.position, source));
    amount = std::min(std::max(amount * desensitise(person, strength), 0.0), strength);

    const double added = fearAdded(person, amount);
    person.setFear(person.fear() + added);

    person.firstScareFactor *= FIRST_SCARE_DECAY;
    if (person.firstScareFactor < LEAST_FIRST_SCARE)
        person.firstScareFactor = 0;
    person.lookAtHaunt(source.addNumbers(0, -LOOK_HEIGHT));
    return added;
}

double ScareModel::reaching(double amount, double distance) {
    return amount * (FADE_RANGE - std::max(distance - FULL_RANGE, 0.0)) / FADE_RANGE;
}

double ScareModel::fearAdded(const Person& person, double amount) {
    return (1 + person.firstScareFactor) * amount * FEAR_GAIN / (BASE_BRAVERY + person.bravery);
}

void ScareModel::reserve(int people) {
    if (people > std::ssize(_sensitivity))
        _sensitivity.resize(people);
}

double ScareModel::desensitise(const Person& person, double strength) {
    reserve(person.personID + 1);
    double& sensitivity = _sensitivity[person.personID];
    if (sensitivity == 0)
        sensitivity = 1;
    if (sensitivity > LOW_SENSITIVITY)
        sensitivity *= (NUMBING_STRENGTH - strength) / NUMBING_STRENGTH;
    return sensitivity;
}

} // namespace qel
