#pragma once

#include <stdexcept>

namespace tavelind {

/// A font or the display could not be set up, or the display was lost. The text says why.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tavelind
