#pragma once

#include "model/QueloTheme.h"

class Settings;
class ThemeListModel;

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The root's theme state: the light/dark mode (stored) and the chosen theme of each mode (for the
// run only). Every change emits themeChanged, and the whole screen repaints in the new theme.
class ThemeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY themeChanged)
    Q_PROPERTY(int darkIndex READ darkIndex NOTIFY themeChanged)
    Q_PROPERTY(int lightIndex READ lightIndex NOTIFY themeChanged)
    Q_PROPERTY(QueloTheme *currentTheme READ currentTheme NOTIFY themeChanged)
    Q_PROPERTY(QList<QueloTheme *> currentThemeList READ currentThemeList NOTIFY themeChanged)

public:
    explicit ThemeState(QObject *parent = nullptr);

    bool isDarkMode() const;
    int darkIndex() const { return m_darkIndex; }
    int lightIndex() const { return m_lightIndex; }

    // Built-in themes of the mode, then the custom themes of that mode in stored order.
    QList<QueloTheme *> currentThemeList() const;
    // The chosen position of the mode, clamped to the list.
    QueloTheme *currentTheme() const;

    Q_INVOKABLE void setTheme(int index);
    Q_INVOKABLE void toggleMode();
    // Takes ownership of the theme.
    Q_INVOKABLE void saveCustomTheme(QueloTheme *theme);
    Q_INVOKABLE void deleteCustomTheme(QueloTheme *theme);

signals:
    void themeChanged();

private:
    QList<QueloTheme *> themeList(bool dark) const;

    Settings *m_settings;
    ThemeListModel *m_customThemes;
    int m_darkIndex = 0;
    int m_lightIndex = 0;
};
