#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/paths.h"

namespace tavelind {

/// A study as the user named it. Path and name are never shown, so they keep the case in which they were typed.
struct NamedStudy {
    std::string StudyPath;  ///< Empty, or ending with a separator.
    std::string StudyName;
    std::string StudyExt;  ///< In capitals, with its point; may be empty.

    bool operator==(const NamedStudy&) const = default;
};

/// The extension starts at the first point among the last four characters of the last component, unless there is a
/// matrix, raw data or statement file of the whole name, if only an empty one.
NamedStudy SplitStudyName(std::string_view typed);

/// The study's file with this extension, if it can be opened and is not empty. The main program creates empty files.
std::optional<Path> usable_file(const NamedStudy& study, std::string_view extension);

}  // namespace tavelind
