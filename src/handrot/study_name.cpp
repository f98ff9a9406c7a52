/*
 * Splits a typed study name into directory, name and extension, and finds the study's files from
 * these parts.
 */
#include "handrot/study_name.h"

#include "common/text.h"

namespace tavelind {

NamedStudy SplitStudyName(std::string_view typed) {
    constexpr std::size_t longest_extension = 4;
    const auto [directory, name] = split_path(typed);
    NamedStudy whole{directory, name, ""};
    // The minimum keeps the start from wrapping below zero for short names. "town.unr" is searched
    // from position 4 and splits there; "town.data" is searched from 5, past its point, and stays
    // whole.
    const std::size_t point = name.find('.', name.size() - std::min(name.size(), longest_extension));
    if (point == std::string::npos) return whole;
    for (const char* extension : {".unr", ".rot", ".hro", ".dat", ".sta"}) {
        if (is_file(find_file(std::string(typed) + extension))) return whole;
    }
    return {directory, name.substr(0, point), upper_case(name.substr(point))};
}

std::optional<Path> usable_file(const NamedStudy& study, std::string_view extension) {
    Path file = find_file(study.StudyPath + study.StudyName + std::string(extension));
    if (readable_size(file).value_or(0) == 0) return std::nullopt;
    return file;
}

}  // namespace tavelind
