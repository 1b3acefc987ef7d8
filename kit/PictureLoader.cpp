#include "kit/PictureLoader.h"

#include "platform/BackgroundPriority.h"
#include "platform/ImageCache.h"
#include "kit/PictureFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace {

QString cacheName(const PictureLoader::Key &key)
{
    return (key.web ? QStringLiteral("w ") : QStringLiteral("f ")) + QString::number(key.size.width()) + QLatin1Char('x')
           + QString::number(key.size.height()) + QLatin1Char(' ') + key.source;
}

// The shown size, made smaller in proportion where its longer side is over the cap.
QSize cappedSize(QSize shown)
{
    const int longSide = std::max(shown.width(), shown.height());
    if (longSide <= PictureLoader::maxDecodedSide)
        return shown;
    const double scale = double(PictureLoader::maxDecodedSide) / longSide;
    return QSize(std::max(1, int(shown.width() * scale)), std::max(1, int(shown.height() * scale)));
}

// A web address that failed is not fetched again for this long: a picture far too large, or one
// that is gone, would otherwise be downloaded again by every item that shows it.
constexpr qint64 failureMemoryMs = 10 * 60 * 1000;

}

class PictureLoader::Request
{
public:
    Done done;
};

struct PictureLoader::Job {
    Key key;
    QString name;
    quint64 sequence = 0;             // order of the first request, among the window's requests
    QList<std::shared_ptr<Request>> waiting;
    bool started = false;             // a worker took it, or its web answer is being fetched
    bool fetched = false;             // a web picture's answer has arrived (in `bytes`)
    QByteArray bytes;
    QString fetchError;
};

PictureLoader &PictureLoader::shared()
{
    static PictureLoader *const loader = [] {
        auto *made = new PictureLoader;
        // Lives on the application's thread, where the web answers are fetched, and goes with the
        // application: its workers finish the picture at hand before the process ends.
        made->moveToThread(QCoreApplication::instance()->thread());
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *loader;
}

int PictureLoader::defaultWorkers()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

PictureLoader::PictureLoader(int workers)
{
    m_cache.setMaxCost(defaultCapacityBytes);
    for (int i = 0; i < workers; ++i) {
        QThread *worker = QThread::create([this] { run(); });
        worker->setObjectName(QStringLiteral("picture decoder"));
        worker->start();
        m_workers << worker;
    }
}

PictureLoader::~PictureLoader()
{
    {
        const QMutexLocker locked(&m_lock);
        m_stopping = true;
        m_work.wakeAll();
    }
    for (QThread *worker : std::as_const(m_workers)) {
        worker->wait();
        delete worker;
    }
}

std::shared_ptr<PictureLoader::Request> PictureLoader::load(const Key &requested, Done done)
{
    Key key = requested;
    key.size = cappedSize(key.size);
    auto request = std::make_shared<Request>();
    request->done = std::move(done);
    const QString name = cacheName(key);
    std::shared_ptr<Job> toFetch;
    {
        QMutexLocker locked(&m_lock);
        if (const QImage *cached = m_cache.object(name)) {
            const QImage image = *cached;
            locked.unlock();
            request->done(image, {});
            return request;
        }
        std::shared_ptr<Job> &job = m_jobs[name];
        if (!job) {
            job = std::make_shared<Job>();
            job->key = key;
            job->name = name;
            if (key.web) {
                job->started = true;
                toFetch = job;
            }
        }
        if (job->waiting.isEmpty())
            job->sequence = m_nextSequence++;
        job->waiting << request;
        m_work.wakeOne();
    }
    if (toFetch)
        QMetaObject::invokeMethod(this, [this, toFetch] { fetch(toFetch); }, Qt::QueuedConnection);
    return request;
}

void PictureLoader::cancel(const std::shared_ptr<Request> &request)
{
    const QMutexLocker locked(&m_lock);
    for (auto job = m_jobs.begin(); job != m_jobs.end(); ++job) {
        if ((*job)->waiting.removeOne(request))
            break;
    }
    dropUnwanted();
}

void PictureLoader::want(const QList<Key> &keys)
{
    const QMutexLocker locked(&m_lock);
    m_wanted.clear();
    for (const Key &requested : keys) {
        Key key = requested;
        key.size = cappedSize(key.size);
        const QString name = cacheName(key);
        if (m_wanted.contains(name) || m_cache.contains(name))
            continue;
        m_wanted.insert(name, m_wanted.size());
        std::shared_ptr<Job> &job = m_jobs[name];
        if (!job) {
            job = std::make_shared<Job>();
            job->key = key;
            job->name = name;
            if (key.web) {
                job->started = true;
                const std::shared_ptr<Job> toFetch = job;
                QMetaObject::invokeMethod(this, [this, toFetch] { fetch(toFetch); }, Qt::QueuedConnection);
            }
        }
    }
    dropUnwanted();
    m_work.wakeAll();
}

// Called with the lock held.
void PictureLoader::dropUnwanted()
{
    for (auto job = m_jobs.begin(); job != m_jobs.end();) {
        if (!(*job)->started && (*job)->waiting.isEmpty() && !m_wanted.contains(job.key()))
            job = m_jobs.erase(job);
        else
            ++job;
    }
}

void PictureLoader::setCapacityBytes(qint64 bytes)
{
    const QMutexLocker locked(&m_lock);
    m_cache.setMaxCost(bytes);
}

qint64 PictureLoader::capacityBytes() const
{
    const QMutexLocker locked(&m_lock);
    return m_cache.maxCost();
}

qint64 PictureLoader::cachedBytes() const
{
    const QMutexLocker locked(&m_lock);
    return m_cache.totalCost();
}

bool PictureLoader::isCached(const Key &requested) const
{
    Key key = requested;
    key.size = cappedSize(key.size);
    const QMutexLocker locked(&m_lock);
    return m_cache.contains(cacheName(key));
}

void PictureLoader::setRecordOrder(bool record)
{
    const QMutexLocker locked(&m_lock);
    m_recordOrder = record;
    m_decodedOrder.clear();
}

QList<PictureLoader::Key> PictureLoader::decodedOrder() const
{
    const QMutexLocker locked(&m_lock);
    return m_decodedOrder;
}

void PictureLoader::pause()
{
    const QMutexLocker locked(&m_lock);
    m_paused = true;
}

void PictureLoader::resume()
{
    const QMutexLocker locked(&m_lock);
    m_paused = false;
    m_work.wakeAll();
}

// Called with the lock held: the window's requests first (those the view's list names in its
// order, the others in the order asked), then the rest of the view's list.
std::shared_ptr<PictureLoader::Job> PictureLoader::nextJob()
{
    std::shared_ptr<Job> best;
    auto rank = [this](const Job &job) {
        const qsizetype place = m_wanted.value(job.name, -1);
        const bool asked = !job.waiting.isEmpty();
        // Asked and unlisted, then listed (asked or not) by place; unlisted ones by sequence.
        if (place < 0)
            return std::pair<qint64, quint64>(-1, job.sequence);
        return std::pair<qint64, quint64>(asked ? place : place + (qint64(1) << 40), 0);
    };
    for (const std::shared_ptr<Job> &job : std::as_const(m_jobs)) {
        const bool ready = job->key.web ? job->fetched && !job->started : !job->started;
        if (!ready)
            continue;
        if (job->waiting.isEmpty() && !m_wanted.contains(job->name))
            continue;
        if (!best || rank(*job) < rank(*best))
            best = job;
    }
    return best;
}

void PictureLoader::run()
{
    BackgroundPriority::lowerCurrentThread();
    QMutexLocker locked(&m_lock);
    while (!m_stopping) {
        std::shared_ptr<Job> job = m_paused ? nullptr : nextJob();
        if (!job) {
            m_work.wait(&m_lock);
            continue;
        }
        job->started = true;
        if (m_recordOrder)
            m_decodedOrder << job->key;
        locked.unlock();
        PictureFile::Decoded decoded{{}, job->fetchError};
        if (decoded.error.isEmpty()) {
            decoded = job->key.web ? PictureFile::decodeBytes(job->bytes, job->key.size)
                                   : PictureFile::decode(job->key.source, job->key.size);
        }
        job->bytes.clear();
        finish(job, decoded.image, decoded.error);
        locked.relock();
    }
}

void PictureLoader::finish(const std::shared_ptr<Job> &job, const QImage &image, const QString &error)
{
    QList<std::shared_ptr<Request>> waiting;
    {
        const QMutexLocker locked(&m_lock);
        // Only pictures decoded for a shown size are kept: one shown whole (a buddy's picture) is
        // read afresh each time, so a file deleted meanwhile shows as gone.
        if (!image.isNull() && !job->key.size.isEmpty() && image.sizeInBytes() <= m_cache.maxCost())
            m_cache.insert(job->name, new QImage(image), image.sizeInBytes());
        m_jobs.remove(job->name);
        m_wanted.remove(job->name);
        waiting = job->waiting;
    }
    for (const std::shared_ptr<Request> &request : std::as_const(waiting))
        request->done(image, error);
}

void PictureLoader::fetch(const std::shared_ptr<Job> &job)
{
    // On the loader's own thread only: the answers being fetched (one fetch for every size asked
    // of one address) and the addresses that failed lately.
    static QHash<QString, QList<std::shared_ptr<Job>>> fetching;
    static QHash<QString, qint64> failedAt;
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const QString address = job->key.source;
    const auto arrived = [this](const QList<std::shared_ptr<Job>> &jobs, const QByteArray &bytes, const QString &error) {
        const QMutexLocker locked(&m_lock);
        for (const std::shared_ptr<Job> &each : jobs) {
            each->bytes = bytes;
            each->fetchError = error;
            each->fetched = true;
            each->started = false;
        }
        dropUnwanted();  // nothing waits for it any more
        m_work.wakeAll();
    };
    const auto failed = failedAt.constFind(address);
    if (failed != failedAt.cend() && clock.elapsed() - *failed < failureMemoryMs)
        return arrived({job}, {}, QStringLiteral("failed a moment ago"));
    QList<std::shared_ptr<Job>> &waiting = fetching[address];
    waiting << job;
    if (waiting.size() > 1)
        return;
    ImageCache::fetch(QUrl(address), maxAnswerBytes, this, [address, arrived](const QByteArray &bytes, const QString &error) {
        if (!error.isEmpty())
            failedAt.insert(address, clock.elapsed());
        arrived(fetching.take(address), bytes, error);
    });
}
