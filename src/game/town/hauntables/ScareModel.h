#pragma once

#include "framework/maths/Vector2D.h"

#include <vector>

namespace qel {

class Person;

/// How much one object frightens people. A scare works on those who see or hear it, fades with distance,
/// is strongest on someone who has never been scared, and wears off as a person gets used to this object.
class ScareModel {
public:
    /// Raises the person's fear by a scare that comes from `source`, and answers by how much.
    double scare(Person& person, const Vector2D& source, double strength, double volume);

    /// What is left of an amount at that distance; below 0 when it is out of range.
    static double reaching(double amount, double distance);
    /// The fear that an amount adds once it has reached this person.
    static double fearAdded(const Person& person, double amount);

    /// Makes room for that many people, so that scaring them does not allocate.
    void reserve(int people);

private:
    double desensitise(const Person& person, double strength);

    std::vector<double> _sensitivity; ///< By person id; 0 until this object has scared them.
};

} // namespace qel
