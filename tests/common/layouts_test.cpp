/*
 * Pins text layouts to the byte: written records are compared with literal text or an exact
 * length, then handed to a RecordReader and read back, so writer and reader are held to one
 * format.
 */
#include "common/correlation_file.h"
#include "common/factor_matrix_file.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

Study read_text(const std::string& text) {
    RecordReader reader(text);
    return read_raw_data(reader);
}

TEST(RawData, ReadsWhatOtherProgramsWrite) {
    const std::string heading = "  0  1  3 Caf\xE9\n -6 13\n";
    // The sort line stops after two of three values, but its line end lets the third be read as 0.
    // The last case has neither line end nor \x1A and must throw.
    const Study study = read_text(heading + "Ann       -613\n\x1A");
    EXPECT_EQ(study.prtitl, text_field("Caf\xE9", 68));
    EXPECT_THAT(study.sorts, ElementsAre(Sort{"Ann     ", {-6, 13, 0}}));
    EXPECT_THAT(read_text(heading + "Ann       -613 1\x1A").sorts[0].qout, ElementsAre(-6, 13, 1));
    EXPECT_THROW(read_text(heading + "Ann       -613"), BadFile) << "a cut file is not filled up with zeros";
}

TEST(RawData, TheCopyHoldsFortySortsToALineAndNamesSortsWhenItMust) {
    Study study = invented_study(45, 3, 2);
    const std::string copy = format_statement_wise(study);
    // At two characters a value, 45 sorts take a line of 80 and a line of 10 per statement, each
    // with a two-byte end. A name takes 8 characters and a line end.
    EXPECT_EQ(copy.size(), 80 + 68 + 3 * (82 + 12) + 45 * 10);
    RecordReader whole(copy);
    EXPECT_EQ(read_statement_wise(whole, "STUDY7"), study);

    // With the last name record gone, names are built from five characters of the given name and a
    // three-digit number.
    RecordReader cut(copy.substr(0, copy.size() - 10));
    study = read_statement_wise(cut, "STUDY7");
    EXPECT_EQ(study.sorts.front().sortid + study.sorts.back().sortid, "STUDY001STUDY045");
}

TEST(LoadingRecords, EachProgramHasItsStyleAndAllAreRead) {
    Matrix<double> loadings(1, 2, 0.5);
    loadings(0, 1) = -1.25;
    Matrix<char> flags(1, 2, ' ');
    flags(0, 0) = 'X';
    const std::pair<std::string, std::string> cases[] = {
        {format_loadings(loadings, {}, LoadingStyle::tavelind), "  0.50000  -1.25000\r\n"},
        {format_loadings(loadings, flags, LoadingStyle::tavelind), "  0.50000X -1.25000 \r\n"},
        {format_loadings(loadings, flags, LoadingStyle::zenik), "   .50000X -1.25000   \r\n"},
        {format_loadings(loadings, {}, LoadingStyle::kelbrun), "   .50000  -1.25000 \r\n"}};
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
        RecordReader reader(written);
        EXPECT_EQ(read_loadings<double>(reader, 1, 2), loadings);
    }
}

TEST(CorrelationFile, RowsStartOnNewLinesOfEightValues) {
    Matrix<double> correlations(9, 9, -0.5);
    correlations(1, 8) = 0.25;
    const std::string text = format_correlations("a", "b", correlations);
    // Nine values of 10 characters need a line of eight and a line of one, so value (1, 8) opens
    // its row's second line.
    EXPECT_EQ(text.size(), 2 * 82 + 9 * (81 + 11));
    RecordReader reader(text.substr(2 * 82));
    EXPECT_EQ(read_matrix_rows(reader, 9)(1, 8), 0.25F);
}

}  // namespace
}  // namespace tavelind
