#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qel {

/// Bad input or misuse, with a message fit to show. One that nobody catches ends the game with it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The same fault with the name of the file it was found in put in front.
    Error inFile(std::string_view file) const;
};

} // namespace qel
