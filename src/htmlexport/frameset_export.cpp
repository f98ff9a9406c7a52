/*
 * Exports a project as a set of linked pages: an index that divides the window, a table of
 * contents at the left, and a main frame that shows the start page or a single sort. All paths are
 * settled before the first page is built, because the index and the contents link to the names
 * actually found on the disk. The page functions just build text, and export_frameset alone
 * decides what is saved and in which order.
 */
#include <fmt/core.h>

#include "htmlexport/export_programs.h"
#include "htmlexport/page_pieces.h"
#include "platform/clock.h"
#include "platform/program_end.h"

namespace tavelind {
namespace {

/// The files of the frameset. A page that is already there in another case keeps its name, and the links follow.
struct Site {
    Path index;
    Path contents;
    Path start;
    std::vector<Path> sorts;
};

Site site_in(const Path& directory, int sorts) {
    Site site{find_file_in(directory, "INDEX.HTM"),
              find_file_in(directory, "TOC.HTM"),
              find_file_in(directory, "PROJECT.HTM"),
              {}};
    // Pages are numbered from 1, while the list counts from 0: sort 0 lies in 1.HTM.
    for (int number = 1; number <= sorts; ++number) {
        site.sorts.push_back(find_file_in(directory, fmt::format("{}.HTM", number)));
    }
    return site;
}

// The bare file name is enough because all pages share one directory, and it keeps the links valid
// when that directory is moved.
std::string link_to(const Path& page) { return page.filename(); }

void show_banner(Console& console) {
    show_program_name(console, "Folzinem");
    console.line("Converts Tavelind 2.0 Q-Sorts (using .dat and .sta files) to mult. HTML files");
    console.line("(requires Tavelind 2.0 files <project>.dat & <project>.sta)");
    console.line();
    console.line("Usage: Folzine [path]<project>");
}

// The frame names are a contract with contents_page, whose links are aimed at 'main'; a change
// here must be made there too.
std::string index_page(const ExportedStudy& study, const Site& site) {
    return lines({"<HTML><HEAD>", MetaLine, "<TITLE>Folzinem for Project " + study.ProjectPath + "</TITLE>", "</HEAD>",
                  "<FRAMESET COLS='15%,*'>", "  <FRAME SRC='" + link_to(site.contents) + "' NAME='toc'>",
                  "  <FRAME SRC='" + link_to(site.start) + "' NAME='main'>", "</FRAMESET></HTML>"});
}

std::string start_page(const ExportedStudy& study) {
    return lines({"<HTML><HEAD>", MetaLine, "<TITLE>Folzinem Startup Main Frame</TITLE>", "</HEAD>", "<body>",
                  "<center><h1>Q-Sorts from Project<br>'" + study.ProjectPath + "'</h1></center>",
                  "Generated from:", "<ul>", "<li>Data file: " + study.ProjectPath + ".DAT",
                  "<li>Statement file: " + study.ProjectPath + ".STA", "<li>Project Title: " + study.StudyTitle,
                  "</ul>", "<p>You may edit this file (PROJECT.HTM)", "</body></html>"});
}

std::string contents_page(const ExportedStudy& study, const Site& site, const std::string& footer) {
    std::string links;
    for (int i = 0; i < study.NumSorts(); ++i) {
        links +=
            fmt::format("<a href='{}' target='main'>{}:{}</a><br>", link_to(site.sorts[i]), i + 1, study.SortIds[i]);
    }
    const std::string intro = "<p><a href='" + link_to(site.start) + "' target='main'>Intro</a></p><hr>";
    // The links end with the tag that closes the font opened by FontMedium, so the footer is not
    // affected by it.
    return page_head("Folzine: " + study.ProjectPath) + lines({FontMedium, intro, links + "</font>"}) + footer;
}

std::string sort_page(const ExportedStudy& study, int sort, const std::string& footer) {
    return page_head(study.SortIds[sort] + " of " + study.ProjectPath) + lines({"<h1>" + study.StudyTitle + "</h1>"}) +
           sort_section(study, sort) + footer;
}

/// The start page invites editing, so one that exists is replaced only on request.
bool may_write_start_page(Console& console, Disk& disk, const ExportProject& project, const Site& site) {
    // An empty start page is deleted by this call and counts as absent, so no question is asked
    // about it.
    if (!FileExists(disk, site.start)) return true;
    // The console gets the plain path from the project; the copy in the study is escaped for HTML.
    console.line(project.ProjectPath + "\\PROJECT.HTM exists. Overwrite (N/y)?");
    console.write("? ");
    const std::string answer = console.read();
    // Anything but Y or y means no, an empty answer included. The file is looked at once more
    // because it may have been removed or emptied while the question stood open; there is then
    // nothing left to protect.
    return answer == "Y" || answer == "y" || !FileExists(disk, site.start);
}

void export_frameset(Console& console, Disk& disk, std::span<const std::string> arguments) {
    show_banner(console);
    // The time is taken once, before any question is asked, so that the contents and all sort
    // pages of a run carry the same footer.
    const std::string footer = footer_block(local_time());
    const ExportProject project = select_export_project(console, disk, arguments);
    // Reading comes before the directory is made, so input that is rejected does not leave a new,
    // empty directory behind.
    const ExportedStudy study = read_exported_study(disk, project);

    // The project's name in capitals is used for a new directory.
    const Path directory = find_directory_in(project.directory, project.output_name);
    disk.make_directory(directory);
    const Site site = site_in(directory, study.NumSorts());
    const auto save = [&](const Path& page, const std::string& html) { disk.save(page, html, Durability::cached); };
    save(site.index, index_page(study, site));
    if (may_write_start_page(console, disk, project, site)) save(site.start, start_page(study));
    save(site.contents, contents_page(study, site, footer));
    for (int i = 0; i < study.NumSorts(); ++i) save(site.sorts[i], sort_page(study, i, footer));
}

}  // namespace

int run_folzinem(Console& console, Disk& disk, std::span<const std::string> arguments) {
    return run_to_end("folzinem", console, [&] { export_frameset(console, disk, arguments); });
}

}  // namespace tavelind
