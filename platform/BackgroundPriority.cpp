#include "platform/BackgroundPriority.h"

#include <QtGlobal>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace BackgroundPriority {

void lowerCurrentThread()
{
    thread_local const bool lowered = [] {
#ifdef Q_OS_WIN
        return SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL) != 0;
#elif defined(Q_OS_LINUX)
        // On Linux the nice value belongs to the thread (the "process" of these calls is its id);
        // ten steps below where it was, as far as the lowest.
        const auto thread = id_t(gettid());
        return setpriority(PRIO_PROCESS, thread, std::min(getpriority(PRIO_PROCESS, thread) + 10, 19)) == 0;
#else
        return false;
#endif
    }();
    Q_UNUSED(lowered);
}

}
