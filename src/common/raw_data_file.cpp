/*
 * Converts a study between its record form, with one line per sort, and its statement-wise copy,
 * with a block of lines per statement. Both readers take the heading first, since its counts size
 * the sorts, and then go on with the same RecordReader, so the calls must follow the order of the
 * file. Both writers put the same heading in front and append lines to one string.
 */
#include "common/raw_data_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/text.h"
#include "common/text_file.h"

namespace tavelind {
namespace {

constexpr int values_start = 10;  // Columns of a sort record before its first value.
constexpr int value_width = 2;
constexpr int values_per_copy_line = 40;

/// A study with as many sorts as its heading names, all still empty.
Study read_study_heading(RecordReader& reader) {
    const StudyHeader header = read_header(reader);
    // A file without a design line is unreadable, whatever its counts.
    if (!reader.at_end()) {
        // Zero sorts pass, although StudyHeader::within_limits asks for one. If the check is
        // skipped, read_design throws before the counts are used.
        reader.require_limits(in_range(header.nsorts, 0, max_sorts) && in_range(header.nstat, 1, max_statements));
    }
    const Design design = read_design(reader);
    reader.require_limits(design.within_limits());
    return {header.leading_count, header.nstat, header.prtitl, design, std::vector<Sort>(header.nsorts)};
}

std::string format_study_heading(const Study& study) {
    return format_heading({study.preset_factor_count, study.person(), study.nstat, study.prtitl}, study.design);
}

void read_copied_values(RecordReader& reader, Study& study) {
    // Without sorts the loop reads nothing, but format_statement_wise still writes an empty line
    // per statement, which is taken here.
    if (study.sorts.empty()) reader.next_line();
    for (int i = 0; i < study.person(); ++i) {
        const int place = i % values_per_copy_line;
        // With 45 sorts the first line must hold 80 columns and the second, begun at i = 40, only
        // 10.
        if (place == 0) reader.next_line(value_width * std::min(values_per_copy_line, study.person() - i));
        study.sorts[i].qout.push_back(reader.number<int>(1 + value_width * place, value_width));
    }
}

void name_sorts_after(std::string_view project_name, Study& study) {
    constexpr int longest_prefix = 5;
    // Trailing blanks do not count towards the prefix: "kelbrun" gives "kelbr001", "ab  " gives
    // "ab001".
    const std::string prefix = text_field(project_name, std::min(longest_prefix, length(project_name)));
    for (int i = 0; i < study.person(); ++i) {
        study.sorts[i].sortid = text_field(fmt::format("{}{:03}", prefix, i + 1), sort_id_width);
    }
}

}  // namespace

template <class Value>
std::vector<SortRecord<Value>> read_sort_records(RecordReader& reader, int nsorts, int nstat) {
    std::vector<SortRecord<Value>> sorts(nsorts);
    for (SortRecord<Value>& sort : sorts) {
        reader.next_line(values_start + value_width * nstat);
        sort.sortid = reader.text(1, sort_id_width);
        reader.pass_over(sort_id_width + 1, values_start - sort_id_width);
        sort.qout.resize(nstat);
        for (int j = 0; j < nstat; ++j) {
            // The fourth value (j = 3) stands in columns 17 and 18.
            sort.qout[j] = reader.number<Value>(values_start + 1 + value_width * j, value_width);
        }
    }
    return sorts;
}

// The template is defined in this source file, so a further value type needs its own line here.
template std::vector<SortRecord<int>> read_sort_records(RecordReader&, int, int);
template std::vector<SortRecord<float>> read_sort_records(RecordReader&, int, int);

Matrix<float> sort_values(const std::vector<SortRecord<float>>& sorts, int nstat) {
    Matrix<float> values(count_of(sorts), nstat);
    for (int i = 0; i < values.rows(); ++i) {
        std::copy(sorts[i].qout.begin(), sorts[i].qout.end(), values.row(i).begin());
    }
    return values;
}

std::vector<std::string> read_sort_ids(RecordReader& reader) {
    constexpr int heading_lines = 2;
    std::vector<std::string> ids;
    for (int line = 0; !reader.at_end(); ++line) {
        reader.next_line();
        if (line >= heading_lines) ids.push_back(reader.text(1, sort_id_width));
    }
    return ids;
}

Study read_raw_data(RecordReader& reader) {
    Study study = read_study_heading(reader);
    study.sorts = read_sort_records<int>(reader, study.person(), study.nstat);
    return study;
}

std::string format_raw_data(const Study& study) {
    std::string text = format_study_heading(study);
    for (const Sort& sort : study.sorts) {
        // Padding the identification to ten columns puts the first value in column 11, where
        // read_sort_records looks for it.
        append_line(text, text_field(sort.sortid, values_start) + integer_fields(sort.qout, value_width));
    }
    return text;
}

Study read_statement_wise(RecordReader& reader, std::string_view project_name) {
    Study study = read_study_heading(reader);
    for (int j = 0; j < study.nstat; ++j) read_copied_values(reader, study);
    // Identifications are stored as they are read, so a failure can leave some sorts named. The
    // handler overwrites all of them, which keeps the two kinds of name from mixing.
    try {
        for (Sort& sort : study.sorts) {
            reader.next_line(sort_id_width);
            sort.sortid = reader.text(1, sort_id_width);
        }
    } catch (const BadFile&) {
        name_sorts_after(project_name, study);
    }
    return study;
}

std::string format_statement_wise(const Study& study) {
    std::string text = format_study_heading(study);
    for (int j = 0; j < study.nstat; ++j) {
        for (int i = 0; i < study.person(); ++i) {
            // A line is broken only when another value follows: 40 sorts fill one line, 41 need
            // two.
            if (i > 0 && i % values_per_copy_line == 0) append_line(text);
            text += integer_field(study.sorts[i].qout[j], value_width);
        }
        append_line(text);
    }
    for (const Sort& sort : study.sorts) append_line(text, sort.sortid);
    if (study.sorts.empty()) append_line(text);
    return text;
}

}  // namespace tavelind
