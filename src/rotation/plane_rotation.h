#pragma once

#include "rotation/rotation_records.h"

namespace tavelind {

/// Turns all sorts counter-clockwise in the plane of a pair of factors, in single precision.
///
/// A pair that names one factor twice spans no plane. Whole multiples of 90 degrees keep or invert that factor; any
/// other angle would scale it, so nothing is changed and the result is false.
bool rotate(Matrix<float>& loadin, Rotat3 pair, float degrees);

}  // namespace tavelind
