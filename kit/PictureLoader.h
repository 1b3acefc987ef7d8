#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <memory>

// Every picture the window shows from outside the program, a file of this machine or a web
// address, is loaded here and nowhere else: a web answer is broken off past maxAnswerBytes and a
// file past PictureFile::maxFileBytes; a picture is decoded on worker threads (below the threads
// that draw) at the size it is shown, never larger than maxDecodedSide on its longer side; the
// pictures decoded for a shown size are kept in a cache bounded in bytes, keyed by source and size,
// so a picture shown a moment ago shows again without being read or decoded.
//
// The order of the work: pictures asked for by the window come first, in the order asked, unless
// a view names them in its list of wanted pictures (`want`), which then gives their order; the
// rest of that list (pictures about to come into view) follows. Each new list replaces the last,
// and what the window no longer waits for and the list no longer names is not decoded.
class PictureLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxAnswerBytes = 16LL * 1024 * 1024;  // a cover is a few hundred KB
    static constexpr int maxDecodedSide = 2048;
    // Until a view says how much it needs (setCapacityBytes).
    static constexpr qint64 defaultCapacityBytes = 64LL * 1024 * 1024;

    struct Key {
        QString source;  // a file path, or a web address when `web`
        bool web = false;
        QSize size;      // the shown size; empty for the picture's own size (up to maxDecodedSide)
        bool operator==(const Key &other) const = default;
    };

    // What one request receives, on a worker or on the thread that made the request.
    using Done = std::function<void(const QImage &image, const QString &error)>;
    class Request;

    // The loader the window's pictures go through.
    static PictureLoader &shared();

    explicit PictureLoader(int workers = defaultWorkers());
    ~PictureLoader() override;

    // Asks for a picture; `done` is called once, unless the request is cancelled first. A picture
    // in the cache is given at once, before this returns.
    std::shared_ptr<Request> load(const Key &key, Done done);
    // The request's picture is no longer wanted by it.
    void cancel(const std::shared_ptr<Request> &request);
    // The pictures a view is about to show, the most urgent first.
    void want(const QList<Key> &keys);

    void setCapacityBytes(qint64 bytes);
    qint64 capacityBytes() const;
    qint64 cachedBytes() const;
    bool isCached(const Key &key) const;

    // The keys decoded so far, in the order their work began (for tests and benchmarks); kept
    // only while `recordOrder` is on.
    void setRecordOrder(bool record);
    QList<Key> decodedOrder() const;
    // Holds the workers back until resumed (tests arrange a queue this way).
    void pause();
    void resume();

    static int defaultWorkers();

private:
    struct Job;
    void run();
    std::shared_ptr<Job> nextJob();
    void finish(const std::shared_ptr<Job> &job, const QImage &image, const QString &error);
    void fetch(const std::shared_ptr<Job> &job);
    void dropUnwanted();

    mutable QMutex m_lock;
    QWaitCondition m_work;
    QList<QThread *> m_workers;
    bool m_stopping = false;
    bool m_paused = false;
    quint64 m_nextSequence = 0;
    QHash<QString, std::shared_ptr<Job>> m_jobs;  // by cache name: waiting, fetching or decoding
    QHash<QString, qsizetype> m_wanted;           // cache name -> place in the view's list
    QCache<QString, QImage> m_cache;
    bool m_recordOrder = false;
    QList<Key> m_decodedOrder;
};
