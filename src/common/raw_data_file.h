#pragma once

// The raw data file (.dat), one sort record per line, and its statement-wise copy (.raw).

#include <string>
#include <string_view>
#include <vector>

#include "common/matrix.h"
#include "common/study_heading.h"

namespace tavelind {

/// One person's sort. Entry keeps whole numbers; the arithmetic reads the same fields as float.
template <class Value>
struct SortRecord {
    std::string sortid;       ///< Identification, padded to its field.
    std::vector<Value> qout;  ///< The column value of each statement.

    bool operator==(const SortRecord&) const = default;
};
using Sort = SortRecord<int>;

/// Everything that a raw data file holds.
struct Study {
    int preset_factor_count = 0;  ///< Passed on as it was read; 0 for none.
    int nstat = 0;                ///< Number of statements.
    std::string prtitl;           ///< Study title, padded to its field.
    Design design;
    std::vector<Sort> sorts;

    /// The number of sorts.
    int person() const { return count_of(sorts); }

    bool operator==(const Study&) const = default;
};

/// The sort records that follow the heading. Value is int or float.
template <class Value>
std::vector<SortRecord<Value>> read_sort_records(RecordReader& reader, int nsorts, int nstat);

/// The column values as a table of sorts by statements.
Matrix<float> sort_values(const std::vector<SortRecord<float>>& sorts, int nstat);

/// The identification on every line after the heading, however many lines there are and whatever else they hold.
std::vector<std::string> read_sort_ids(RecordReader& reader);

Study read_raw_data(RecordReader& reader);
std::string format_raw_data(const Study& study);

/// When the copy ends before its last identification, all sorts are named after the project instead.
Study read_statement_wise(RecordReader& reader, std::string_view project_name);
std::string format_statement_wise(const Study& study);

}  // namespace tavelind
