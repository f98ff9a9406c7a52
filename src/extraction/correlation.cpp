#include "extraction/correlation.h"

#include <cmath>

#include "common/sums.h"
#include "extraction/wide_vectors.h"

namespace tavelind {
namespace {

/// A sort is flat when its standard deviation <= eps.
constexpr float eps = 1.0E-10F;

struct Spread {
    float mean;
    float deviation;
};

Spread spread_of(std::span<const float> values) {
    const auto count = static_cast<float>(values.size());
    const float mean = sum_of(values) / count;
    float squares = 0;
    for (const float value : values) squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(squares / count)};
}

/// Statements by sorts, each sort with mean 0 and a sum of squares of 1.
Matrix<float> standardised_by_statement(const Matrix<float>& rdata) {
    Matrix<float> data(rdata.columns(), rdata.rows());
    for (int i = 0; i < rdata.rows(); ++i) {
        const Spread spread = spread_of(rdata.row(i));
        const float scale = std::sqrt(static_cast<float>(rdata.columns())) * spread.deviation;
        for (int j = 0; j < rdata.columns(); ++j) data(j, i) = (rdata(i, j) - spread.mean) / scale;
    }
    return data;
}

}  // namespace

std::optional<int> first_flat_sort(const Matrix<float>& rdata) {
    for (int i = 0; i < rdata.rows(); ++i) {
        if (spread_of(rdata.row(i)).deviation <= eps) return i;
    }
    return std::nullopt;
}

WITH_WIDE_VECTORS Matrix<double> correlate(const Matrix<float>& rdata) {
    const Matrix<float> data = standardised_by_statement(rdata);
    const int sorts = data.columns();
    Matrix<double> out(sorts, sorts);
    for (int i = 0; i < sorts; ++i) {
        // The sums of a row grow side by side, each still in statement order.
        const std::span<double> sums = out.row(i);
        for (int j = 0; j < data.rows(); ++j) {
            const std::span<const float> values = data.row(j);
            const float own = values[i];
            for (int k = 0; k < i; ++k) sums[k] += own * values[k];
        }
        for (int k = 0; k < i; ++k) out(k, i) = sums[k];
        out(i, i) = 1.0;
    }
    return out;
}

}  // namespace tavelind
