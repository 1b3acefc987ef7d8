#pragma once

#include "import/GameSource.h"

#include <QStringList>

// The games Lutris has installed, read from its game database (SQLite, opened read-only). A game
// starts through Lutris's own address by its id; its cover is Lutris's cover picture when there is one.
class LutrisSource : public GameSource
{
public:
    // Lutris's databases on Linux: the usual one and the Flatpak one.
    static QStringList defaultDatabases();

    explicit LutrisSource(const QStringList &databases = defaultDatabases());

    QString name() const override;
    QString unavailableReason() const override;
    QList<FoundGame> findGames(ScanControl &control) const override;

private:
    QStringList m_databases;
};
