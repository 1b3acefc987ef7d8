// A stand-in for a store client, installed as "xdg-open" on the test's PATH: it is handed an
// address, starts the game as a process of its own and ends at once, as store clients do. Its
// environment (inherited from the launcher) says how:
//   QUELO_CLIENT_DIR    folder for "address.txt", the address it was given
//   QUELO_CLIENT_GAME   the program it starts as the game, in the program's folder; none: no game
//   QUELO_CLIENT_NAME   the name the game is started under (a compatibility layer runs a Windows
//                       program under its Windows path); default: the program's path
//   QUELO_CLIENT_EXIT   its exit code (default 0)
// The game inherits the rest of the environment, so a launch_probe game follows QUELO_PROBE_*.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    const char *dir = std::getenv("QUELO_CLIENT_DIR");
    const char *game = std::getenv("QUELO_CLIENT_GAME");
    const char *name = std::getenv("QUELO_CLIENT_NAME");
    const char *exitText = std::getenv("QUELO_CLIENT_EXIT");
    if (!dir || argc != 2)
        return 2;
    std::ofstream(fs::path(dir) / "address.txt") << argv[1];

    if (game && *game && fork() == 0) {
        setsid();
        const fs::path program(game);
        fs::current_path(program.parent_path());
        char *const arguments[] = {const_cast<char *>(name && *name ? name : game), nullptr};
        execv(game, arguments);
        _exit(127);
    }
    return exitText ? std::atoi(exitText) : 0;
}
