/*
 * Takes the play time and last play of each app from a parsed localconfig.vdf tree, and merges
 * such tables app by app.
 */
#include "import/SteamHistory.h"

#include <algorithm>

namespace SteamHistory {

QHash<unsigned, Entry> of(const VdfNode &localConfig)
{
    const VdfNode *apps = &localConfig;
    // Once a block is missing, apps stays null for the rest of the walk and the history comes back
    // empty.
    for (const char16_t *key : {u"UserLocalConfigStore", u"Software", u"Valve", u"Steam", u"apps"})
        apps = apps ? apps->child(key) : nullptr;
    QHash<unsigned, Entry> history;
    if (!apps)
        return history;
    for (const VdfNode &app : apps->children) {
        bool idOk = false;
        const unsigned appId = app.key.toUInt(&idOk);
        if (!idOk || appId == 0 || !app.isBlock)
            continue;
        Entry entry;
        bool minutesOk = false;
        const qint64 minutes = app.text(u"Playtime").toLongLong(&minutesOk);
        if (minutesOk && minutes > 0 && minutes <= maxMinutes)
            entry.minutes = minutes;
        bool momentOk = false;
        const qint64 lastPlayed = app.text(u"LastPlayed").toLongLong(&momentOk);
        if (momentOk && lastPlayed > 0 && lastPlayed <= maxUnixSeconds)
            entry.lastPlayed = QDateTime::fromSecsSinceEpoch(lastPlayed, Qt::UTC);
        // An app with neither value gets no entry at all.
        if (entry.minutes > 0 || entry.lastPlayed.isValid())
            history.insert(appId, entry);
    }
    return history;
}

void merge(QHash<unsigned, Entry> &into, const QHash<unsigned, Entry> &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        // Creates an empty Entry for an app not yet known, which then takes the other's values.
        // The two fields are merged apart, so minutes may come from one user and the last play
        // from another.
        Entry &known = into[it.key()];
        known.minutes = std::max(known.minutes, it->minutes);
        if (!known.lastPlayed.isValid() || (it->lastPlayed.isValid() && it->lastPlayed > known.lastPlayed))
            known.lastPlayed = it->lastPlayed;
    }
}

}
