#pragma once

#include "library/GameFilterModel.h"
#include "library/LibraryPlatforms.h"
#include "library/LibraryViewState.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One console opened from the carousel, for as long as its view is on screen: the console that was
// open when the view was given the library's state, its picture, its count and its games. Going
// back leaves it as it is, so the view fades out showing what it showed; the count and the games
// follow the library meanwhile.
class ExpandedConsoleState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LibraryViewState *library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(QString platform READ platform NOTIFY libraryChanged)
    Q_PROPERTY(QString platformLabel READ platformLabel NOTIFY libraryChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY libraryChanged)
    Q_PROPERTY(QString fallbackLetter READ fallbackLetter NOTIFY libraryChanged)
    Q_PROPERTY(LibraryPlatforms::PictureKind pictureKind READ pictureKind NOTIFY libraryChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    Q_PROPERTY(GameFilterModel *games READ games NOTIFY libraryChanged)

public:
    using QObject::QObject;

    LibraryViewState *library() const { return m_library; }
    // Takes the console that the library's state has open now.
    void setLibrary(LibraryViewState *library);
    QString platform() const { return m_platform; }
    // The platform as its heading shows it ("All" in the user's language).
    QString platformLabel() const { return LibraryPlatforms::label(m_platform); }
    QUrl iconSource() const;
    QString fallbackLetter() const;
    LibraryPlatforms::PictureKind pictureKind() const;
    QString countText() const;  // "N Games", counted over the whole library
    GameFilterModel *games() const { return m_games; }

signals:
    void libraryChanged();
    void countTextChanged();

private:
    QPointer<LibraryViewState> m_library;
    QString m_platform;
    GameFilterModel *m_games = nullptr;
    QMetaObject::Connection m_countWatch;
};
