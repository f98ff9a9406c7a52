#include "analysis/singular_values.h"

#include <cblas.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tavelind {
namespace {

constexpr int most_sweeps = 30;

using Vector = std::span<float>;

/// Repeated rows leave a residue that shrinks until it is subnormal. The reciprocal of such a number may overflow, and
/// sweeps stall on it.
bool counts_as_zero(float value) { return std::abs(value) < std::numeric_limits<float>::min(); }

void scale(Vector x, float factor) { cblas_sscal(count_of(x), factor, x.data(), 1); }
void add_multiple(Vector y, float factor, Vector x) { cblas_saxpy(count_of(y), factor, x.data(), 1, y.data(), 1); }

void make_unit_vector(Vector x, int axis) {
    std::fill(x.begin(), x.end(), 0.0F);
    x[axis] = 1;
}

/// Replaces x by the vector w of the reflection I - w w' / w[0] that puts x on its first axis, and gives the value it
/// has there. That is 0 only for a vector whose norm counts as zero, which needs no reflection.
float make_reflector(Vector x) {
    float norm = cblas_snrm2(count_of(x), x.data(), 1);
    if (counts_as_zero(norm)) return 0;
    if (x[0] < 0) norm = -norm;
    scale(x, 1 / norm);
    x[0] += 1;
    return -norm;
}

/// Applies a reflection to the last w.size() elements of every row from `first_row` on.
void reflect_rows(Matrix<float>& rows, int first_row, Vector w) {
    for (int j = first_row; j < rows.rows(); ++j) {
        const Vector y = rows.row(j).last(w.size());
        add_multiple(y, -cblas_sdot(count_of(w), w.data(), 1, y.data(), 1) / w[0], w);
    }
}

/// The matrix in the course of its decomposition: u' B v, where B has the diagonal s and the superdiagonal e.
class Decomposition {
public:
    explicit Decomposition(const Matrix<float>& x)
        : order_(x.columns()), s_(order_), e_(order_), u_(x.transposed()), v_(order_, order_) {
        // The last column of a square matrix and the last two rows of B have nothing to be removed.
        const int column_steps = std::min(x.rows() - 1, order_);
        const int row_steps = std::max(0, order_ - 2);
        for (int l = 0; l < order_; ++l) {
            if (l < column_steps) {
                clear_column(l);
            } else {
                s_[l] = u_(l, l);
            }
            if (l < row_steps) {
                clear_row(l);
            } else if (l + 1 < order_) {
                e_[l] = u_(l + 1, l);
            }
        }
        form_left_vectors(column_steps);
        form_right_vectors(row_steps);
    }

    /// Finds the singular values from the last to the first.
    SingularValueDecomposition diagonalise() && {
        int last = order_ - 1;
        for (int sweeps = 0; last >= 0 && sweeps < most_sweeps;) {
            const int first = block_start(last);
            if (first == last) {
                settle(last--);
                sweeps = 0;
            } else if (const int zero = vanishing_diagonal(first, last); zero == last) {
                chase_up(first, last);
            } else if (zero >= first) {
                chase_down(zero, last);
            } else {
                sweep(first, last);
                ++sweeps;
            }
        }
        const bool is_finite = all_finite(s_) && all_finite(u_.cells()) && all_finite(v_.cells());
        return {std::move(s_), std::move(u_), std::move(v_), is_finite ? last + 1 : order_};
    }

private:
    struct Rotation {
        float c;
        float s;
    };

    /// The rotation that folds b into a; a becomes the result.
    static Rotation fold(float& a, float b) {
        Rotation rotation{};
        cblas_srotg(&a, &b, &rotation.c, &rotation.s);
        return rotation;
    }

    static void turn(Matrix<float>& vectors, int i, int j, Rotation rotation) {
        cblas_srot(vectors.columns(), vectors.row(i).data(), 1, vectors.row(j).data(), 1, rotation.c, rotation.s);
    }

    static bool negligible(float part, float neighbours) {
        return counts_as_zero(part) || neighbours + std::abs(part) == neighbours;
    }

    // Until the vectors are formed, row l of u_ is column l of the matrix, and the reflectors are kept where the
    // elements stood that they removed.
    void clear_column(int l) {
        const Vector w = u_.row(l).subspan(l);
        s_[l] = make_reflector(w);
        if (s_[l] != 0) reflect_rows(u_, l + 1, w);
    }

    void clear_row(int l) {
        const Vector w = v_.row(l).subspan(l + 1);
        for (int j = 0; j < count_of(w); ++j) w[j] = u_(l + 1 + j, l);
        e_[l] = make_reflector(w);
        if (e_[l] == 0) return;
        const auto rest_of_column = [&](int j) { return u_.row(l + 1 + j).subspan(l + 1); };
        std::vector<float> work(u_.columns() - l - 1);
        for (int j = 0; j < count_of(w); ++j) add_multiple(work, w[j], rest_of_column(j));
        for (int j = 0; j < count_of(w); ++j) add_multiple(rest_of_column(j), -w[j] / w[0], work);
    }

    void form_left_vectors(int column_steps) {
        for (int l = order_ - 1; l >= 0; --l) {
            if (l >= column_steps || s_[l] == 0) {
                make_unit_vector(u_.row(l), l);
                continue;
            }
            const Vector w = u_.row(l).subspan(l);
            reflect_rows(u_, l + 1, w);
            scale(w, -1);
            w[0] += 1;
            std::fill_n(u_.row(l).begin(), l, 0.0F);
        }
    }

    void form_right_vectors(int row_steps) {
        for (int l = order_ - 1; l >= 0; --l) {
            if (l < row_steps && e_[l] != 0) reflect_rows(v_, l + 1, v_.row(l).subspan(l + 1));
            make_unit_vector(v_.row(l), l);
        }
    }

    /// Where the block that ends at `last` begins: behind the nearest negligible e, which is set to 0.
    int block_start(int last) {
        for (int l = last - 1; l >= 0; --l) {
            if (negligible(e_[l], std::abs(s_[l]) + std::abs(s_[l + 1]))) {
                e_[l] = 0;
                return l + 1;
            }
        }
        return 0;
    }

    /// The last negligible s of a block, which is set to 0; -1 when there is none.
    int vanishing_diagonal(int first, int last) {
        for (int l = last; l >= first; --l) {
            if (negligible(s_[l], (l < last ? std::abs(e_[l]) : 0) + (l > first ? std::abs(e_[l - 1]) : 0))) {
                s_[l] = 0;
                return l;
            }
        }
        return -1;
    }

    /// With s[last] = 0, rotations of columns move the element above it up and out of the block.
    void chase_up(int first, int last) {
        float stray = std::exchange(e_[last - 1], 0);
        for (int k = last - 1; k >= first; --k) {
            const Rotation rotation = fold(s_[k], stray);
            if (k > first) {
                stray = -rotation.s * e_[k - 1];
                e_[k - 1] *= rotation.c;
            }
            turn(v_, k, last, rotation);
        }
    }

    /// With s[zero] = 0, rotations of rows move the element beside it out of the block, which splits there.
    void chase_down(int zero, int last) {
        float stray = std::exchange(e_[zero], 0);
        for (int k = zero + 1; k <= last; ++k) {
            const Rotation rotation = fold(s_[k], stray);
            stray = -rotation.s * e_[k];
            e_[k] *= rotation.c;
            turn(u_, k, zero, rotation);
        }
    }

    /// The first column of B'B less the eigenvalue of its trailing 2 x 2 block that is nearer to its last element,
    /// scaled against overflow.
    std::pair<float, float> shifted_first_column(int first, int last) const {
        const float size = std::max({std::abs(s_[last]), std::abs(s_[last - 1]), std::abs(e_[last - 1]),
                                     std::abs(s_[first]), std::abs(e_[first])});
        const float s_last = s_[last] / size;
        const float s_before = s_[last - 1] / size;
        const float e_before = e_[last - 1] / size;
        const float s_first = s_[first] / size;
        const float b = ((s_before + s_last) * (s_before - s_last) + e_before * e_before) / 2;
        const float c = (s_last * e_before) * (s_last * e_before);
        const float root = std::sqrt(b * b + c);
        const float shift = root == 0 ? 0 : c / (b < 0 ? b - root : b + root);
        return {(s_first + s_last) * (s_first - s_last) + shift, s_first * (e_[first] / size)};
    }

    /// One QR step: the bulge that the shift makes is chased down the block, from the right and the left in turn.
    void sweep(int first, int last) {
        auto [kept, bulge] = shifted_first_column(first, last);
        for (int k = first; k < last; ++k) {
            const Rotation right = fold(kept, bulge);
            if (k > first) e_[k - 1] = kept;
            kept = right.c * s_[k] + right.s * e_[k];
            e_[k] = right.c * e_[k] - right.s * s_[k];
            bulge = right.s * s_[k + 1];
            s_[k + 1] *= right.c;
            turn(v_, k, k + 1, right);

            const Rotation left = fold(kept, bulge);
            s_[k] = kept;
            kept = left.c * e_[k] + left.s * s_[k + 1];
            s_[k + 1] = -left.s * e_[k] + left.c * s_[k + 1];
            bulge = left.s * e_[k + 1];
            e_[k + 1] *= left.c;
            turn(u_, k, k + 1, left);
        }
        e_[last - 1] = kept;
    }

    /// Makes a value that has converged positive and moves it to its place among those found before.
    void settle(int l) {
        if (s_[l] < 0) {
            s_[l] = -s_[l];
            scale(v_.row(l), -1);
        }
        for (; l + 1 < order_ && s_[l] < s_[l + 1]; ++l) {
            std::swap(s_[l], s_[l + 1]);
            for (Matrix<float>* vectors : {&u_, &v_}) {
                cblas_sswap(vectors->columns(), vectors->row(l).data(), 1, vectors->row(l + 1).data(), 1);
            }
        }
    }

    int order_;
    std::vector<float> s_;
    std::vector<float> e_;
    Matrix<float> u_;
    Matrix<float> v_;
};

}  // namespace

SingularValueDecomposition ssvdc(const Matrix<float>& x) { return Decomposition(x).diagonalise(); }

}  // namespace tavelind
