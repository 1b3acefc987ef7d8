#pragma once

#include <QList>
#include <QString>

// Finds running programs by where they lie on disk: a game started by a store client is not a
// child of ours, but its program runs from inside its install folder.
class ProcessFinder
{
public:
    virtual ~ProcessFinder() = default;

    // Ids of the running processes whose program lies inside the folder, at any depth. A Windows
    // program run by a compatibility layer counts by the program it was asked to run.
    virtual QList<qint64> processesInside(const QString &folder) const = 0;

    // The operating system's process list.
    static const ProcessFinder &system();
};
