#pragma once

#include "model/DataService.h"
#include "platform/Paths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

// A small value as the store's settings file holds it on disk, after every pending write; nullopt
// when the file or the key is not there. For checks of what was stored, not only what reads back.
inline std::optional<QJsonValue> storedSetting(const QString &key)
{
    DataService::flush();
    QFile file(Paths::storeDir() + QStringLiteral("/settings.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    if (!object.contains(key))
        return std::nullopt;
    return object.value(key);
}
