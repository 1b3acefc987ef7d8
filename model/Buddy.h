#pragma once

#include "model/JsonRead.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// A buddy of the network page: a picture file.
class Buddy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Buddies are made by the network page")
    Q_PROPERTY(QString imagePath READ imagePath CONSTANT)

public:
    explicit Buddy(QString imagePath, QObject *parent = nullptr)
        : QObject(parent), m_imagePath(std::move(imagePath)) {}

    QString imagePath() const { return m_imagePath; }

    ordered_json toJson() const { return ordered_json{{"imagePath", JsonRead::toStd(m_imagePath)}}; }
    static std::unique_ptr<Buddy> fromJson(const ordered_json &object)
    {
        JsonRead::requireObject(object, QStringLiteral("A buddy"));
        return std::make_unique<Buddy>(JsonRead::string(object, "imagePath").value_or(QString()));
    }

private:
    QString m_imagePath;
};
