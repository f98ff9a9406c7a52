#include "platform/memory.h"

#include <malloc.h>

namespace tavelind {

void keep_freed_memory() {
#ifdef __GLIBC__
    constexpr int more_than_any_routine_needs = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, more_than_any_routine_needs);
    mallopt(M_TRIM_THRESHOLD, more_than_any_routine_needs);
#endif
}

}  // namespace tavelind
