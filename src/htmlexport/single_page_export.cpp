#include <fmt/core.h>

#include "htmlexport/export_programs.h"
#include "htmlexport/page_pieces.h"
#include "platform/clock.h"
#include "platform/program_end.h"

namespace tavelind {
namespace {

void show_banner(Console& console) {
    show_program_name(console, "Folzine");
    console.line("   Converts Tavelind 2.0 Q-Sorts (using .dat and .sta files) to HTML");
    console.line("Usage: Folzine [path]<project>");
    console.line("       (requires Tavelind 2.0 files <project>.dat & <project>.sta)");
}

std::string single_page(const ExportedStudy& study, const std::string& footer) {
    std::string links;
    std::string sections;
    for (int i = 0; i < study.NumSorts(); ++i) {
        links += fmt::format("[<a href='#{0}'>{0}:{1}</a>] ", i + 1, study.SortIds[i]);
        sections += sort_section(study, i);
    }
    return page_head("Folzine: " + study.ProjectPath) +
           lines({"<h1>" + study.StudyTitle + "</h1>", "<p>", links + "</p>"}) + sections + footer;
}

}  // namespace

int run_folzine(Console& console, Disk& disk, std::span<const std::string> arguments) {
    return run_to_end("folzine", console, [&] {
        show_banner(console);
        const std::string footer = footer_block(local_time());
        const ExportProject project = select_export_project(console, disk, arguments);
        const std::string page = single_page(read_exported_study(disk, project), footer);
        disk.save(find_file_in(project.directory, project.output_name + ".HTM"), page, Durability::cached);
    });
}

}  // namespace tavelind
