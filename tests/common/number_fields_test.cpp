/*
 * Checks number fields in both directions: tables fix the edge cases of writing and of the reading
 * dialects, and a seeded random run compares rounding and parsing with the C library.
 */
#include "common/number_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace tavelind {
namespace {

TEST(NumberFields, SignsZerosAndOverflow) {
    // A value that rounds to zero loses its sign. 999.999996 rounds to 1000.00000, ten characters
    // for nine places, so the field is starred; -0.50 fits four places by dropping its leading
    // zero.
    const std::pair<std::string, std::string> cases[] = {
        {fixed_field(-0.000004, 9, 5), "  0.00000"},
        {fixed_field(999.999994, 9, 5), "999.99999"},
        {fixed_field(999.999996, 9, 5), "*********"},
        {fixed_field(-100, 9, 5), "*********"},
        {fixed_field(-0.5, 4, 2), "-.50"},
        {fixed_field(-0.25, 7, 4, LeadingZero::omitted), " -.2500"},
        {fixed_field(-45.2, 5, 0), " -45."},
        {fixed_field(NAN, 4, 1), "****"},
        {fixed_field(-INFINITY, 4, 1), "****"},
        {integer_field(-6, 2), "-6"},
        {integer_field(-100, 3), "***"},
        {integer_field(0, 3), "  0"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(NumberFields, AgreeWithTheCLibraryAtAndBesideEveryKindOfTie) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 30000; ++trial) {
        const int decimals = 1 + trial % 5;
        // Half a unit beyond the last decimal kept. Few such values are exact in binary, so
        // sixty-fourths are tried too: trial 136 gives 2.125 with two decimals, an exact tie.
        const double tie = (static_cast<double>(random() % 200000) + 0.5) / std::pow(10, decimals);
        for (const double value : {tie, std::nextafter(tie, 0), std::nextafter(tie, 1e9), trial / 64.0}) {
            std::array<char, 32> text{};
            std::snprintf(text.data(), text.size(), "%12.*f", decimals, value);
            ASSERT_EQ(fixed_field(value, 12, decimals), text.data());
            ASSERT_EQ(parse_real<float>(text.data(), Dialect::standard), std::strtof(text.data(), nullptr));
            ASSERT_EQ(parse_real<double>(text.data(), Dialect::strict), std::strtod(text.data(), nullptr));
        }
    }
}

TEST(NumberFields, EachDialectReadsItsOwnWay) {
    constexpr std::nullopt_t bad = std::nullopt;
    const struct {
        const char* field;
        // Standard skips blanks even between digits, strict wants an unbroken number, and lenient
        // keeps the digits before the first bad character, or 0 if there are none.
        std::optional<int> standard, strict, lenient;
    } integers[] = {{" -3", -3, -3, -3}, {"   ", 0, bad, 0},  {"1 2", 12, bad, 12}, {"+4 ", 4, bad, 4},
                    {"7x", bad, bad, 7}, {"1.", bad, bad, 1}, {"--1", bad, bad, 0}};
    for (const auto& [field, standard, strict, lenient] : integers) {
        EXPECT_EQ(parse_integer(field, Dialect::standard), standard) << field;
        EXPECT_EQ(parse_integer(field, Dialect::strict), strict) << field;
        EXPECT_EQ(parse_integer(field, Dialect::lenient), lenient) << field;
    }
    // This is 2^32 + 1, which would wrap to 1 in 32 bits. An empty optional compares below 1000,
    // so rejecting the field would fail here as well.
    EXPECT_GT(parse_integer("4294967297", Dialect::strict), 1000);

    const struct {
        const char* field;
        // 1e99 is refused because it exceeds the range of float.
        std::optional<float> standard, strict;
    } reals[] = {{"  -.25", -0.25F, -0.25F}, {"25e-2", 0.25F, 0.25F}, {"0. 5 ", 0.5F, bad},
                 {"  ", 0.0F, bad},          {"nan", bad, bad},       {"-inf", bad, bad},
                 {"1e99", bad, bad},         {"***", bad, bad},       {"1.2.3", bad, bad}};
    for (const auto& [field, standard, strict] : reals) {
        EXPECT_EQ(parse_real<float>(field, Dialect::standard), standard) << field;
        EXPECT_EQ(parse_real<float>(field, Dialect::strict), strict) << field;
    }
}

}  // namespace
}  // namespace tavelind
