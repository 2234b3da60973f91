/*
 * Builds a new error reading "file: message" and leaves the first unchanged.
 */
#include "platform/core/Error.h"

namespace qel {

Error Error::inFile(std::string_view file) const {
    return Error(std::string(file) + ": " + what());
}

} // namespace qel
