#pragma once

#include "model/DataService.h"

#include <QObject>
#include <QString>

// The last save notice the user was given (taken as the shell takes it), while this lives.
class LastSaveNotice
{
public:
    LastSaveNotice()
    {
        QObject::connect(DataService::instance(), &DataService::saveNoticeChanged, &m_context,
                         [this] { m_text = DataService::takeSaveNotice(); });
    }
    QString text() const { return m_text; }

private:
    QObject m_context;  // the connection ends with it
    QString m_text;
};
