#pragma once

#include "model/Game.h"
#include "import/GameSource.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// One found game as the import dialog lists it.
struct ImportRow {
    FoundGame game;
    bool inLibrary = false;  // the library already has it; shown marked and left unticked
    bool ticked = false;
    // The library has it as not installed, and the source found it installed: the import turns
    // it into an installed game.
    bool installedSince = false;
};

// What the library already holds, to recognise found games: by their source and id, or by
// where they lie (a ROM file, an install folder). Taken on the GUI thread (the texts are shared,
// not copied), compared on a scan's thread.
class LibraryKeys
{
public:
    static LibraryKeys of(const QList<Game *> &games);
    // Every found game in a row: ticked unless the library has it, its console is not known or
    // its install folder is gone. Rows of one system come together, in catalogue order; "PC"
    // first, names outside the catalogue last.
    QList<ImportRow> rows(const QList<FoundGame> &found) const;

private:
    struct Known {
        QString source;
        QString sourceId;
        QString romPath;
        QString installDir;
        bool notInstalled = false;
    };
    QList<Known> m_games;
};

// The found games with the owned ones a web service told added: a game found already takes the
// service's history where it is more (the longer play, the later last play); the others come
// after, and the whole list is in title order.
QList<FoundGame> withOwnedGames(QList<FoundGame> found, const QList<FoundGame> &owned);

// The dialog's preview list: title, its tags, console, where it was found, ticked, already in the
// library, its install folder gone; and per system, how many games it holds and how many are ticked.
class ImportPreviewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the import dialog")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int tickedCount READ tickedCount NOTIFY tickedCountChanged)
    Q_PROPERTY(int systemCount READ systemCount NOTIFY countChanged)
    Q_PROPERTY(int keyCount READ keyCount NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, ConsoleRole, LocationRole, TickedRole, InLibraryRole, InstallGoneRole,
                VariantRole, NotInstalledRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ImportRow> &rows() const { return m_rows; }
    int tickedCount() const { return m_tickedCount; }
    int inLibraryCount() const;
    // Rows whose source keeps play history, of all rows and of those the library has.
    int historyCount() const;
    int knownHistoryCount() const;
    // Rows of owned games that are not installed, and of games the library has as not installed
    // that are installed now.
    int notInstalledCount() const;
    int installedSinceCount() const;
    void reset(QList<ImportRow> rows);
    void setTicked(int row, bool ticked);
    // Ticks or unticks every game of the system that can be imported.
    Q_INVOKABLE void setSystemTicked(const QString &console, bool ticked);
    Q_INVOKABLE int systemTickedCount(const QString &console) const;
    // How the system's tick box shows: 0 none ticked, 1 some, 2 every game that can be.
    Q_INVOKABLE int systemTickState(const QString &console) const;
    // The system's tick box clicked: every game ticked, or none when every one already was.
    Q_INVOKABLE void toggleSystem(const QString &console);
    // "Super Famicom · 40 games"
    Q_INVOKABLE QString systemText(const QString &console) const;

    // The keys go through the list in its order, each system's tick box before its games: the
    // place of a game's row and of a system's box in that order, and the row an item of it is
    // (a box: its system's first game); -1 past the list.
    int systemCount() const { return int(m_systemStarts.size()); }
    int keyCount() const { return rowCount() + systemCount(); }  // the boxes and the games
    Q_INVOKABLE int keyIndexOfRow(int row) const;
    Q_INVOKABLE int keyIndexOfSystem(const QString &console) const;
    Q_INVOKABLE int rowOfKeyIndex(int keyIndex) const;

signals:
    void countChanged();
    void tickedCountChanged();

private:
    QList<ImportRow> m_rows;
    int m_tickedCount = 0;
    QHash<QString, int> m_systemCounts;
    QHash<QString, int> m_systemTicked;
    QHash<QString, int> m_systemTickable;  // its games that are neither in the library nor gone
    QList<int> m_systemStarts;             // each system's first row, in the list's order
};
