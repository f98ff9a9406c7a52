#include "handrot/matrix_files.h"

#include "common/factor_matrix_file.h"
#include "common/raw_data_file.h"
#include "common/rotation_log.h"
#include "common/text.h"
#include "common/text_file.h"
#include "platform/clock.h"

namespace tavelind {
namespace {

/// The file of the same study with another extension.
Path beside(const Path& matrix_file, std::string_view extension) {
    std::string name = matrix_file.filename();
    name.replace(name.size() - extension.size(), extension.size(), extension);
    return find_file_in(matrix_file.parent_path(), name);
}

/// The sort identifications of the raw data file; blanks for the sorts that it does not name.
std::vector<std::string> ReadSortNames(Disk& disk, const Path& raw_data, int sorts) {
    RecordReader reader(readable_size(raw_data) ? disk.read(raw_data).value_or("") : "");
    std::vector<std::string> names = read_sort_ids(reader);
    names.resize(sorts, blanks(sort_id_width));
    return names;
}

void write_matrix(const Workspace& work, std::string_view extension, const Matrix<double>& loadings,
                  const Matrix<char>& flags) {
    std::string text;
    append_line(text, with_factor_count(work.study.HeaderLine1, loadings.columns()));
    append_line(text, work.study.HeaderLine2);
    work.disk.save(beside(work.study.file, extension), text + format_loadings(loadings, flags, LoadingStyle::zenik));
}

}  // namespace

LoadedStudy read_study(Disk& disk, const Path& file) {
    RecordReader reader(disk.read(file).value_or(""), Dialect::strict);
    const StudyHeader header = read_header(reader);
    reader.require_limits(in_range(header.leading_count, 1, max_factors) &&
                          in_range(header.nsorts, 1, zenik_max_sorts) && header.nstat >= 1);
    LoadedStudy study;
    study.file = file;
    study.StatementCount = header.nstat;
    study.HeaderLine1 = reader.line();
    study.HeaderLine2 = reader.next_line();
    auto [loadings, flags] = read_flagged_loadings<double>(reader, header.nsorts, header.leading_count);
    for (char& flag : flags.cells()) flag = flag == defining_flag ? flag : ' ';
    study.matrix = {std::move(loadings)};
    study.Flags = std::move(flags);
    study.SortNames = ReadSortNames(disk, beside(file, ".dat"), header.nsorts);
    return study;
}

void write_rotated_file(const Workspace& work, std::span<const int> factors) {
    write_matrix(work, ".rot", work.study.matrix.Loadings.with_columns(factors),
                 work.study.Flags.with_columns(factors));
}

void WriteHroFile(const Workspace& work) { write_matrix(work, ".hro", work.study.matrix.Loadings, work.study.Flags); }

void StartRotationLog(Workspace& work) {
    if (!work.LogHeaderPending) return;
    work.disk.save(beside(work.study.file, ".qan"), zenik_log_header(local_time()));
    work.LogHeaderPending = false;
}

void AppendRotationLog(const Workspace& work, FactorPair pair, int degrees) {
    append_to_file(work.disk, beside(work.study.file, ".qan"), zenik_log_line(pair.y + 1, pair.x + 1, degrees));
}

}  // namespace tavelind
