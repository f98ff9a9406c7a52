/*
 * Runs the session in which the sorts of a study are entered and maintained. A stored study is
 * loaded, or a title and an accepted design are asked for; a code menu then works on the study in
 * memory until a step asks for saving or the input ends. Steps report through Next what follows,
 * and Verdict tells them what became of a checked grid. The raw data file is written after the
 * menu is left, and a failed save can lead back to it with the changes still in memory.
 */
#include "entry/sort_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/text.h"
#include "entry/design_entry.h"
#include "entry/grid_drawing.h"
#include "entry/sort_entry.h"
#include "entry/stored_sorts.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

std::optional<std::string> ask_title(Console& console) {
    while (true) {
        console.say_each({"Enter the title of your study to a max of 68 characters.", repeated("_", title_width)});
        console.line();
        std::string title = text_field(console.read(), title_width);
        // The text is tested before the end of input, so a title read just as the input ends still
        // counts.
        if (!is_blank(title)) return title;
        if (console.ended()) return std::nullopt;
        console.say("You must enter a title, even if just one character.");
    }
}

std::optional<Study> ask_new_study(Console& console) {
    const std::optional<std::string> title = ask_title(console);
    if (!title) return std::nullopt;
    Study study;
    study.prtitl = *title;
    while (true) {
        const DesignEntry entry = init(console, study);
        if (entry == DesignEntry::accepted) return study;
        // A rejected design is asked for again under the same title; a cancelled one gives up the
        // new study.
        if (entry == DesignEntry::cancelled || console.ended()) return std::nullopt;
        console.say("Q-Sort structure is not balanced.  Please re-enter.");
        console.line();
    }
}

void wait_for_enter(Console& console) {
    console.line();
    console.ask("Press <ENTER> to continue ");
}

void show_status(Console& console, const Study& study) {
    constexpr std::size_t piles_per_line = 13;
    const auto show = [&](const std::string& line) {
        console.line();
        console.line(line);
    };
    show(" Information on current study . . .");
    show(" Title of Study   --   " + text_field(study.prtitl, 50));
    show(fmt::format(" Column Range     -- {:3}   TO  {:2}", study.design.lo, study.design.hi));
    for (std::span<const int> piles = study.design.piles(); !piles.empty();) {
        const std::size_t count = std::min(piles_per_line, piles.size());
        show(" Depth of Columns -- " + integer_fields(piles.first(count), 3));
        piles = piles.subspan(count);
    }
    show(" Sorts Entered    -- " + integer_field(study.person(), 4));
    wait_for_enter(console);
}

std::optional<int> ask_sort_number(Console& console, const Study& study, char code) {
    while (true) {
        if (code == 'S') {
            console.say("Enter the number of the sort ");
        } else {
            console.say_each({"Enter the number of the sort (do not worry if you",
                              " are wrong, since you must confirm any updates)."});
        }
        console.line();
        const std::string answer = console.read();
        // An answer that does not begin with a digit, an empty one included, leads back to the
        // menu. In a study without sorts no number is in range, so that is the only way out.
        if (!digit(answer)) return std::nullopt;
        const std::optional<int> number = first_number(answer);
        if (number && in_range(*number, 1, study.person())) return number;
        console.say("This is not a valid Q-Sort number - ", answer.substr(0, 15));
        console.line();
    }
}

void offer_new_id(Console& console, int number, Sort& sort) {
    console.line(fmt::format(" Do you want to change identification code (ID) for subject no.{:3}? (y/N): ", number));
    if (choice(console.read()) != 'Y') return;
    const std::string id = console.ask("Enter new ID (max. 8 characters): ");
    // The end of input must not replace the old ID with a blank one.
    if (!console.ended()) sort.sortid = text_field(id, sort_id_width);
    console.line();
}

// A new sort enters the study only when accepted. A check removes a stored one only when dropped;
// abandoned leaves it in place with the values last verified.
enum class Verdict { accepted, abandoned, dropped };

/// Checks a grid that has just been shown, and has columns typed again until it is accepted.
Verdict check_and_correct(Console& console, const Study& study, int number, Sort& sort, SortGrid& grid) {
    // The size counts zeros and repeated numbers too: with 30 statements, a pile of 30 entries
    // ends the loop before the faults are looked at.
    while (grid.ibgcol() < study.nstat) {
        if (verif(console, grid, study.nstat, number, sort)) return Verdict::accepted;
        if (!redo(console, study.design, grid)) return Verdict::abandoned;
        prtsrt(console, study.design, grid, number, sort.sortid);
    }
    console.say_each({"A sort must not have ALL items in the same pile. ", "This sort is dropped!"});
    console.line();
    return Verdict::dropped;
}

void add_sort(Console& console, Study& study) {
    // The sort stays local until it is accepted, so an abandoned one leaves the study and its
    // numbering alone.
    const int number = study.person() + 1;
    Sort sort;
    SortGrid grid;
    if (!firstm(console, study.design, number, sort.sortid, grid)) return;
    prtsrt(console, study.design, grid, number, sort.sortid);
    if (check_and_correct(console, study, number, sort, grid) == Verdict::accepted) study.sorts.push_back(sort);
}

/// What follows a code of the menu.
enum class Next { code_menu, another_sort, save };

Next ask_what_next(Console& console, const Study& study) {
    // A full study ends the menu, even when a sort was merely changed and none was added.
    if (study.person() == max_sorts) {
        console.say_each({"The maximum number of subjects have been entered.", "The program must now stop."});
        return Next::save;
    }
    while (!console.ended()) {
        const char answer = choice(console.ask("Do you want to enter another sort? (Y/n): "));
        if (answer == 'N') return Next::code_menu;
        // A blank answer means yes, but the end of input may look the same, hence the second test.
        if ((answer == 'Y' || answer == ' ') && !console.ended()) return Next::another_sort;
    }
    return Next::save;
}

Next add_sorts(Console& console, Study& study) {
    if (study.person() == max_sorts) {
        console.say(fmt::format("No sort can be added: a study holds at most {} sorts.", max_sorts));
        return Next::code_menu;
    }
    Next next = Next::another_sort;
    // The limit needs no test in the loop, because ask_what_next returns save as soon as the study
    // is full.
    while (next == Next::another_sort) {
        add_sort(console, study);
        next = ask_what_next(console, study);
    }
    return next;
}

/// The codes C, D and S all begin by showing the sort that the user picks.
Next work_on_stored_sort(Console& console, Study& study, char code) {
    const std::optional<int> number = ask_sort_number(console, study, code);
    if (!number) return Next::code_menu;
    // Verification writes through this reference into the study. It must not be used after delone,
    // which erases the sort.
    Sort& sort = study.sorts[*number - 1];
    SortGrid grid(sort.qout);
    prtsrt(console, study.design, grid, *number, sort.sortid);
    if (code == 'C') {
        offer_new_id(console, *number, sort);
        if (check_and_correct(console, study, *number, sort, grid) == Verdict::dropped) delone(study, *number);
        // After a change, another_sort just brings the code menu back, since save is the only
        // value that stops the caller's loop.
        return ask_what_next(console, study);
    }
    if (code == 'S') {
        wait_for_enter(console);
    } else if (choice(console.ask("Delete this entry? (answer Y to delete): ")) == 'Y') {
        delone(study, *number);
    }
    return Next::code_menu;
}

char ask_code(Console& console) {
    console.line();
    console.say_each({"Ready to process another sort.", "Enter one of the following codes:"});
    console.line();
    console.say_each({"A - to add a new sort", "C - to change a previous sort", "D - to delete a sort",
                      "S - to show a previous sort", "Q - to query status of this study",
                      "X - to exit ZODOVU (stop entering/changing sorts)"});
    console.line();
    const char code = choice(console.read());
    // The end of input counts as X, so the work done so far goes on to be saved.
    return console.ended() ? 'X' : code;
}

/// Returns when the study is to be saved.
void run_code_menu(Console& console, Study& study) {
    Next next = Next::code_menu;
    while (next != Next::save && !console.ended()) {
        const char code = ask_code(console);
        if (code == 'X') next = Next::save;
        if (code == 'A') next = add_sorts(console, study);
        if (code == 'C' || code == 'D' || code == 'S') next = work_on_stored_sort(console, study, code);
        if (code == 'Q' || code == ' ') show_status(console, study);
    }
}

}  // namespace

Outcome enter(Project& project, Console& console, bool& exst) {
    // Kept unchanged to tell whether there is unsaved work. It is empty for a new study, which
    // therefore always differs from it.
    const std::optional<Study> stored = readol(project, console, exst);
    std::optional<Study> study = stored ? stored : ask_new_study(console);
    if (!study) return Outcome::success;
    project.strings.prtitl = study->prtitl;
    do {
        run_code_menu(console, *study);
        if (attempt(console, [&] { save_study(project, console, Channel::raw_data, *study); })) {
            // Set only after a successful save, and not for a study that still has no sorts.
            if (study->person() > 0) exst = true;
            return Outcome::success;
        }
    } while (may_retry_save(project, console, study != stored, "X"));
    return Outcome::failure;
}

}  // namespace tavelind
