#include "views/NotesViewState.h"

#include "model/DataService.h"
#include "views/NoteDialogState.h"
#include "platform/QueloAudio.h"

#include <cmath>

NotesViewState::NotesViewState(QObject *parent) : QObject(parent) {}

NoteListModel *NotesViewState::notes() const
{
    return DataService::notes();
}

int NotesViewState::columnsFor(qreal width)
{
    // n tiles and n - 1 gaps fill the width: (width - (n - 1) * spacing) / n <= maxTileWidth.
    return qMax(1, int(std::ceil((width + tileSpacing) / (maxTileWidth + tileSpacing) - 1e-9)));
}

qreal NotesViewState::tileWidthFor(qreal width)
{
    const int columns = columnsFor(width);
    return qMax(0.0, (width - (columns - 1) * tileSpacing) / columns);
}

void NotesViewState::showNoteDialog(Note *existingNote, int index)
{
    QueloAudio::playClick();
    if (m_noteDialog) {
        m_noteDialog->disconnect(this);
        m_noteDialog->deleteLater();
    }
    m_noteDialog = new NoteDialogState(existingNote, index, this);
    connect(m_noteDialog, &NoteDialogState::closed, this, &NotesViewState::closeNoteDialog);
    emit noteDialogChanged();
}

void NotesViewState::closeNoteDialog()
{
    if (!m_noteDialog)
        return;
    // Deleted later: the dialog's own QML may still be finishing the click that closed it.
    std::exchange(m_noteDialog, nullptr)->deleteLater();
    emit noteDialogChanged();
}
