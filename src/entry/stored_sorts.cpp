/*
 * Loads a study from the raw data file or its statement-wise copy, and writes either of them. File
 * content is read through inspect, which tells a usable study from an empty file and a damaged
 * one; load adds the rule that a study beyond the limits stops the work. readol gets the study
 * from readat and then brings its values into the range of the design. The caller's exst flag
 * decides whether readat also writes the other file, so it has to be kept between calls.
 */
#include "entry/stored_sorts.h"

#include <fmt/core.h>

#include <utility>

#include "platform/program_end.h"

namespace tavelind {
namespace {

/// What one of the two files holds: a study, nothing at all, or something that cannot be read.
struct StoredStudy {
    std::optional<Study> study{};
    std::optional<BadFile> damage{};
    std::optional<int> unread_line{};  ///< The first line with text that is no part of the study.
};

// An empty file gives neither a study nor damage, so readat goes on to the copy or to a new study
// without reporting it.
StoredStudy inspect(const Project& project, Channel channel) {
    RecordReader reader(project.read(channel));
    if (reader.at_end()) return {};
    try {
        Study study =
            channel == Channel::raw_data ? read_raw_data(reader) : read_statement_wise(reader, project.strings.prname);
        return {.study = std::move(study), .unread_line = reader.first_unread_line()};
    } catch (const BadFile& damage) {
        return {.damage = damage};
    }
}

/// A study that is too large is not damaged, so nothing may be put in its place.
StoredStudy load(const Project& project, Channel channel) {
    StoredStudy stored = inspect(project, channel);
    // Without this throw readat would take the study for absent, use the copy and, with exst
    // false, save it over the raw data file.
    if (stored.damage && stored.damage->fault() == Fault::beyond_limits) {
        throw FileError("use", project.file(channel), stored.damage->what());
    }
    return stored;
}

void report_damage(const Project& project, Console& console, Channel channel, const StoredStudy& stored,
                   std::string_view consequence) {
    if (stored.damage) {
        console.say(fmt::format("{}: {}; {}", project.file_name(channel), stored.damage->what(), consequence));
    }
}

void report_unread_text(const Project& project, Console& console, Channel channel, const StoredStudy& stored) {
    if (stored.study && stored.unread_line) {
        console.say(fmt::format("{}: read {} sorts of {} statements, but passed over text from line {}",
                                project.file_name(channel), stored.study->person(), stored.study->nstat,
                                *stored.unread_line));
    }
}

/// Reads the data from the raw data file or else from its copy, and while `exst` is false renews the other of the two.
std::optional<Study> readat(const Project& project, Console& console, bool& exst) {
    const StoredStudy original = load(project, Channel::raw_data);
    report_unread_text(project, console, Channel::raw_data, original);
    std::optional<Study> study = original.study;
    if (!study) {
        const StoredStudy copy = load(project, Channel::statement_wise_copy);
        study = copy.study;
        const std::string consequence =
            study ? "using the older " + project.file_name(Channel::statement_wise_copy) : "starting a new study";
        report_damage(project, console, Channel::raw_data, original, consequence);
        report_damage(project, console, Channel::statement_wise_copy, copy, consequence);
        report_unread_text(project, console, Channel::statement_wise_copy, copy);
    }
    // Tested before exst is updated below: once a study has been read, later calls leave the copy
    // as it was. When only the copy could be read, the raw data file is the one written.
    if (study && !exst) {
        const Channel other = original.study ? Channel::statement_wise_copy : Channel::raw_data;
        attempt(console, [&] { save_study(project, console, other, *study); });
    }
    exst = study.has_value();
    return study;
}

void reset_values_outside_design(const Project& project, Console& console, Study& study) {
    constexpr int most_warnings = 21;
    // Integer division cuts towards zero: a design from -5 to 4 gives 0, one from 1 to 8 gives 4.
    const int middle = (study.design.lo + study.design.hi) / 2;
    int warnings = 0;
    for (int i = 0; i < study.person(); ++i) {
        for (int j = 0; j < study.nstat; ++j) {
            int& value = study.sorts[i].qout[j];
            if (in_range(value, study.design.lo, study.design.hi)) continue;
            // The first 21 values are reported and reset; the 22nd ends the run.
            if (++warnings > most_warnings) {
                console.say("Too many warnings, exiting .....");
                exitpr(project, console, status_failure);
            }
            console.line(fmt::format(" Warning: Subj:{:3} Statem:{:3} - respns {:3} is out of range. Reset to {:3}",
                                     i + 1, j + 1, value, middle));
            value = middle;
        }
    }
}

}  // namespace

std::optional<Study> readol(const Project& project, Console& console, bool& exst) {
    console.line();
    console.say("Checking old input data file ....");
    console.line();
    std::optional<Study> study = readat(project, console, exst);
    // Comes after readat, so a copy written there holds the values as they were read, not the
    // reset ones.
    if (study) reset_values_outside_design(project, console, *study);
    return study;
}

void save_study(const Project& project, Console& console, Channel channel, const Study& study) {
    const std::string text = channel == Channel::raw_data ? format_raw_data(study) : format_statement_wise(study);
    // Calls inspect, not load: here a study beyond the limits counts as damage and leads to a
    // backup instead of a FileError.
    const StoredStudy old = inspect(project, channel);
    save_and_tell(project, console, channel, text, old.damage || old.unread_line ? Backup::keep_old : Backup::none);
}

}  // namespace tavelind
