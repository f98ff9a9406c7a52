#pragma once

#include <functional>
#include <string_view>

#include "platform/console.h"

namespace tavelind {

inline constexpr int status_success = 0;
inline constexpr int status_failure = 1;

/// Thrown to end the program from any depth, once everything has been said.
struct ProgramEnd {
    int status;
};

/// No answer can stand in for the name of a project, so the program fails when its input has ended at that question.
void require_project_answer(const Console& console);

/// Runs the body of a program and gives its exit status. An error that reaches this point is shown behind the
/// program's name and is a failure.
int run_to_end(std::string_view program, Console& console, const std::function<void()>& body);

}  // namespace tavelind
