#pragma once

#include "model/RecordLists.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class NoteDialogState;

// The notes page: every note of the program-wide list, and the note dialog while it is open.
class NotesViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NoteListModel *notes READ notes CONSTANT)
    Q_PROPERTY(NoteDialogState *noteDialog READ noteDialog NOTIFY noteDialogChanged)

public:
    explicit NotesViewState(QObject *parent = nullptr);

    static constexpr qreal tileSpacing = 25;
    static constexpr qreal maxTileWidth = 350;

    NoteListModel *notes() const;

    // The grid: as many equal columns as the width holds with no tile wider than 350.
    Q_INVOKABLE static int columnsFor(qreal width);
    Q_INVOKABLE static qreal tileWidthFor(qreal width);
    NoteDialogState *noteDialog() const { return m_noteDialog; }

    // Plays the click and opens the dialog: for a new note without existingNote, otherwise to edit
    // or delete the note at index. A dialog that is already open is replaced.
    Q_INVOKABLE void showNoteDialog(Note *existingNote = nullptr, int index = -1);

signals:
    void noteDialogChanged();

private:
    void closeNoteDialog();

    NoteDialogState *m_noteDialog = nullptr;
};
