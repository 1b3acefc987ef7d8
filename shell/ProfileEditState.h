#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "shell/QueloShellState.h"

// The profile dialog's working name and picture: taken from the shell when the dialog opens,
// given back only by save().
class ProfileEditState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QueloShellState *shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(QString workingName READ workingName WRITE setWorkingName NOTIFY workingNameChanged)
    Q_PROPERTY(QString workingPicture READ workingPicture NOTIFY workingPictureChanged)
    Q_PROPERTY(QUrl workingImage READ workingImage NOTIFY workingPictureChanged)

public:
    explicit ProfileEditState(QObject *parent = nullptr);

    QueloShellState *shell() const { return m_shell; }
    void setShell(QueloShellState *shell);
    QString workingName() const { return m_workingName; }
    void setWorkingName(const QString &name);
    QString workingPicture() const { return m_workingPicture; }
    QUrl workingImage() const;  // the working picture when its file exists

    // Plays the click and starts the working values from the shell's name and picture.
    Q_INVOKABLE void begin();
    // Asks for an image file; a chosen one becomes the working picture.
    Q_INVOKABLE void pickPicture();
    // Plays the click and stores the working values in the shell.
    Q_INVOKABLE void save();

signals:
    void shellChanged();
    void workingNameChanged();
    void workingPictureChanged();

private:
    QPointer<QueloShellState> m_shell;
    QString m_workingName;
    QString m_workingPicture;
};
