#include "JsonTokenTrace.h"
#include "TestRegistry.h"

#include <QTest>

// The library's own JSON reader must read a stored value exactly as nlohmann's parser does: the
// same texts accepted, the same tokens reported. Each row is read by both and compared; the
// expected outcome guards against both being wrong alike.
class JsonScanTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeTheJsonLibrary_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char *name, const QByteArray &text, bool accepted) {
            QTest::newRow(name) << text << accepted;
        };
        row("empty", "", false);
        row("only whitespace", " \t\r\n", false);
        row("scalars at the top", "true", true);
        row("whitespace around", " \t\r\n[ 1 , 2 ]\n", true);
        row("form feed is no whitespace", "\f[]", false);
        row("byte-order mark", "\xEF\xBB\xBF[]", true);
        row("broken byte-order mark", "\xEF\xBB[]", false);
        row("mark only at the start", " \xEF\xBB\xBF[]", false);
        row("text after the value", "[] []", false);
        row("nul ends the text after the value", QByteArray("[] \0junk", 8), true);
        row("nul inside the value", QByteArray("[1,\0]", 5), false);
        row("trailing comma in array", "[1,]", false);
        row("trailing comma in object", "{\"a\":1,}", false);
        row("missing colon", "{\"a\" 1}", false);
        row("key not a string", "{a:1}", false);
        row("unclosed", "[{\"a\":[1,2]}", false);
        row("wrong closer", "[1}", false);
        row("nested", "[[[[{\"a\":[{}]}]]]]", true);
        row("literals", "[true,false,null]", true);
        row("literal cut short", "[tru]", false);
        row("literal in capitals", "[True]", false);
        row("integers", "[0,-0,7,-7,123456789]", true);
        row("largest integers", "[18446744073709551615,-9223372036854775808]", true);
        row("integers too large become floats", "[18446744073709551616,-9223372036854775809]", true);
        row("fraction and exponents", "[1.5,1e5,1E+5,-2.5e-3,0.0]", true);
        row("overflowing numbers", "[1e309]", false);
        row("overflowing negative number", "[-1.5e999999999999999999]", false);
        row("overflowing integer digits", "[" + QByteArray(400, '9') + "]", false);
        row("largest double", "[1.7976931348623157e308]", true);
        row("underflowing numbers", "[1e-999,-0.000001e-400,0e99999]", true);
        row("leading zero", "[01]", false);
        row("plus sign", "[+1]", false);
        row("bare minus", "[-]", false);
        row("dot without digits", "[1.]", false);
        row("leading dot", "[.5]", false);
        row("exponent without digits", "[1e]", false);
        row("exponent sign only", "[1e+]", false);
        row("hexadecimal", "[0x10]", false);
        row("escapes", "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]", true);
        row("unknown escape", "[\"\\a\"]", false);
        row("unicode escapes", "[\"\\u00e9\\u20AC\\u0000\"]", true);
        row("surrogate pair", "[\"\\ud83d\\ude00\"]", true);
        row("high surrogate alone", "[\"\\ud83d\"]", false);
        row("high surrogate then letter", "[\"\\ud83dx\"]", false);
        row("two high surrogates", "[\"\\ud83d\\ud83d\"]", false);
        row("low surrogate alone", "[\"\\ude00\"]", false);
        row("short unicode escape", "[\"\\u12\"]", false);
        row("raw control character", "[\"a\tb\"]", false);
        row("raw delete character", "[\"a\x7F\"]", true);
        row("utf-8 letters", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]", true);
        row("overlong encoding", "[\"\xC0\x80\"]", false);
        row("overlong three bytes", "[\"\xE0\x80\xAF\"]", false);
        row("encoded surrogate", "[\"\xED\xA0\x80\"]", false);
        row("beyond U+10FFFF", "[\"\xF4\x90\x80\x80\"]", false);
        row("lone continuation byte", "[\"\x80\"]", false);
        row("character cut short", "[\"\xE2\x82\"]", false);
        row("string cut short", "[\"abc", false);
        row("escape cut short", "[\"abc\\", false);
        row("keys with escapes", "{\"ti\\u0074le\":\"C:\\\\Games\\\\a.exe\",\"\":1}", true);
        row("duplicate keys are tokens", "{\"a\":1,\"a\":2}", true);
    }
    void readsLikeTheJsonLibrary()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        const std::string scanned = JsonTokenTrace::withScan(view);
        QCOMPARE(scanned, JsonTokenTrace::withLibrary(view));
        QCOMPARE(scanned != "error", accepted);
    }

    // A text decoded from escapes and a text read in place are handed over alike.
    void decodesEscapesToUtf8()
    {
        QCOMPARE(JsonTokenTrace::withScan("[\"a\\u00e9\\ud83d\\ude00\\\\b\",\"plain\"]"),
                 std::string("[ s:9:a\xC3\xA9\xF0\x9F\x98\x80\\b s:5:plain ] ok"));
    }

    // A damaged store can hold any nesting depth: the reader keeps its place without recursion.
    void deepNestingNeedsNoRecursion()
    {
        const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
        QCOMPARE(JsonTokenTrace::withScan(std::string_view(deep.constData(), deep.size())).substr(0, 4), std::string("[ [ "));
        const QByteArray unclosed = QByteArray(200000, '[');
        QCOMPARE(JsonTokenTrace::withScan(std::string_view(unclosed.constData(), unclosed.size())), std::string("error"));
    }
};

QUELO_TEST(JsonScanTest)
#include "JsonScanTest.moc"
