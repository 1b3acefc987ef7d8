// Feeds arbitrary bytes to the SteamGridDB answer reader as a 200 answer's body. The first byte
// picks the answer: an odd one a grids answer, a multiple of 4 a search answer, any other even one
// a Steam game's answer. Beyond not crashing:
//  - a failure gives the empty value;
//  - a game id is the number the body holds, digit for digit;
//  - what was read, answered again in the service's form, reads back to the same value.

#include "details/SteamGridAnswer.h"
#include "model/JsonRead.h"

#include <QByteArray>
#include <cstdint>

namespace {

[[noreturn]] void fail() { __builtin_trap(); }

QByteArray answer(const ordered_json &data)
{
    return QByteArray::fromStdString(ordered_json{{"success", true}, {"data", data}}.dump());
}

void checkSearch(const QByteArray &body)
{
    const auto reading = SteamGridAnswer::firstGameId(body);
    if (!reading.failure.isEmpty() && reading.value)
        fail();
    if (!reading.value)
        return;
    const ordered_json sent = ordered_json::parse(body.constData(), body.constData() + body.size());
    if (sent.at("data").at(0).at("id").dump() != std::to_string(*reading.value))
        fail();
    const auto again = SteamGridAnswer::firstGameId(answer(ordered_json::array({{{"id", *reading.value}}})));
    if (!again.failure.isEmpty() || again.value != reading.value)
        fail();
}

void checkSteamGame(const QByteArray &body)
{
    const auto reading = SteamGridAnswer::steamGameId(body);
    if (!reading.failure.isEmpty() && reading.value)
        fail();
    if (!reading.value)
        return;
    const ordered_json sent = ordered_json::parse(body.constData(), body.constData() + body.size());
    if (sent.at("data").at("id").dump() != std::to_string(*reading.value))
        fail();
    const auto again = SteamGridAnswer::steamGameId(answer({{"id", *reading.value}}));
    if (!again.failure.isEmpty() || again.value != reading.value)
        fail();
}

void checkGrids(const QByteArray &body)
{
    const auto reading = SteamGridAnswer::coverAddresses(body);
    if (!reading.failure.isEmpty() && !reading.value.isEmpty())
        fail();
    ordered_json grids = ordered_json::array();
    for (const QString &address : reading.value) {
        if (address.isEmpty())
            fail();
        grids.push_back({{"url", JsonRead::toStd(address)}});
    }
    const auto again = SteamGridAnswer::coverAddresses(answer(grids));
    if (!again.failure.isEmpty() || again.value != reading.value)
        fail();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 1)
        checkGrids(body);
    else if (data[0] % 4 == 0)
        checkSearch(body);
    else
        checkSteamGame(body);
    return 0;
}
