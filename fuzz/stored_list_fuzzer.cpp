// Feeds arbitrary bytes to the stored-list reader as a stored value. The first byte picks the
// record kind (games, notes, buddies, themes), the rest is the value. Beyond not crashing:
//  - the reader keeps exactly the array elements that the record's own fromJson accepts, in order,
//    of those that were whole before any damage (a value cut short or garbled keeps the elements
//    before the fault), and reports damage exactly when it dropped something or the value is no
//    whole JSON array. A note stored without a date is stamped with the time of reading, so its
//    date is left out there;
//  - what it read, saved the way the store saves a list, reads back whole to the same JSON; the
//    library's own writer gives exactly the bytes of the games' JSON forms.

#include "model/Buddy.h"
#include "model/Game.h"
#include "model/GameListWriter.h"
#include "model/Note.h"
#include "model/QueloTheme.h"
#include "model/StoredList.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace {

[[noreturn]] void fail() { __builtin_trap(); }

template <typename Record>
ordered_json written(const QList<Record *> &records)
{
    ordered_json array = ordered_json::array();
    for (const Record *record : records)
        array.push_back(record->toJson());
    return array;
}

// The stored text of a list, as the store writes it.
template <typename Record>
QByteArray saved(const QList<Record *> &records, const ordered_json &array)
{
    const QByteArray text = QByteArray::fromStdString(array.dump());
    if constexpr (std::is_same_v<Record, Game>) {
        QList<Game::Fields> games;
        for (const Game *game : records)
            games << game->fields();
        if (writeStoredGames(games) != text)
            fail();
    }
    return text;
}

// A note without a stored date gets the time of reading.
template <typename Record>
bool stampedOnRead(const ordered_json &element)
{
    if constexpr (std::is_same_v<Record, Note>)
        return JsonRead::field(element, "lastModified") == nullptr;
    return false;
}

// The elements of a value that is (or begins as) a JSON array, each as soon as it is whole, read
// by the JSON library's own parser with a callback; `whole` says whether the value is a whole array.
std::vector<ordered_json> elementsBeforeDamage(const QByteArray &value, bool *whole)
{
    std::vector<ordered_json> elements;
    bool started = false;
    bool isArray = false;
    using Event = ordered_json::parse_event_t;
    const ordered_json::parser_callback_t collect = [&](int depth, Event event, ordered_json &parsed) {
        if (depth == 0 && !started && event != Event::key) {
            started = true;
            isArray = event == Event::array_start;
        }
        if (isArray && depth == 1 && (event == Event::object_end || event == Event::array_end || event == Event::value))
            elements.push_back(parsed);
        return true;
    };
    const ordered_json document = ordered_json::parse(value.begin(), value.end(), collect, false);
    *whole = document.is_array();
    if (!isArray)
        elements.clear();
    return elements;
}

// The records the value should give. `stamped` lists the positions of those that get the time of
// reading.
template <typename Record>
ordered_json expectedRecords(const QByteArray &value, bool *damaged, std::vector<size_t> *stamped)
{
    ordered_json expected = ordered_json::array();
    bool whole = false;
    const std::vector<ordered_json> elements = elementsBeforeDamage(value, &whole);
    *damaged = !whole;
    for (const ordered_json &element : elements) {
        try {
            expected.push_back(Record::fromJson(element)->toJson());
            if (stampedOnRead<Record>(element))
                stamped->push_back(expected.size() - 1);
        } catch (const JsonFormError &) {
            *damaged = true;
        }
    }
    return expected;
}

template <typename Record>
void check(const QByteArray &value)
{
    const StoredList<Record> list = readStoredList<Record>(value);
    const ordered_json array = written(list.records);
    const QByteArray savedText = saved(list.records, array);
    qDeleteAll(list.records);

    bool damaged = false;
    std::vector<size_t> stamped;
    ordered_json expected = expectedRecords<Record>(value, &damaged, &stamped);
    ordered_json read = array;
    if (read.size() != expected.size())
        fail();
    for (size_t position : stamped) {
        read[position].erase("lastModified");
        expected[position].erase("lastModified");
    }
    if (read != expected || list.damage.isEmpty() != !damaged)
        fail();

    const StoredList<Record> again = readStoredList<Record>(savedText);
    const ordered_json rewritten = written(again.records);
    qDeleteAll(again.records);
    if (!again.damage.isEmpty() || rewritten != array)
        fail();
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A zone with daylight-saving steps, so that note dates meet skipped and doubled local hours.
    setenv("TZ", "Europe/Berlin", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray value(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0: check<Game>(value); break;
    case 1: check<Note>(value); break;
    case 2: check<Buddy>(value); break;
    default: check<QueloTheme>(value); break;
    }
    return 0;
}
