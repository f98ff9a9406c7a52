#pragma once

// Numbers in fixed columns. A written number is right-justified, and one that does not fit fills its field with
// asterisks. Nothing here depends on the locale.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavelind {

/// Whether a magnitude below 1 is written as 0.5 (where there is room) or as .5.
enum class LeadingZero { shown, omitted };

/// Writes a whole number into a blank field.
void put_integer(std::span<char> field, int value);

/// Writes a number with 0 to 5 decimals into a blank field, rounded correctly from its binary value with ties to even.
/// The point is always written, a value that rounds to zero has no sign, and one that is not finite does not fit.
void put_fixed(std::span<char> field, double value, int decimals, LeadingZero zero = LeadingZero::shown);

std::string integer_field(int value, int width);
std::string fixed_field(double value, int width, int decimals, LeadingZero zero = LeadingZero::shown);

/// The values side by side, each in a field of its own.
template <class Integers>
std::string integer_fields(const Integers& values, int width) {
    std::string fields(values.size() * width, ' ');
    for (std::size_t k = 0; k < values.size(); ++k) put_integer(std::span(fields).subspan(k * width, width), values[k]);
    return fields;
}

template <class Reals>
std::string fixed_fields(const Reals& values, int width, int decimals, LeadingZero zero = LeadingZero::shown) {
    std::string fields(values.size() * width, ' ');
    for (std::size_t k = 0; k < values.size(); ++k) {
        put_fixed(std::span(fields).subspan(k * width, width), values[k], decimals, zero);
    }
    return fields;
}

/// The three ways in which the programs read a number field.
enum class Dialect {
    standard,  ///< Blanks are passed over wherever they stand, and a blank field is 0 (tavelind, kelbrun).
    strict,    ///< Blanks may only lead, and there must be a digit (zenik, typed numbers).
    lenient,   ///< As standard, but the number ends at the first character that cannot continue it (HTML export).
};

/// A whole number with an optional sign. One beyond the range of int is read as the nearest int, so that range checks
/// refuse it.
std::optional<int> parse_integer(std::string_view field, Dialect dialect);

/// A finite decimal number with optional sign, point and exponent. Real is float or double.
template <class Real>
std::optional<Real> parse_real(std::string_view field, Dialect dialect);

}  // namespace tavelind
