#pragma once

// The two lines with which every project file of numbers begins: the study header record and the design line.

#include <array>
#include <span>
#include <string>

#include "common/limits.h"
#include "common/record_reader.h"

namespace tavelind {

inline constexpr int header_title_column = 11;
inline constexpr int design_line_width = 66;

struct StudyHeader {
    /// In raw data and correlation files the preset factor count (0 for none); in a factor matrix file the factor
    /// column count.
    int leading_count = 0;
    int nsorts = 0;      ///< Number of sorts.
    int nstat = 0;       ///< Number of statements.
    std::string prtitl;  ///< Study title, padded to its field.

    /// Whether the main program can work on this many sorts and statements.
    bool within_limits() const { return in_range(nsorts, 1, max_sorts) && in_range(nstat, 1, max_statements); }
};

/// The columns of a Q-sort and how many statements belong in each.
struct Design {
    int lo = 0;                              ///< Leftmost column value.
    int hi = 0;                              ///< Rightmost column value.
    std::array<int, column_slots> vertsz{};  ///< Pile sizes of the column values -6 to 13.

    int columns() const { return hi - lo + 1; }
    int& pile(int value) { return vertsz[value - lowest_column]; }
    int pile(int value) const { return vertsz[value - lowest_column]; }

    /// The pile sizes from the leftmost column to the rightmost. The column values must lie within the limits.
    std::span<const int> piles() const;

    bool within_limits() const;

    bool operator==(const Design&) const = default;
};

StudyHeader read_header(RecordReader& reader);
Design read_design(RecordReader& reader);

/// The study header record, without a line end. The title is written as it is, whatever its length.
std::string format_header(const StudyHeader& header);

/// A study header record that was read as text, with another factor column count and everything else untouched.
std::string with_factor_count(std::string header_line, int factors);

/// Both lines, each with its line end.
std::string format_heading(const StudyHeader& header, const Design& design);

}  // namespace tavelind
