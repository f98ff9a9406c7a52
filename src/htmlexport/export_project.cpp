/*
 * Finds the project to export, from the arguments or by asking, and works out its file paths and
 * output name. A candidate name is turned into a full project first and accepted when both its
 * files exist with something in them; otherwise the user is told and asked again.
 */
#include "htmlexport/export_project.h"

#include <fmt/format.h>

#include "common/text.h"
#include "platform/program_end.h"

namespace tavelind {
namespace {

std::string ask_project_name(Console& console) {
    console.write("Enter project name:? ");
    std::string answer = console.read();
    if (console.ended()) console.line();
    require_project_answer(console);
    return answer;
}

ExportProject project_at(const std::string& typed) {
    const Path raw_data = find_file(typed + ".dat");
    return {upper_case(typed), raw_data, find_file(typed + ".sta"), raw_data.parent_path(),
            upper_case(split_path(typed).name)};
}

/// A point in the name starts an extension, unless there is a project of the whole name.
std::string without_extension(const std::string& typed) {
    const auto [directory, name] = split_path(typed);
    const int point = LastInstr(name, ".");
    const ExportProject whole = project_at(typed);
    // The position counts from 1, so "town.dat" gives 5 and the first 4 characters remain. The
    // name stays whole if town.dat.dat and town.dat.sta both exist.
    if (point == 0 || (is_file(whole.raw_data) && is_file(whole.statements))) return typed;
    return directory + name.substr(0, point - 1);
}

}  // namespace

bool FileExists(Disk& disk, const Path& file) {
    const std::string name = upper_case(file.native());
    if (name.substr(0, name.find('.')) == "NUL") return false;  // The null device of DOS.
    disk.remove_if_empty(file);
    return readable_size(file).value_or(0) > 0;
}

int LastInstr(std::string_view text, std::string_view search) { return lindex(text, search); }

ExportProject select_export_project(Console& console, Disk& disk, std::span<const std::string> arguments) {
    // Joining the arguments lets a path with blanks be typed without quotes: "my" and "town"
    // become "my town".
    std::string typed = without_leading_blanks(fmt::to_string(fmt::join(arguments, " ")));
    while (typed.empty()) typed = without_outer_blanks(ask_project_name(console));
    for (typed = without_extension(typed);; typed = ask_project_name(console)) {
        ExportProject project = project_at(typed);
        const bool has_sorts = FileExists(disk, project.raw_data);
        // Both files are looked at before either result is used, so an empty statement file is
        // deleted even when the raw data file is missing.
        const bool has_statements = FileExists(disk, project.statements);
        if (has_sorts && has_statements) return project;
        console.line(fmt::format("Either {0}.DAT or {0}.STA does not exist", project.ProjectPath));
    }
}

}  // namespace tavelind
