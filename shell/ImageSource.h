#pragma once

#include <QObject>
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
};
