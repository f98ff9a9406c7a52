#include "htmlexport/page_pieces.h"

#include <fmt/chrono.h>

#include <map>

#include "common/limits.h"
#include "common/product.h"
#include "common/text_file.h"

namespace tavelind {
namespace {

/// Where one sort put the statements.
struct Placement {
    std::map<int, std::vector<int>> PileCells;  ///< The statement numbers of each column value.
    std::string OutOfRangeList;                 ///< Statement and value, for each value outside the design.
};

Placement place_statements(const ExportedStudy& study, int sort) {
    Placement placement;
    for (int number = 1; number <= study.NumStatements(); ++number) {
        const int value = study.column_values[sort][number - 1];
        if (in_range(value, study.LowValue, study.HighValue)) {
            placement.PileCells[value].push_back(number);
        } else {
            placement.OutOfRangeList += fmt::format("{: }:{: }", number, value);
        }
    }
    return placement;
}

/// The label of each column value, highest first. Positive ones get a plus sign only in a design with negative ones.
std::map<int, std::string, std::greater<>> ColumnLabels(const ExportedStudy& study) {
    std::map<int, std::string, std::greater<>> labels;
    for (int value = study.LowValue; value <= study.HighValue; ++value) {
        labels[value] = (value > 0 && study.LowValue < 0 ? "+" : "") + std::to_string(value);
    }
    return labels;
}

}  // namespace

std::string lines(std::initializer_list<std::string_view> texts) {
    std::string text;
    for (const std::string_view line : texts) append_line(text, line);
    return text;
}

std::string page_head(std::string_view title) {
    return lines({"<html><head>", MetaLine, fmt::format("<title>{}</title></head>", title), "<body>"});
}

std::string sort_section(const ExportedStudy& study, int sort) {
    Placement placement = place_statements(study, sort);
    std::string html = lines({fmt::format("<h2><a name='{0}'></a>{0}: {1}</h2>", sort + 1, study.SortIds[sort])});
    if (!placement.OutOfRangeList.empty()) append_line(html, "<p>Out of Range: " + placement.OutOfRangeList);
    append_line(html, "<table border=1 cellspacing=2 cellpadding=6>");
    for (const auto& [value, label] : ColumnLabels(study)) {
        append_line(html, fmt::format("<tr><td align=right>{}{}</font></td>", FontLarge, label));
        for (const int number : placement.PileCells[value]) {
            append_line(html,
                        fmt::format("<td align=center valign=top><table border=0>{} {} <br>{}</font></table></td>",
                                    FontSmall, number, study.StatementTexts[number - 1]));
        }
        append_line(html, "</tr>");
    }
    append_line(html, "</table>");
    return html;
}

std::string footer_block(const std::tm& start) {
    const std::string FooterLine = fmt::format(
        "<address>Created by <A HREF='{}addfls.htm' target='_blank'>Folzinem</A> - {:%m-%d-%Y %H:%M:%S}</address>",
        home_page, start);
    return lines({"<hr><font size=1>", FooterLine, "</font> ", "</body></html>"});
}

void show_program_name(Console& console, std::string_view program) {
    console.line(fmt::format("{} by {}, {}", program, authors, home_page));
}

}  // namespace tavelind
