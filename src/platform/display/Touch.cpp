/*
 * Answers whether a touch concerns an object; without a target, it concerns none.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace qel {

bool Touch::isOn(const DisplayObject& object) const {
    return target && target->isWithin(object);
}

} // namespace qel
