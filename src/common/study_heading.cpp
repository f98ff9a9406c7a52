/*
 * Reads and writes the two heading lines, whose numbers stand in fields of three columns.
 * read_header must come before read_design, as each moves the reader on by a line. Neither checks
 * limits, so a caller does that before using the values as indexes.
 */
#include "common/study_heading.h"

#include <algorithm>

#include "common/text_file.h"

namespace tavelind {
namespace {

constexpr int count_width = 3;

int count_at(const RecordReader& reader, int index) { return reader.number<int>(1 + count_width * index, count_width); }

}  // namespace

std::span<const int> Design::piles() const {
    // A negative column count would turn into a huge span size. For lo = -4 and hi = 4 the span
    // starts at slot 2 and has 9 piles.
    if (hi < lo) return {};
    return std::span(vertsz).subspan(lo - lowest_column, columns());
}

bool Design::within_limits() const {
    return lowest_column <= lo && lo <= hi && hi <= highest_column &&
           std::all_of(vertsz.begin(), vertsz.end(), [](int size) { return in_range(size, 0, max_pile_size); });
}

StudyHeader read_header(RecordReader& reader) {
    reader.next_line(header_title_column - 1 + title_width);
    // Column 10 separates the third count from the title.
    reader.pass_over(header_title_column - 1, 1);
    return {count_at(reader, 0), count_at(reader, 1), count_at(reader, 2),
            reader.text(header_title_column, title_width)};
}

Design read_design(RecordReader& reader) {
    reader.next_line(design_line_width);
    Design design{count_at(reader, 0), count_at(reader, 1)};
    for (int slot = 0; slot < column_slots; ++slot) design.vertsz[slot] = count_at(reader, 2 + slot);
    return design;
}

std::string format_header(const StudyHeader& header) {
    return integer_fields(std::array{header.leading_count, header.nsorts, header.nstat}, count_width) + ' ' +
           header.prtitl;
}

std::string with_factor_count(std::string header_line, int factors) {
    // Replaces column 3 alone, so only one digit fits: 10 would be written as an asterisk.
    return header_line.replace(count_width - 1, 1, integer_field(factors, 1));
}

std::string format_heading(const StudyHeader& header, const Design& design) {
    std::string text;
    append_line(text, format_header(header));
    append_line(text, integer_fields(std::array{design.lo, design.hi}, count_width) +
                          integer_fields(design.vertsz, count_width));
    return text;
}

}  // namespace tavelind
