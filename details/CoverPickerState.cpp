/*
 * Runs one cover search at a time and keeps what the picker shows of it. search() resets the
 * state, tells the view, then asks SteamGridService; the answer fills the covers and settles the
 * phase. m_pendingAnswer ties the answer to its opening, so search() and close() drop one still
 * due by replacing or resetting it.
 */
#include "details/CoverPickerState.h"

#include "platform/Paths.h"
#include "platform/QueloAudio.h"
#include "details/SteamGridService.h"

#include <QDir>
#include <cmath>

CoverPickerState::CoverPickerState(QObject *parent)
    : QObject(parent)
{
}

CoverPickerState::~CoverPickerState() = default;

QString CoverPickerState::heading() const
{
    return tr("Cover Art — \"%1\"").arg(m_title);
}

QString CoverPickerState::emptyText() const
{
    if (m_missingKey) {
        return tr("Cover art search needs a SteamGridDB API key.\nPut your key in %1\nunder [Quelo] as: steamGridApiKey=<your key>")
            .arg(QDir::toNativeSeparators(Paths::configFile()));
    }
    return tr("No cover art found.\nTry simplifying the game title and search again.");
}

void CoverPickerState::search(const QString &title)
{
    m_title = title;
    m_phase = Phase::searching;
    m_covers.clear();
    m_hasPicked = false;
    // A blank title does not count as a missing key: emptyText() then gives the plain text for no
    // result.
    m_missingKey = !SteamGridService::hasApiKey() && !title.trimmed().isEmpty();
    m_pendingAnswer = std::make_unique<QObject>();
    emit searchChanged();

    SteamGridService::findCovers(title, m_pendingAnswer.get(), [this](const QStringList &covers) {
        m_covers = covers;
        m_phase = covers.isEmpty() ? Phase::noResult : Phase::results;
        // Deleted later from the event loop, since this callback is still running with that object
        // as its context.
        m_pendingAnswer.release()->deleteLater();
        emit searchChanged();
    });
}

void CoverPickerState::close()
{
    m_pendingAnswer.reset();
}

bool CoverPickerState::pick(const QString &address)
{
    if (m_hasPicked)
        return false;
    m_hasPicked = true;
    QueloAudio::playClick();
    emit picked(address);
    return true;
}

int CoverPickerState::columnCount(qreal gridWidth)
{
    // At 500 wide, 500 / 162 is about 3.09, so 4 columns; a width of 0 still gives 1.
    return std::max(1, int(std::ceil(gridWidth / (maxTileWidth + tileSpacing))));
}

QSizeF CoverPickerState::tileSize(qreal gridWidth)
{
    const int columns = columnCount(gridWidth);
    // 500 wide in 4 columns: (500 - 36) / 4 = 116 wide, and 116 / 0.66, about 176, high.
    const qreal width = (gridWidth - (columns - 1) * tileSpacing) / columns;
    return {width, width / tileAspectRatio};
}
