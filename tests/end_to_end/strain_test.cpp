/*
 * Runs whole programs under two kinds of strain: a disk operation that fails, and input that ends
 * early. For the first, each scripted run is done once undisturbed and then repeated with
 * operation 0, 1, 2 and so on failing, until the run has no operation of that number; the files
 * left behind are compared with those from before and from the undisturbed run. For the second,
 * one long script is cut after each line and the files are compared with what the screen says was
 * accepted.
 */
#include <cerrno>
#include <regex>

#include "factoring/kelbrun.h"
#include "handrot/zenik.h"
#include "htmlexport/export_programs.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

/// A disk on which one operation fails. Writes are short, so a failure can also come in the middle of a file.
class FailingDisk final : public Disk {
public:
    // Counting starts at 0, so 2 lets two operations pass and fails the third.
    explicit FailingDisk(int failing_operation) : left_(failing_operation) {}

    bool has_failed() const { return left_ < 0; }

private:
    bool fails() {
        // The counter goes on falling after the failure, so exactly one operation fails and
        // has_failed() stays true. Clean-up done after the error meets a working disk.
        if (left_-- != 0) return false;
        // EIO gives the text "Input/output error" that the tests look for on the screen and in
        // reports.
        errno = EIO;
        return true;
    }

    int sys_open(const Path& path, int flags, mode_t mode) override {
        return fails() ? -1 : Disk::sys_open(path, flags, mode);
    }
    ssize_t sys_read(int file, char* bytes, std::size_t count) override {
        return fails() ? -1 : Disk::sys_read(file, bytes, count);
    }
    ssize_t sys_write(int file, const char* bytes, std::size_t count) override {
        is_flushed_ = false;
        // A request for 300 bytes is passed on as 150, so the caller must go on writing from the
        // count returned. A file can thus be cut off between two writes.
        return fails() ? -1 : Disk::sys_write(file, bytes, count > 100 ? count / 2 : count);
    }
    int sys_fchmod(int file, mode_t mode) override { return fails() ? -1 : Disk::sys_fchmod(file, mode); }
    ssize_t sys_getxattr(const Path& path, const char* name, char* value, std::size_t size) override {
        return fails() ? -1 : Disk::sys_getxattr(path, name, value, size);
    }
    int sys_fremovexattr(int file, const char* name) override {
        return fails() ? -1 : Disk::sys_fremovexattr(file, name);
    }
    // No real flush is made; the call is only noted for the check in sys_rename.
    int sys_fsync(int /*file*/) override {
        is_flushed_ = true;
        return fails() ? -1 : 0;
    }
    // The file is really closed before a failure is reported, so the many failing runs do not use
    // up file descriptors.
    int sys_close(int file) override { return Disk::sys_close(file) != 0 || fails() ? -1 : 0; }
    int sys_rename(const Path& from, const Path& to) override {
        // Any write clears the flag, so a flush must come after the last write and before the
        // rename. Exported .HTM files are exempt.
        EXPECT_TRUE(is_flushed_ || to.extension() == ".HTM") << to << " is put in place before it is on the disk";
        return fails() ? -1 : Disk::sys_rename(from, to);
    }

    int left_;
    // Kept for the whole disk and not per file: it tells whether a flush has followed the latest
    // write.
    bool is_flushed_ = false;
};

/// The files that hold anything, with dates and times made alike.
Files lasting_files() {
    // Runs happen at different moments, so their time stamps must be made equal before whole files
    // can be compared.
    static const std::regex moment(R"((\w{3} [ \d]\d \d\d\b|\d\d-\d\d-\d{4}|\d\d:\d\d(:\d\d|, [\d/]+)))");
    Files files = all_files();
    std::erase_if(files, [](const auto& file) { return file.second.empty(); });
    for (auto& [name, text] : files) {
        if (occurrences(text, ":") > 0) text = std::regex_replace(text, moment, "<then>");
    }
    return files;
}

class Strain : public ProgramTest {
protected:
    using Program = std::function<int(ScriptedConsole&, Disk&)>;

    /// The files after a run on a disk that fails at one operation; nothing when the run has fewer operations.
    std::optional<Files> run_failing(int operation, const Files& before, const Program& program,
                                     const std::string& answers) {
        // Each run starts from the same files, so nothing carries over from the operation that
        // failed before it. The exit status and screen are left in the fixture for the caller to
        // examine.
        folder.reset(before);
        ScriptedConsole console(answers);
        FailingDisk failing(operation);
        status = program(console, failing);
        screen = console.screen;
        return failing.has_failed() ? std::optional(lasting_files()) : std::nullopt;
    }

    int status = 0;
};

TEST_F(Strain, WhicheverOperationFailsEachFileIsWhollyOldOrWhollyNewAndTheFailureIsTold) {
    const Study study = invented_study(6, 16, 2);
    write_study(study);
    write_file("q.sta", repeated("x", 70) + read_file("q.sta"));
    menu("2\nx\n" + components_to_flags(study, 2) + "7\n");
    Files sound = lasting_files();
    // Old output is planted beside the project, so that the exports too have earlier files that a
    // failure must not lose or mix with new text.
    sound.insert({{"Q.HTM", "old"}, {"Q/1.HTM", "old"}, {"q.qan", "old"}});
    Files damaged = sound;
    damaged["q.dat"] = "damaged\n";

    const Program tavelind = [](Console& console, Disk& on) { return run_tavelind(console, on, "q", "none"); };
    const std::vector<std::string> project{"q"};
    const auto zenik = [](const Keys& keys) -> Program {
        return [keys](ScriptedConsole& console, Disk& on) {
            // The display is made inside the program, so each repetition plays the same keys from
            // the start.
            ScriptedDisplay display(keys);
            return run_zenik(console, display, on, std::vector<std::string>{"q.rot", "/qs"});
        };
    };
    // Numbers have a leading zero, so that the menu does not act on them when a routine has given up early.
    const struct {
        const Files& before;
        Program program;
        std::string answers;
    } saves[] = {
        {sound, tavelind, "\n1\n01\nnew\n"},
        {sound, tavelind, "\n2\nd\n01\ny\n"},
        {damaged, tavelind, "\n2\n"},
        {sound, tavelind, "\n3\n02\n"},
        {sound, tavelind, "\n6\n03\n"},
        {sound, tavelind, "\n5\nn\n01 2\n*\n*\n030\n\n\nn\nn\n*\n"},
        {sound, tavelind, "\n7\n"},
        {sound, run_kelbrun, "q\n"},
        {sound, [&](Console& console, Disk& on) { return run_folzine(console, on, project); }, ""},
        {sound, [&](Console& console, Disk& on) { return run_folzinem(console, on, project); }, ""},
        {sound, zenik(Keys(Key::f5, "1", Key::f8, "*", Key::f9, "n")), ""},
    };
    for (const auto& [before, program, answers] : saves) {
        // No run gets as far as operation 2^30, so this one is undisturbed and shows the complete
        // result.
        run_failing(1 << 30, before, program, answers);
        ASSERT_EQ(status, 0) << screen;
        const Files complete = lasting_files();
        // A script that changed nothing would make the comparisons below pass without testing
        // anything.
        ASSERT_NE(complete, before);
        // The loop ends at the first number the run does not reach, when run_failing returns
        // nothing.
        for (int operation = 0; const auto files = run_failing(operation, before, program, answers); ++operation) {
            SCOPED_TRACE(testing::Message() << "operation " << operation << " of\n" << screen);
            ASSERT_THAT(screen, testing::ContainsRegex("Cannot [a-z]+ [^ ]+: Input/output error"));
            // Only the snapshot may fail without its routine failing.
            Files essential = *files;
            // The snapshot is made equal to the complete one, which leaves it out of the
            // comparison. If any other file then differs, the program must have ended with status
            // 1 or the routine must not count as completed.
            essential["q.raw"] = complete.at("q.raw");
            ASSERT_TRUE(essential == complete || status == 1 || last_routine() == "(Initial)");
            // New files may appear, but a file that was there before must still exist, whichever
            // operation failed.
            for (const auto& [name, text] : before) ASSERT_TRUE(files->contains(name)) << name;
            for (const auto& [name, text] : *files) {
                const auto is_as_in = [&, name = name, text = text](const Files& state) {
                    return state.contains(name) && state.at(name) == text;
                };
                // A fatal error has a report of its own, and zenik starts its log in a save of its own.
                const bool is_a_whole_save_between = (name == "q.lis" && text.ends_with("Input/output error\r\n")) ||
                                                     (name == "q.qan" && text.ends_with("<then>]\r\n"));
                ASSERT_TRUE(is_as_in(before) || is_as_in(complete) || is_a_whole_save_between) << name << '\n' << text;
            }
        }
    }
}

TEST_F(Strain, WhereverTheInputEndsTheProgramEndsAndWhatWasAcceptedIsOnDisk) {
    const std::string answers =
        "\n" + typing_statements + typing_sorts +
        "2\nc\n1\n\ny\n0\n6 5 4\n\nn\ns\n2\n\nq\n\nx\n3\n2\n\n\n5\nn\n1 2\n*\n2\n15\n\n\nn\nn\n\n" +
        components_to_flags(invented_study(4, 9, 2), 2) + "7\ny\n60\nx\n\n";
    start("q", answers);
    // Proves that the uncut script gets through to its last routine; if a prompt changed, the
    // answers would fall out of step and the cuts would test less.
    ASSERT_EQ(last_routine(), "RIDIVAVO");
    const Study whole = stored_study();
    // The script opens with a line end, so the first cut keeps just that empty answer. Each later
    // cut adds one line, the last being the whole script.
    for (std::size_t end = 0; end != std::string::npos; end = answers.find('\n', end + 1)) {
        folder.reset();
        start("q", answers.substr(0, end + 1));
        SCOPED_TRACE(screen);
        ASSERT_THAT(screen, testing::EndsWith("Press <ENTER> to exit\n"));
        // The message can come again when a stored sort is changed, while the study has four
        // sorts, hence the limit.
        const int accepted = std::min(4, occurrences(screen, "The Sort is OK"));
        ASSERT_EQ(is_file("q.dat") ? stored_study().sorts : std::vector<Sort>(),
                  std::vector(whole.sorts.begin(), whole.sorts.begin() + accepted));
        // The last prompt is the one left unanswered: three prompts mean two stored texts. The
        // clamp covers zero prompts, which would give -1, and the end of the nine statements.
        ASSERT_EQ(words(read_file("q.sta"), " \r\n").size(), std::clamp(occurrences(screen, "Enter TEXT") - 1, 0, 9));
    }
}

}  // namespace
}  // namespace tavelind
