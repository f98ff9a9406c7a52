#pragma once

#include <string>
#include <vector>

#include "common/raw_data_file.h"

namespace tavelind {

/// Sorts on a design from -4 to 4 that take turns in following one of several viewpoints, with noise. The same
/// arguments give the same study everywhere.
Study invented_study(int nsorts, int nstat, int viewpoints, unsigned seed = 1);

/// Its column values, sorts by statements.
Matrix<float> values_of(const Study& study);

/// Writes q.dat and q.sta into the current directory.
void write_study(const Study& study);

/// A factor matrix file of a study with 16 statements, from its loading records.
std::string matrix_file(int factors, const std::vector<std::string>& records);

/// The answers to the main menu that type a small study of nine statements and four sorts.
extern const std::string typing_statements;
extern const std::string typing_sorts;

/// The answers that take the sorts to the flagged factors, where zenik is not on offer.
std::string components_to_flags(const Study& study, int factors);

}  // namespace tavelind
