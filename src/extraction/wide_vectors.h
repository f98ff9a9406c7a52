#pragma once

/// Marks a function to be compiled a second time for processors with wider vector registers; the program picks a
/// version when it starts. Both round every operation alike, so only the time differs.
#if defined(__x86_64__) && defined(__gnu_linux__) && !defined(__clang__)
#define WITH_WIDE_VECTORS __attribute__((target_clones("avx2", "default"), flatten))
#else
#define WITH_WIDE_VECTORS
#endif
