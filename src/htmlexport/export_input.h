#pragma once

#include <string>
#include <vector>

#include "htmlexport/export_project.h"

namespace tavelind {

/// Everything the pages show. Its texts are HTML: what came from outside has been escaped.
struct ExportedStudy {
    std::string ProjectPath;
    std::string StudyTitle;
    int LowValue = 0;   ///< The leftmost column value.
    int HighValue = 0;  ///< The rightmost column value.
    std::vector<std::string> StatementTexts;
    std::vector<std::string> SortIds;
    std::vector<std::vector<int>> column_values;  ///< By sort and statement; they may lie outside the design.

    int NumSorts() const { return static_cast<int>(SortIds.size()); }
    int NumStatements() const { return static_cast<int>(StatementTexts.size()); }
};

/// Reads and checks both input files. Throws FileError, which names the file and what is wrong with it.
ExportedStudy read_exported_study(Disk& disk, const ExportProject& project);

}  // namespace tavelind
