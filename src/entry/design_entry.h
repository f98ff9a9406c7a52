#pragma once

#include "common/raw_data_file.h"
#include "platform/console.h"

namespace tavelind {

enum class DesignEntry { accepted, rejected, cancelled };

/// Initialises a study: asks for its number of statements and its design, and checks that they fit together.
DesignEntry init(Console& console, Study& study);

}  // namespace tavelind
