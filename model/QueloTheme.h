#pragma once

#include "model/JsonRead.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

// A named set of six colours and accent colours that paints every screen. Immutable once made;
// compared by identity.
class QueloTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Themes come from the theme tables and the theme studio")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QColor bg READ bg CONSTANT)
    Q_PROPERTY(QColor orb1 READ orb1 CONSTANT)
    Q_PROPERTY(QColor orb2 READ orb2 CONSTANT)
    Q_PROPERTY(QColor glass READ glass CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor active READ active CONSTANT)
    Q_PROPERTY(QVariantList prismatic READ prismaticColors CONSTANT)
    Q_PROPERTY(bool isCustom READ isCustom CONSTANT)
    Q_PROPERTY(bool isDark READ isDark CONSTANT)

public:
    struct Colors {
        QString name;
        quint32 bg = 0, orb1 = 0, orb2 = 0, glass = 0, text = 0, active = 0;
        QList<quint32> prismatic;
        bool isCustom = false;
        bool isDark = false;
    };

    explicit QueloTheme(Colors colors, QObject *parent = nullptr);

    QString name() const { return m_c.name; }
    QColor bg() const { return argb(m_c.bg); }
    QColor orb1() const { return argb(m_c.orb1); }
    QColor orb2() const { return argb(m_c.orb2); }
    QColor glass() const { return argb(m_c.glass); }
    QColor text() const { return argb(m_c.text); }
    QColor active() const { return argb(m_c.active); }
    QVariantList prismaticColors() const;
    bool isCustom() const { return m_c.isCustom; }
    bool isDark() const { return m_c.isDark; }
    const Colors &colors() const { return m_c; }

    static QColor argb(quint32 value) { return QColor::fromRgba(value); }

    ordered_json toJson() const;
    // Throws JsonFormError naming the key. The result is a custom theme.
    static std::unique_ptr<QueloTheme> fromJson(const ordered_json &object);

private:
    Colors m_c;
};
