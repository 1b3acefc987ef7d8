#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Native open-file and choose-folder dialogs, asynchronous: the answer arrives later on the GUI
// thread. The answer is the chosen path, or an empty path when the user cancelled; a dialog that
// could not open answers with an empty path and an error text.
class FileDialogs
{
public:
    using Answer = std::function<void(const QString &path, const QString &error)>;

    virtual ~FileDialogs() = default;
    // nameFilters: Qt name filters such as "Images (*.png *.jpg)"; empty offers every file.
    // An empty title or start folder leaves the platform's default.
    virtual void openFile(const QString &title, const QString &startFolder, const QStringList &nameFilters,
                          Answer answer) = 0;
    virtual void openFolder(const QString &title, const QString &startFolder, Answer answer) = 0;

    static FileDialogs *current();  // the native dialogs unless a test installed a double
    static void setCurrent(FileDialogs *dialogs);
};
