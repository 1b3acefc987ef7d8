#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtEndian>

// Steam's app cache (appcache/appinfo.vdf) as the client writes it: a header, one entry per app
// (id, size, state, update time, token, two hashes, change number, then the app's binary
// key-values) and an id of 0 at the end; from version 41 on the key names stand once in a table
// after the entries, and the keys are indices into it.
namespace AppInfoFixture {

struct App {
    quint32 id;
    QByteArray kind;  // "Game", "Tool", "Application", ...
    QByteArray name;
};

class Writer
{
public:
    explicit Writer(int version) : m_version(version) {}

    QByteArray file(const QList<App> &apps)
    {
        QByteArray entries;
        for (const App &app : apps)
            entries += entry(app.id, block(app));
        number<quint32>(entries, 0);
        QByteArray out;
        number<quint32>(out, 0x07564400u | quint32(m_version));
        number<quint32>(out, 1);  // the public universe
        if (m_version >= 41) {
            number<qint64>(out, 16 + entries.size());
            out += entries;
            number<quint32>(out, quint32(m_keys.size()));
            for (const QByteArray &key : std::as_const(m_keys))
                out += key + '\0';
        } else {
            out += entries;
        }
        return out;
    }

    // One entry around a block of binary key-values.
    QByteArray entry(quint32 appId, const QByteArray &keyValues)
    {
        QByteArray body;
        number<quint32>(body, 2);           // info state
        number<quint32>(body, 1700000000);  // last update
        number<quint64>(body, 0);           // token
        body += QByteArray(20, 'h');        // hash of the text form
        number<quint32>(body, 12345);       // change number
        if (m_version >= 40)
            body += QByteArray(20, 'b');    // hash of the binary form
        body += keyValues;
        QByteArray out;
        number<quint32>(out, appId);
        number<quint32>(out, quint32(body.size()));
        return out + body;
    }

    // "appinfo" { "appid" <int>, "common" { "name", "type", "oslist", "languages" {...} },
    // "extended" { "developer", "size" <uint64> } }, as the client nests them.
    QByteArray block(const App &app)
    {
        QByteArray common = text("name", app.name) + text("type", app.kind) + text("oslist", "windows,linux")
                            + open("languages") + integer("english", 1) + close();
        QByteArray extended = text("developer", "Studio") + key(0x07, "size") + QByteArray(8, '\x01');
        QByteArray info = integer("appid", app.id) + open("common") + common + close() + open("extended") + extended + close();
        return open("appinfo") + info + close() + close();
    }

    QByteArray key(char type, const QByteArray &name)
    {
        QByteArray out(1, type);
        if (m_version < 41)
            return out + name + '\0';
        qsizetype index = m_keys.indexOf(name);
        if (index < 0) {
            index = m_keys.size();
            m_keys << name;
        }
        number<quint32>(out, quint32(index));
        return out;
    }
    QByteArray text(const QByteArray &name, const QByteArray &value) { return key(0x01, name) + value + '\0'; }
    QByteArray integer(const QByteArray &name, quint32 value)
    {
        QByteArray out = key(0x02, name);
        number<quint32>(out, value);
        return out;
    }
    QByteArray open(const QByteArray &name) { return key(0x00, name); }
    static QByteArray close() { return QByteArray(1, '\x08'); }

    template <typename T>
    static void number(QByteArray &out, T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        out.append(bytes, sizeof(T));
    }

private:
    int m_version;
    QList<QByteArray> m_keys;
};

}
