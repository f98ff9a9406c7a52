/*
 * Cuts a file held in memory into lines and takes text and numbers from the current one. next_line
 * selects the line that text, number and pass_over then work on, so it must come before them.
 * Along the way the first line with passed-over text is remembered for first_unread_line.
 */
#include "common/record_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <type_traits>
#include <utility>

#include "common/matrix.h"
#include "common/text.h"
#include "common/text_file.h"

namespace tavelind {
namespace {

std::string describe(Fault fault, int line) {
    if (fault == Fault::ends_early) return fmt::format("line {} is missing or incomplete", line);
    if (fault == Fault::not_a_number) return fmt::format("line {} has a field that is not a number", line);
    return fmt::format("line {} has a number beyond the limits", line);
}

template <class Number>
std::optional<Number> parse(std::string_view field, Dialect dialect) {
    if constexpr (std::is_integral_v<Number>) {
        return parse_integer(field, dialect);
    } else {
        return parse_real<Number>(field, dialect);
    }
}

}  // namespace

BadFile::BadFile(Fault fault, int line) : std::runtime_error(describe(fault, line)), fault_(fault) {}

// rest_ and line_ are views into bytes_, which must therefore stay declared before rest_ and
// unchanged afterwards.
RecordReader::RecordReader(std::string bytes, Dialect dialect)
    : bytes_(std::move(bytes)), dialect_(dialect), rest_(without_end_mark(bytes_)) {}

std::string_view RecordReader::next_line(int width) {
    ++line_number_;
    if (at_end()) throw BadFile(Fault::ends_early, line_number_);
    const std::size_t end = rest_.find('\n');
    const bool has_line_end = end != std::string_view::npos;
    line_ = rest_.substr(0, end);
    rest_.remove_prefix(has_line_end ? end + 1 : rest_.size());
    if (line_.ends_with('\r')) line_.remove_suffix(1);
    if (!has_line_end && dialect_ == Dialect::standard && count_of(line_) < width) {
        throw BadFile(Fault::ends_early, line_number_);
    }
    // With the default width of 0 the whole line counts as passed over.
    pass_over(width + 1, count_of(line_));
    return line_;
}

std::string RecordReader::text(int column, int width) const {
    // The bound keeps substr from throwing when the column lies beyond the line; the field is then
    // all blanks.
    return text_field(line_.substr(std::min(column - 1, count_of(line_))), width);
}

template <class Number>
Number RecordReader::number(int column, int width) const {
    // A field inside the line is parsed in place. In a line of 6 columns, column 5 with width 3
    // needs 7, so a padded copy is parsed.
    const bool is_whole = column - 1 + width <= count_of(line_);
    const std::optional<Number> value = is_whole ? parse<Number>(line_.substr(column - 1, width), dialect_)
                                                 : parse<Number>(text(column, width), dialect_);
    if (!value) throw BadFile(Fault::not_a_number, line_number_);
    return *value;
}

template int RecordReader::number(int, int) const;
template float RecordReader::number(int, int) const;
template double RecordReader::number(int, int) const;

void RecordReader::require_limits(bool are_kept) const {
    if (!are_kept) throw BadFile(Fault::beyond_limits, line_number_);
}

void RecordReader::pass_over(int column, int width) {
    // Once a line is recorded, later ones cannot replace it.
    if (first_unread_line_ || column > count_of(line_)) return;
    if (!is_blank(line_.substr(column - 1, width))) first_unread_line_ = line_number_;
}

std::optional<int> RecordReader::first_unread_line() {
    while (!at_end()) next_line();
    return first_unread_line_;
}

}  // namespace tavelind
