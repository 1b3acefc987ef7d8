#include "shell/OnboardingState.h"

#include "kit/FilePickers.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"

OnboardingState::OnboardingState(QObject *parent) : QObject(parent) {}

void OnboardingState::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

bool OnboardingState::canContinueName() const
{
    return !m_name.trimmed().isEmpty();
}

bool OnboardingState::hasPic() const
{
    return !picture().isEmpty();
}

QUrl OnboardingState::picture() const
{
    return QueloShellState::existingPicture(m_picPath);
}

QString OnboardingState::greeting() const
{
    return tr("You're all set, %1!").arg(QueloShellState::nameOrPlayer(m_name));
}

QString OnboardingState::pictureContinueText() const
{
    return hasPic() ? tr("Looks Good") : tr("Continue");
}

QString OnboardingState::pictureAlternativeText() const
{
    return hasPic() ? tr("Remove picture") : tr("Skip for now");
}

void OnboardingState::go(int index)
{
    if (index < 0 || index > lastPage)
        return;
    QueloAudio::playClick();
    // Each visit re-checks the picture: a file deleted meanwhile no longer counts.
    emit picPathChanged();
    if (m_page == index)
        return;
    m_page = index;
    emit pageChanged();
}

void OnboardingState::continueFromName()
{
    if (canContinueName())
        go(2);
}

void OnboardingState::pictureAlternative()
{
    if (hasPic())
        removePic();
    else
        go(3);
}

void OnboardingState::pickPic()
{
    QueloAudio::playClick();
    const FilePickers::FileRequest request{FilePickers::FileType::image, {}, tr("Choose a profile picture")};
    FilePickers::pickFileRemembering(request, this, [this](const QString &path) { setPicPath(path); });
}

void OnboardingState::removePic()
{
    setPicPath(QString());
}

void OnboardingState::finish()
{
    QueloAudio::playClick();
    emit completed(m_name, m_picPath);
}

void OnboardingState::setPicPath(const QString &path)
{
    m_picPath = path;
    emit picPathChanged();
}
