#include "app/ThemeState.h"

#include "model/BuiltInThemes.h"
#include "model/DataService.h"
#include "platform/QueloAudio.h"

ThemeState::ThemeState(QObject *parent)
    : QObject(parent), m_isDarkMode(DataService::loadThemeMode())
{
    // A theme added or removed elsewhere (an import) changes the offered list.
    connect(DataService::themes(), &ObjectListModel::countChanged, this, &ThemeState::themeChanged);
}

QList<QueloTheme *> ThemeState::themeList(bool dark) const
{
    QList<QueloTheme *> list = dark ? BuiltInThemes::darkThemes() : BuiltInThemes::lightThemes();
    for (QueloTheme *theme : DataService::themes()->items()) {
        if (theme->isDark() == dark)
            list << theme;
    }
    return list;
}

QList<QueloTheme *> ThemeState::currentThemeList() const
{
    return themeList(m_isDarkMode);
}

QueloTheme *ThemeState::currentTheme() const
{
    const QList<QueloTheme *> list = currentThemeList();
    const int index = m_isDarkMode ? m_darkIndex : m_lightIndex;
    return list.at(qBound(0, index, int(list.size()) - 1));
}

void ThemeState::setTheme(int index)
{
    QueloAudio::playClick();
    (m_isDarkMode ? m_darkIndex : m_lightIndex) = index;
    emit themeChanged();
}

void ThemeState::toggleMode()
{
    QueloAudio::playClick();
    m_isDarkMode = !m_isDarkMode;
    DataService::saveThemeMode(m_isDarkMode);
    emit themeChanged();
}

void ThemeState::saveCustomTheme(QueloTheme *theme)
{
    QueloAudio::playClick();
    {
        // One change, one repaint: the list's own signal must not repaint a half-made state.
        const QSignalBlocker quiet(this);
        DataService::themes()->append(theme);
        DataService::saveCustomThemes();
        m_isDarkMode = theme->isDark();
        DataService::saveThemeMode(m_isDarkMode);
        const int position = int(currentThemeList().indexOf(theme));
        if (position >= 0)
            (m_isDarkMode ? m_darkIndex : m_lightIndex) = position;
    }
    emit themeChanged();
}

void ThemeState::deleteCustomTheme(QueloTheme *theme)
{
    QueloAudio::playClick();
    {
        const QSignalBlocker quiet(this);
        DataService::themes()->remove(theme);
        DataService::saveCustomThemes();
        m_darkIndex = qBound(0, m_darkIndex, int(themeList(true).size()) - 1);
        m_lightIndex = qBound(0, m_lightIndex, int(themeList(false).size()) - 1);
    }
    emit themeChanged();
}
