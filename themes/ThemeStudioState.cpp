#include "themes/ThemeStudioState.h"

#include "model/BuiltInThemes.h"
#include "platform/Clipboard.h"
#include "themes/ThemeCode.h"

#include <algorithm>

ThemeStudioState::ThemeStudioState(QObject *parent) : QObject(parent)
{
    m_snackTimer.setSingleShot(true);
    m_snackTimer.setInterval(snackMilliseconds);
    connect(&m_snackTimer, &QTimer::timeout, this, [this] { setSnackMessage(QString()); });
}

void ThemeStudioState::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit pendingChanged();
}

void ThemeStudioState::setIsDark(bool dark)
{
    if (dark == m_isDark)
        return;
    m_isDark = dark;
    emit pendingChanged();
}

QString ThemeStudioState::previewName() const
{
    return m_name.isEmpty() ? tr("Preview") : m_name;
}

QStringList ThemeStudioState::swatchLabels() const
{
    return {tr("Background"), tr("Text"), tr("Accent"), tr("Panel"), tr("Orb 1"), tr("Orb 2")};
}

void ThemeStudioState::seed(QueloTheme *current)
{
    if (!current)
        return;
    m_name.clear();
    m_isDark = BuiltInThemes::darkThemes().contains(current) || current->isDark();
    m_colors = {current->bg(), current->text(), current->active(), current->glass(), current->orb1(), current->orb2()};
    emit pendingChanged();

    // The old copy may still be painted until the bindings move on.
    if (m_paintTheme)
        m_paintTheme->deleteLater();
    m_paintTheme = new QueloTheme(current->colors(), this);
    emit paintThemeChanged();
}

QVariantList ThemeStudioState::swatchColors() const
{
    QVariantList list;
    for (const QColor &color : m_colors)
        list << color;
    return list;
}

void ThemeStudioState::setSwatchColor(int swatch, const QColor &color)
{
    if (swatch < 0 || swatch >= swatchCount || m_colors[size_t(swatch)] == color)
        return;
    m_colors[size_t(swatch)] = color;
    emit pendingChanged();
}

QueloTheme *ThemeStudioState::buildTheme()
{
    QueloTheme::Colors c;
    const QString trimmed = ThemeCode::shareableName(m_name.trimmed()).trimmed();
    c.name = trimmed.isEmpty() ? tr("My Theme") : trimmed;
    c.bg = bg().rgba();
    c.text = text().rgba();
    c.active = active().rgba();
    c.glass = glass().rgba();
    c.orb1 = orb1().rgba();
    c.orb2 = orb2().rgba();
    c.prismatic = {c.orb1, c.active, c.orb2, c.orb1};
    c.isCustom = true;
    c.isDark = m_isDark;
    return new QueloTheme(std::move(c), this);
}

void ThemeStudioState::copyCode(QueloTheme *theme)
{
    Clipboard::setText(ThemeCode::encode(*theme));
    setSnackMessage(tr("Copied \"%1\" theme code to clipboard").arg(theme->name()));
    m_snackTimer.start();
}

void ThemeStudioState::setSnackMessage(const QString &message)
{
    if (message == m_snackMessage)
        return;
    m_snackMessage = message;
    emit snackMessageChanged();
}

QList<int> ThemeStudioState::focusRows(int customThemes) const
{
    QList<int> rows{1, 2};
    for (int left = swatchCount; left > 0; left -= 3)
        rows << std::min(left, 3);
    rows << 1;
    if (customThemes > 0)
        rows << 2 * customThemes;
    return rows;
}
