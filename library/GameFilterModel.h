#pragma once

#include "RecordLists.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The games of the library that a view shows: those whose title contains the search text (both
// lower-cased; empty text keeps all) and whose console is the chosen platform ("All" keeps every
// console), in stored order. Filtering runs over the whole library in C++ on each change.
class GameFilterModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LibraryViewState")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { GameRole = Qt::UserRole + 1 };

    explicit GameFilterModel(GameListModel *source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    Q_INVOKABLE Game *get(int row) const;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString platform() const { return m_platform; }
    void setPlatform(const QString &platform);

signals:
    void countChanged();

private:
    // A title and its lower-case form. The title keeps a reference to the text it was made from,
    // so an unchanged title still shares that text: a different data pointer means a rename.
    struct LowerTitle {
        QString title;
        QString lower;
    };

    void refilter(bool sourceChanged = false);
    bool matchesSearch(int sourceRow, const QString &lowerQuery);
    bool matchesPlatform(const Game *game) const;

    QPointer<GameListModel> m_source;
    QString m_searchText;
    QString m_platform = QStringLiteral("All");
    QList<int> m_rows;  // source rows shown, ascending
    QList<LowerTitle> m_lowerTitles;  // per source row; built on the first search
};
