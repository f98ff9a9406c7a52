#pragma once

#include "platform/console.h"
#include "rotation/rotation_records.h"

namespace tavelind {

/// Lets the user see the data: the loadings in hundredths with their flags, from 16 sorts on in two columns and pages.
void seedat(Console& console, const Rotat4& matrix);

}  // namespace tavelind
