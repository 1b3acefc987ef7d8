#include "library/ConsoleCarouselState.h"

void ConsoleCarouselState::setLibrary(LibraryViewState *library)
{
    if (library == m_library)
        return;
    disconnect(m_pageWatch);
    m_library = library;
    if (library)
        m_pageWatch = connect(library, &LibraryViewState::carouselPageChanged, this, &ConsoleCarouselState::followLibrary);
    emit libraryChanged();
    askForPlacement();
}

void ConsoleCarouselState::setLaidOut(bool laidOut)
{
    if (laidOut == m_laidOut)
        return;
    m_laidOut = laidOut;
    emit laidOutChanged();
    askForPlacement();
}

void ConsoleCarouselState::setOnScreen(bool onScreen)
{
    if (onScreen == m_onScreen || onScreen)
        return;
    m_onScreen = false;
    emit onScreenChanged();
}

void ConsoleCarouselState::centre(int page)
{
    if (m_library && m_placed && m_onScreen)
        m_library->setCarouselPage(page);
}

void ConsoleCarouselState::askForPlacement()
{
    if (m_placementAsked || !m_library || !m_laidOut)
        return;
    m_placementAsked = true;
    QMetaObject::invokeMethod(this, [this] {
        if (!m_library)
            return;
        emit placeOnPage(m_library->carouselPage());
        m_placed = true;
    }, Qt::QueuedConnection);
}

void ConsoleCarouselState::followLibrary()
{
    if (m_placed && m_onScreen)
        emit moveToPage(m_library->carouselPage());
}
