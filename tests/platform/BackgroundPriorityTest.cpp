#include "platform/BackgroundPriority.h"
#include "TestRegistry.h"

#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

// Picture decoders lower their own thread: the thread that draws is left as it was.
class BackgroundPriorityTest : public QObject
{
    Q_OBJECT

    static int niceOfThisThread() { return getpriority(PRIO_PROCESS, id_t(gettid())); }

private slots:
    void lowersOnlyTheCallingThread()
    {
        const int before = niceOfThisThread();
        int lowered = before;
        int loweredTwice = before;
        std::thread([&] {
            BackgroundPriority::lowerCurrentThread();
            lowered = niceOfThisThread();
            BackgroundPriority::lowerCurrentThread();
            loweredTwice = niceOfThisThread();
        }).join();
        QCOMPARE(lowered, std::min(before + 10, 19));
        QCOMPARE(loweredTwice, lowered);
        QCOMPARE(niceOfThisThread(), before);
    }
};

QUELO_TEST(BackgroundPriorityTest)
#include "BackgroundPriorityTest.moc"
