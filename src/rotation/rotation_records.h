#pragma once

// The state of a text-mode rotation. Sorts and factors are numbered from 1 here, as the user types them.

#include <vector>

#include "common/matrix.h"
#include "common/study_heading.h"

namespace tavelind {

/// The pair of factors being rotated.
struct Rotat3 {
    int ifa = 1;  ///< The factor on the vertical axis.
    int ifb = 1;  ///< The factor on the horizontal axis.
};

/// The matrix being rotated and flagged, with the heading that is written back with it.
struct Rotat4 {
    StudyHeader header;
    Design design;
    Matrix<float> loadin;  ///< The loadings, sorts by factors.
    Matrix<char> loadx;    ///< Their flags; one that came from a file stays as it was read.

    int nsorts() const { return loadin.rows(); }
    int nfac() const { return loadin.columns(); }
};

/// What the plot shows.
struct Rotat5 {
    std::vector<int> vararr;  ///< The sorts, in the order in which they are placed.
    bool stars = false;       ///< Stars rather than sort numbers.
};

}  // namespace tavelind
