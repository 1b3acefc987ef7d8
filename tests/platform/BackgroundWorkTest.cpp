#include "platform/BackgroundWork.h"
#include "TestRegistry.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <memory>

// Work done once off the calling thread: its result reaches the receiver later, on the receiver's
// thread, or not at all once the receiver is gone; a caller that waits takes it, also when it
// cannot be copied.
class BackgroundWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void theResultReachesTheReceiverLaterOnItsThread()
    {
        QObject receiver;
        QThread *worker = nullptr;
        QThread *told = nullptr;
        int result = 0;
        BackgroundWork::run(&receiver, [&worker] { worker = QThread::currentThread(); return 42; },
                            [&](int value) { told = QThread::currentThread(); result = value; });
        QThreadPool::globalInstance()->waitForDone();  // the work is over before run's caller goes on
        QCOMPARE(result, 0);  // never inside the caller's own turn
        QTRY_COMPARE(result, 42);
        QVERIFY(worker && worker != QThread::currentThread());
        QCOMPARE(told, QThread::currentThread());
    }

    void aReceiverGoneFirstIsNotTold()
    {
        QSemaphore release;
        bool told = false;
        auto receiver = std::make_unique<QObject>();
        BackgroundWork::run(receiver.get(), [&release] { release.acquire(); }, [&told] { told = true; });
        receiver.reset();
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!told);
    }

    void aWaitingCallerTakesAResultThatCannotBeCopied()
    {
        QFuture<std::unique_ptr<QString>> future = BackgroundWork::run([] { return std::make_unique<QString>(QStringLiteral("read")); });
        QCOMPARE(*future.takeResult(), QStringLiteral("read"));
        QVERIFY(!future.isValid());  // spent: taken once
    }
};

QUELO_TEST(BackgroundWorkTest)
#include "BackgroundWorkTest.moc"
