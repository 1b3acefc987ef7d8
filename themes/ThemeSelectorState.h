#pragma once

#include "model/QueloTheme.h"
#include "themes/ThemeStudioState.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The theme selector's menu: one entry per theme offered in the current mode, in list order, then
// the entry that opens the theme studio. An entry's value is the theme's position in the list, or
// studioEntryValue.
class ThemeSelectorState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QueloTheme *theme READ theme WRITE setTheme NOTIFY entriesChanged)
    Q_PROPERTY(QList<QueloTheme *> themes READ themes WRITE setThemes NOTIFY entriesChanged)
    // Maps with "value", "name", "swatch" (the theme's active colour), "isCurrent", "isCustom" and
    // "isStudio"; the last one is the studio entry, with only "value" and "isStudio".
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    // The studio that the studio entry opens, seeded with the current theme.
    Q_PROPERTY(ThemeStudioState *themeStudio READ themeStudio WRITE setThemeStudio NOTIFY themeStudioChanged)

public:
    static constexpr int studioEntryValue = -99;

    using QObject::QObject;

    QueloTheme *theme() const { return m_theme; }
    void setTheme(QueloTheme *theme);
    QList<QueloTheme *> themes() const { return m_themes; }
    void setThemes(const QList<QueloTheme *> &themes);
    QVariantList entries() const;
    ThemeStudioState *themeStudio() const { return m_themeStudio; }
    void setThemeStudio(ThemeStudioState *studio);

    // A chosen entry: a theme's position goes to themeChosen; the studio entry plays the click,
    // seeds the studio with the current theme and asks for it with studioRequested.
    Q_INVOKABLE void choose(int value);

signals:
    void entriesChanged();
    void themeChosen(int index);
    void studioRequested();
    void themeStudioChanged();

private:
    QueloTheme *m_theme = nullptr;
    QList<QueloTheme *> m_themes;
    ThemeStudioState *m_themeStudio = nullptr;
};
