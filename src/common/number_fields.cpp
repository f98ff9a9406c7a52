#include "common/number_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/text.h"

namespace tavelind {
namespace {

constexpr std::array<double, 8> powers_of_ten{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

/// No field holds this much, and below it a value in units of its fifth decimal still has exact halves.
constexpr double too_large_to_write = 1e10;

/// Fills a blank field from its last column to its first.
class RightToLeft {
public:
    explicit RightToLeft(std::span<char> field) : field_(field), room_(static_cast<int>(field.size())) {}

    int room() const { return room_; }

    void put(char character) {
        if (--room_ >= 0) field_[room_] = character;
    }

    /// Puts the last digit of `number` and takes it off.
    void put_last_digit(std::uint64_t& number) {
        put(static_cast<char>('0' + number % 10));
        number /= 10;
    }

    void finish() {
        if (room_ < 0) std::fill(field_.begin(), field_.end(), '*');
    }

private:
    std::span<char> field_;
    int room_;
};

/// The magnitude in units of its last decimal. A product that lands on a half may have been rounded there; the fused
/// multiply-add gives the exact error of the product, which tells on which side the true value lies.
std::uint64_t rounded_units(double magnitude, int decimals) {
    const double scaled = magnitude * powers_of_ten[decimals];
    const auto whole = static_cast<std::int64_t>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    if (rest != 0.5) return whole + static_cast<int>(rest > 0.5);
    const double error = std::fma(magnitude, powers_of_ten[decimals], -scaled);
    return whole + static_cast<int>(error > 0 || (error == 0 && whole % 2 == 1));
}

bool is_digit(char character) { return character >= '0' && character <= '9'; }

/// The field without the blanks that the dialect passes over.
std::string significant_characters(std::string_view field, Dialect dialect) {
    if (dialect == Dialect::strict) return without_leading_blanks(field);
    std::string characters(field);
    std::erase(characters, ' ');
    return characters;
}

/// Takes a sign off the front; true when it was a minus.
bool take_sign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// The short way for what the programs write themselves: blanks, a sign, and at most seven digits with a point. Both
/// operands of the division are exact in single precision, so the quotient is rounded correctly.
template <class Real>
std::optional<Real> plain_decimal(std::string_view field) {
    constexpr int most_digits = 7;
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    const bool negative = take_sign(field);
    int units = 0;
    int digits = 0;
    int digits_before_point = -1;
    for (const char character : field) {
        if (is_digit(character) && digits < most_digits) {
            units = units * 10 + (character - '0');
            ++digits;
        } else if (character == '.' && digits_before_point < 0) {
            digits_before_point = digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const int decimals = digits_before_point < 0 ? 0 : digits - digits_before_point;
    return static_cast<Real>(negative ? -units : units) / static_cast<Real>(powers_of_ten[decimals]);
}

}  // namespace

void put_integer(std::span<char> field, int value) {
    RightToLeft text(field);
    std::uint64_t rest = std::abs(std::int64_t{value});
    do {
        text.put_last_digit(rest);
    } while (rest != 0);
    if (value < 0) text.put('-');
    text.finish();
}

void put_fixed(std::span<char> field, double value, int decimals, LeadingZero zero) {
    if (!(std::abs(value) < too_large_to_write)) {
        std::fill(field.begin(), field.end(), '*');
        return;
    }
    std::uint64_t rest = rounded_units(std::abs(value), decimals);
    const bool has_sign = value < 0 && rest != 0;

    RightToLeft text(field);
    for (int decimal = 0; decimal < decimals; ++decimal) text.put_last_digit(rest);
    text.put('.');
    if (rest == 0 && zero == LeadingZero::shown && text.room() > static_cast<int>(has_sign)) text.put('0');
    while (rest != 0) text.put_last_digit(rest);
    if (has_sign) text.put('-');
    text.finish();
}

std::string integer_field(int value, int width) { return integer_fields(std::array{value}, width); }

std::string fixed_field(double value, int width, int decimals, LeadingZero zero) {
    return fixed_fields(std::array{value}, width, decimals, zero);
}

std::optional<int> parse_integer(std::string_view field, Dialect dialect) {
    const std::string characters = significant_characters(field, dialect);
    if (characters.empty() && dialect == Dialect::standard) return 0;
    std::string_view rest = characters;
    const bool negative = take_sign(rest);
    const bool has_digits = digit(rest);
    std::int64_t magnitude = 0;
    for (; digit(rest); rest.remove_prefix(1)) {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (rest[0] - '0'), std::numeric_limits<int>::max());
    }
    if (dialect != Dialect::lenient && (!has_digits || !rest.empty())) return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

template <class Real>
std::optional<Real> parse_real(std::string_view field, Dialect dialect) {
    if (const std::optional<Real> value = plain_decimal<Real>(field)) return value;

    const std::string characters = significant_characters(field, dialect);
    if (characters.empty() && dialect != Dialect::strict) return Real{0};
    std::string_view rest = characters;
    const bool negative = take_sign(rest);
    if (!digit(rest) && !rest.starts_with('.')) return std::nullopt;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
    if (error != std::errc{} || end != rest.data() + rest.size()) return std::nullopt;
    if (magnitude > std::numeric_limits<Real>::max()) return std::nullopt;
    return static_cast<Real>(negative ? -magnitude : magnitude);
}

template std::optional<float> parse_real(std::string_view, Dialect);
template std::optional<double> parse_real(std::string_view, Dialect);

}  // namespace tavelind
