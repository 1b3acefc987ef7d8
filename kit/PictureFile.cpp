#include "kit/PictureFile.h"

#include "kit/PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QQuickTextureFactory>
#include <algorithm>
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

// The smallest size of a JPEG's own reduced decodings (a half, a quarter, an eighth) that is at
// least `wanted`.
QSize jpegReadSize(QSize picture, QSize wanted)
{
    for (const int divisor : {8, 4, 2}) {
        const QSize reduced((picture.width() + divisor - 1) / divisor, (picture.height() + divisor - 1) / divisor);
        if (reduced.width() >= wanted.width() && reduced.height() >= wanted.height())
            return reduced;
    }
    return picture;
}

// One request of the window: the loader's answer is kept until the engine reads it.
class PictureResponse : public QQuickImageResponse
{
public:
    explicit PictureResponse(const PictureLoader::Key &key)
    {
        // Told on the response's own thread, once the engine has taken the response and listens:
        // a picture given at once (from the cache) could otherwise finish before that and be lost.
        auto guard = std::make_shared<Guard>();
        guard->response = this;
        m_guard = guard;
        m_request = PictureLoader::shared().load(key, [guard](const QImage &image, const QString &error) {
            const QMutexLocker locked(&guard->lock);
            if (PictureResponse *response = guard->response) {
                response->m_image = image;
                response->m_error = error;
                QMetaObject::invokeMethod(response, [response] { emit response->finished(); }, Qt::QueuedConnection);
            }
        });
    }
    ~PictureResponse() override
    {
        {
            const QMutexLocker locked(&m_guard->lock);
            m_guard->response = nullptr;
        }
        PictureLoader::shared().cancel(m_request);
    }
    // Read after finished(), which comes once the picture or the error is written.
    QQuickTextureFactory *textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(m_image); }
    QString errorString() const override { return m_error; }
    // A picture whose item went away before its turn (scrolled off) is not decoded.
    void cancel() override { PictureLoader::shared().cancel(m_request); }

private:
    struct Guard {
        QMutex lock;
        PictureResponse *response = nullptr;  // null once the engine has deleted it
    };
    std::shared_ptr<Guard> m_guard;
    std::shared_ptr<PictureLoader::Request> m_request;
    QImage m_image;
    QString m_error;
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
    return decodeBytes(file.read(maxFileBytes), shown);
}

Decoded decodeBytes(const QByteArray &bytes, QSize shown)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isEmpty())
        return {{}, QStringLiteral("not a picture")};
    const bool jpeg = reader.format() == "jpeg";
    const QSize wanted = decodedSize(size, shown);
    // A JPEG decodes fastest at an eighth, a quarter or half of its size, which its decoder does
    // on the way; the step from there to the wanted size is a smooth scaling of a small picture
    // (a third less time for a cover than the reader's own scaling to an odd size).
    const QSize read = jpeg ? jpegReadSize(size, wanted) : wanted;
    reader.setScaledSize(read);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, reader.errorString()};
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (jpeg && !jpegIsWhole(buffer.data()))
        return {{}, QStringLiteral("the picture breaks off before its end")};
    return {std::move(image), {}};
}

QUrl address(const QString &path)
{
    return QUrl(QStringLiteral("image://") + PictureFileProvider::providerId + QLatin1Char('/')
                + QString::fromLatin1(path.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
}

QUrl webAddress(const QUrl &url)
{
    return QUrl(QStringLiteral("image://") + PictureFileProvider::webProviderId + QLatin1Char('/')
                + QString::fromLatin1(url.toEncoded().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
}

QString pathOf(const QString &id)
{
    const auto decoded = QByteArray::fromBase64Encoding(id.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

}

QQuickImageResponse *PictureFileProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new PictureResponse({PictureFile::pathOf(id), m_web, requestedSize});
}
