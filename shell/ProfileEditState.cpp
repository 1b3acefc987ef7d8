#include "shell/ProfileEditState.h"

#include "kit/FilePickers.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"

ProfileEditState::ProfileEditState(QObject *parent) : QObject(parent) {}

void ProfileEditState::setShell(QueloShellState *shell)
{
    if (m_shell == shell)
        return;
    m_shell = shell;
    emit shellChanged();
}

void ProfileEditState::setWorkingName(const QString &name)
{
    if (m_workingName == name)
        return;
    m_workingName = name;
    emit workingNameChanged();
}

QUrl ProfileEditState::workingImage() const
{
    return QueloShellState::existingPicture(m_workingPicture);
}

void ProfileEditState::begin()
{
    QueloAudio::playClick();
    if (!m_shell)
        return;
    setWorkingName(m_shell->userName());
    m_workingPicture = m_shell->profilePic();
    emit workingPictureChanged();
}

void ProfileEditState::pickPicture()
{
    const FilePickers::FileRequest request{FilePickers::FileType::image, {}, tr("Choose a profile picture")};
    FilePickers::pickFileRemembering(request, this, [this](const QString &path) {
        m_workingPicture = path;
        emit workingPictureChanged();
    });
}

void ProfileEditState::save()
{
    QueloAudio::playClick();
    if (m_shell)
        m_shell->saveProfile(m_workingName, m_workingPicture);
}
