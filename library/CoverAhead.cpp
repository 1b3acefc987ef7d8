/*
 * Turns a grid's scroll state into an ordered list of picture keys for the shared PictureLoader. A
 * setter that really changes a value, or a change in the model's rows, runs update, which finds
 * the rows in view, orders them with wantedRows and hands over a complete new list. m_down keeps
 * the last direction of movement between updates, and m_wanting records whether this object has a
 * list out with the loader.
 */
#include "library/CoverAhead.h"

#include "model/Game.h"
#include "kit/ImageSource.h"
#include "kit/PictureLoader.h"

#include <algorithm>
#include <cmath>

CoverAhead::CoverAhead(QObject *parent) : QObject(parent) {}

void CoverAhead::setValue(auto &member, auto value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
    update();
}

void CoverAhead::setModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    // Without this the old model would go on triggering updates for a grid that no longer shows
    // it.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    // The role is found by name; a model without a "game" role gives -1, which keeps update idle.
    m_gameRole = model ? model->roleNames().key("game", -1) : -1;
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &CoverAhead::update);
        connect(model, &QAbstractItemModel::rowsInserted, this, &CoverAhead::update);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CoverAhead::update);
        connect(model, &QAbstractItemModel::layoutChanged, this, &CoverAhead::update);
    }
    emit changed();
    update();
}

void CoverAhead::setActive(bool active) { setValue(m_active, active); }
void CoverAhead::setWaiting(bool waiting) { setValue(m_waiting, waiting); }
// At least one column, because update divides by this number.
void CoverAhead::setColumns(int columns) { setValue(m_columns, std::max(1, columns)); }
void CoverAhead::setCellWidth(qreal cellWidth) { setValue(m_cellWidth, cellWidth); }
void CoverAhead::setRowHeight(qreal rowHeight) { setValue(m_rowHeight, rowHeight); }
void CoverAhead::setExtent(qreal extent) { setValue(m_extent, extent); }
void CoverAhead::setDecodeSize(QSize size) { setValue(m_decodeSize, size); }
void CoverAhead::setScreenSize(QSize size) { setValue(m_screenSize, size); }

void CoverAhead::setPosition(qreal position)
{
    // The direction has to be settled before setValue, which runs update with it. An unchanged
    // position keeps the last direction.
    if (position != m_position)
        m_down = position > m_position;
    setValue(m_position, position);
}

// With rows 4 to 6 in view out of 20, moving down gives 6, 5, 4, 7, 8, 9, 3 and moving up gives 4,
// 5, 6, 3, 2, 1, 7. Rows outside the model are dropped, so the list is shorter near either end.
QList<int> CoverAhead::wantedRows(int firstRow, int lastRow, int rowCount, bool down)
{
    QList<int> rows;
    const auto add = [&rows, rowCount](int row) {
        if (row >= 0 && row < rowCount)
            rows << row;
    };
    // In view: the rows the scroll goes towards first, as they are the ones to stay longest.
    for (int i = 0; i <= lastRow - firstRow; ++i)
        add(down ? lastRow - i : firstRow + i);
    for (int i = 1; i <= aheadRows; ++i)
        add(down ? lastRow + i : firstRow - i);
    // The row just left behind, which the view keeps made too.
    add(down ? firstRow - 1 : lastRow + 1);
    return rows;
}

// Counts four bytes a pixel. Cells of 200 x 300 on a 1920 x 1080 screen round up to 10 x 4 = 40
// tiles; decoded at 200 x 300, six screens of them take 57,600,000 bytes, which lies within the
// bounds. Any empty size gives the loader's default instead.
qint64 CoverAhead::cacheBytes(QSize cell, QSize decoded, QSize screen)
{
    if (cell.isEmpty() || decoded.isEmpty() || screen.isEmpty())
        return PictureLoader::defaultCapacityBytes;
    const qint64 perScreen = qint64(std::ceil(double(screen.width()) / cell.width())) * qint64(std::ceil(double(screen.height()) / cell.height()));
    const qint64 bytes = cachedScreens * perScreen * decoded.width() * decoded.height() * 4;
    return std::clamp(bytes, minCacheBytes, maxCacheBytes);
}

void CoverAhead::update()
{
    PictureLoader &loader = PictureLoader::shared();
    if (!m_active || m_waiting || !m_model || m_gameRole < 0 || m_rowHeight <= 0 || m_decodeSize.isEmpty()) {
        // The loader is shared, so an idle grid withdraws its list once and then leaves the loader
        // alone.
        if (m_wanting)
            loader.want({});
        m_wanting = false;
        return;
    }
    loader.setCapacityBytes(cacheBytes(QSize(int(m_cellWidth), int(m_rowHeight)), m_decodeSize, m_screenSize));
    const int count = m_model->rowCount();
    // Rounds up so a partly filled last row counts: 10 games in 4 columns make 3 rows.
    const int rowCount = (count + m_columns - 1) / m_columns;
    const int firstRow = int(std::floor(std::max<qreal>(0, m_position) / m_rowHeight));
    // One less than the bottom edge, so a row that starts exactly there is not in view: position
    // 0, extent 600 and row height 300 give last row 1, not 2.
    const int lastRow = int(std::floor(std::max<qreal>(0, m_position + m_extent - 1) / m_rowHeight));
    QList<PictureLoader::Key> keys;
    for (const int row : wantedRows(firstRow, lastRow, rowCount, m_down)) {
        for (int column = 0; column < m_columns; ++column) {
            const int index = row * m_columns + column;
            if (index >= count)
                break;
            const auto *game = m_model->data(m_model->index(index, 0), m_gameRole).value<Game *>();
            if (!game)
                continue;
            const ImageSource::Resolved source = ImageSource::resolveSource(game->imagePath(), game->isCustomImage());
            if (source.kind == ImageSource::Kind::asset || source.url.isEmpty())
                continue;
            keys << PictureLoader::Key{game->imagePath(), source.kind == ImageSource::Kind::web, m_decodeSize};
        }
    }
    loader.want(keys);
    m_wanting = true;
}
