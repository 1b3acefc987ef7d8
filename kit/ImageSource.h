#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Where every cover and picture of the program comes from: a picture file chosen on this machine,
// a web address, or one of the program's own assets; and the icon that stands in when it cannot
// be shown. In QML: ImageSource.resolve(path, isCustom) -> { kind, url, fallbackIcon }.
class ImageSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Kind { file, web, asset };
    Q_ENUM(Kind)

    struct Resolved {
        Kind kind;
        QUrl url;  // empty when there is nothing to load (no such asset or file)
        QString fallbackIcon;
    };

    static Resolved resolveSource(const QString &path, bool isCustom);
    Q_INVOKABLE static QVariantMap resolve(const QString &path, bool isCustom);

    // The size to decode a picture at for an item of that size: the same proportions, the longer
    // side on a ladder of steps (four to each doubling, from smallestDecodeSide) at or just above
    // the item's. An item that grows or shrinks a little keeps its decoded picture; one that
    // changes by a step (a fifth or so) has it decoded again. Empty for an item without a size.
    static constexpr qreal smallestDecodeSide = 16;
    static constexpr qreal decodeStepsPerDoubling = 4;
    Q_INVOKABLE static QSize decodeSize(qreal width, qreal height);
};
