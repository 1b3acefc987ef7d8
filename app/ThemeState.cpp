#include "app/ThemeState.h"

#include "model/BuiltInThemes.h"
#include "model/DataService.h"
#include "platform/QueloAudio.h"

ThemeState::ThemeState(QObject *parent)
    : QObject(parent), m_settings(DataService::settings()), m_customThemes(DataService::themes())
{
    // A theme added or removed elsewhere (an import), or the mode set elsewhere, changes the offered list.
    connect(m_customThemes, &ObjectListModel::countChanged, this, &ThemeState::themeChanged);
    connect(m_settings, &Settings::isDarkModeChanged, this, &ThemeState::themeChanged);
}

bool ThemeState::isDarkMode() const
{
    return m_settings->isDarkMode();
}

QList<QueloTheme *> ThemeState::themeList(bool dark) const
{
    QList<QueloTheme *> list = dark ? BuiltInThemes::darkThemes() : BuiltInThemes::lightThemes();
    for (QueloTheme *theme : m_customThemes->items()) {
        if (theme->isDark() == dark)
            list << theme;
    }
    return list;
}

QList<QueloTheme *> ThemeState::currentThemeList() const
{
    return themeList(isDarkMode());
}

QueloTheme *ThemeState::currentTheme() const
{
    const QList<QueloTheme *> list = currentThemeList();
    const int index = isDarkMode() ? m_darkIndex : m_lightIndex;
    return list.at(qBound(0, index, int(list.size()) - 1));
}

void ThemeState::setTheme(int index)
{
    QueloAudio::playClick();
    (isDarkMode() ? m_darkIndex : m_lightIndex) = index;
    emit themeChanged();
}

void ThemeState::toggleMode()
{
    QueloAudio::playClick();
    m_settings->setDarkMode(!isDarkMode());  // repaints through the setting's signal
}

void ThemeState::saveCustomTheme(QueloTheme *theme)
{
    QueloAudio::playClick();
    {
        // One change, one repaint: the list's own signal must not repaint a half-made state.
        const QSignalBlocker quiet(this);
        m_customThemes->append(theme);
        m_settings->setDarkMode(theme->isDark());
        const int position = int(currentThemeList().indexOf(theme));
        if (position >= 0)
            (isDarkMode() ? m_darkIndex : m_lightIndex) = position;
    }
    emit themeChanged();
}

void ThemeState::deleteCustomTheme(QueloTheme *theme)
{
    QueloAudio::playClick();
    {
        const QSignalBlocker quiet(this);
        m_customThemes->remove(theme);
        m_darkIndex = qBound(0, m_darkIndex, int(themeList(true).size()) - 1);
        m_lightIndex = qBound(0, m_lightIndex, int(themeList(false).size()) - 1);
    }
    emit themeChanged();
}
