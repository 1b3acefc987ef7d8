#pragma once

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A home folder of the test's own while this object lives (HOME points at it), where other
// launchers' files are laid out as on a player's machine: so far a Steam client with one library.
class FixtureHome
{
public:
    explicit FixtureHome(const QString &name)
        : m_home(TestEnvironment::makeFolder(name)), m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_home));
    }
    ~FixtureHome() { qputenv("HOME", m_oldHome); }
    FixtureHome(const FixtureHome &) = delete;
    FixtureHome &operator=(const FixtureHome &) = delete;

    QString path() const { return m_home; }
    QString steamRoot() const { return m_home + QStringLiteral("/.local/share/Steam"); }
    QString steamInstallDir(const QString &installDir) const
    {
        return steamRoot() + QStringLiteral("/steamapps/common/") + installDir;
    }

    // A game installed by the Steam client in its own library, with its install folder.
    void addSteamGame(const QString &appId, const QString &name, const QString &installDir)
    {
        write(steamRoot() + QStringLiteral("/steamapps/libraryfolders.vdf"),
              QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n}\n").arg(steamRoot()).toUtf8());
        write(steamRoot() + QStringLiteral("/steamapps/appmanifest_") + appId + QStringLiteral(".acf"),
              QStringLiteral("\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"name\"\t\t\"%2\"\n\t\"StateFlags\"\t\t\"4\"\n"
                             "\t\"installdir\"\t\t\"%3\"\n}\n")
                  .arg(appId, name, installDir)
                  .toUtf8());
        QDir().mkpath(steamInstallDir(installDir));
    }

    // What the Steam client keeps of one user's play, per app: minutes played and the last play
    // in seconds since 1970 (userdata/<account>/config/localconfig.vdf).
    struct SteamPlay {
        QString appId;
        qint64 minutes;
        qint64 lastPlayed;
    };
    void setSteamPlay(const QList<SteamPlay> &plays)
    {
        QString apps;
        for (const SteamPlay &play : plays) {
            apps += QStringLiteral("\t\t\t\t\t\"%1\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"LastPlayed\"\t\t\"%2\"\n"
                                   "\t\t\t\t\t\t\"Playtime\"\t\t\"%3\"\n\t\t\t\t\t}\n")
                        .arg(play.appId).arg(play.lastPlayed).arg(play.minutes);
        }
        write(steamRoot() + QStringLiteral("/userdata/12345678/config/localconfig.vdf"),
              (QStringLiteral("\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
                              "\t\t\t\t\"apps\"\n\t\t\t\t{\n")
               + apps + QStringLiteral("\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n"))
                  .toUtf8());
    }

    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

private:
    QString m_home;
    QByteArray m_oldHome;
};
