#pragma once

// The statement file (.sta): line k is the text of statement k.

#include <string>
#include <vector>

#include "common/record_reader.h"

namespace tavelind {

/// The first `count` lines, whole. All of them must be there.
std::vector<std::string> read_statements(RecordReader& reader, int count);

/// As many statements as a file has and a study may have, each fitted to the statement width.
struct FittedStatements {
    std::vector<std::string> texts;
    bool text_was_cut = false;  ///< The file has text beyond that width or that number.
};
FittedStatements read_fitted_statements(RecordReader& reader);

/// The statements up to the last one that is not blank, and at least one line.
std::string format_statements(const std::vector<std::string>& texts);

}  // namespace tavelind
