/*
 * Builds the factoring log as text in memory: the communalities of each extraction in turn, then
 * the two tables. Saving it is left to the caller.
 */
#include "factoring/factoring_log.h"

#include <algorithm>

#include "common/number_fields.h"
#include "common/text_file.h"

namespace tavelind {
namespace {

void append_values(std::string& log, std::span<const float> values) {
    constexpr std::size_t per_line = 15;
    // For 32 values the lines hold 15, 15 and 2; an empty span adds no line.
    for (std::size_t first = 0; first < values.size(); first += per_line) {
        const std::size_t count = std::min(per_line, values.size() - first);
        append_line(log, fixed_fields(values.subspan(first, count), 7, 4, LeadingZero::omitted));
    }
}

void append_table(std::string& log, const Matrix<float>& table) {
    if (table.rows() > 0) append_line(log, " ");
    for (int i = 0; i < table.rows(); ++i) append_values(log, table.row(i));
}

}  // namespace

std::string format_factoring_log(const Factoring& factoring) {
    std::string log;
    int iteration = 0;
    for (const Extraction& extraction : factoring.extractions) {
        append_values(log, extraction.communalities);
        // Only an extraction that did not settle is followed by this line and counted.
        if (!extraction.settled) append_line(log, integer_field(extraction.factors, 4) + integer_field(++iteration, 4));
    }
    append_table(log, factoring.loadings);
    append_table(log, factoring.residuals);
    return log;
}

}  // namespace tavelind
