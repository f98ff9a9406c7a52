#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/number_fields.h"

namespace tavelind {

enum class Fault { ends_early, not_a_number, beyond_limits };

/// The content of a file does not follow its layout. The text says what is wrong and in which line.
class BadFile : public std::runtime_error {
public:
    BadFile(Fault fault, int line);

    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

/// Walks through the lines of a file and takes fields from them by column, counted from 1. A short line reads as if
/// padded with blanks. Every failure is thrown as BadFile.
class RecordReader {
public:
    explicit RecordReader(std::string bytes, Dialect dialect = Dialect::standard);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool at_end() const { return rest_.empty(); }

    /// Moves to the next line. A last line without its line end may have been cut short, so the standard dialect does
    /// not pad it: it must hold the `width` columns that will be read.
    std::string_view next_line(int width = 0);

    /// The current line, without its line end.
    std::string_view line() const { return line_; }

    std::string text(int column, int width) const;

    /// Number is int, float or double.
    template <class Number>
    Number number(int column, int width) const;

    /// Refuses the file as beyond the limits unless the condition holds.
    void require_limits(bool are_kept) const;

    /// Names columns of the current line that lie between its fields.
    void pass_over(int column, int width);

    /// Walks to the end of the file, and gives the first line with non-blank text that was passed over: between the
    /// fields, beyond the `width` of its line, or in a line that was not asked for.
    std::optional<int> first_unread_line();

private:
    std::string bytes_;
    Dialect dialect_;
    std::string_view rest_;
    std::string_view line_;
    int line_number_ = 0;
    std::optional<int> first_unread_line_;
};

}  // namespace tavelind
