#pragma once

#include "import/GameSource.h"

#include <QStringList>

// The games Heroic has installed from Epic, GOG and Amazon, read from the lists Heroic and its
// store tools keep in its configuration folder. A game starts through Heroic's own address.
class HeroicSource : public GameSource
{
public:
    // Heroic's configuration folders on Linux: the usual one and the Flatpak one.
    static QStringList defaultConfigFolders();

    explicit HeroicSource(const QStringList &configFolders = defaultConfigFolders());

    QString name() const override;
    QString unavailableReason() const override;
    QList<FoundGame> findGames(ScanControl &control) const override;

private:
    QStringList m_configFolders;
};
