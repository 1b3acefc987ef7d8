/*
 * Opens file and folder dialogs that start in the folder of the last pick. pickFile and
 * pickDirectory take a script's options and callback and pass them on to the Remembering methods,
 * which C++ code can call with its own context. Those hand the current FileDialogs a callback
 * built by answerTo, which logs an error, stores the folder and reports to the caller.
 */
#include "kit/FilePickers.h"

#include "model/DataService.h"
#include "platform/DiagnosticLog.h"
#include "platform/FileDialogs.h"

#include <QFileInfo>

namespace {

// A folder that has since been deleted or unmounted is not passed on.
QString rememberedFolder()
{
    const QString folder = DataService::settings()->lastFolder();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

FileDialogs::Answer answerTo(const QString &failurePrefix, bool folderPick, QObject *context, FilePickers::Picked picked,
                             FilePickers::Cancelled cancelled = {})
{
    // The callback holds copies, so it can run after the method that opened the dialog has
    // returned. If the context is gone by then, neither handler is called, but a picked folder is
    // still remembered.
    return [failurePrefix, folderPick, guard = QPointer<QObject>(context), picked, cancelled](const QString &path, const QString &error) {
        if (!error.isEmpty())
            DiagnosticLog::write(failurePrefix, error);
        // A failure ends like a cancelled dialog, even if a path came with it.
        if (path.isEmpty() || !error.isEmpty()) {
            if (guard && cancelled)
                cancelled();
            return;
        }
        // Picking /games/a.iso stores /games; picking the folder /games/b stores /games/b itself.
        DataService::settings()->setLastFolder(folderPick ? path : QFileInfo(path).path());
        if (guard)
            picked(path);
    };
}

// An unknown or missing name means any file, so a misspelt type widens the choice instead of
// failing.
FilePickers::FileType fileTypeNamed(const QString &name)
{
    if (name == QLatin1String("image"))
        return FilePickers::FileType::image;
    if (name == QLatin1String("custom"))
        return FilePickers::FileType::custom;
    return FilePickers::FileType::any;
}

void callBack(QJSValue onPicked, const QString &path)
{
    // A script may leave out the callback; the pick then only updates the remembered folder.
    if (onPicked.isCallable())
        onPicked.call({QJSValue(path)});
}

}

QStringList FilePickers::nameFilters(const FileRequest &request)
{
    switch (request.type) {
    case FileType::any:
        return {};
    case FileType::image:
        return {tr("Images (%1)").arg(QStringLiteral("*.bmp *.gif *.jpeg *.jpg *.png *.webp"))};
    case FileType::custom:
        break;
    }
#ifndef Q_OS_WIN
    // Programs have no ".exe" ending here: a request for programs offers every file.
    if (request.exts.contains(QLatin1String("exe"), Qt::CaseInsensitive))
        return {};
#endif
    // The endings are expected without a dot: iso and bin give "Files (*.iso *.bin)".
    QStringList patterns;
    for (const QString &ext : request.exts)
        patterns << QStringLiteral("*.") + ext;
    return {tr("Files (%1)").arg(patterns.join(QLatin1Char(' ')))};
}

void FilePickers::pickFileRemembering(const FileRequest &request, QObject *context, Picked picked, Cancelled cancelled)
{
    FileDialogs::current()->openFile(request.title, rememberedFolder(), nameFilters(request),
                                     answerTo(QStringLiteral("File picker failed to open: "), false, context, std::move(picked),
                                              std::move(cancelled)));
}

void FilePickers::pickDirectoryRemembering(QObject *context, Picked picked, const QString &title)
{
    FileDialogs::current()->openFolder(title.isEmpty() ? tr("Select PS3 game folder (JB)") : title, rememberedFolder(),
                                       answerTo(QStringLiteral("Directory picker failed to open: "), true, context, std::move(picked)));
}

void FilePickers::pickFile(const QVariantMap &options, const QJSValue &onPicked)
{
    const FileRequest request{fileTypeNamed(options.value(QStringLiteral("type")).toString()),
                              options.value(QStringLiteral("exts")).toStringList(),
                              options.value(QStringLiteral("title")).toString()};
    // This object is the context, so the script is not called once it is gone. No cancel handler
    // is passed: a script hears nothing of a cancelled or failed dialog.
    pickFileRemembering(request, this, [onPicked](const QString &path) { callBack(onPicked, path); });
}

void FilePickers::pickDirectory(const QJSValue &onPicked)
{
    pickDirectoryRemembering(this, [onPicked](const QString &path) { callBack(onPicked, path); });
}
