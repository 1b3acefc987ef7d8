#include "views/NoteDialogState.h"

#include "model/DataService.h"
#include "platform/QueloAudio.h"

NoteDialogState::NoteDialogState(Note *existingNote, int index, QObject *parent)
    : QObject(parent),
      m_workingTitle(existingNote ? existingNote->title() : QString()),
      m_workingContent(existingNote ? existingNote->content() : QString()),
      m_isEditing(existingNote != nullptr),
      m_existingNote(existingNote),
      m_index(index)
{
}

void NoteDialogState::setWorkingTitle(const QString &title)
{
    if (title == m_workingTitle)
        return;
    m_workingTitle = title;
    emit workingTitleChanged();
}

void NoteDialogState::setWorkingContent(const QString &content)
{
    if (content == m_workingContent)
        return;
    m_workingContent = content;
    emit workingContentChanged();
}

QString NoteDialogState::heading() const
{
    return m_isEditing ? tr("Edit Note") : tr("New Note");
}

int NoteDialogState::editedIndex() const
{
    NoteListModel *notes = DataService::notes();
    if (!m_existingNote || m_index < 0 || m_index >= notes->count() || notes->at(m_index) != m_existingNote)
        return -1;
    return m_index;
}

void NoteDialogState::save()
{
    QueloAudio::playClick();
    NoteListModel *notes = DataService::notes();
    if (!m_isEditing) {
        notes->insert(0, new Note(m_workingTitle, m_workingContent));
    } else if (const int index = editedIndex(); index >= 0) {
        notes->replace(index, new Note(m_workingTitle, m_workingContent));
    }
    emit closed();
}

void NoteDialogState::deleteNote()
{
    QueloAudio::playClick();
    if (const int index = editedIndex(); index >= 0)
        DataService::notes()->removeAt(index);
    emit closed();
}

void NoteDialogState::dismiss()
{
    emit closed();
}
