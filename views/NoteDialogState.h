#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Note;

// The open note dialog: the working title and content, and the note being edited (none for a
// new note) with its place in the notes list. It lives only while the dialog is open.
class NoteDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by NotesViewState::showNoteDialog")
    Q_PROPERTY(QString workingTitle READ workingTitle WRITE setWorkingTitle NOTIFY workingTitleChanged)
    Q_PROPERTY(QString workingContent READ workingContent WRITE setWorkingContent NOTIFY workingContentChanged)
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)

public:
    NoteDialogState(Note *existingNote, int index, QObject *parent = nullptr);

    QString workingTitle() const { return m_workingTitle; }
    void setWorkingTitle(const QString &title);
    QString workingContent() const { return m_workingContent; }
    void setWorkingContent(const QString &content);
    bool isEditing() const { return m_isEditing; }
    QString heading() const;

    // "Save": a new note goes to the front of the list; an edited note is replaced in its place by
    // a new one (so its date becomes now). The list is stored at once.
    Q_INVOKABLE void save();
    // "Delete": removes the edited note, without confirmation, and stores the list.
    Q_INVOKABLE void deleteNote();
    // "Cancel", a click outside the dialog or Escape: nothing changes. Silent: the "Cancel"
    // button plays the click itself.
    Q_INVOKABLE void dismiss();

signals:
    void workingTitleChanged();
    void workingContentChanged();
    void closed();

private:
    // The edited note's place in the list, or -1 when the list no longer holds it there.
    int editedIndex() const;

    QString m_workingTitle;
    QString m_workingContent;
    bool m_isEditing;
    QPointer<Note> m_existingNote;
    int m_index;
};
