#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <type_traits>

// The one way the program runs a piece of work once, off the calling thread: on the application's
// pool of threads. Its result goes either to a receiver, always queued on the receiver's thread
// and not at all once the receiver is gone (run(receiver, work, done)), or, where the caller
// cannot go on without it, to a caller that waits for it (run(work) gives a QFuture:
// takeResult()).
// (Work that lives as long as its owner and keeps an order of its own, such as the store's writes
// or the picture decoders, has threads of its own instead.)
namespace BackgroundWork {

template <typename Work>
QFuture<std::invoke_result_t<Work>> run(Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto promise = std::make_shared<QPromise<Result>>();
    auto task = std::make_shared<Work>(std::move(work));  // the pool's task is copied; the work need not be
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, task] {
        if constexpr (std::is_void_v<Result>)
            (*task)();
        else
            promise->addResult((*task)());
        promise->finish();
    });
    return future;
}

// `done` gets the work's result (nothing for work that returns nothing) on the receiver's thread,
// in a later turn of its event loop, also when the work was over at once. Call it on that thread.
template <typename Work, typename Done>
void run(QObject *receiver, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    auto *watcher = new QFutureWatcher<Result>(receiver);  // goes with the receiver
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver, [watcher, done = std::move(done)]() mutable {
        watcher->deleteLater();
        if constexpr (std::is_void_v<Result>)
            done();
        else
            done(watcher->future().takeResult());
    });
    watcher->setFuture(run(std::move(work)));
}

}
