#pragma once

#include "model/QueloTheme.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The import dialog's state: reads a pasted theme code and keeps the error text under the field,
// which stays until the dialog goes away.
class ThemeImportState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    using QObject::QObject;

    QString errorText() const { return m_errorText; }

    // "Import": a valid code hands its theme to imported() and answers true (the dialog closes);
    // an invalid one sets the error text and answers false.
    Q_INVOKABLE bool importCode(const QString &text);

signals:
    void errorTextChanged();
    // The theme read from a code, owned by this state until it is saved.
    void imported(QueloTheme *theme);

private:
    QString m_errorText;
};
