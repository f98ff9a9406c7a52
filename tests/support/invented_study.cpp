/*
 * Makes repeatable studies from a seed, turns them into matrices and project files, and supplies
 * the typed answers that drive the menus. One place-to-column formula builds both the design and
 * the sorts, so each sort fills the design exactly. Files are written relative to the current
 * directory, so that must be set first.
 */
#include "support/invented_study.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "common/text.h"
#include "support/scratch_folder.h"

namespace tavelind {

Study invented_study(int nsorts, int nstat, int viewpoints, unsigned seed) {
    std::mt19937 random(seed);
    // Plain modulo keeps the numbers the same everywhere, which the standard's distributions do
    // not promise.
    const auto noise = [&] { return static_cast<int>(random() % 1000); };
    Study study{0, nstat, text_field("Invented", title_width), {-4, 4}, {}};
    // Spreads the places evenly over nine columns: with 16 statements, place 0 gives 9 / 32 - 4 =
    // -4 and place 15 gives 279 / 32 - 4 = 4.
    const auto column_at = [&](int place) { return (9 * (2 * place + 1)) / (2 * nstat) - 4; };
    for (int place = 0; place < nstat; ++place) ++study.design.pile(column_at(place));

    Matrix<int> views(viewpoints, nstat);
    std::generate(views.cells().begin(), views.cells().end(), noise);
    for (int i = 0; i < nsorts; ++i) {
        std::vector<int> liking(nstat);
        // Sorts with the same viewpoint share the first term and differ by fresh noise; viewpoints
        // must not be zero.
        for (int j = 0; j < nstat; ++j) liking[j] = 3 * views(i % viewpoints, j) + 2 * noise();
        std::vector<int> order(nstat);
        std::iota(order.begin(), order.end(), 0);
        // Ties keep statement order, so the result does not depend on the library.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return liking[a] < liking[b]; });
        Sort sort{fmt::format("P{:<7}", i + 1), std::vector<int>(nstat)};
        // Places run from least to most liked, but qout is indexed by statement.
        for (int place = 0; place < nstat; ++place) sort.qout[order[place]] = column_at(place);
        study.sorts.push_back(sort);
    }
    return study;
}

Matrix<float> values_of(const Study& study) {
    Matrix<float> values(study.person(), study.nstat);
    for (int i = 0; i < study.person(); ++i) {
        std::copy(study.sorts[i].qout.begin(), study.sorts[i].qout.end(), values.row(i).begin());
    }
    return values;
}

void write_study(const Study& study) {
    std::string statements;
    for (int j = 1; j <= study.nstat; ++j) statements += fmt::format("Statement {}\r\n", j);
    write_file("q.sta", statements);
    write_file("q.dat", format_raw_data(study));
}

std::string matrix_file(int factors, const std::vector<std::string>& records) {
    // The count 16 is fixed, so the records must suit 16 statements.
    std::string text = fmt::format("{:3}{:3} 16 {:68}\r\n -1  1  0  0  0  0  0  5  6  5{}\r\n", factors, records.size(),
                                   "Invented", repeated("  0", 12));
    for (const std::string& record : records) text += record + "\r\n";
    return text;
}

const std::string typing_statements = "1\n\n1\none\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nQUIT\n";

// The column heights 1 2 3 2 1 add up to the nine statements. The third sort's mistake is a second
// 3, replaced by the unused 6.
const std::string typing_sorts =
    "2\nTyped\n9\n-2\n2\n1 2 3 2 1\n"
    "a\nAnn\n1\n2 3\n4 5 6\n7 8\n9\n\n"
    "\nBob\n2\n1 4\n3 5 7\n6 9\n8\n\n"
    "\nCy\n5\n9 1\n4 2 8\n7 3\n3\n2\n6\n\n"  // With a mistake in the last column, which is mended.
    "\nDee\n4\n5 9\n1 2 7\n8 6\n3\n\n"
    "n\nx\n";

std::string components_to_flags(const Study& study, int factors) {
    // A smaller dimension of 20 gives one Enter, 21 gives two.
    const std::string eigenvalue_pauses = repeated("\n", std::min(study.person(), study.nstat) / 21 + 1);
    // 30 sorts give none, 31 give one.
    const std::string table_pauses = repeated("\n", (study.person() - 1) / 30);
    return fmt::format("4\n{0}6\n{1}\n{2}n\np\n{2}\n*\n", eigenvalue_pauses, factors, table_pauses);
}

}  // namespace tavelind
