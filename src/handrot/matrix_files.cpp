/*
 * Reads a study into memory and writes its matrix and its rotation log back. The output files are
 * named after the study file, with the extension exchanged. The writers go through attempt_write,
 * which catches FileError and keeps unsaved_files up to date, so a failed write does not stop the
 * rotation. Errors in read_study reach its caller instead.
 */
#include "handrot/matrix_files.h"

#include <fmt/core.h>

#include "common/factor_matrix_file.h"
#include "common/raw_data_file.h"
#include "common/rotation_log.h"
#include "common/text.h"
#include "common/text_file.h"
#include "handrot/dialogs.h"
#include "platform/clock.h"

namespace tavelind {
namespace {

/// The file of the same study with another extension.
Path beside(const Path& matrix_file, std::string_view extension) {
    std::string name = matrix_file.filename();
    // Overwrites as many characters at the end as the new extension has, so both extensions need
    // the same length: study.unr becomes study.rot.
    name.replace(name.size() - extension.size(), extension.size(), extension);
    return find_file_in(matrix_file.parent_path(), name);
}

/// The sort identifications of the raw data file; blanks for the sorts that it does not name.
std::vector<std::string> ReadSortNames(Disk& disk, const Path& raw_data, int sorts) {
    RecordReader reader(readable_size(raw_data) ? disk.read(raw_data).value_or("") : "");
    std::vector<std::string> names = read_sort_ids(reader);
    // Also cuts off names beyond the number of sorts, so that each sort has exactly one entry.
    names.resize(sorts, blanks(sort_id_width));
    return names;
}

/// Has `write` write the study's file with this extension. The window has no room for a path, so it names none.
template <class Write>
bool attempt_write(Screen& screen, Workspace& work, std::string_view extension, const Write& write) {
    const Path file = beside(work.study.file, extension);
    try {
        write(file);
        work.unsaved_files.erase(file);
        return true;
    } catch (const FileError& error) {
        work.unsaved_files.insert(file);
        work.terminal.complain(fmt::format("zenik: {}", error.what()));
        ShowMessage(screen, fmt::format("The {} file was NOT saved ! See the terminal.", extension), 2);
        return false;
    }
}

bool write_matrix(Screen& screen, Workspace& work, std::string_view extension, const Matrix<double>& loadings,
                  const Matrix<char>& flags) {
    std::string text;
    // The header gets the number of columns written, which differs from the study's when just some
    // factors are chosen.
    append_line(text, with_factor_count(work.study.HeaderLine1, loadings.columns()));
    append_line(text, work.study.HeaderLine2);
    text += format_loadings(loadings, flags, LoadingStyle::zenik);
    return attempt_write(screen, work, extension, [&](const Path& file) { work.disk.save(file, text); });
}

/// Starts the rotation log anew if nothing has been logged since the load.
void StartRotationLog(Workspace& work, const Path& log) {
    if (!work.LogHeaderPending) return;
    work.disk.save(log, zenik_log_header(local_time()));
    // Reached when the save has not thrown. After a failure the header stays pending, and the next
    // turn tries again.
    work.LogHeaderPending = false;
}

}  // namespace

LoadedStudy read_study(Disk& disk, const Path& file) {
    RecordReader reader(disk.read(file).value_or(""), Dialect::strict);
    const StudyHeader header = read_header(reader);
    // Checked before the counts are used to read the matrix.
    reader.require_limits(in_range(header.leading_count, 1, max_factors) &&
                          in_range(header.nsorts, 1, zenik_max_sorts) && header.nstat >= 1);
    LoadedStudy study;
    study.file = file;
    study.StatementCount = header.nstat;
    // The two header lines are kept as text, because write_matrix puts them at the head of the
    // files it writes.
    study.HeaderLine1 = reader.line();
    study.HeaderLine2 = reader.next_line();
    auto [loadings, flags] = read_flagged_loadings<double>(reader, header.nsorts, header.leading_count);
    // Any character but the defining flag becomes a blank, so later code has just two values to
    // tell apart.
    for (char& flag : flags.cells()) flag = flag == defining_flag ? flag : ' ';
    study.matrix = {std::move(loadings)};
    study.Flags = std::move(flags);
    study.SortNames = ReadSortNames(disk, beside(file, ".dat"), header.nsorts);
    return study;
}

bool write_rotated_file(Screen& screen, Workspace& work, std::span<const int> factors) {
    return write_matrix(screen, work, ".rot", work.study.matrix.Loadings.with_columns(factors),
                        work.study.Flags.with_columns(factors));
}

void WriteHroFile(Screen& screen, Workspace& work) {
    write_matrix(screen, work, ".hro", work.study.matrix.Loadings, work.study.Flags);
}

void AppendRotationLog(Screen& screen, Workspace& work, FactorPair pair, int degrees) {
    // The vertical factor comes first, and both are counted from 1 in the log.
    work.study.unlogged += zenik_log_line(pair.y + 1, pair.x + 1, degrees);
    attempt_write(screen, work, ".qan", [&](const Path& log) {
        StartRotationLog(work, log);
        append_to_file(work.disk, log, work.study.unlogged);
        // Cleared last, as a throw above must keep the lines for the next attempt.
        work.study.unlogged.clear();
    });
}

}  // namespace tavelind
