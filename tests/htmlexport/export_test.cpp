/*
 * Runs the two HTML export programs on a small invented study and checks the exit status, the
 * screen and the files left behind. The fixture writes a data file and a statement file under a
 * chosen stem, passes arguments and scripted answers to a program, and keeps the screen for the
 * assertions. One program puts the study on a single page, the other spreads it over a directory
 * of linked pages. Input made invalid on purpose must leave earlier output as it was.
 */
#include "htmlexport/export_programs.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

using testing::Key;

class Export : public ProgramTest {
protected:
    using Program = int (*)(Console&, Disk&, std::span<const std::string>);

    int run(Program program, const std::vector<std::string>& arguments, const std::string& answers = "") {
        ScriptedConsole console(answers);
        const int status = program(console, disk, arguments);
        // The console ends with this call, so its screen is copied to the fixture for later
        // checks.
        screen = console.screen;
        return status;
    }

    Files project(const std::string& stem) const { return {{stem + ".dat", sorts}, {stem + ".sta", statements}}; }

    // The first line gives 2 sorts and 3 statements after the leading 0, then the title; the
    // second gives the range -1 to 1. A sort has ten columns of name and then two columns per
    // value: the first reads 1, 7, -1, so statement 2 is out of range, and the second starts with
    // -7.
    const std::string sorts = "  0  2  3 A <b> & \"c\"\r\n -1  1\r\n <i>       1 7-1\r\nBob       -7 x\r\n";
    const std::string statements = "x < y  \n<script>'caf\xE9'</script>\nlast";
};

TEST_F(Export, ThePageShowsEveryTextAsTextAndListsValuesOutOfRange) {
    folder.reset(project("a&b"));
    EXPECT_EQ(run(run_folzine, {"a&b"}), 0);
    const std::string page = read_file("A&B.HTM");
    const std::string cell = "<td align=center valign=top><table border=0><font size=1 face=arial>";
    for (const std::string& part :
         {std::string("<title>Folzine: A&amp;B</title></head>\r\n<body>\r\n<h1>A &lt;b&gt; &amp; \"c\"</h1>\r\n<p>\r\n"
                      "[<a href='#1'>1:&lt;i&gt;</a>] [<a href='#2'>2:Bob</a>] </p>\r\n"
                      "<h2><a name='1'></a>1: &lt;i&gt;</h2>\r\n<p>Out of Range:  2: 7\r\n"),
          "+1</font></td>\r\n" + cell + " 1 <br>x &lt; y</font></table></td>\r\n</tr>\r\n",
          ">0</font></td>\r\n" + cell + " 2 <br>&lt;script&gt;'caf\xE9'&lt;/script&gt;</font>",
          std::string("<p>Out of Range:  1:-7\r\n"), std::string("https://tavelind.example/brevant/addfls.htm")}) {
        EXPECT_THAT(page, HasSubstr(part));
    }
}

TEST_F(Export, TheProjectIsFoundAsTypedAndOutputLiesBesideIt) {
    const std::array<std::string, 3> cases[] = {{"study", "./study", "STUDY"},
                                                {"my.dir/study", "MY.DIR\\study.sta", "my.dir/STUDY"},
                                                {"wave.2", "wave.2", "WAVE.2"},
                                                {"my study", "my study", "MY STUDY"}};
    for (const auto& [stem, typed, output] : cases) {
        folder.reset(project(stem));
        // A name with a blank reaches one program as two arguments, as a command line would
        // deliver it, and the other as a padded answer after an empty one.
        const std::vector<std::string_view> parts = words(typed);
        EXPECT_EQ(run(run_folzine, {parts.begin(), parts.end()}), 0);
        EXPECT_EQ(run(run_folzinem, {}, "\n " + typed + " \n"), 0);
        EXPECT_THAT(all_files(), testing::UnorderedElementsAre(Key(stem + ".dat"), Key(stem + ".sta"),
                                                               Key(output + ".HTM"), Key(output + "/1.HTM"),
                                                               Key(output + "/2.HTM"), Key(output + "/INDEX.HTM"),
                                                               Key(output + "/PROJECT.HTM"), Key(output + "/TOC.HTM")));
    }
}

TEST_F(Export, AMissingOrEmptyProjectIsAskedForAgainAndNoFileRemains) {
    write_file("other.sta", "");
    EXPECT_EQ(run(run_folzinem, {"no/such"}, "other\n"), 1);
    EXPECT_THAT(screen,
                HasSubstr("Either NO/SUCH.DAT or NO/SUCH.STA does not exist\nEnter project name:? Either OTHER"));
    // Even the empty other.sta is gone, so an empty project file does not outlive the failed run.
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(Export, TheStartPageIsReplacedOnlyOnAPlainYesAndLinksFollowOldNames) {
    folder.reset(project("q"));
    write_file("q/project.htm", "edited");
    // The answer y comes last because it replaces the edited page that the other three must leave
    // alone; yes in full does not count as y.
    for (const std::string answer : {"", "\n", "yes\n", "y\n"}) {
        EXPECT_EQ(run(run_folzinem, {"q"}, answer), 0);
        EXPECT_THAT(screen, HasSubstr("Q\\PROJECT.HTM exists. Overwrite (N/y)?\n? "));
        EXPECT_EQ(read_file("q/project.htm") == "edited", answer != "y\n");
    }
    EXPECT_THAT(read_file("q/INDEX.HTM"), HasSubstr("SRC='project.htm'"));
    EXPECT_THAT(read_file("q/TOC.HTM"), HasSubstr("<a href='2.HTM' target='main'>2:Bob</a><br></font>\r\n"));
}

TEST_F(Export, BadInputLeavesEarlierPagesWhole) {
    const std::array<std::string, 3> cases[] = {{"  2  3", "  3  3", "q.dat: line 5 is missing"},
                                                {"  2  3", "  2  4", "q.sta: line 4 is missing"},
                                                {"  2  3", " -2  3", "q.dat: line 1 has a number beyond"},
                                                {"  2  3", " x2  3", "q.dat: line 1 has a field that is not"},
                                                {"  2  3", "  2 3x", "q.dat: line 1 has a field that is not"},
                                                {"  0", "\xEF\xBB\xBF  0", "q.dat: line 1 has a field that is not"},
                                                {" A <b> & \"c\"", "   ", "q.dat: line 1 has no title"},
                                                {" -1  1", "  1 -1", "q.dat: line 2"}};
    for (const auto& [good, bad, message] : cases) {
        const Files files{
            {"q.dat", replaced(sorts, good, bad)}, {"q.sta", statements}, {"Q.HTM", "old"}, {"Q/INDEX.HTM", "old"}};
        folder.reset(files);
        for (const Program program : {run_folzine, run_folzinem}) {
            EXPECT_EQ(run(program, {"q"}), 1);
            EXPECT_THAT(screen, HasSubstr(message));
        }
        EXPECT_EQ(all_files(), files);
    }
}

}  // namespace
}  // namespace tavelind
