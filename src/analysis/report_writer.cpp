/*
 * Collects the report in one string and tracks how much of the current page is used. Page breaks
 * all go through page(), which restarts the count and writes the heading; the other methods only
 * decide when it is called. The count grows by what a block declares, so a wrong declaration
 * shifts the breaks after it.
 */
#include "analysis/report_writer.h"

#include "common/limits.h"
#include "common/number_fields.h"
#include "common/text.h"
#include "common/text_file.h"
#include "shell/date_text.h"

namespace tavelind {

ReportWriter::ReportWriter(const Strings& strings, PageMemory& memory, int maxlin)
    : strings_(strings), memory_(memory), maxlin_(maxlin) {
    // Room for the longest report. Memory costs nothing until it is touched, whereas growing would touch it twice.
    text_.reserve(1'700'000);
}

void ReportWriter::page() {
    if (memory_.first) memory_.hlddat = ssdate();
    // Cleared before the write, which then counts the three heading lines on the new page.
    nlines_ = 0;
    write({{memory_.first ? " " : "\f",
            "Tavelind2.20" + blanks(15) + text_field(strings_.prtitl, title_width) + blanks(18) + "PAGE " +
                integer_field(++npage_, 4),
            "Path and Project Name: " + text_field(strings_.fname, shown_stem_width) + blanks(26) + memory_.hlddat},
           3});
    memory_.first = false;
}

void ReportWriter::reserve(int lines) {
    // With 52 lines to a page, a request for 10 still fits after 42 lines and starts a new page
    // after 43.
    if (nlines_ > maxlin_ - lines) page();
}

void ReportWriter::continue_unless_room(int lines, const Block& heading) {
    if (maxlin_ - nlines_ > lines) return;
    page();
    write(heading);
}

void ReportWriter::write(const Block& block) {
    for (const std::string& line : block.lines) append_line(text_, line);
    nlines_ += block.counted;
}

void ReportWriter::table(const TableLayout& layout, int rows, const std::function<std::string(int)>& row) {
    reserve(layout.reserve);
    write(layout.heading);
    for (int index = 0; index < rows; ++index) {
        if (layout.page_break == PageBreak::before_row) continue_unless_room(0, layout.continued);
        append_line(text_, row(index));
        ++nlines_;
        if (layout.page_break == PageBreak::after_row) continue_unless_room(0, layout.continued);
        // The -1 allows one line beyond the limit: with 52 lines to a page the break comes at 53,
        // where the other two modes break at 52.
        if (layout.page_break == PageBreak::after_overrun) continue_unless_room(-1, layout.continued);
    }
}

std::string numbered_columns(int first, int count, int width) {
    std::string numbers;
    for (int number = first; number < first + count; ++number) numbers += integer_field(number, width);
    return numbers;
}

}  // namespace tavelind
