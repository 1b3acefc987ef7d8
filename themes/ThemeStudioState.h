#pragma once

#include "model/QueloTheme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>

// The theme studio's state: the pending theme that the swatches, the name field and the mode
// switch edit (seeded from the current theme whenever the studio opens), the theme built from it,
// and the snack-bar that confirms a copied theme code.
class ThemeStudioState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY pendingChanged)
    Q_PROPERTY(bool isDark READ isDark WRITE setIsDark NOTIFY pendingChanged)
    Q_PROPERTY(QColor bg READ bg NOTIFY pendingChanged)
    Q_PROPERTY(QColor text READ text NOTIFY pendingChanged)
    Q_PROPERTY(QColor active READ active NOTIFY pendingChanged)
    Q_PROPERTY(QColor glass READ glass NOTIFY pendingChanged)
    Q_PROPERTY(QColor orb1 READ orb1 NOTIFY pendingChanged)
    Q_PROPERTY(QColor orb2 READ orb2 NOTIFY pendingChanged)
    Q_PROPERTY(QString previewName READ previewName NOTIFY pendingChanged)
    Q_PROPERTY(QStringList swatchLabels READ swatchLabels CONSTANT)
    // The six pending colours in swatch order.
    Q_PROPERTY(QVariantList swatchColors READ swatchColors NOTIFY pendingChanged)
    Q_PROPERTY(QString snackMessage READ snackMessage NOTIFY snackMessageChanged)
    // What the studio is painted in: a copy of the theme that was current when it opened, so the
    // studio keeps its look when that theme changes or is deleted while it is open.
    Q_PROPERTY(QueloTheme *paintTheme READ paintTheme NOTIFY paintThemeChanged)

public:
    // The swatches in the order they are shown.
    enum Swatch { backgroundSwatch, textSwatch, accentSwatch, panelSwatch, orb1Swatch, orb2Swatch, swatchCount };
    Q_ENUM(Swatch)

    static constexpr int snackMilliseconds = 2000;

    explicit ThemeStudioState(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    bool isDark() const { return m_isDark; }
    void setIsDark(bool dark);
    QColor bg() const { return m_colors[backgroundSwatch]; }
    QColor text() const { return m_colors[textSwatch]; }
    QColor active() const { return m_colors[accentSwatch]; }
    QColor glass() const { return m_colors[panelSwatch]; }
    QColor orb1() const { return m_colors[orb1Swatch]; }
    QColor orb2() const { return m_colors[orb2Swatch]; }
    // The name as typed, or "Preview" while the field is empty.
    QString previewName() const;
    QStringList swatchLabels() const;
    QVariantList swatchColors() const;
    QString snackMessage() const { return m_snackMessage; }
    QueloTheme *paintTheme() const { return m_paintTheme; }

    // Starts a pending theme from the current one: empty name, its colours and its mode (a built-in
    // theme is dark exactly when it is one of the dark built-ins). Also paints the studio in it.
    Q_INVOKABLE void seed(QueloTheme *current);
    Q_INVOKABLE void setSwatchColor(int swatch, const QColor &color);
    // A new custom theme from the pending one, owned by this state until it is saved.
    Q_INVOKABLE QueloTheme *buildTheme();
    // Puts the theme's code on the clipboard and shows the confirmation for two seconds.
    Q_INVOKABLE void copyCode(QueloTheme *theme);
    // The keyboard's rows of the studio: the name, the two modes, the colours three to a row,
    // "Import Code", then each custom theme's share and delete buttons in one row.
    Q_INVOKABLE QList<int> focusRows(int customThemes) const;

signals:
    void pendingChanged();
    void snackMessageChanged();
    void paintThemeChanged();

private:
    void setSnackMessage(const QString &message);

    QString m_name;
    bool m_isDark = false;
    std::array<QColor, swatchCount> m_colors;
    QString m_snackMessage;
    QueloTheme *m_paintTheme = nullptr;
    QTimer m_snackTimer;
};
