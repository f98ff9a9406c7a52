#pragma once

// The layout of the unrotated (.unr), rotated (.rot) and hand-rotation (.hro) files: the heading, then one loading
// record per sort. Real is float or double.

#include <span>
#include <string>
#include <vector>

#include "common/matrix.h"
#include "common/study_heading.h"

namespace tavelind {

/// A loading or a correlation takes nine columns, and the tenth is a flag or a blank.
inline constexpr int matrix_value_width = 9;
inline constexpr int matrix_value_decimals = 5;
inline constexpr int matrix_slot_width = 10;

/// The flag of a sort that defines a factor.
inline constexpr char defining_flag = 'X';

/// The value in a slot, counted from 0, of the current line. One that could not be written back is refused.
template <class Real>
Real read_matrix_value(const RecordReader& reader, int slot) {
    const Real value = reader.number<Real>(1 + matrix_slot_width * slot, matrix_value_width);
    reader.require_limits(-100 < value && value < 1000);
    return value;
}

/// Whether the main program can hold the factor matrix that this header announces.
inline bool factor_matrix_fits(const StudyHeader& header) {
    return header.within_limits() && in_range(header.leading_count, 1, max_factors);
}

/// Both tables are sorts by factors.
template <class Real>
struct FlaggedLoadings {
    Matrix<Real> loadings;
    Matrix<char> flags;  ///< As they stand in the file.
};

/// The first `factors` loadings of each record, without looking at the flags.
template <class Real>
Matrix<Real> read_loadings(RecordReader& reader, int sorts, int factors);

template <class Real>
FlaggedLoadings<Real> read_flagged_loadings(RecordReader& reader, int sorts, int factors);

/// Who writes a loading record. Every reader takes all three.
enum class LoadingStyle {
    tavelind,  ///< 0.12345; without flags the record ends after its last value.
    zenik,     ///< .12345; two blanks end the record.
    kelbrun,   ///< .12345; a blank follows every value.
};

/// One record per sort. `flags` is an empty table when there are none.
template <class Real>
std::string format_loadings(const Matrix<Real>& loadings, const Matrix<char>& flags, LoadingStyle style);

/// A whole file as the main program writes it; the header gets the number of factor columns.
template <class Real>
std::string format_factor_matrix(StudyHeader header, const Design& design, const Matrix<Real>& loadings,
                                 const Matrix<char>& flags = {}) {
    header.leading_count = loadings.columns();
    return format_heading(header, design) + format_loadings(loadings, flags, LoadingStyle::tavelind);
}

/// A row of the table that follows the loadings of principal components.
struct EigenvalueRow {
    float eigenvalue;
    float percentage;
    float cumulative_percentage;
};

inline constexpr int eigenvalue_heading_lines = 2;

/// The lines of that table, heading first, without line ends.
std::vector<std::string> eigenvalue_table_lines(std::span<const EigenvalueRow> rows);

/// Whether the table follows the loading records that have just been read.
bool eigenvalue_table_follows(RecordReader& reader);

}  // namespace tavelind
