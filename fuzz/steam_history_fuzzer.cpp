// Feeds arbitrary bytes to the path of a Steam user's localconfig.vdf: the text reader, then the
// play history taken from what it read. Beyond not crashing:
//  - every app id is not 0, every play time lies within the bound and is not negative, every last
//    play lies between 1970 and 9999 in UTC, and no entry is empty;
//  - merging the history into itself changes nothing.

#include "import/SteamHistory.h"

#include <cstdint>

namespace {
[[noreturn]] void fail() { __builtin_trap(); }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const VdfReader::Reading reading = VdfReader::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QHash<unsigned, SteamHistory::Entry> history = SteamHistory::of(reading.root);
    for (auto it = history.cbegin(); it != history.cend(); ++it) {
        if (it.key() == 0 || it->minutes < 0 || it->minutes > SteamHistory::maxMinutes)
            fail();
        if (it->minutes == 0 && !it->lastPlayed.isValid())
            fail();
        if (it->lastPlayed.isValid()
            && (it->lastPlayed.timeSpec() != Qt::UTC || it->lastPlayed.toSecsSinceEpoch() <= 0
                || it->lastPlayed.toSecsSinceEpoch() > SteamHistory::maxUnixSeconds))
            fail();
    }
    QHash<unsigned, SteamHistory::Entry> merged = history;
    SteamHistory::merge(merged, history);
    if (merged != history)
        fail();
    return 0;
}
