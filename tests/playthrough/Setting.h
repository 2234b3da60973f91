#pragma once

#include <cstdlib>
#include <string>

namespace qel::test {

/// A number from the environment, by which a test can be made longer than it is by default.
inline int setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

} // namespace qel::test
