#pragma once

// What the steps of the final analysis hand to each other. All reals are single precision, and sorts, factors and
// statements are indexed from 0. Design columns are counted from the highest column value down.

#include <string>
#include <vector>

#include "common/matrix.h"
#include "common/study_heading.h"

namespace tavelind {

/// The sizes of the analysis.
struct Anal01 {
    int nfac = 0;    ///< Factors that have a defining sort; the others are dropped on reading.
    int nsorts = 0;  ///< Sorts.
    int nstat = 0;   ///< Statements.
};

/// Its labels.
struct Anal02 {
    Matrix<char> idefva;              ///< The flag of each loading, sorts by factors; "X" marks a defining sort.
    std::vector<std::string> name;    ///< The statement texts, padded to their field.
    std::vector<std::string> sortid;  ///< The sort identifications, padded likewise.
};

/// The spread of the design and the reliability of the factors.
struct Anal03 {
    float qvar = 0;             ///< Variance of the forced distribution, in column ranks.
    float qsd = 0;              ///< Its standard deviation.
    std::vector<float> f;       ///< Average reliability of a sort, per factor.
    std::vector<float> facrxx;  ///< Composite reliability per factor.
};

/// The rotated solution as it was read.
struct Anal04 {
    Design design;
    std::vector<int> freq;  ///< The pile size of each design column.
    Matrix<float> fload;    ///< The rotated loadings, sorts by factors.
    bool ieigen = false;    ///< The factors are principal components, which allows exact scores.
};

/// How well each factor is defined.
struct Anal05 {
    std::vector<int> ndefs;  ///< Defining sorts per factor.
    std::vector<float> se;   ///< Standard error of the z-scores per factor.
};

/// The scores. All but `rdata` are factors by statements.
struct Anal06 {
    Matrix<float> rdata;   ///< The column values, sorts by statements.
    Matrix<float> wtxitm;  ///< The factor z-scores.
    Matrix<int> irank;     ///< The factor arrays.
    bool iexact = false;   ///< There are exact factor scores.
    Matrix<float> xfs;     ///< The exact factor scores.
};

/// One run of the analysis.
struct Analysis : Anal01, Anal02, Anal03, Anal04, Anal05, Anal06 {};

}  // namespace tavelind
