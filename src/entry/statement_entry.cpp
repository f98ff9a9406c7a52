/*
 * Lets the user enter or edit the statement texts of a project. The texts come from the project's
 * own statement file or, when that yields none, from a file the user names. They are then edited
 * in an external program if the EDITOR variable names one that can be found, and otherwise line by
 * line at the console. Both ways save through the same step, the external one before editing
 * starts and the line editor after it.
 */
#include "entry/statement_entry.h"

#include "common/limits.h"
#include "common/matrix.h"
#include "common/statement_file.h"
#include "common/text.h"
#include "platform/child_program.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

using Statements = std::vector<std::string>;

constexpr int shown_name_width = 60;

std::optional<Path> find_editor(Console& console) {
    const std::string editor = without_trailing_blanks(environment_value("EDITOR"));
    // Without EDITOR the line editor is used without a word; a name that is set but not found is
    // reported first.
    if (editor.empty()) return std::nullopt;
    if (std::optional<Path> program = find_program(editor)) return program;
    console.say("External editor ", editor, " not found");
    console.ask("Hit <ENTER> to continue");
    return std::nullopt;
}

Statements load_file(const Project& project, Console& console, const Path& file, std::string_view shown_name) {
    console.say("Checking file ", text_field(shown_name, shown_name_width));
    console.say("for statements entered already ...");
    // When the read gives nothing, the empty text stands for a file without statements, which
    // leads on to the import question.
    RecordReader reader(project.disk.read(file).value_or(""));
    return read_fitted_statements(reader).texts;
}

void explain_import(Console& console) {
    console.say("... no statements found in that file. ");
    console.line();
    console.say_each({"Tavelind stores statements used for a Q project in a plain ",
                      "text file, one record with a max. length of 60 chars for ",
                      "every statement. If you have got a statement file already, ",
                      "you do not need to enter your statements here again. "});
    console.line();
    console.say_each({"To import statements from a text file just enter the com-", "plete file name, ",
                      R"(  e.g., mystates.txt or c:\otherdirectory\otherprj.sta )",
                      "or otherwise hit <ENTER> to begin with entering statement text."});
}

/// The name, as typed, of a file that exists; empty when the user wants to import nothing.
std::string ask_import_name(Console& console) {
    while (true) {
        console.line();
        std::string name = without_trailing_blanks(console.ask("File name ? (or hit <ENTER> to enter statements now)"));
        // The path is looked up just for this test. The name goes back as typed, and the caller
        // resolves it again and also shows it to the user.
        if (name.empty() || is_file(find_file(name))) return name;
        console.line(" File " + text_field(name, shown_name_width));
        console.line(" does not exist.");
        console.line();
    }
}

Statements load_or_import(const Project& project, Console& console) {
    Statements texts = load_file(project, console, project.file(Channel::statements), project.strings.fname + ".sta");
    // A named file without statements brings the explanation and the question back; an empty name
    // ends the loop with an empty list.
    while (texts.empty()) {
        explain_import(console);
        const std::string name = ask_import_name(console);
        if (name.empty()) return texts;
        texts = load_file(project, console, find_file(name), name);
    }
    console.line();
    console.line(integer_field(count_of(texts), 4) + " Statements seem to have been entered so far ...");
    console.line();
    return texts;
}

void explain_line_editor(Console& console) {
    console.say_each({
        " ",
        "You can enter the text of the statements now, one at   ",
        "a time.  First, enter the number of the statement you  ",
        "wish to begin with.                                    ",
        " ",
        "If this is the first time, you would enter a 1.        ",
        " ",
        "If you want to modify a previously entered statement,  ",
        "enter that number, and just press a null return when   ",
        "the next is called for.                                ",
        " ",
        "If you are adding to previously entered statements,    ",
        "enter the number of the next statement.                ",
        " ",
        "Enter each statement, one at a time.  Enter a null     ",
        "return (just press the <ENTER> key) when you are done.  ",
    });
}

std::optional<int> ask_first_statement(Console& console) {
    while (!console.ended()) {
        console.say_each({" ", "Enter the NUMBER of the statement to be added/updated. "});
        // Only three characters are kept, so "QUIT" arrives as "QUI". It leaves because it does
        // not begin with a digit, not because the word is recognised.
        const std::string answer = console.ask("To go back to the main menu, enter QUIT.               ").substr(0, 3);
        if (is_blank(answer)) continue;
        if (!digit(answer)) break;
        const std::optional<int> number = first_number(answer);
        if (number && in_range(*number, 1, max_statements)) return number;
    }
    return std::nullopt;
}

void edit_by_line(Console& console, Statements& statxt) {
    const std::optional<int> first = ask_first_statement(console);
    if (!first) return;
    // Editing runs on through the following statements: starting at 5, an empty answer leaves 5 as
    // it is and asks for 6.
    for (int number = *first; number <= max_statements && !console.ended(); ++number) {
        // The list must have max_statements entries; use_line_editor sees to that.
        std::string& text = statxt[number - 1];
        if (!is_blank(text)) {
            console.say("Current Text: ", text);
            console.say(" ");
        }
        console.say("Enter TEXT for statement number", number);
        const std::string answer =
            text_field(console.ask(" (Use a Null Return to Leave Same, enter QUIT to quit)"), statement_width);
        // The trimmed copy serves the tests; what gets stored is the answer fitted to
        // statement_width.
        const std::string typed = without_trailing_blanks(answer);
        if (typed == "QUIT" || typed == "quit") return;
        if (!typed.empty()) text = answer;
    }
}

void save_statements(const Project& project, Console& console, const Statements& statxt) {
    RecordReader stored(project.read(Channel::statements));
    // Looks at the project's file as it is now, not at an imported one. If reading had to cut its
    // texts, saving would lose the cut parts, so the old file is kept.
    const Backup backup = read_fitted_statements(stored).text_was_cut ? Backup::keep_old : Backup::none;
    save_and_tell(project, console, Channel::statements, format_statements(statxt), backup);
}

Outcome use_line_editor(const Project& project, Console& console, Statements statxt) {
    statxt.resize(max_statements);
    // Copied after the resize, so the added empty entries do not count as unsaved changes.
    const Statements as_loaded = statxt;
    explain_line_editor(console);
    do {
        edit_by_line(console, statxt);
        // After a failed save the edits stay in statxt, and another round continues from them.
        if (attempt(console, [&] { save_statements(project, console, statxt); })) return Outcome::success;
    } while (may_retry_save(project, console, statxt != as_loaded, "QUIT"));
    return Outcome::failure;
}

Outcome use_external_editor(const Project& project, Console& console, const Statements& statxt, const Path& editor) {
    // Saving comes first because the editor opens the project's file, which would otherwise lack
    // texts just imported from elsewhere.
    save_statements(project, console, statxt);
    console.say("Launching external editor ...");
    console.ask("Hit <ENTER> to continue");
    // Editors take a word that starts with a sign for an option or a command.
    const std::string name = project.file_name(Channel::statements);
    // A name such as "+a" goes out as "./+a", the same file seen from the current directory.
    run_child(editor, {name.starts_with('-') || name.starts_with('+') ? "./" + name : name});
    return Outcome::success;
}

}  // namespace

Outcome statin(const Project& project, Console& console) {
    const std::optional<Path> editor = find_editor(console);
    // Import is offered whichever way of editing follows.
    const Statements statxt = load_or_import(project, console);  // The statement texts, statement 1 first.
    return editor ? use_external_editor(project, console, statxt, *editor) : use_line_editor(project, console, statxt);
}

}  // namespace tavelind
