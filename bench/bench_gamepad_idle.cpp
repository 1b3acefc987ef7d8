// What reading game controllers costs while nobody touches one: the process's CPU time (all its
// threads) over 20 s of an otherwise idle event loop, first with no controller reader, then with
// the reader and no controller attached, then with one (virtual) controller attached and at rest.
// The same three phases run three times, so a change in the machine's load falls on each alike.
#include "platform/GamepadInput.h"
#include "VirtualGamepad.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {
constexpr int phaseMs = 20000;

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// CPU milliseconds spent while the event loop idles for phaseMs.
double idleCpuMs()
{
    QEventLoop loop;
    QTimer::singleShot(phaseMs, &loop, &QEventLoop::quit);
    const double start = cpuMs();
    loop.exec();
    return cpuMs() - start;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("CPU time over %d s of idle event loop, ms (share of one core)\n", phaseMs / 1000);
    std::printf("%-8s %-22s %-26s %-26s\n", "round", "no reader", "reader, no controller", "reader, controller at rest");
    for (int round = 1; round <= 3; ++round) {
        const double none = idleCpuMs();
        auto input = GamepadInput::shared();
        input->start();
        const double reading = idleCpuMs();
        double attached = 0;
        {
            VirtualGamepad pad;
            input->poll();
            attached = idleCpuMs();
        }
        input.reset();
        const auto share = [](double ms) { return ms / phaseMs * 100; };
        std::printf("%-8d %7.1f (%.3f %%)        %7.1f (%.3f %%)            %7.1f (%.3f %%)\n", round, none, share(none),
                    reading, share(reading), attached, share(attached));
        std::fflush(stdout);
    }
    return 0;
}
