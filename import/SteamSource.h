#pragma once

#include "import/GameSource.h"

#include <QDir>
#include <QStringList>

// The games the Steam client has installed, in every library it knows. Steam's own tools
// (compatibility layers, runtimes, redistributables) are left out. A game starts through the
// client by its app id; its cover is the client's own library picture when there is one.
class SteamSource : public GameSource
{
public:
    // Where the client keeps its files on this system: the usual folders in the home, the Snap's
    // and the Flatpak's on Linux, the folder in the registry on Windows. Missing ones are kept;
    // they are skipped.
    static QStringList defaultRoots(const QString &home = QDir::homePath());

    explicit SteamSource(const QStringList &roots = defaultRoots());

    QString name() const override;
    QString unavailableReason() const override;
    QList<FoundGame> findGames(ScanControl &control) const override;
    // The account's games through the Steam Web API, when quelo.ini has a key and a SteamID.
    bool fetchOwnedGames(QObject *context, OwnedAnswer done) const override;

private:
    QStringList m_roots;
};
