#pragma once

#include <memory>
#include <string>

#include "graphics/display.h"

namespace tavelind {

/// A display in a resizable desktop window, at 60 frames a second. Nothing is asked of the system until it is opened.
std::unique_ptr<Display> make_window(std::string title);

}  // namespace tavelind
