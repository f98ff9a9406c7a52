#pragma once

// Each sum runs from the first value to the last in the precision of the values: results depend on that order.

#include <cmath>
#include <span>

namespace tavelind {

template <class Values>
auto sum_of(const Values& values) {
    typename Values::value_type sum = 0;
    for (const auto value : values) sum += value;
    return sum;
}

template <class Values>
auto sum_of_squares(const Values& values) {
    typename Values::value_type sum = 0;
    for (const auto value : values) sum += value * value;
    return sum;
}

/// Above zero when the positive loadings of a factor outweigh its negative ones.
template <class Values>
auto sum_of_signed_squares(const Values& values) {
    typename Values::value_type sum = 0;
    for (const auto value : values) sum += std::abs(value) * value;
    return sum;
}

template <class Real>
void negate(std::span<Real> values) {
    for (Real& value : values) value = -value;
}

/// Adds `weight` times each of the values to its total; there may be more values than totals.
template <class Real, class Values>
void add_weighted(std::span<Real> totals, const Values& values, Real weight) {
    for (std::size_t k = 0; k < totals.size(); ++k) totals[k] += values[k] * weight;
}

}  // namespace tavelind
