#pragma once

namespace qel {

class Person;

/// Turns a person to face the right way, and sets the face, body, legs and hands of its animation to
/// what it feels and does.
void posePerson(Person& person, bool talking);

} // namespace qel
