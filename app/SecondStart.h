#pragma once

class SingleInstance;

// A start that found the store locked by another Quelo: hands over to it, or, when it does not
// answer (or the lock could not be made at all), tells the user (on stderr, and in a message box when there is a display); it writes nothing,
// not even the diagnostic log, which is the other Quelo's. Returns the exit code.
namespace SecondStart {
int handOverOrExplain(SingleInstance &instance, int argc, char *argv[]);
}
