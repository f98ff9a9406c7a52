#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/project.h"

namespace tavelind {

/// What the page heading remembers from one report to the next, for the run of the program.
struct PageMemory {
    bool first = true;   ///< No page has been written yet; only the very first comes without a form feed.
    std::string hlddat;  ///< The date of that first page.
};

/// Lines that are written together. They do not always count as many lines as they are; page breaks follow `counted`.
struct Block {
    std::vector<std::string> lines;
    int counted = 0;
};

/// When a table goes on on a new page.
enum class PageBreak {
    never,
    before_row,     ///< Before a row, once the page is full.
    after_row,      ///< After a row that fills the page, even the last one.
    after_overrun,  ///< After a row that is one too many for the page.
};

struct TableLayout {
    int reserve = 0;  ///< The table starts a new page unless this many lines are left.
    Block heading;
    PageBreak page_break = PageBreak::never;
    Block continued{};  ///< The heading on a further page.
};

/// Builds the text of the report, page by page.
class ReportWriter {
public:
    ReportWriter(const Strings& strings, PageMemory& memory, int maxlin);

    /// Starts a new page with its three-line heading.
    void page();

    /// Starts a new page unless this many lines are left.
    void reserve(int lines);

    /// Starts a new page, with this heading, unless more than this many lines are left.
    void continue_unless_room(int lines, const Block& heading);

    void write(const Block& block);

    /// Writes a table whose rows, counted from 0, are made on demand.
    void table(const TableLayout& layout, int rows, const std::function<std::string(int)>& row);

    const std::string& text() const { return text_; }

private:
    const Strings& strings_;
    PageMemory& memory_;
    int maxlin_;      ///< Lines per page.
    int nlines_ = 0;  ///< Lines counted on the current page.
    int npage_ = 0;   ///< The number of the current page.
    std::string text_;
};

/// As much of the path stem as a heading shows.
inline constexpr int shown_stem_width = 64;

/// Column headings: the `count` numbers from `first` on, each in `width` columns.
std::string numbered_columns(int first, int count, int width);

}  // namespace tavelind
