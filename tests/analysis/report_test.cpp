/*
 * Runs the report routine through the menu and checks the report, the factor array files and the
 * screen; only the first test drives ReportWriter directly. The Report fixture writes a study of 4
 * sorts and 16 statements, takes it as far as flagged factors and keeps the resulting files in
 * prepared. A test then alters the study or single files, enters 7 and reads what was written. A
 * changed study has no effect until write_study has put it on the disk.
 */
#include <regex>

#include "analysis/report_writer.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

TEST(ReportWriter, BreaksPagesByTheRuleOfEachTable) {
    const Strings strings{"q", "/q", "Title"};
    // The limit is 5 and the heading counts 2, so three rows fill the page. before_row breaks only
    // when a fourth row is due, after_row at once, even behind the last row, and after_overrun
    // when the fourth row has passed the limit.
    const std::pair<PageBreak, std::string> cases[] = {{PageBreak::never, "Hrrrrrr"},
                                                       {PageBreak::before_row, "HrrrCrrr"},
                                                       {PageBreak::after_row, "HrrrCrrrC"},
                                                       {PageBreak::after_overrun, "HrrrrCrr"}};
    for (const auto& [rule, expected] : cases) {
        PageMemory memory;
        ReportWriter report(strings, memory, 8);
        report.page();
        report.table({5, {{"H"}, 2}, rule, {{"C"}, 2}}, 6, [](int) { return "r"; });
        std::string letters;
        for (const std::string_view line : words(report.text(), " \f\r\n")) {
            if (line == "H" || line == "C" || line == "r") letters += line;
        }
        EXPECT_EQ(letters, expected);
        // Each repeated heading follows a form feed, while the first page starts without one.
        EXPECT_EQ(occurrences(report.text(), "\f"), occurrences(expected, "C"));
    }
}

class Report : public ProgramTest {
protected:
    Report() {
        write_study(study);
        // The flagged matrix has to exist before the files are kept, since the tests start from
        // it.
        menu(components_to_flags(study, 3));
        prepared = all_files();
    }

    /// Runs the analysis on these loading records and gives the report.
    std::string report_on(int factors, const std::vector<std::string>& records) {
        write_file("q.rot", matrix_file(factors, records));
        EXPECT_EQ(menu("7\n"), 0);
        return read_file("q.lis");
    }

    Study study = invented_study(4, 16, 3);
    Files prepared;
};

TEST_F(Report, AFactorDefinedByOneSortIsThatSort) {
    // One 4, two each from 3 down to -3 and one -4: the sixteen places of the design set below, in
    // statement order, so that the expected array can be read off directly.
    study.sorts[1].qout = {4, 3, 3, 2, 2, 1, 1, 0, 0, -1, -1, -2, -2, -3, -3, -4};
    study.design = {-4, 4, {0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 1}};
    write_study(study);
    // With the heading in capitals the eigenvalues are not found, and the report must do without
    // the table of factor characteristics.
    write_file("q.unr", replaced(prepared["q.unr"], "Eigenvalues", "EIGENVALUES"));
    // The X of factor 1 stands at a zero loading and does not count, so that factor is dropped.
    // Factor 2 is defined by sort 2 alone, through a small x. The blank last record gives case 4
    // loadings of zero and so the warning.
    write_file("q.rot", format_heading({2, 4, 16, study.prtitl}, study.design) +
                            "  0.00000X  0.30000\n  0.10000   1.00000x\n  0.10000   0.20000\n\n");
    menu("7\n\n\nx\n");
    EXPECT_THAT(screen, HasSubstr("\n  1 unflagged factors have been dropped ...\n"));
    EXPECT_THAT(screen, HasSubstr("WARNING! Check data of case   4 P4       (all loadings = 0.0!)"));
    EXPECT_THAT(read_file("fax.dat"), testing::EndsWith("\r\nF1of1      4 3 3 2 2 1 1 0 0-1-1-2-2-3-3-4\r\n"));
    // The squares of the sort add up to 88, and the root of 88 / 15 is 2.422; the score of
    // statement 1 is therefore 4 / 2.422 = 1.651.
    EXPECT_THAT(read_file("q.lis"), HasSubstr("   1  " + text_field("Statement 1", 60) + "   1        1.651\r\n"));
    EXPECT_THAT(read_file("q.lis"), Not(HasSubstr("Factor Characteristics")));
    EXPECT_FALSE(is_file("xfax.dat"));
    EXPECT_EQ(last_routine(), "RIDIVAVO");
}

TEST_F(Report, IsTheApprovedOneColumnForColumn) {
    std::string report = report_on(3, {"  0.81000X  0.12500  -0.20000", "  0.10000   0.74000X  0.30000",
                                       " -0.05000   0.21000  -0.88000X", "  0.67000X -0.33000   0.15000"});
    // The project path and the time change from run to run, so only their labels are kept.
    // Trailing blanks and carriage returns go too, and the approved text must be stored without
    // them.
    report = std::regex_replace(report, std::regex("(Project Name:|completet at).*| *\r"), "$1");
    EXPECT_EQ(report, read_file(Path(__FILE__).parent_path() / "approved_report.txt"));
}

TEST_F(Report, TakesAPageLengthAndStartsASecondRunWithAFormFeed) {
    // The refused page lengths are 49 and "many". With 5000 lines the whole report fits on one
    // page.
    menu("7\n\n7\ny\n49\ny\nmany\ny\n\n5000\n");
    EXPECT_EQ(occurrences(screen, "INVALID NUMBER"), 2);
    EXPECT_THAT(read_file("q.lis"), testing::StartsWith("\f\r\n"));
    EXPECT_EQ(occurrences(read_file("q.lis"), "PAGE "), 1);
    // The second run adds its block to the score file instead of replacing the first.
    EXPECT_EQ(occurrences(read_file("xfax.dat"), "XFS3of3"), 2);
}

TEST_F(Report, LongTablesBreakByTheirOwnCountsAndTwoFactorsShareOneList) {
    // Forty sorts and a hundred statements make the tables longer than a page of 50 lines.
    study = invented_study(40, 100, 2);
    write_study(study);
    menu(components_to_flags(study, 2) + "7\ny\n50\n");
    const std::string report = read_file("q.lis");
    // 40 rows leave two lines of the page, too few for the closing lines.
    EXPECT_THAT(report, HasSubstr(" SORTS\r\n\r\n Eigenvalues"));
    // The heading of the score table counts 6 lines at first and 8 when it is repeated.
    const std::string scores = report.substr(0, report.find("Correlations Between Factor Scores"));
    // The first page holds 41 rows and 6 heading lines, the next 39 rows and 8 lines, 47 in both
    // cases; hence the starts at 42 and 81.
    for (const std::string first_on_page : {" 42", " 81"}) {
        EXPECT_EQ(occurrences(scores, "\r\n \r\n" + first_on_page + "  Statement"), 1) << first_on_page;
    }
    // With two factors, a statement that distinguishes one distinguishes the other as well, so a
    // second list would only repeat the first.
    EXPECT_EQ(occurrences(report, "\nDistinguishing Statements for Factor"), 1);
}

TEST_F(Report, HeadingsShowOnlyTheStartOfALongPath) {
    // The directory name alone is longer than the 64 characters shown, so the cut takes place
    // wherever the test folder lies.
    const std::string directory = repeated("d", 80) + '/';
    for (const auto& [name, text] : prepared) write_file(directory + name, text);
    start(directory + "q", "\n7\n");
    const std::string shown = (folder.path() / directory).native().substr(0, 64);
    EXPECT_THAT(read_file("q.lis"), HasSubstr("Project Name: " + shown + blanks(26)));
    EXPECT_THAT(read_file("fax.dat"), HasSubstr("(see " + shown + ".lis, "));
}

TEST_F(Report, InputThatAllowsNoReportIsFatal) {
    // Each case damages one file by replacing good with bad, and names a text that must reach both
    // the screen and the report. Where two files disagree, the message also gives both counts.
    const struct {
        std::string file, good, bad, message;
    } cases[] = {
        {"q.rot", "  3  4 16", "  9  4 16", "Exceeded the Limits"},
        {"q.rot", " -4  4", " -4 11", "Exceeded the Limits"},
        {"q.unr", "  4  4 16", "  4300 16", "Exceeded the Limits"},
        {"q.rot", " -4  4", " -4  x", "Alphabetical Data"},
        {"q.dat", "P3        ", "P3        x", "Alphabetical Data"},
        {"q.dat", "  4 16", "  4 15", "Numeric Field\n q.rot has 16 statements, but q.dat has 15.\n"},
        {"q.dat", "  4 16", "  3 16", "Numeric Field\n q.rot has 4 sorts, but q.dat has 3.\n"},
        {"q.cor", "  4 16", "  5 16", "File not Found -- Cannot Continue \n q.rot has 4 sorts, but q.cor has 5.\n"},
        {"q.cor", "1.00000", "    nan", "Correlation File not Found"},
        {"q.unr", "0.", "x.", "Unrotated Matrix File Not Found"},
        {"q.unr", "  4 16", "  3 16", "Fix the .rot File.\n q.rot has 4 sorts, but q.unr has 3.\n"},
        {"q.rot", "  4 16", "  5 16", "Fix the .rot File."},
        {"q.rot", prepared["q.rot"], prepared["q.unr"], "Not Flagged as a Defining Factor"},
        {"q.sta", "16\r\n", "16", "missing final hard return"},
        {"q.dat", prepared["q.dat"], "", "Raw data file (.dat) not found"}};
    for (const auto& [file, good, bad, message] : cases) {
        // Puts the prepared files back, so that the damage of one case does not reach the next.
        folder.reset(prepared);
        write_file(file, replaced(prepared[file], good, bad));
        EXPECT_EQ(menu("7\n\n"), 1) << message;
        std::string report = read_file("q.lis");
        // The report ends its lines with a carriage return and a line feed, but the expected
        // messages have line feeds only.
        std::erase(report, '\r');
        EXPECT_THAT(screen, testing::AllOf(HasSubstr(message), HasSubstr("Thank you")));
        EXPECT_THAT(report, HasSubstr(message));
        EXPECT_EQ(occurrences(report, "PAGE "), 1);
        // The run must stop before anything is added to the factor arrays.
        EXPECT_FALSE(is_file("fax.dat"));
    }
}

TEST_F(Report, AppendedSortsAreLeftOutAndAFlatOneSpoilsNoScore) {
    const std::vector<std::string> records{"  0.80000X  0.10000", "  0.10000   0.70000X", "  0.20000   0.30000",
                                           "  0.20000   0.10000"};
    // Cuts out the score tables alone, because other parts of the report may change with the raw
    // data.
    const auto z_scores = [&] {
        const std::string report = report_on(2, records);
        const std::size_t start = report.find("Corresponding Ranks");
        return report.substr(start, report.find("Correlations Between") - start);
    };
    const std::string before = z_scores();
    // Sort 3 is made flat but defines no factor, and the fifth sort has no record in the rotated
    // file. Neither may change a score.
    study.sorts[2].qout.assign(16, 1);
    study.sorts.push_back(study.sorts[0]);
    write_study(study);
    EXPECT_EQ(z_scores(), before);
    EXPECT_THAT(screen, HasSubstr("Sort 3 has no variance"));

    // Exchanging the second and third records makes the flat sort 3 the only one that defines
    // factor 2. The factor then has no variance either, yet no field may overflow into asterisks.
    const std::string report = report_on(2, {records[0], records[2], records[1], records[3]});
    EXPECT_THAT(screen, HasSubstr("Factor 2 has no variance"));
    EXPECT_THAT(report, Not(HasSubstr("**")));
}

TEST_F(Report, ExactScoresThatAreHugeOrImpossibleAreShownAsSuch) {
    // Loadings this small give an enormous inverse. The scores no longer fit their fields, so the
    // report shows asterisks and the file its limiting values.
    const std::string report = report_on(1, {"    1e-12X", "    1e-12 ", "    1e-12 ", "    1e-12 "});
    EXPECT_THAT(report, HasSubstr("    1   ***********\r\n"));
    EXPECT_THAT(read_file("xfax.dat"), HasSubstr("XFS1of1   9999 099 0 0"));

    // Five factors on four sorts leave fewer rows than columns, so there is no exact solution, but
    // the rest of the report is still written. As the factors are all alike, none has a
    // distinguishing statement.
    const std::string five = report_on(5, std::vector<std::string>(4, repeated("  0.40000X", 5)));
    EXPECT_THAT(screen, HasSubstr("Exact Factor Scores cannot be computed. Error Code:  2\n"));
    EXPECT_THAT(five, HasSubstr("There Were NO Distinguishing Statements for Factor 5"));
    EXPECT_THAT(five, HasSubstr("   1* Statement 1            ...  1 "));
}

TEST_F(Report, BlocksStartOnTheirOwnLineAndALockedFileDoesNotStopTheReport) {
    // The old text ends in the end-of-file mark of DOS and without a line break. The mark must go
    // and a break must come before the new block, and the file must be found despite its capitals.
    write_file("FAX.DAT", "old\x1A");
    write_file("xfax.dat", "locked");
    // The locked file keeps its content and causes a message, and the report still reaches its
    // closing line.
    write_protect("xfax.dat");
    menu("7\n");
    EXPECT_THAT(read_file("FAX.DAT"), testing::StartsWith("old\r\n  0  3 16 Factors: Invented (see "));
    EXPECT_EQ(read_file("xfax.dat"), "locked");
    EXPECT_THAT(screen, HasSubstr("xfax.dat: File is write-protected"));
    EXPECT_THAT(read_file("q.lis"), HasSubstr("completet"));
}

}  // namespace
}  // namespace tavelind
