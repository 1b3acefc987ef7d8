// Feeds arbitrary bytes to the reader of Steam's binary app cache, asking for every app id that
// stands at a four-byte boundary of the input. Beyond not crashing:
//  - a failure gives no apps, and only apps asked for come back;
//  - a kind is lower case, and no kind or name is longer than the bound;
//  - what was read, written again as a cache of each version, reads back to the same apps.

#include "AppInfoFixture.h"
#include "import/AppInfoReader.h"

#include <cstdint>

namespace {

[[noreturn]] void fail() { __builtin_trap(); }

constexpr int maxAsked = 64;

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QSet<unsigned> asked;
    for (qsizetype at = 0; at + 4 <= bytes.size() && asked.size() < maxAsked; at += 4)
        asked.insert(qFromLittleEndian<quint32>(bytes.data() + at));
    const AppInfoReader::Reading reading = AppInfoReader::read(bytes, asked);
    if (!reading.failure.isEmpty()) {
        if (!reading.apps.isEmpty())
            fail();
        return 0;
    }
    QList<AppInfoFixture::App> written;
    for (auto it = reading.apps.cbegin(); it != reading.apps.cend(); ++it) {
        if (!asked.contains(it.key()) || it.key() == 0)
            fail();
        if (it->kind != it->kind.toLower() || it->kind.size() > AppInfoReader::maxTextLength
            || it->name.size() > AppInfoReader::maxTextLength)
            fail();
        if (it->kind.contains(QChar(0)) || it->name.contains(QChar(0)))
            fail();
        written.append({it.key(), it->kind.toUtf8(), it->name.toUtf8()});
    }
    for (const int version : {39, 40, 41}) {
        const AppInfoReader::Reading again = AppInfoReader::read(AppInfoFixture::Writer(version).file(written), asked);
        if (!again.failure.isEmpty() || again.apps.size() != reading.apps.size())
            fail();
        for (auto it = reading.apps.cbegin(); it != reading.apps.cend(); ++it) {
            const AppInfoReader::App back = again.apps.value(it.key());
            // A name that was not valid UTF-8 reads back with its replacement characters.
            if (back.kind != it->kind || back.name != it->name)
                fail();
        }
    }
    return 0;
}
