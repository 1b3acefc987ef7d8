#pragma once

#include <optional>

// Quelo's command line. Quelo takes no arguments to run; `--help`/`-h` and `--version`/`-v` print
// and end the program, and anything else is refused with the usage. It is read before anything
// else happens, so none of this needs a display or touches the store.
namespace CommandLine {
// With arguments, answers them on stdout (help, version) or stderr (an error with the usage) and
// gives the exit code; without, gives nothing and the program runs.
std::optional<int> answer(int argc, char *argv[]);
}
