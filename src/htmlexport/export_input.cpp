/*
 * Reads the raw data file and the statement file of a project into the texts and numbers that the
 * HTML pages show. The raw data must come first, because its header gives the number of statements
 * to expect in the other file. Texts are trimmed and escaped as they are stored, so the code that
 * builds pages must not escape them again.
 */
#include "htmlexport/export_input.h"

#include "common/raw_data_file.h"
#include "common/statement_file.h"
#include "common/text.h"

namespace tavelind {
namespace {

// One pass over the source text, so the ampersands of the entities it adds are not escaped in
// turn: "a<b" becomes "a&lt;b".
std::string escaped(std::string_view text) {
    std::string html;
    for (const char character : text) {
        if (character == '&') {
            html += "&amp;";
        } else if (character == '<') {
            html += "&lt;";
        } else if (character == '>') {
            html += "&gt;";
        } else {
            html += character;
        }
    }
    return html;
}

template <class Read>
void read_file(Disk& disk, const Path& file, const Read& read) {
    // A file that cannot be read is treated as empty text, which leaves it to the reading function
    // to reject it.
    RecordReader reader(disk.read(file).value_or(""), Dialect::lenient);
    try {
        read(reader);
    } catch (const BadFile& bad) {
        throw FileError("use", file, bad.what());
    }
}

/// Gives the number of statements.
int read_sorts(RecordReader& reader, const Path& file, ExportedStudy& study) {
    // The counts are not read leniently: a damaged one would pass for a study with fewer sorts, or none.
    RecordReader first_line(std::string(reader.next_line()) + '\n', Dialect::standard);
    const StudyHeader header = read_header(first_line);
    reader.require_limits(header.nsorts >= 0 && header.nstat >= 1);
    // Columns count from 1, hence the subtraction. The check also keeps substr within the line; a
    // line that ends just before the title column passes with an empty title.
    if (length(reader.line()) < header_title_column - 1) throw FileError("use", file, "line 1 has no title");
    study.StudyTitle = escaped(without_trailing_blanks(reader.line().substr(header_title_column - 1)));

    const Design design = read_design(reader);
    if (design.hi < design.lo) throw FileError("use", file, "line 2 has its rightmost column left of its leftmost");
    study.LowValue = design.lo;
    study.HighValue = design.hi;

    // Names and values are added together, so one index serves for both lists.
    for (Sort& sort : read_sort_records<int>(reader, header.nsorts, header.nstat)) {
        study.SortIds.push_back(escaped(without_outer_blanks(sort.sortid)));
        study.column_values.push_back(std::move(sort.qout));
    }
    return header.nstat;
}

}  // namespace

ExportedStudy read_exported_study(Disk& disk, const ExportProject& project) {
    ExportedStudy study;
    study.ProjectPath = escaped(project.ProjectPath);
    int nstat = 0;
    read_file(disk, project.raw_data,
              [&](RecordReader& reader) { nstat = read_sorts(reader, project.raw_data, study); });
    read_file(disk, project.statements, [&](RecordReader& reader) {
        for (const std::string& text : read_statements(reader, nstat)) {
            study.StatementTexts.push_back(escaped(without_trailing_blanks(text)));
        }
    });
    return study;
}

}  // namespace tavelind
