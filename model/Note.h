#pragma once

#include "model/JsonRead.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

// A moment in local time to the microsecond (QDateTime keeps only milliseconds).
struct LocalMoment {
    QDateTime time;         // local time, milliseconds
    int extraMicroseconds;  // 0 ... 999, beyond the milliseconds

    static LocalMoment now();
    // "2026-12-14T13:24:32.123", with three more digits only when the microseconds are not zero.
    QString text() const;
    // ISO-8601 date-time; a text with a zone (Z, +hh:mm) is converted to local time.
    static std::optional<LocalMoment> parse(const QString &text);
    bool operator==(const LocalMoment &other) const = default;
};

// One note. Notes are not changed in place: an edit replaces the note by a new one.
class Note : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Notes are made by the notes page")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QDateTime lastModified READ lastModifiedTime CONSTANT)

public:
    // Stamps the current local time.
    Note(QString title, QString content, QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString content() const { return m_content; }
    LocalMoment lastModified() const { return m_lastModified; }
    QDateTime lastModifiedTime() const { return m_lastModified.time; }
    void setLastModified(const LocalMoment &moment) { m_lastModified = moment; }

    ordered_json toJson() const;
    // Throws JsonFormError naming the key when a value has the wrong form.
    static std::unique_ptr<Note> fromJson(const ordered_json &object);

private:
    QString m_title;
    QString m_content;
    LocalMoment m_lastModified;
};
