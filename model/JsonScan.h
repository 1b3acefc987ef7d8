#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A strict streaming JSON reader for large stored values. It accepts exactly what the store's JSON
// library accepts: one value (RFC 8259) with optional whitespace around it and an optional UTF-8
// byte-order mark first; strings must be valid UTF-8 with no raw control characters, and escaped
// surrogates must pair. It calls the handler for every token, in order, and stops at the first
// error or at the first call that returns false; it then returns false.
//
// Handler calls (each returns bool: go on):
//   null(), boolean(bool), string(std::string_view), key(std::string_view),
//   integer(std::int64_t)          an integer written with a minus sign that fits
//   unsignedInteger(std::uint64_t) an integer without a minus sign that fits
//   floating()                     a number with a fraction or exponent, or an integer too large
//   startObject(), endObject(), startArray(), endArray()
// Texts are handed over decoded (escapes resolved) as UTF-8 and are valid only during the call.
namespace JsonScan {

namespace detail {

inline bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Moves past one multi-byte UTF-8 character (its lead byte is at p); false when it is malformed,
// overlong, a surrogate or beyond U+10FFFF.
inline bool skipUtf8(const unsigned char *&p, const unsigned char *end)
{
    const unsigned char lead = *p;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return false;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return false;
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return false;
    }
    p += length;
    return true;
}

inline bool readHex4(const unsigned char *&p, const unsigned char *end, std::uint32_t &value)
{
    if (end - p < 4)
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i, ++p) {
        const unsigned char c = *p;
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * 16 + digit;
    }
    return true;
}

inline void appendUtf8(std::string &out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

// One escape after its backslash (p is past the backslash), appended decoded.
inline bool readEscape(const unsigned char *&p, const unsigned char *end, std::string &out)
{
    if (p == end)
        return false;
    switch (*p++) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return false;
    }
    std::uint32_t codePoint;
    if (!readHex4(p, end, codePoint) || (codePoint >= 0xDC00 && codePoint <= 0xDFFF))
        return false;
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        std::uint32_t low;
        if (end - p < 2 || p[0] != '\\' || p[1] != 'u')
            return false;
        p += 2;
        if (!readHex4(p, end, low) || low < 0xDC00 || low > 0xDFFF)
            return false;
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, codePoint);
    return true;
}

// A string's body (p is past the opening quote). Without escapes the text is a view of the input;
// otherwise it is decoded into `scratch`.
inline bool readString(const unsigned char *&p, const unsigned char *end, std::string &scratch, std::string_view &text)
{
    const unsigned char *run = p;  // plain bytes not yet copied to scratch
    bool escaped = false;
    while (p != end) {
        const unsigned char c = *p;
        if (c == '"') {
            if (escaped) {
                scratch.append(reinterpret_cast<const char *>(run), p - run);
                text = scratch;
            } else {
                text = std::string_view(reinterpret_cast<const char *>(run), p - run);
            }
            ++p;
            return true;
        }
        if (c == '\\') {
            if (!escaped) {
                scratch.clear();
                escaped = true;
            }
            scratch.append(reinterpret_cast<const char *>(run), p - run);
            ++p;
            if (!readEscape(p, end, scratch))
                return false;
            run = p;
        } else if (c < 0x20) {
            return false;
        } else if (c < 0x80) {
            ++p;
        } else if (!skipUtf8(p, end)) {
            return false;
        }
    }
    return false;
}

// Whether an out-of-range number is a tiny one (below the smallest double, read as zero) rather
// than a huge one (beyond the largest), from its digits and exponent.
inline bool magnitudeBelowOne(const char *p, const char *end)
{
    if (*p == '-')
        ++p;
    long long integerDigits = 0;  // from the first digit that is not 0
    for (; p != end && isDigit(*p); ++p) {
        if (integerDigits > 0 || *p != '0')
            ++integerDigits;
    }
    long long fractionZeros = 0;  // before the first digit of the fraction that is not 0
    bool fractionSeen = false;
    if (p != end && *p == '.') {
        for (++p; p != end && isDigit(*p); ++p) {
            if (!fractionSeen && *p == '0')
                ++fractionZeros;
            else
                fractionSeen = true;
        }
    }
    long long exponent = 0;
    bool negativeExponent = false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        for (; p != end && isDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000000LL);
    }
    const long long leadingPower = integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1);
    return leadingPower + (negativeExponent ? -exponent : exponent) < 0;
}

// A number that is not an integer in range is read as a double; one that overflows to infinity
// is refused, as the JSON library refuses it.
inline bool staysFinite(const char *first, const char *last)
{
    double value;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() || magnitudeBelowOne(first, last);
}

template <typename Handler>
bool readNumber(const unsigned char *&p, const unsigned char *end, Handler &handler)
{
    const unsigned char *start = p;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    if (p == end)
        return false;
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        while (p != end && isDigit(*p))
            ++p;
    } else {
        return false;
    }
    bool integral = true;
    if (p != end && *p == '.') {
        integral = false;
        ++p;
        if (p == end || !isDigit(*p))
            return false;
        while (p != end && isDigit(*p))
            ++p;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        integral = false;
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        if (p == end || !isDigit(*p))
            return false;
        while (p != end && isDigit(*p))
            ++p;
    }
    const char *first = reinterpret_cast<const char *>(start);
    const char *last = reinterpret_cast<const char *>(p);
    if (integral && negative) {
        std::int64_t value;
        if (const auto result = std::from_chars(first, last, value); result.ec == std::errc() && result.ptr == last)
            return handler.integer(value);
    } else if (integral) {
        std::uint64_t value;
        if (const auto result = std::from_chars(first, last, value); result.ec == std::errc() && result.ptr == last)
            return handler.unsignedInteger(value);
    }
    return staysFinite(first, last) && handler.floating();
}

inline bool readLiteral(const unsigned char *&p, const unsigned char *end, std::string_view literal)
{
    if (std::size_t(end - p) < literal.size() || std::string_view(reinterpret_cast<const char *>(p), literal.size()) != literal)
        return false;
    p += literal.size();
    return true;
}

}

template <typename Handler>
bool scan(const char *begin, const char *end, Handler &handler)
{
    using namespace detail;
    const auto *p = reinterpret_cast<const unsigned char *>(begin);
    const auto *last = reinterpret_cast<const unsigned char *>(end);
    if (p != last && *p == 0xEF) {
        if (last - p < 3 || p[1] != 0xBB || p[2] != 0xBF)
            return false;
        p += 3;
    }
    // What may come next: a value; a value or "]" (array just opened); a key or "}" (object just
    // opened); a key (after a comma in an object); a comma or the end of the open container.
    enum class Next { value, valueOrClose, keyOrClose, key, commaOrClose };
    Next next = Next::value;
    std::vector<char> open;  // '{' or '[' for every container not yet closed
    std::string scratch;
    std::string_view text;
    const auto skipSpace = [&] {
        while (p != last && isSpace(*p))
            ++p;
    };
    const auto close = [&](unsigned char c) {
        const bool object = open.back() == '{';
        if (c != (object ? '}' : ']'))
            return false;
        ++p;
        open.pop_back();
        return object ? handler.endObject() : handler.endArray();
    };

    for (;;) {
        skipSpace();
        if (p == last)
            return false;
        const unsigned char c = *p;
        switch (next) {
        case Next::commaOrClose:
            if (c == ',') {
                ++p;
                next = open.back() == '{' ? Next::key : Next::value;
                continue;
            }
            if (!close(c))
                return false;
            break;
        case Next::keyOrClose:
        case Next::key:
            if (next == Next::keyOrClose && c == '}') {
                if (!close(c))
                    return false;
                break;
            }
            if (c != '"' || !readString(++p, last, scratch, text))
                return false;
            skipSpace();
            if (p == last || *p != ':')
                return false;
            ++p;
            if (!handler.key(text))
                return false;
            next = Next::value;
            continue;
        case Next::valueOrClose:
        case Next::value:
            if (next == Next::valueOrClose && c == ']') {
                if (!close(c))
                    return false;
                break;
            }
            if (c == '{' || c == '[') {
                ++p;
                open.push_back(char(c));
                if (!(c == '{' ? handler.startObject() : handler.startArray()))
                    return false;
                next = c == '{' ? Next::keyOrClose : Next::valueOrClose;
                continue;
            }
            if (c == '"') {
                if (!readString(++p, last, scratch, text) || !handler.string(text))
                    return false;
            } else if (c == 't' || c == 'f') {
                const bool value = c == 't';
                if (!readLiteral(p, last, value ? "true" : "false") || !handler.boolean(value))
                    return false;
            } else if (c == 'n') {
                if (!readLiteral(p, last, "null") || !handler.null())
                    return false;
            } else if (c == '-' || isDigit(c)) {
                if (!readNumber(p, last, handler))
                    return false;
            } else {
                return false;
            }
            break;
        }
        // A value (or a container) is complete. After the whole value, a NUL byte ends the text
        // as the end of input does (the JSON library reads it so).
        if (open.empty()) {
            skipSpace();
            return p == last || *p == 0;
        }
        next = Next::commaOrClose;
    }
}

}
