/*
 * Turns a fault in the encoded bytes into an `Error` that gives the position and, when one is set,
 * the member's name.
 */
#include "platform/serial/AmfInput.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace qel::amf {

void Input::fail(std::string_view fault) const {
    const std::string member = _context.empty() ? "" : concat(", in \"", _context, '"');
    throw Error(concat("bad AMF data at byte ", _position, member, ": ", fault));
}

} // namespace qel::amf
