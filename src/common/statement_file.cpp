/*
 * Reads and writes statement texts, one per line. read_statements insists on a given number of
 * lines and keeps their lengths, while read_fitted_statements takes what is there, fits it to the
 * width and flags lost text.
 */
#include "common/statement_file.h"

#include "common/limits.h"
#include "common/matrix.h"
#include "common/text.h"
#include "common/text_file.h"

namespace tavelind {

std::vector<std::string> read_statements(RecordReader& reader, int count) {
    std::vector<std::string> texts(count);
    for (std::string& text : texts) text = reader.next_line(statement_width);
    return texts;
}

FittedStatements read_fitted_statements(RecordReader& reader) {
    FittedStatements statements;
    while (!reader.at_end()) {
        const std::string_view line = reader.next_line();
        if (count_of(statements.texts) < max_statements) {
            statements.texts.push_back(text_field(line, statement_width));
            // length ignores trailing blanks, so cutting off nothing but blanks does not raise the
            // flag.
            if (length(line) > statement_width) statements.text_was_cut = true;
        } else if (!is_blank(line)) {
            statements.text_was_cut = true;
        }
    }
    return statements;
}

std::string format_statements(const std::vector<std::string>& texts) {
    // Only blank texts at the end are dropped; one in between keeps its line, because the line
    // number identifies the statement.
    int count = count_of(texts);
    while (count > 0 && is_blank(texts[count - 1])) --count;
    std::string file;
    for (int k = 0; k < count; ++k) append_line(file, text_field(texts[k], statement_width));
    if (count == 0) append_line(file, blanks(statement_width));
    return file;
}

}  // namespace tavelind
