/*
 * Binds seven routines to one menu and runs it until the menu gives an exit status. Routines that
 * need more than the project and the console are wrapped in lambdas, which give them the signature
 * of the others. The lambdas capture this run's state by reference, so it has to outlive the menu.
 */
#include "main_program.h"

#include <vector>

#include "analysis/final_analysis.h"
#include "entry/sort_menu.h"
#include "entry/statement_entry.h"
#include "extraction/extraction_routines.h"
#include "rotation/manual_rotation.h"
#include "rotation/varimax_routine.h"
#include "shell/menu.h"

namespace tavelind {

int run_tavelind(Console& console, Disk& disk, std::string_view argument, const Path& prgdir) {
    // One flag for the whole run, not a new one for each call of ZODOVU.
    bool exst = false;
    PageMemory pages;
    const auto zodovu = [&](Project& project, Console& user) { return enter(project, user, exst); };
    const auto revizav = [&](Project& project, Console& user) {
        return qrotat(project, user, RotationMode::by_hand, prgdir);
    };
    const auto derezevo = [&](Project& project, Console& user) {
        // If varmax fails, qrotat is not started and the failure becomes the outcome of the menu
        // item.
        if (varmax(project, user) == Outcome::failure) return Outcome::failure;
        return qrotat(project, user, RotationMode::after_varimax, prgdir);
    };
    const auto ridivavo = [&](Project& project, Console& user) { return qanal(project, user, pages); };

    const std::vector<Routine> routines{
        {'1', "DORIZA   - Enter (or edit) the file of statements", "DORIZA", statin},
        {'2', "ZODOVU   - Enter q sorts (new or continued)", "ZODOVU", zodovu},
        {'3', "DIVAD    - Perform a Centroid factor analysis ", "DIVAD", divad},
        {'4', "VUDU     - Perform a Principal Components factor analysis", "VUDU", vudu},
        {'5', "REVIZAV  - Perform a manual rotation of the factors", "REVIZAV", revizav},
        {'6', "DEREZEVO - Perform a varimax rotation of the factors", "DEREZEVO/REVIZAV", derezevo},
        {'7', "RIDIVAVO - Perform the final Q analysis of the rotated factors", "RIDIVAVO", ridivavo},
    };
    return run_menu(console, disk, argument, routines);
}

}  // namespace tavelind
