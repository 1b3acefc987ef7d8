#pragma once

#include "model/JsonScan.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The tokens a streaming JSON read reports, as one text ("[ k:title s:Moon ]"), followed by
// "ok" or "error": the same text from JsonScan and from nlohmann's parser means both read the
// input alike. After an error only the outcome is compared (the readers may stop at different
// tokens of a broken text).
namespace JsonTokenTrace {

struct ScanRecorder {
    std::string trace;
    bool null() { return add("null"); }
    bool boolean(bool value) { return add(value ? "true" : "false"); }
    bool integer(std::int64_t value) { return add("i:" + std::to_string(value)); }
    bool unsignedInteger(std::uint64_t value) { return add("u:" + std::to_string(value)); }
    bool floating() { return add("f"); }
    bool string(std::string_view text) { return add("s:" + std::to_string(text.size()) + ':' + std::string(text)); }
    bool key(std::string_view text) { return add("k:" + std::to_string(text.size()) + ':' + std::string(text)); }
    bool startObject() { return add("{"); }
    bool endObject() { return add("}"); }
    bool startArray() { return add("["); }
    bool endArray() { return add("]"); }
    bool add(const std::string &token)
    {
        trace += token + ' ';
        return true;
    }
};

struct LibraryRecorder : nlohmann::json_sax<nlohmann::ordered_json> {
    ScanRecorder tokens;
    bool null() override { return tokens.null(); }
    bool boolean(bool value) override { return tokens.boolean(value); }
    bool number_integer(number_integer_t value) override { return tokens.integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return tokens.unsignedInteger(value); }
    bool number_float(number_float_t, const string_t &) override { return tokens.floating(); }
    bool string(string_t &text) override { return tokens.string(text); }
    bool binary(binary_t &) override { return tokens.add("binary"); }
    bool start_object(std::size_t) override { return tokens.startObject(); }
    bool key(string_t &text) override { return tokens.key(text); }
    bool end_object() override { return tokens.endObject(); }
    bool start_array(std::size_t) override { return tokens.startArray(); }
    bool end_array() override { return tokens.endArray(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }
};

inline std::string withScan(std::string_view text)
{
    ScanRecorder recorder;
    const bool ok = JsonScan::scan(text.data(), text.data() + text.size(), recorder);
    return ok ? recorder.trace + "ok" : std::string("error");
}

inline std::string withLibrary(std::string_view text)
{
    LibraryRecorder recorder;
    const bool ok = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &recorder);
    return ok ? recorder.tokens.trace + "ok" : std::string("error");
}

}
