#pragma once

#include "QueloTheme.h"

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

    // The theme in the code, owned by this state until it is saved; nullptr (and the error text)
    // when the code is invalid.
    Q_INVOKABLE QueloTheme *readCode(const QString &text);

signals:
    void errorTextChanged();

private:
    QString m_errorText;
};
