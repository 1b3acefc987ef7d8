#pragma once

#include "platform/FileDialogs.h"

#include <QList>
#include <QStringList>

// Answers file and folder dialogs with prepared paths, and records how each dialog was opened.
// Without a prepared answer a dialog is cancelled (empty path).
class FakeFileDialogs : public FileDialogs
{
public:
    struct Request {
        bool folder = false;
        QString title;
        QString startFolder;
        QStringList nameFilters;
    };
    struct Prepared {
        QString path;
        QString error;
    };

    QList<Request> requests;
    QList<Prepared> answers;

    void openFile(const QString &title, const QString &startFolder, const QStringList &nameFilters,
                  Answer answer) override
    {
        requests << Request{false, title, startFolder, nameFilters};
        reply(answer);
    }
    void openFolder(const QString &title, const QString &startFolder, Answer answer) override
    {
        requests << Request{true, title, startFolder, {}};
        reply(answer);
    }

private:
    void reply(const Answer &answer)
    {
        const Prepared next = answers.isEmpty() ? Prepared{} : answers.takeFirst();
        answer(next.path, next.error);
    }
};

// Installs a double for the lifetime of a test scope.
template <typename Double, typename Interface>
struct ScopedDouble {
    Double fake;
    ScopedDouble() { Interface::setCurrent(&fake); }
    ~ScopedDouble() { Interface::setCurrent(nullptr); }
};
