#pragma once

namespace tavelind {

/// Makes the process reuse the large blocks that it frees instead of handing them back to the system. One routine
/// after another needs the same few megabytes, and getting fresh pages costs more than the arithmetic done in them.
void keep_freed_memory();

}  // namespace tavelind
