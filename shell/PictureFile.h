#pragma once

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QUrl>

// Pictures chosen on this machine (covers, buddies, the profile picture) are decoded on worker
// threads, never on the GUI thread, and at the size they are shown: the window asks for
// "image://picturefile/<id>" with the shown size and gets the picture scaled to cover it.
namespace PictureFile {

// Larger files are not read at all; no cover is anywhere near this.
constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;
// Without a shown size a picture is decoded no larger than this on its longer side.
constexpr int unsizedLongSide = 2048;

struct Decoded {
    QImage image;   // null when the file cannot be shown
    QString error;  // why, when it cannot
};

// The picture of that file, scaled down (never up) to the smallest size that covers `shown`
// with its own proportions. A missing file, one that is not a picture, or a JPEG that breaks off
// before its end gives an error instead of a half-grey picture.
Decoded decode(const QString &path, QSize shown);

// The address under which the window loads that file through the provider below.
QUrl address(const QString &path);
// The file named by the id of such an address; empty when the id is not one of ours.
QString pathOf(const QString &id);

}

class PictureFileProvider : public QQuickAsyncImageProvider
{
public:
    static inline const QString providerId = QStringLiteral("picturefile");

    PictureFileProvider();
    ~PictureFileProvider() override;
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    QThreadPool m_decoders;
};
