#include "platform/program_end.h"

#include <fmt/core.h>

#include <exception>

namespace tavelind {

int run_to_end(std::string_view program, Console& console, const std::function<void()>& body) {
    try {
        body();
        return status_success;
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const std::runtime_error& error) {
        console.complain(fmt::format("{}: {}", program, error.what()));
        return status_failure;
    }
}

}  // namespace tavelind
