#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <QUrl>

// Pictures are decoded on worker threads, never on the GUI thread, and at the size they are shown:
// the window asks for "image://picturefile/<id>" (a file of this machine: covers, buddies, the
// profile picture) or "image://webpicture/<id>" (a web address) with the shown size and gets the
// picture scaled to cover it, through the PictureLoader.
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
// The same for a picture's bytes (a web answer).
Decoded decodeBytes(const QByteArray &bytes, QSize shown);

// The address under which the window loads that file, or that web address, through the provider
// below.
QUrl address(const QString &path);
QUrl webAddress(const QUrl &url);
// The file or web address named by the id of such an address; empty when the id is not one of ours.
QString pathOf(const QString &id);

}

// The window's way to the PictureLoader: one for files, one for web addresses.
class PictureFileProvider : public QQuickAsyncImageProvider
{
public:
    static inline const QString providerId = QStringLiteral("picturefile");
    static inline const QString webProviderId = QStringLiteral("webpicture");

    explicit PictureFileProvider(bool web = false) : m_web(web) {}
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    bool m_web;
};
