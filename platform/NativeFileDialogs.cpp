#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace {

class NativeFileDialogs : public FileDialogs
{
public:
    void openFile(const QString &title, const QString &startFolder, const QStringList &nameFilters,
                  Answer answer) override
    {
        auto *dialog = new QFileDialog(nullptr, title, startFolder);
        dialog->setFileMode(QFileDialog::ExistingFile);
        if (!nameFilters.isEmpty())
            dialog->setNameFilters(nameFilters);
        run(dialog, std::move(answer));
    }

    void openFolder(const QString &title, const QString &startFolder, Answer answer) override
    {
        auto *dialog = new QFileDialog(nullptr, title, startFolder);
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        run(dialog, std::move(answer));
    }

private:
    // Non-blocking: the main window keeps painting while the dialog is up.
    static void run(QFileDialog *dialog, Answer answer)
    {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
            const QStringList files = dialog->selectedFiles();
            answer(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString(), QString());
        });
        dialog->open();
        if (!dialog->isVisible())
            answer(QString(), QStringLiteral("the dialog could not be shown"));
    }
};

FileDialogs *installed = nullptr;

}

FileDialogs *FileDialogs::current()
{
    static NativeFileDialogs native;
    return installed ? installed : &native;
}

void FileDialogs::setCurrent(FileDialogs *dialogs)
{
    installed = dialogs;
}
