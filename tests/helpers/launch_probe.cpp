// A stand-in for a game or an emulator. It records how it was started and then behaves as the
// test asks through its environment (inherited from the launcher):
//   QUELO_PROBE_DIR   folder for its files: "record.txt" (pid, working folder, one argument a
//                     line), "ended" as it leaves (not when killed); it leaves once "release" appears
//   QUELO_PROBE_MODE  exit (default): leave at once
//                     wait: leave once released
//                     flood: write 8 MB to stdout and stderr, then leave with code 3
//                     overflow: write QUELO_PROBE_BYTES bytes of numbered lines ("line 0" ...) to
//                     stdout, wait up to 10 s for the file behind stdout to shrink (it writes "cut"
//                     when it does), then write "last line" and leave
//                     ignoreterm: like wait, but ignore the request to end
//                     slowterm: like wait, but take 500 ms to end when asked to
//                     fail: once released, write "lost the device" to stderr and leave with code 3
//                     crash: once released, write "lost the device" to stderr and die of SIGSEGV
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
volatile std::sig_atomic_t termRequested = 0;

void writeFile(const fs::path &path, const std::string &text)
{
    const fs::path partial = path.string() + ".partial";
    std::ofstream(partial) << text;
    fs::rename(partial, path);
}

void flood()
{
    const std::string line(1023, 'x');
    for (int i = 0; i < 8 * 1024; ++i) {
        std::cout << line << '\n';
        std::cerr << line << '\n';
    }
    std::cout << "stdout done" << std::endl;
    std::cerr << "stderr done" << std::endl;
}

void overflow(const fs::path &dir)
{
    const char *bytesText = std::getenv("QUELO_PROBE_BYTES");
    const long long bytes = bytesText ? std::atoll(bytesText) : 0;
    long long written = 0;
    for (long long i = 0; written < bytes; ++i) {
        const std::string line = "line " + std::to_string(i) + '\n';
        std::cout << line;
        written += static_cast<long long>(line.size());
    }
    std::cout.flush();
    for (int waited = 0; waited < 10000; waited += 20) {
        struct stat output {};
        if (fstat(STDOUT_FILENO, &output) == 0 && output.st_size < written) {
            writeFile(dir / "cut", "");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::cout << "last line" << std::endl;
}
}

int main(int argc, char **argv)
{
    const char *dirText = std::getenv("QUELO_PROBE_DIR");
    const char *modeText = std::getenv("QUELO_PROBE_MODE");
    if (!dirText)
        return 2;
    const fs::path dir(dirText);
    const std::string mode = modeText ? modeText : "exit";

    std::string record = std::to_string(getpid()) + '\n' + fs::current_path().string() + '\n';
    for (int i = 1; i < argc; ++i)
        record += std::string(argv[i]) + '\n';
    writeFile(dir / "record.txt", record);

    if (mode == "flood") {
        flood();
        writeFile(dir / "ended", "");
        return 3;
    }
    if (mode == "overflow")
        overflow(dir);
    if (mode == "ignoreterm")
        std::signal(SIGTERM, SIG_IGN);
    if (mode == "slowterm")
        std::signal(SIGTERM, [](int) { termRequested = 1; });
    if (mode == "wait" || mode == "ignoreterm" || mode == "slowterm" || mode == "fail" || mode == "crash") {
        while (!fs::exists(dir / "release") && !termRequested)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (termRequested)
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    if (mode == "fail" || mode == "crash") {
        std::cerr << "lost the device" << std::endl;
        writeFile(dir / "ended", "");
        if (mode == "fail")
            return 3;
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    writeFile(dir / "ended", "");
    return 0;
}
