/*
 * Turns the end of a program's body into an exit status: a normal return is success, a ProgramEnd
 * gives its own status without a message, and a runtime error or a lack of memory is first
 * reported on the console.
 */
#include "platform/program_end.h"

#include <fmt/core.h>

#include <new>
#include <stdexcept>

namespace tavelind {

void require_project_answer(const Console& console) {
    if (console.ended()) throw std::runtime_error("The input ended before a project was named.");
}

int run_to_end(std::string_view program, Console& console, const std::function<void()>& body) {
    try {
        body();
        return status_success;
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const std::runtime_error& error) {
        console.complain(fmt::format("{}: {}", program, error.what()));
        return status_failure;
    } catch (const std::bad_alloc&) {
        console.complain(fmt::format("{}: Out of memory.", program));
        return status_failure;
    }
}

}  // namespace tavelind
