#pragma once

#include <span>
#include <string>

#include "graphics/display.h"
#include "platform/disk.h"
#include "platform/terminal.h"

namespace tavelind {

/// A whole run of zenik: command line, banners and the main screen. The display is opened only when it is needed.
/// Gives the exit status.
int run_zenik(TextScreen& terminal, Display& display, Disk& disk, std::span<const std::string> arguments);

}  // namespace tavelind
