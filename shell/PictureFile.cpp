#include "PictureFile.h"

#include "BackgroundPriority.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QQuickTextureFactory>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

// A JPEG's coded data cannot hold the end-of-image marker (FF D9): a file cut short lacks it. The
// decoder would fill the missing part with grey and call it a success.
bool jpegIsWhole(const QByteArray &bytes)
{
    constexpr qsizetype tailBytes = 4096;  // room for padding some writers put after the marker
    return QByteArrayView(bytes).last(std::min(tailBytes, bytes.size())).contains(QByteArrayView("\xFF\xD9", 2));
}

QSize decodedSize(QSize picture, QSize shown)
{
    const bool sized = shown.width() > 0 && shown.height() > 0;
    const double scale = sized ? std::max(double(shown.width()) / picture.width(), double(shown.height()) / picture.height())
                               : double(PictureFile::unsizedLongSide) / std::max(picture.width(), picture.height());
    if (scale >= 1)
        return picture;
    return QSize(std::max(1, int(std::ceil(picture.width() * scale - 1e-6))), std::max(1, int(std::ceil(picture.height() * scale - 1e-6))));
}

// One request's work, shared by the response (which the engine may delete) and the decoding task.
struct PictureJob {
    QString path;
    QSize shown;
    std::atomic<bool> cancelled = false;
    QImage image;
    QString error;
    QMutex responseLock;
    QQuickImageResponse *response = nullptr;  // null once the engine has deleted it
};

class PictureResponse : public QQuickImageResponse
{
public:
    explicit PictureResponse(std::shared_ptr<PictureJob> job) : m_job(std::move(job)) { m_job->response = this; }
    ~PictureResponse() override
    {
        const QMutexLocker locked(&m_job->responseLock);
        m_job->response = nullptr;
    }
    // Read after finished(), which the task emits once it has written the picture.
    QQuickTextureFactory *textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(m_job->image); }
    QString errorString() const override { return m_job->error; }
    void cancel() override { m_job->cancelled = true; }

private:
    std::shared_ptr<PictureJob> m_job;
};

}

namespace PictureFile {

Decoded decode(const QString &path, QSize shown)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > maxFileBytes)
        return {{}, QStringLiteral("larger than %1 bytes").arg(maxFileBytes)};
    QBuffer buffer;
    buffer.setData(file.read(maxFileBytes));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isEmpty())
        return {{}, QStringLiteral("not a picture")};
    const bool jpeg = reader.format() == "jpeg";
    reader.setScaledSize(decodedSize(size, shown));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, reader.errorString()};
    if (jpeg && !jpegIsWhole(buffer.data()))
        return {{}, QStringLiteral("the picture breaks off before its end")};
    return {std::move(image), {}};
}

QUrl address(const QString &path)
{
    return QUrl(QStringLiteral("image://") + PictureFileProvider::providerId + QLatin1Char('/')
                + QString::fromLatin1(path.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
}

QString pathOf(const QString &id)
{
    const auto decoded = QByteArray::fromBase64Encoding(id.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

}

PictureFileProvider::PictureFileProvider()
{
    m_decoders.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
}

PictureFileProvider::~PictureFileProvider()
{
    m_decoders.clear();
    m_decoders.waitForDone();
}

QQuickImageResponse *PictureFileProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto job = std::make_shared<PictureJob>();
    job->path = PictureFile::pathOf(id);
    job->shown = requestedSize;
    auto *response = new PictureResponse(job);
    m_decoders.start([job] {
        // Below the GUI and render threads, so a scrolling view stays smooth while pictures decode.
        BackgroundPriority::lowerCurrentThread();
        // A picture whose item went away before its turn (scrolled off) is not decoded.
        if (!job->cancelled) {
            PictureFile::Decoded decoded = PictureFile::decode(job->path, job->shown);
            job->image = std::move(decoded.image);
            job->error = std::move(decoded.error);
        }
        // Told on the response's own thread, once the engine has taken the response and listens:
        // a picture decoded at once (an empty file) could otherwise finish before that and be lost.
        const QMutexLocker locked(&job->responseLock);
        if (QQuickImageResponse *response = job->response)
            QMetaObject::invokeMethod(response, [response] { emit response->finished(); }, Qt::QueuedConnection);
    });
    return response;
}
