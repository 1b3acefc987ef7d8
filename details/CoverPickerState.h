#pragma once

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

// The cover picker's side of things: one search per opening, its three visible states, and a
// choice that is handed on at most once.
class CoverPickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ heading NOTIFY searchChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY searchChanged)
    Q_PROPERTY(QStringList covers READ covers NOTIFY searchChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY searchChanged)
    Q_PROPERTY(qreal tileSpacing READ spacingBetweenTiles CONSTANT)

public:
    enum class Phase { searching, noResult, results };
    Q_ENUM(Phase)

    explicit CoverPickerState(QObject *parent = nullptr);
    ~CoverPickerState() override;

    QString heading() const;
    Phase phase() const { return m_phase; }
    QStringList covers() const { return m_covers; }
    QString emptyText() const;

    // Starts the search for a new opening; an answer still due for an earlier one is dropped.
    Q_INVOKABLE void search(const QString &title);
    // The dialog went away: drop the answer if it is still due.
    Q_INVOKABLE void close();
    // Plays the click and emits picked, once per opening; false when a cover was picked already.
    Q_INVOKABLE bool pick(const QString &address);

    // The grid of results: tiles at most 150 wide, 12 apart, 0.66 as wide as high, as many
    // columns as the width holds at that maximum (rounded up).
    static constexpr qreal maxTileWidth = 150;
    static constexpr qreal tileSpacing = 12;
    static constexpr qreal tileAspectRatio = 0.66;
    qreal spacingBetweenTiles() const { return tileSpacing; }
    Q_INVOKABLE static int columnCount(qreal gridWidth);
    Q_INVOKABLE static QSizeF tileSize(qreal gridWidth);

signals:
    void searchChanged();
    void picked(const QString &address);

private:
    QString m_title;
    Phase m_phase = Phase::searching;
    QStringList m_covers;
    bool m_missingKey = false;
    bool m_hasPicked = false;
    std::unique_ptr<QObject> m_pendingAnswer;  // the context of the running search
};
