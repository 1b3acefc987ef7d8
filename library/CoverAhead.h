#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QtQml/qqmlregistration.h>

// Which covers a grid of games is about to show, told to the picture loader so they are decoded
// before they come into view: the rows in view first, then the next rows in the direction of the
// scroll, then the row just behind. While the grid flings too fast to decode for (`waiting`), none. It also sizes the cache of
// decoded covers to the grid's tiles on its screen (cacheBytes).
class CoverAhead : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(bool active MEMBER m_active WRITE setActive NOTIFY changed)
    Q_PROPERTY(bool waiting MEMBER m_waiting WRITE setWaiting NOTIFY changed)
    Q_PROPERTY(int columns MEMBER m_columns WRITE setColumns NOTIFY changed)
    Q_PROPERTY(qreal cellWidth MEMBER m_cellWidth WRITE setCellWidth NOTIFY changed)
    Q_PROPERTY(qreal rowHeight MEMBER m_rowHeight WRITE setRowHeight NOTIFY changed)
    Q_PROPERTY(qreal position MEMBER m_position WRITE setPosition NOTIFY changed)
    Q_PROPERTY(qreal extent MEMBER m_extent WRITE setExtent NOTIFY changed)
    Q_PROPERTY(QSize decodeSize MEMBER m_decodeSize WRITE setDecodeSize NOTIFY changed)
    Q_PROPERTY(QSize screenSize MEMBER m_screenSize WRITE setScreenSize NOTIFY changed)

public:
    // Rows decoded ahead of the view, in the direction it last moved: at a key's repeat rate (a
    // row every 40 ms) a row enters the view three repeats after it is asked for.
    static constexpr int aheadRows = 3;
    // The cache holds this many screens of covers at the grid's tile size, within the bounds below.
    static constexpr int cachedScreens = 6;
    static constexpr qint64 minCacheBytes = 16LL * 1024 * 1024;
    static constexpr qint64 maxCacheBytes = 192LL * 1024 * 1024;

    explicit CoverAhead(QObject *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    void setActive(bool active);
    void setWaiting(bool waiting);
    void setColumns(int columns);
    void setCellWidth(qreal cellWidth);
    void setRowHeight(qreal rowHeight);
    void setPosition(qreal position);
    void setExtent(qreal extent);
    void setDecodeSize(QSize size);
    void setScreenSize(QSize size);

    // The model's rows in the order they are wanted, for a view whose first row in view is
    // `firstRow` and last `lastRow`, moving down (or up).
    static QList<int> wantedRows(int firstRow, int lastRow, int rowCount, bool down);
    // How many bytes of decoded covers to keep for tiles of `cell` (spacing included) decoded at
    // `decoded`, on a screen of `screen`.
    static qint64 cacheBytes(QSize cell, QSize decoded, QSize screen);

signals:
    void changed();

private:
    void update();
    void setValue(auto &member, auto value);

    QPointer<QAbstractItemModel> m_model;
    int m_gameRole = -1;
    bool m_active = true;
    bool m_waiting = false;
    int m_columns = 1;
    qreal m_cellWidth = 0;
    qreal m_rowHeight = 0;
    qreal m_position = 0;
    qreal m_extent = 0;
    QSize m_decodeSize;
    QSize m_screenSize;
    bool m_down = true;
    bool m_wanting = false;
};
