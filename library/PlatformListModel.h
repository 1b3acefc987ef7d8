#pragma once

#include "library/LibraryPlatforms.h"
#include "model/RecordLists.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The library's platforms as folders and carousel pages: "All", "PC", then the systems of the
// catalogue that have games, in catalogue order; rows come and go as games do. Each row has its
// name, how it is pictured, and the number of the library's games that belong to it, from the
// counts the library keeps.
class PlatformListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LibraryViewState")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, GameCountRole, CountTextRole, IconSourceRole, FallbackLetterRole, PictureKindRole, LabelRole };

    explicit PlatformListModel(GameListModel *library, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int gameCount(const QString &platform) const;
    QStringList names() const;

signals:
    void countChanged();

private:
    struct Platform {
        QString name;
        QUrl iconSource;
        LibraryPlatforms::PictureKind pictureKind;
        int gameCount = 0;
    };

    void recount();
    void takeRows(const QStringList &wanted);

    QPointer<GameListModel> m_library;
    QList<Platform> m_platforms;
};
