#include "library/GameSort.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace {
struct Entry {
    const char *label;
    const char *storedName;
};

Entry entryOf(GameSort::Order order)
{
    switch (order) {
    case GameSort::Order::recentlyPlayed: return {QT_TRANSLATE_NOOP("GameSort", "Recently Played"), "recentlyPlayed"};
    case GameSort::Order::mostPlayed: return {QT_TRANSLATE_NOOP("GameSort", "Most Played"), "mostPlayed"};
    case GameSort::Order::title: return {QT_TRANSLATE_NOOP("GameSort", "Title"), "title"};
    case GameSort::Order::recentlyAdded: break;
    }
    return {QT_TRANSLATE_NOOP("GameSort", "Recently Added"), "recentlyAdded"};
}

// A title's first sixteen UTF-16 units after case folding, packed four to a number so that
// comparing the numbers compares those units: most titles are told apart without reaching for
// the whole texts, which lie all over memory.
struct TitleKey {
    std::array<quint64, 4> head{};
    const QString *folded;  // the game's, which outlives the sort

    explicit TitleKey(const QString &foldedTitle) : folded(&foldedTitle)
    {
        const qsizetype n = std::min<qsizetype>(foldedTitle.size(), 16);
        const QChar *units = foldedTitle.constData();
        for (qsizetype i = 0; i < n; ++i)
            head[size_t(i / 4)] |= quint64(units[i].unicode()) << (16 * (3 - i % 4));
    }
    bool operator<(const TitleKey &other) const
    {
        if (head != other.head)
            return head < other.head;
        return *folded < *other.folded;
    }
};

// Orders the rows by a key made once per game; ties keep their order.
template <typename Key, typename MakeKey, typename Before>
void sortByKey(QList<int> &rows, MakeKey makeKey, Before before)
{
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(size_t(rows.size()));
    for (const int row : std::as_const(rows))
        keyed.emplace_back(makeKey(row), row);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) { return before(a.first, b.first); });
    for (size_t i = 0; i < keyed.size(); ++i)
        rows[qsizetype(i)] = keyed[i].second;
}
}

namespace GameSort {

const QList<Order> &all()
{
    static const QList<Order> orders = {Order::recentlyPlayed, Order::mostPlayed, Order::title, Order::recentlyAdded};
    return orders;
}

QString label(Order order)
{
    return QString::fromLatin1(entryOf(order).label);
}

QStringList labels()
{
    QStringList texts;
    for (const Order order : all())
        texts << label(order);
    return texts;
}

QString storedName(Order order)
{
    return QString::fromLatin1(entryOf(order).storedName);
}

Order fromStoredName(const QString &name)
{
    for (const Order order : all()) {
        if (name == storedName(order))
            return order;
    }
    return Order::recentlyAdded;
}

void sortRows(QList<int> &rows, const GameListModel &games, Order order)
{
    switch (order) {
    case Order::recentlyAdded:
        std::sort(rows.begin(), rows.end());
        return;
    case Order::recentlyPlayed:
        sortByKey<qint64>(
            rows,
            [&](int row) {
                const QDateTime &played = games.at(row)->fields().lastPlayed;
                return played.isValid() ? played.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
            },
            std::greater<>());
        return;
    case Order::mostPlayed:
        sortByKey<qint64>(rows, [&](int row) { return games.at(row)->playedSeconds(); }, std::greater<>());
        return;
    case Order::title:
        sortByKey<TitleKey>(rows, [&](int row) { return TitleKey(games.at(row)->foldedTitle()); }, std::less<>());
        return;
    }
}
}
