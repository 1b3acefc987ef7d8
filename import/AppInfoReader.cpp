/*
 * Reads an app cache from bytes or from a file and gives the kind and name of the wanted apps.
 * Both ways in lead through readDevice to readEntries, which checks the header, loads the key
 * table where the version has one, and walks the entries in file order. AppBlock takes a wanted
 * entry apart through a Cursor, which checks its bounds before it reads. Broken input is thrown as
 * Damage from whatever depth and caught in readDevice alone, which answers with the reason and no
 * apps.
 */
#include "import/AppInfoReader.h"

#include <QBuffer>
#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <cstring>
#include <algorithm>

namespace AppInfoReader {
namespace {

// The header's first number holds this in its upper 24 bits and the version in its lowest byte:
// 0x07564429 splits into 0x075644 and 0x29, which is 41.
constexpr quint32 magicBase = 0x075644;
constexpr int firstVersion = 39;
constexpr int firstVersionWithHash = 40;
constexpr int firstVersionWithStringTable = 41;

// The binary key-value types that can stand in an app's block.
enum Type : quint8 {
    block = 0x00,
    text = 0x01,
    int32 = 0x02,
    float32 = 0x03,
    pointer = 0x04,
    wideText = 0x05,
    colour = 0x06,
    uint64 = 0x07,
    end = 0x08,
    int64 = 0x0A,
    alternateEnd = 0x0B,
};

// Holds a bare pointer, so throw it with a string literal, which outlives the unwinding.
struct Damage {
    const char *what;
};

// Reads little-endian values from a range of bytes; a read past its end throws Damage.
class Cursor
{
public:
    Cursor(const char *begin, const char *end) : m_p(begin), m_end(end) {}

    qsizetype left() const { return m_end - m_p; }
    const char *position() const { return m_p; }

    template <typename T>
    T number()
    {
        need(sizeof(T), "the file ends inside a number");
        // Building the value by shifts makes it independent of the machine's byte order: 2C 01 00
        // 00 gives 0x2C + 0x0100 = 300.
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= T(quint8(m_p[i])) << (8 * i);
        m_p += sizeof(T);
        return value;
    }

    void skip(qsizetype bytes, const char *what)
    {
        need(bytes, what);
        m_p += bytes;
    }

    // The bytes up to a NUL, which is passed over.
    QByteArrayView cString()
    {
        // The search stops at the end of the range. An empty text is fine: it gives an empty view
        // and moves on by one byte.
        const void *nul = std::memchr(m_p, 0, size_t(left()));
        if (!nul)
            throw Damage{"a text has no end"};
        const QByteArrayView bytes(m_p, static_cast<const char *>(nul) - m_p);
        m_p += bytes.size() + 1;
        return bytes;
    }

    // UTF-16 text up to a NUL of two bytes, passed over.
    void skipWideText()
    {
        // Each turn uses up two bytes, so text without an end runs into Damage instead of looping
        // on.
        while (number<quint16>() != 0) {
        }
    }

private:
    void need(qsizetype bytes, const char *what) const
    {
        if (bytes < 0 || bytes > left())
            throw Damage{what};
    }

    const char *m_p;
    const char *m_end;
};

QString decoded(QByteArrayView bytes)
{
    // The flag keeps a leading byte order mark as a character, which the decoder would otherwise
    // drop. Invalid bytes become replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

constexpr qint64 maxEntryBytes = 64 * 1024 * 1024;

// Exactly that many bytes of the device, or Damage.
QByteArray bytesOf(QIODevice &device, qint64 count, const char *what)
{
    // Tested before the read, so a false size in the file cannot cause a huge allocation.
    if (count < 0 || count > device.size() - device.pos())
        throw Damage{what};
    QByteArray bytes = device.read(count);
    // The file may have shrunk since the size was tested, so a short read counts as damage too.
    if (bytes.size() != count)
        throw Damage{what};
    return bytes;
}

template <typename T>
T numberOf(QIODevice &device)
{
    const QByteArray bytes = bytesOf(device, sizeof(T), "the file ends inside a number");
    return Cursor(bytes.data(), bytes.data() + bytes.size()).number<T>();
}

// The key names of version 41 and later, from the table the header points to. They stay in
// `storage`, which the returned views look into.
QList<QByteArrayView> stringTable(QIODevice &device, qint64 offset, QByteArray &storage)
{
    const qint64 back = device.pos();
    // The position is just past the header here, so this refuses negative offsets and those that
    // point back into the header.
    if (offset < back || offset > device.size() || !device.seek(offset))
        throw Damage{"the key table lies outside the file"};
    storage = bytesOf(device, std::min(device.size() - offset, maxEntryBytes), "the key table cannot be read");
    // The entries start right after the header, so the caller must find the device where it was.
    device.seek(back);
    Cursor cursor(storage.data(), storage.data() + storage.size());
    const quint32 count = cursor.number<quint32>();
    // A name takes at least its NUL byte, so 10 bytes hold at most 10 names. This keeps a false
    // count from reserving memory for names that cannot be there.
    if (count > maxStrings || qsizetype(count) > cursor.left())
        throw Damage{"the key table is too long"};
    QList<QByteArrayView> strings;
    strings.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        strings << cursor.cString();
    return strings;
}

// One app's block: only its kind and name (in "appinfo" > "common") are kept.
class AppBlock
{
public:
    AppBlock(Cursor cursor, const QList<QByteArrayView> *keys) : m_cursor(cursor), m_keys(keys) {}

    App read()
    {
        entries(0, Path::top);
        return m_app;
    }

private:
    enum class Path { top, appinfo, common, elsewhere };

    QByteArrayView key()
    {
        // Without a key table the name stands in the entry itself; with one, an index stands in
        // its place.
        if (!m_keys)
            return m_cursor.cString();
        const quint32 index = m_cursor.number<quint32>();
        if (index >= quint32(m_keys->size()))
            throw Damage{"a key names no entry of the key table"};
        return m_keys->at(index);
    }

    // Only the exact chain from the top counts. A "common" outside "appinfo" leads elsewhere, and
    // so does any block inside "common", so a nested "name" is not taken for the app's.
    static Path inner(Path path, QByteArrayView name)
    {
        if (path == Path::top && name.compare("appinfo", Qt::CaseInsensitive) == 0)
            return Path::appinfo;
        if (path == Path::appinfo && name.compare("common", Qt::CaseInsensitive) == 0)
            return Path::common;
        return Path::elsewhere;
    }

    void take(Path path, QByteArrayView name, QByteArrayView value)
    {
        // The bound counts bytes before decoding. A longer value is passed over without failing
        // the app.
        if (path != Path::common || value.size() > maxTextLength)
            return;
        // The first value that is not empty wins; later duplicates change nothing.
        if (name.compare("type", Qt::CaseInsensitive) == 0 && m_app.kind.isEmpty())
            m_app.kind = decoded(value).toLower();
        else if (name.compare("name", Qt::CaseInsensitive) == 0 && m_app.name.isEmpty())
            m_app.name = decoded(value);
    }

    void entries(int depth, Path path)
    {
        if (depth > maxDepth)
            throw Damage{"the blocks are nested too deeply"};
        while (true) {
            const auto type = m_cursor.number<quint8>();
            // An end marker has no name after it, so it must be caught before key() reads on.
            if (type == end || type == alternateEnd)
                return;
            const QByteArrayView name = key();
            switch (type) {
            case block:
                entries(depth + 1, inner(path, name));
                break;
            case text:
                take(path, name, m_cursor.cString());
                break;
            case wideText:
                // Passed over even under "common", but it has to be walked through to find the
                // next entry.
                m_cursor.skipWideText();
                break;
            case int32:
            case float32:
            case pointer:
            case colour:
                m_cursor.skip(4, "the file ends inside a number");
                break;
            case uint64:
            case int64:
                m_cursor.skip(8, "the file ends inside a number");
                break;
            default:
                throw Damage{"an entry of an unknown type"};
            }
        }
    }

    Cursor m_cursor;
    const QList<QByteArrayView> *m_keys;
    App m_app;
};

Reading readEntries(QIODevice &device, const QSet<unsigned> &wanted)
{
    Reading reading;
    const quint32 magic = numberOf<quint32>(device);
    const int version = int(magic & 0xFF);
    if ((magic >> 8) != magicBase || version < firstVersion)
        throw Damage{"not an app cache of a known version"};
    numberOf<quint32>(device);  // the universe
    QByteArray keyStorage;
    QList<QByteArrayView> keys;
    const bool keyTable = version >= firstVersionWithStringTable;
    if (keyTable)
        keys = stringTable(device, numberOf<qint64>(device), keyStorage);
    // What precedes the block, counted after the size field: 40 bytes in version 39, 60 from
    // version 40 on.
    const qsizetype headerBytes = 4 + 4 + 8 + 20 + 4 + (version >= firstVersionWithHash ? 20 : 0);
    while (true) {
        const quint32 appId = numberOf<quint32>(device);
        if (appId == 0)
            return reading;
        const quint32 size = numberOf<quint32>(device);
        // The extra byte leaves room for at least the block's end marker, and the test keeps the
        // cursor's start below inside the entry.
        if (qint64(size) > device.size() - device.pos() || qsizetype(size) < headerBytes + 1)
            throw Damage{"an entry's size does not fit the file"};
        // Entries not asked for are jumped over unread, so damage inside their blocks goes
        // unnoticed.
        if (!wanted.contains(appId)) {
            if (!device.seek(device.pos() + size))
                throw Damage{"an entry's size does not fit the file"};
            continue;
        }
        if (size > maxEntryBytes)
            throw Damage{"an entry is too large"};
        // The cursor looks into these bytes, so they must live until read() is done; the App it
        // returns holds its own strings.
        const QByteArray entry = bytesOf(device, size, "an entry's size does not fit the file");
        const Cursor block(entry.data() + headerBytes, entry.data() + entry.size());
        reading.apps.insert(appId, AppBlock(block, keyTable ? &keys : nullptr).read());
    }
}

Reading readDevice(QIODevice &device, const QSet<unsigned> &wanted)
{
    try {
        return readEntries(device, wanted);
    } catch (const Damage &damage) {
        // Apps read before the damage are dropped, so a caller never gets part of a list.
        return {{}, QString::fromLatin1(damage.what)};
    }
}

}

Reading read(QByteArrayView bytes, const QSet<unsigned> &wanted)
{
    // Wraps the caller's bytes without copying, so they must stay in place until this returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readDevice(buffer, wanted);
}

// The client rewrites the cache while it runs, so the file is read, not mapped: a file cut short
// under a mapping would end the program.
Reading readFile(const QString &path, const QSet<unsigned> &wanted)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > maxFileBytes)
        return {{}, QStringLiteral("the file is larger than %1 bytes").arg(maxFileBytes)};
    return readDevice(file, wanted);
}

bool isPlayable(const App &app)
{
    // An exact comparison is enough because take() has already made the kind lower case.
    return app.kind == u"game" || app.kind == u"demo";
}

}
