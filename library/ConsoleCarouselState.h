#pragma once

#include "library/LibraryViewState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The console carousel for as long as it is on screen, and the library state's `carouselPage`: the
// carousel opens on that page, has the library remember the page it centres, and moves when the
// library steps to another page. It is placed once it has its width: its pages have no size
// before, and a strip placed then stands on one page while it counts the next as centred. Only the
// settled page of a carousel on screen counts: not the pages it passes while it is being placed,
// nor what it shows once it has left the screen (faded out after a console was opened, or on a
// page that goes).
class ConsoleCarouselState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LibraryViewState *library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(bool laidOut READ laidOut WRITE setLaidOut NOTIFY laidOutChanged)
    Q_PROPERTY(bool onScreen READ onScreen WRITE setOnScreen NOTIFY onScreenChanged)

public:
    using QObject::QObject;

    LibraryViewState *library() const { return m_library; }
    void setLibrary(LibraryViewState *library);
    bool laidOut() const { return m_laidOut; }
    void setLaidOut(bool laidOut);
    bool onScreen() const { return m_onScreen; }
    // Once off the screen, the carousel never counts again.
    void setOnScreen(bool onScreen);

    // The page nearest the centre changed.
    Q_INVOKABLE void centre(int page);

signals:
    void libraryChanged();
    void laidOutChanged();
    void onScreenChanged();
    // Asked once, in the turn of the event loop after the carousel has both its library and its
    // width, when every size that follows from the width is known: put the strip on the page at once.
    void placeOnPage(int page);
    // The library stepped to another page: move the strip there.
    void moveToPage(int page);

private:
    void askForPlacement();
    void followLibrary();

    QPointer<LibraryViewState> m_library;
    QMetaObject::Connection m_pageWatch;
    bool m_laidOut = false;
    bool m_onScreen = true;
    bool m_placementAsked = false;
    bool m_placed = false;
};
