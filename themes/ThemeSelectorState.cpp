#include "themes/ThemeSelectorState.h"

#include "platform/QueloAudio.h"

#include <QVariantMap>

void ThemeSelectorState::setTheme(QueloTheme *theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    emit entriesChanged();
}

void ThemeSelectorState::setThemes(const QList<QueloTheme *> &themes)
{
    if (themes == m_themes)
        return;
    m_themes = themes;
    emit entriesChanged();
}

QVariantList ThemeSelectorState::entries() const
{
    QVariantList list;
    for (int i = 0; i < m_themes.size(); ++i) {
        const QueloTheme *theme = m_themes.at(i);
        list << QVariantMap{{QStringLiteral("value"), i},
                            {QStringLiteral("name"), theme->name()},
                            {QStringLiteral("swatch"), theme->active()},
                            {QStringLiteral("isCurrent"), theme == m_theme},
                            {QStringLiteral("isCustom"), theme->isCustom()},
                            {QStringLiteral("isStudio"), false}};
    }
    list << QVariantMap{{QStringLiteral("value"), studioEntryValue}, {QStringLiteral("isStudio"), true}};
    return list;
}

void ThemeSelectorState::setThemeStudio(ThemeStudioState *studio)
{
    if (studio == m_themeStudio)
        return;
    m_themeStudio = studio;
    emit themeStudioChanged();
}

void ThemeSelectorState::choose(int value)
{
    if (value != studioEntryValue) {
        emit themeChosen(value);
        return;
    }
    QueloAudio::playClick();
    if (m_themeStudio)
        m_themeStudio->seed(m_theme);
    emit studioRequested();
}
