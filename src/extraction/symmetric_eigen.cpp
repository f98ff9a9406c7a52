#include "extraction/symmetric_eigen.h"

#include <algorithm>
#include <cmath>

#include "common/sums.h"
#include "extraction/wide_vectors.h"

namespace tavelind {
namespace {

/// A subdiagonal element is negligible when its magnitude <= machine_precision * (largest |d| + |e| met so far).
constexpr float machine_precision = 1.0E-12F;
constexpr int most_iterations = 30;

/// The reflection I - u u' / h, which acts on the first u.size() coordinates. An empty u is the identity.
struct Reflector {
    std::vector<float> u;
    float h = 0;
};

/// Finds the reflection that leaves only the last element of a row, and gives what that element becomes. The row is
/// scaled first so that its squares neither overflow nor vanish.
///
/// What identical sorts leave of a row is rounding error that shrinks with every reflection, until it underflows and
/// the QL iteration stalls on it. So a row whose magnitudes add up to <= noise counts as zero.
float find_reflector(std::span<const float> row, float noise, Reflector& reflector) {
    float scale = 0;
    for (const float value : row) scale += std::abs(value);
    if (scale <= noise) return 0;
    if (row.size() == 1) return row.back();

    for (const float value : row) reflector.u.push_back(value / scale);
    const float squares = sum_of_squares(reflector.u);
    const float last = reflector.u.back();
    const float image = last >= 0 ? -std::sqrt(squares) : std::sqrt(squares);
    reflector.h = squares - last * image;
    reflector.u.back() = last - image;
    return scale * image;
}

/// u' times the leading block of the matrix.
std::vector<float> weighted_rows(const Matrix<float>& matrix, const std::vector<float>& u) {
    std::vector<float> sums(u.size());
    for (int k = 0; k < count_of(u); ++k) add_weighted(std::span(sums), matrix.row(k), u[k]);
    return sums;
}

/// Applies a reflection to both sides of the leading block: with p = A u / h and q = p - (u'p / 2h) u, the block
/// becomes A - u q' - q u'. Both triangles are kept, which doubles the work but lets all of it run along rows.
void reflect_both_sides(Matrix<float>& a, const Reflector& reflector) {
    const std::vector<float>& u = reflector.u;
    const int order = count_of(u);
    std::vector<float> q = weighted_rows(a, u);
    float u_times_p = 0;
    for (int j = 0; j < order; ++j) {
        q[j] /= reflector.h;
        u_times_p += q[j] * u[j];
    }
    add_weighted(std::span(q), u, -u_times_p / (reflector.h + reflector.h));
    for (int j = 0; j < order; ++j) {
        const std::span<float> row = a.row(j);
        const float u_j = u[j];
        const float q_j = q[j];
        for (int k = 0; k < order; ++k) row[k] -= u_j * q[k] + q_j * u[k];
    }
}

/// Multiplies the reflections out, smallest first: each then touches only a leading block.
Matrix<float> basis_of(const std::vector<Reflector>& reflectors) {
    const int n = count_of(reflectors);
    Matrix<float> product(n, n);
    for (int i = 0; i < n; ++i) product(i, i) = 1;
    for (const Reflector& reflector : reflectors) {
        const std::vector<float> sums = weighted_rows(product, reflector.u);
        for (int k = 0; k < count_of(sums); ++k) {
            add_weighted(product.row(k).first(sums.size()), sums, -reflector.u[k] / reflector.h);
        }
    }
    return product.transposed();
}

/// The plane rotation that turns (p, e) onto its first axis, where it has the length larger * stretch.
struct Rotation {
    float cosine;
    float sine;
    float larger;
    float stretch;
};

Rotation rotation_for(float p, float e) {
    if (std::abs(p) >= std::abs(e)) {
        const float tangent = e / p;
        const float stretch = std::sqrt(tangent * tangent + 1);
        return {1 / stretch, tangent / stretch, p, stretch};
    }
    const float cotangent = p / e;
    const float stretch = std::sqrt(cotangent * cotangent + 1);
    return {cotangent * (1 / stretch), 1 / stretch, e, stretch};
}

void turn_vectors(std::span<float> first, std::span<float> second, float cosine, float sine) {
    for (std::size_t k = 0; k < first.size(); ++k) {
        const float x = first[k];
        const float y = second[k];
        first[k] = cosine * x - sine * y;
        second[k] = sine * x + cosine * y;
    }
}

/// Shifts the diagonal from `top` on by the eigenvalue of the leading 2 x 2 block that is nearer to d[top], and gives
/// the shift. Here and below, e[i] stands between d[i] and d[i + 1].
float shift_diagonal(TridiagonalForm& form, int top) {
    auto& [d, e, z] = form;
    const float before = d[top];
    const float p = (d[top + 1] - before) / (2 * e[top]);
    d[top] = e[top] / (p + std::copysign(std::sqrt(p * p + 1), p));
    const float shift = before - d[top];
    for (int i = top + 1; i < count_of(d); ++i) d[i] -= shift;
    return shift;
}

/// One QL transformation of the block from `top` to `bottom`.
void sweep(TridiagonalForm& form, int top, int bottom) {
    auto& [d, e, z] = form;
    float p = d[bottom];
    float cosine = 1;
    float sine = 0;
    for (int i = bottom - 1; i >= top; --i) {
        const float turned_e = cosine * e[i];
        const float turned_p = cosine * p;
        const Rotation rotation = rotation_for(p, e[i]);
        e[i + 1] = sine * rotation.larger * rotation.stretch;
        cosine = rotation.cosine;
        sine = rotation.sine;
        p = cosine * d[i] - sine * turned_e;
        d[i + 1] = turned_p + sine * (cosine * turned_e + sine * d[i]);
        turn_vectors(z.row(i), z.row(i + 1), cosine, sine);
    }
    e[top] = sine * p;
    d[top] = cosine * p;
}

void sort_ascending(TridiagonalForm& form) {
    for (int i = 0; i < count_of(form.d); ++i) {
        const auto smallest = static_cast<int>(std::min_element(form.d.begin() + i, form.d.end()) - form.d.begin());
        if (smallest == i) continue;
        std::swap(form.d[i], form.d[smallest]);
        std::swap_ranges(form.z.row(i).begin(), form.z.row(i).end(), form.z.row(smallest).begin());
    }
}

}  // namespace

WITH_WIDE_VECTORS TridiagonalForm tred2(const Matrix<double>& a) {
    const int n = a.rows();
    Matrix<float> work(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j) work(i, j) = work(j, i) = static_cast<float>(a(i, j));
    }
    float largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::abs(work(i, i)));
    TridiagonalForm form{std::vector<float>(n), std::vector<float>(n), {}};
    std::vector<Reflector> reflectors(n);
    for (int i = n - 1; i > 0; --i) {
        form.e[i] = find_reflector(work.row(i).first(i), machine_precision * largest, reflectors[i]);
        if (!reflectors[i].u.empty()) reflect_both_sides(work, reflectors[i]);
    }
    for (int i = 0; i < n; ++i) form.d[i] = work(i, i);
    form.z = basis_of(reflectors);
    return form;
}

WITH_WIDE_VECTORS int tql2(TridiagonalForm& form) {
    const int n = count_of(form.d);
    std::rotate(form.e.begin(), form.e.begin() + 1, form.e.end());
    float total_shift = 0;
    float tolerance = 0;
    const auto negligible = [&](int i) { return std::abs(form.e[i]) <= tolerance; };
    for (int top = 0; top < n; ++top) {
        tolerance = std::max(tolerance, machine_precision * (std::abs(form.d[top]) + std::abs(form.e[top])));
        int bottom = top;
        while (bottom < n - 1 && !negligible(bottom)) ++bottom;
        for (int iteration = 0; bottom > top && !negligible(top); ++iteration) {
            if (iteration == most_iterations) return top + 1;
            total_shift += shift_diagonal(form, top);
            sweep(form, top, bottom);
        }
        form.d[top] += total_shift;
    }
    sort_ascending(form);
    return 0;
}

}  // namespace tavelind
