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

    Q_INVOKABLE void go(int index);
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
