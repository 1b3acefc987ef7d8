#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The first-run flow's state: four pages (welcome, name, picture, finish) moved only by go(),
// the typed name and the chosen picture. It stores nothing; finish() hands both to the shell.
class OnboardingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString picPath READ picPath NOTIFY picPathChanged)
    Q_PROPERTY(bool canContinueName READ canContinueName NOTIFY nameChanged)
    Q_PROPERTY(bool hasPic READ hasPic NOTIFY picPathChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY picPathChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY nameChanged)
    Q_PROPERTY(bool nameFieldFocused READ nameFieldFocused NOTIFY pageChanged)
    Q_PROPERTY(QString pictureContinueText READ pictureContinueText NOTIFY picPathChanged)
    Q_PROPERTY(QString pictureAlternativeText READ pictureAlternativeText NOTIFY picPathChanged)

public:
    static constexpr int lastPage = 3;

    explicit OnboardingState(QObject *parent = nullptr);

    int page() const { return m_page; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString picPath() const { return m_picPath; }
    bool canContinueName() const;
    bool hasPic() const;
    QUrl picture() const;    // the chosen picture while its file exists
    QString greeting() const;  // "You're all set, <name>!"
    // The name field holds the keyboard on the name page only.
    bool nameFieldFocused() const { return m_page == 1; }
    QString pictureContinueText() const;     // "Looks Good" with a picture, else "Continue"
    QString pictureAlternativeText() const;  // "Remove picture" with a picture, else "Skip for now"

    Q_INVOKABLE void go(int index);
    // Continue (or Enter) on the name page: on to the picture once a name is typed.
    Q_INVOKABLE void continueFromName();
    // The link under the picture: removes the picture, or skips the page while there is none.
    Q_INVOKABLE void pictureAlternative();
    Q_INVOKABLE void pickPic();
    Q_INVOKABLE void removePic();
    Q_INVOKABLE void finish();

signals:
    void pageChanged();
    void nameChanged();
    void picPathChanged();
    // The user finished: the name exactly as typed and the picture path ("" for none).
    void completed(const QString &name, const QString &picturePath);

private:
    void setPicPath(const QString &path);

    int m_page = 0;
    QString m_name;
    QString m_picPath;
};
