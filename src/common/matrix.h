#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace tavelind {

/// The size of a container as the signed count that all tables here are indexed with.
template <class Container>
int count_of(const Container& container) {
    return static_cast<int>(container.size());
}

inline bool all_finite(std::span<const float> values) {
    return std::all_of(values.begin(), values.end(), [](float value) { return std::isfinite(value); });
}

/// A dense table stored row by row and indexed from 0. Whatever an inner loop runs along should be a row.
template <class T>
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int columns, T fill = T{})
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns, fill) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    T& operator()(int row, int column) { return cells_[cell_index(row, column)]; }
    const T& operator()(int row, int column) const { return cells_[cell_index(row, column)]; }

    std::span<T> row(int index) { return cells().subspan(row_start(index), columns_); }
    std::span<const T> row(int index) const { return cells().subspan(row_start(index), columns_); }

    std::span<T> cells() { return cells_; }
    std::span<const T> cells() const { return cells_; }

    Matrix transposed() const {
        Matrix result(columns_, rows_);
        for (int i = 0; i < rows_; ++i) {
            for (int j = 0; j < columns_; ++j) result(j, i) = (*this)(i, j);
        }
        return result;
    }

    /// The given columns in the given order; a column may be named twice.
    Matrix with_columns(std::span<const int> chosen) const {
        Matrix result(rows_, count_of(chosen));
        for (int i = 0; i < rows_; ++i) {
            for (int j = 0; j < result.columns(); ++j) result(i, j) = (*this)(i, chosen[j]);
        }
        return result;
    }

    bool operator==(const Matrix&) const = default;

private:
    std::size_t row_start(int index) const {
        assert(0 <= index && index < rows_);
        return static_cast<std::size_t>(index) * columns_;
    }
    std::size_t cell_index(int row, int column) const {
        assert(0 <= column && column < columns_);
        return row_start(row) + column;
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace tavelind
