#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The native open-file and choose-folder dialogs, opened in the folder the user picked from last
// time ("lastFolder") and remembering the new one. Asynchronous: the answer arrives later.
class FilePickers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class FileType { any, image, custom };

    struct FileRequest {
        FileType type = FileType::any;
        QStringList exts;  // without dots; used only for custom
        QString title;     // empty: the platform's default title
    };

    // Called with the chosen path; not called when the user cancels or the dialog fails, nor once
    // the context object is gone.
    using Picked = std::function<void(const QString &path)>;
    // Called instead when the user cancelled or the dialog failed (not once the context is gone).
    using Cancelled = std::function<void()>;

    static void pickFileRemembering(const FileRequest &request, QObject *context, Picked picked, Cancelled cancelled = {});
    static void pickDirectoryRemembering(QObject *context, Picked picked,
                                         const QString &title = {});

    // The dialog's name filters for a request; empty offers every file.
    static QStringList nameFilters(const FileRequest &request);

    // QML: FilePickers.pickFile({ type: "image", exts: [...], title: "..." }, function(path) { ... })
    // and FilePickers.pickDirectory(function(path) { ... }); the function runs only for a chosen path.
    Q_INVOKABLE void pickFile(const QVariantMap &options, const QJSValue &onPicked);
    Q_INVOKABLE void pickDirectory(const QJSValue &onPicked);
};
