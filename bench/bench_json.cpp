// The stored library's JSON read three ways: the program's own scanner (model/JsonScan.h), the SAX
// interface of nlohmann/json (the store's JSON library, linked anyway) and simdjson (its DOM, walked
// in order). Each tokenizer feeds the same handler, the library reader's own, so the games made
// are the same and only the tokenizing differs. A second table feeds a handler that only counts.
//   bench_json [games]   (40000 by default; build in Release for figures worth writing down)

#include "BenchFigures.h"
#include "model/DataService.h"
#include "LibrarySeed.h"
#include "platform/Paths.h"
#include "TestEnvironment.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

// The library reader's handler (GameReader) and its readStoredGames, compiled here a second time
// inside a namespace of their own: everything they include is included before, so only their own
// text lands in the namespace.
#include "model/Game.h"
#include "model/GameListReader.h"
#include "model/JsonScan.h"
#include "model/PlayTime.h"
#include "model/TextPool.h"
#include <array>
#include <limits>
#include <string_view>
namespace ownReader {
#include "../model/GameListReader.cpp"
}

namespace {
using ownReader::GameReader;

// nlohmann's SAX calls, handed on as the scanner hands them.
template <typename Handler>
struct NlohmannTokens {
    using json = nlohmann::json;
    Handler &handler;
    bool null() { return handler.null(); }
    bool boolean(bool value) { return handler.boolean(value); }
    bool number_integer(json::number_integer_t value) { return handler.integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return handler.unsignedInteger(value); }
    bool number_float(json::number_float_t, const json::string_t &) { return handler.floating(); }
    bool string(json::string_t &value) { return handler.string(value); }
    bool binary(json::binary_t &) { return false; }
    bool start_object(std::size_t) { return handler.startObject(); }
    bool key(json::string_t &value) { return handler.key(value); }
    bool end_object() { return handler.endObject(); }
    bool start_array(std::size_t) { return handler.startArray(); }
    bool end_array() { return handler.endArray(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }
};

template <typename Handler>
bool walk(simdjson::dom::element element, Handler &handler)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::ARRAY: {
        if (!handler.startArray())
            return false;
        const simdjson::dom::array array = element.get_array().value_unsafe();
        for (simdjson::dom::element child : array) {
            if (!walk(child, handler))
                return false;
        }
        return handler.endArray();
    }
    case element_type::OBJECT: {
        if (!handler.startObject())
            return false;
        const simdjson::dom::object object = element.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair field : object) {
            if (!handler.key(field.key) || !walk(field.value, handler))
                return false;
        }
        return handler.endObject();
    }
    case element_type::INT64: {
        const std::int64_t value = element.get_int64().value_unsafe();
        return value < 0 ? handler.integer(value) : handler.unsignedInteger(std::uint64_t(value));
    }
    case element_type::UINT64:
        return handler.unsignedInteger(element.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return handler.floating();
    case element_type::STRING:
        return handler.string(element.get_string().value_unsafe());
    case element_type::BOOL:
        return handler.boolean(element.get_bool().value_unsafe());
    case element_type::NULL_VALUE:
        return handler.null();
    }
    return false;
}

// One parser for every read, as a program reading its store would keep it.
simdjson::dom::parser &simdParser()
{
    static simdjson::dom::parser parser;
    return parser;
}

template <typename Handler>
bool scanOwn(const QByteArray &utf8, Handler &handler)
{
    return JsonScan::scan(utf8.constBegin(), utf8.constEnd(), handler);
}

template <typename Handler>
bool scanNlohmann(const QByteArray &utf8, Handler &handler)
{
    NlohmannTokens<Handler> tokens{handler};
    return nlohmann::json::sax_parse(utf8.constBegin(), utf8.constEnd(), &tokens);
}

// simdjson reads past the end of its input: the text is copied into a padded buffer first, and
// that copy is part of the time.
template <typename Handler>
bool scanSimdjson(const QByteArray &utf8, Handler &handler)
{
    const simdjson::padded_string padded(utf8.constData(), std::size_t(utf8.size()));
    simdjson::dom::element root;
    if (simdParser().parse(padded).get(root) != simdjson::SUCCESS)
        return false;
    return walk(root, handler);
}

// The whole read of the library, as readStoredGames does it, with the tokenizer given.
template <bool (*scan)(const QByteArray &, GameReader &)>
StoredList<Game> readGames(const QByteArray &utf8)
{
    StoredList<Game> list;
    GameReader reader(list);
    const bool whole = scan(utf8, reader);
    return settleStoredList(std::move(list), storedListShape(whole, reader.notArray()), reader.unreadable(),
                            reader.firstError());
}

struct Counter {
    long tokens = 0;
    bool count() { return ++tokens > 0; }
    bool null() { return count(); }
    bool boolean(bool) { return count(); }
    bool integer(std::int64_t) { return count(); }
    bool unsignedInteger(std::uint64_t) { return count(); }
    bool floating() { return count(); }
    bool string(std::string_view) { return count(); }
    bool key(std::string_view) { return count(); }
    bool startObject() { return count(); }
    bool endObject() { return count(); }
    bool startArray() { return count(); }
    bool endArray() { return count(); }
};

struct Way {
    const char *name;
    StoredList<Game> (*read)(const QByteArray &);
    bool (*count)(const QByteArray &, Counter &);
};

QByteArray storedLibrary(int games)
{
    TestEnvironment::resetForNextClass();
    LibrarySeed::storeGeneratedLibrary(games);
    TestEnvironment::closeStore();  // every write finished
    QFile file(Paths::storeDir() + QStringLiteral("/myLibrary.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("No stored library at %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The median of the rounds, in ms; what a round returns is let go after its time is taken.
template <typename Run>
double medianMs(int rounds, Run run)
{
    QList<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        auto result = run();
        times << clock.nsecsElapsed() / 1e6;
        qDeleteAll(result.records);
    }
    return BenchFigures::median(times);
}

struct NoRecords {
    QList<Game *> records;
};
}

int main(int argc, char **argv)
{
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    const int games = argc > 1 ? QByteArray(argv[1]).toInt() : 40000;
    const QByteArray utf8 = storedLibrary(games);
    QTextStream out(stdout);
    out << "Stored library: " << games << " games, " << utf8.size() / 1024 << " KiB; simdjson runs on "
        << simdjson::get_active_implementation()->name().c_str() << "\n";

    const Way ways[] = {
        {"own scanner", readGames<scanOwn<GameReader>>, scanOwn<Counter>},
        {"nlohmann SAX", readGames<scanNlohmann<GameReader>>, scanNlohmann<Counter>},
        {"simdjson DOM", readGames<scanSimdjson<GameReader>>, scanSimdjson<Counter>},
    };
    // Every way must make the same games from the same text.
    const StoredList<Game> reference = readGames<scanOwn<GameReader>>(utf8);
    for (const Way &way : ways) {
        const StoredList<Game> list = way.read(utf8);
        bool same = list.records.size() == reference.records.size() && list.records.size() == games;
        for (qsizetype i = 0; same && i < list.records.size(); ++i)
            same = list.records.at(i)->title() == reference.records.at(i)->title()
                   && list.records.at(i)->console() == reference.records.at(i)->console();
        if (!same)
            qFatal("%s reads other games than the own scanner", way.name);
        qDeleteAll(list.records);
    }
    qDeleteAll(reference.records);

    constexpr int rounds = 21;
    double ownRead = 0;
    double ownCount = 0;
    out << "\n| tokenizer | read into games, ms (median of " << rounds << ") | ÷ own | tokens only, ms | ÷ own |\n";
    out << "|---|---:|---:|---:|---:|\n";
    for (const Way &way : ways) {
        const double read = medianMs(rounds, [&] { return way.read(utf8); });
        const double count = medianMs(rounds, [&] {
            Counter counter;
            if (!way.count(utf8, counter))
                qFatal("%s failed", way.name);
            return NoRecords();
        });
        if (ownRead == 0) {
            ownRead = read;
            ownCount = count;
        }
        out << "| " << way.name << " | " << QString::number(read, 'f', 1) << " | " << QString::number(read / ownRead, 'f', 2)
            << " | " << QString::number(count, 'f', 1) << " | " << QString::number(count / ownCount, 'f', 2) << " |\n";
        out.flush();
    }
    return 0;
}
