/*
 * Fixes the largest study sizes and the text widths as compile-time constants, with a range test
 * that includes both ends.
 */
#pragma once

namespace tavelind {

inline constexpr int max_statements = 200;
inline constexpr int max_sorts = 299;
inline constexpr int max_factors = 8;
inline constexpr int max_pile_size = 50;

inline constexpr int lowest_column = -6;
inline constexpr int highest_column = 13;
// Both ends count: 13 - (-6) + 1 = 20.
inline constexpr int column_slots = highest_column - lowest_column + 1;

inline constexpr int statement_width = 60;
inline constexpr int title_width = 68;
inline constexpr int sort_id_width = 8;
inline constexpr int project_name_width = 8;

constexpr bool in_range(int value, int least, int most) { return least <= value && value <= most; }

}  // namespace tavelind
