/*
 * Checks the theme code, a padded base64 string of a theme's stored JSON, in both directions:
 * encoding to an exact text, decoding good codes and refusing bad ones. Many inputs start from one
 * complete JSON text that small helpers alter, and the length bounds are taken from ThemeCode
 * itself, so those rows move when a bound does. The last tests join the codec to the import state
 * and the app's theme state: a code is read, the resulting theme is announced by a signal, and the
 * receiver of that signal saves it.
 */
#include "model/DataService.h"
#include "app/ThemeState.h"
#include "TestRegistry.h"
#include "themes/ThemeCode.h"
#include "themes/ThemeImportState.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Mixes opaque, half-transparent and fully transparent colours with a non-ASCII name, so both
// alpha and UTF-8 have to survive the encoding.
QueloTheme::Colors sample()
{
    return {QStringLiteral("Neon \u00C4"), 0xFF000000, 0xFFFF0000, 0x80FF0000, 0x00000000, 0xFFFFFFFF, 0x00FFFFFF,
            {0xFFFF0000, 0x00FFFFFF}, true, true};
}

// Base64 output is pure ASCII, so reading it as Latin-1 loses nothing, even when the bytes
// themselves are malformed UTF-8.
QString codeOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Leaves out isDark, which then decodes as false. The text is 83 bytes long, so its base64 form
// has 112 characters and ends in one '='; the "padding missing" row needs a length that is not a
// multiple of three.
const QByteArray complete = R"({"name":"x","bg":1,"orb1":2,"orb2":3,"glass":4,"text":5,"active":6,"prismatic":[7]})";

// Dumping the name through the JSON library adds the quotes and the escapes. A name such as
// "Dusk\nDawn" therefore gives valid JSON, and its row tests the rule for names rather than the
// parser.
QByteArray withName(const QString &name)
{
    return QByteArray(complete).replace("\"x\"", QByteArray::fromStdString(ordered_json(name.toStdString()).dump()));
}

QByteArray withPrismatic(int count)
{
    // The first colour is written before the loop, so count must be at least 1; a count of 3 gives
    // [7,7,7].
    QByteArray colours = "7";
    for (int i = 1; i < count; ++i)
        colours += ",7";
    return QByteArray(complete).replace("[7]", "[" + colours + "]");
}

// The JSON with white space after its first brace, to the given size.
QByteArray paddedTo(qsizetype size)
{
    // White space between tokens leaves the JSON value unchanged, so length is the one thing that
    // varies. The size must not be below that of the complete text.
    return QByteArray(complete).insert(1, QByteArray(size - complete.size(), ' '));
}
}

// Has no init() that resets the store, so what one test saves can still be there for the next.
class ThemeCodeTest : public QObject
{
    Q_OBJECT

private slots:
    void encodesCompactStoredJsonAsPaddedBase64()
    {
        // The code is compared whole, which fixes the key order, the decimal colours and the
        // name's raw UTF-8 along with the values. The isCustom flag is not written; decoding sets
        // it.
        const QueloTheme theme(sample());
        // {"name":"Neon Ä","bg":4278190080,"orb1":4294901760,"orb2":2164195328,"glass":0,"text":4294967295,
        //  "active":16777215,"prismatic":[4294901760,16777215],"isDark":true}
        QCOMPARE(ThemeCode::encode(theme),
                 QStringLiteral("eyJuYW1lIjoiTmVvbiDDhCIsImJnIjo0Mjc4MTkwMDgwLCJvcmIxIjo0Mjk0OTAxNzYwLCJvcmIyIjoyMTY0MTk1"
                                "MzI4LCJnbGFzcyI6MCwidGV4dCI6NDI5NDk2NzI5NSwiYWN0aXZlIjoxNjc3NzIxNSwicHJpc21hdGljIjpbNDI5"
                                "NDkwMTc2MCwxNjc3NzIxNV0sImlzRGFyayI6dHJ1ZX0="));
    }

    void validCodesDecode_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDark");
        const QString code = codeOf(complete);
        QTest::newRow("plain") << code << "x" << false;
        QTest::newRow("spaces and line breaks around") << QStringLiteral("  \n\t") + code + QStringLiteral(" \r\n ")
                                                       << "x" << false;
        QTest::newRow("no name gives Custom")
            << codeOf(R"({"bg":1,"orb1":2,"orb2":3,"glass":4,"text":5,"active":6,"prismatic":[]})") << "Custom" << false;
        // A null counts as an absent key here: the name falls back to "Custom" and the theme to
        // light.
        QTest::newRow("null name and isDark")
            << codeOf(R"({"name":null,"bg":1,"orb1":2,"orb2":3,"glass":4,"text":5,"active":6,"prismatic":[],"isDark":null})")
            << "Custom" << false;
        QTest::newRow("dark") << codeOf(R"({"bg":1,"orb1":2,"orb2":3,"glass":4,"text":5,"active":6,"prismatic":[],"isDark":true})")
                              << "Custom" << true;
        QTest::newRow("name at the length bound") << codeOf(withName(QString(ThemeCode::maxNameLength, u'x')))
                                                  << QString(ThemeCode::maxNameLength, u'x') << false;
        QTest::newRow("prismatic colours at the bound") << codeOf(withPrismatic(ThemeCode::maxPrismaticColors)) << "x" << false;
        // Four base64 characters carry three bytes, so this size fills the bound. The rejecting
        // test adds one byte, which starts a further group of four.
        QTest::newRow("code at the length bound") << codeOf(paddedTo(ThemeCode::maxCodeLength / 4 * 3)) << "x" << false;
        // The accented letter, the ideograph and the emoji take two, three and four bytes in
        // UTF-8, and the emoji is also two UTF-16 units.
        QTest::newRow("multi-byte name") << codeOf(QStringLiteral("{\"name\":\"Caf\u00E9 \u6F22\U0001F3AE\",\"bg\":1,\"orb1\":2,\"orb2\":3,\"glass\":4,\"text\":5,\"active\":6,\"prismatic\":[]}").toUtf8())
                                         << QStringLiteral("Caf\u00E9 \u6F22\U0001F3AE") << false;
    }
    void validCodesDecode()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        QFETCH(bool, isDark);
        const auto theme = ThemeCode::decode(pasted);
        QVERIFY(theme);
        QCOMPARE(theme->name(), name);
        QCOMPARE(theme->isDark(), isDark);
        QVERIFY(theme->isCustom());
        // Rows may change the name, the mode and the prismatic list, but have to keep bg at 1 and
        // active at 6.
        QCOMPARE(theme->colors().bg, 1u);
        QCOMPARE(theme->colors().active, 6u);
    }

    void invalidCodesAreRejected_data()
    {
        QTest::addColumn<QString>("pasted");
        const QString code = codeOf(complete);
        QTest::newRow("empty") << QString();
        QTest::newRow("only white space") << QStringLiteral(" \n ");
        QTest::newRow("line break inside") << code.left(20) + QLatin1Char('\n') + code.mid(20);
        QTest::newRow("space inside") << code.left(20) + QLatin1Char(' ') + code.mid(20);
        // The appended group makes sure '_' and '-' occur even if the code held no '/' or '+', and
        // keeps the length a multiple of four.
        QTest::newRow("url-safe alphabet") << QString(code).replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('+'), QLatin1Char('-'))
                                                  + QStringLiteral("_-__");
        // One character of two UTF-8 bytes replaces two symbols, so the length in UTF-8 bytes is
        // still 112.
        QTest::newRow("non-ASCII symbol") << code.left(8) + QStringLiteral("\u00C4") + code.mid(10);
        QTest::newRow("padding missing") << code.left(code.indexOf(QLatin1Char('=')));
        // "{}" encodes to "e30=", so two well-formed codes stand end to end with a '=' between
        // them.
        QTest::newRow("padding in the middle") << codeOf("{}") + code;
        QTest::newRow("not base64 at all") << QStringLiteral("hello world!");
        QTest::newRow("array") << codeOf("[1]");
        QTest::newRow("not JSON") << codeOf("name: x");
        QTest::newRow("trailing garbage after JSON") << codeOf(complete + "x");
        // 0xC3 opens a two-byte sequence, and '(' cannot continue it. The next row ends the text
        // right after such an opening byte.
        QTest::newRow("malformed UTF-8") << codeOf(QByteArray(complete).replace("\"x\"", "\"\xC3(\""));
        QTest::newRow("UTF-8 cut off at the end") << codeOf(complete + "\xC3");
        QTest::newRow("no bg") << codeOf(QByteArray(complete).replace("\"bg\":1,", ""));
        QTest::newRow("no prismatic") << codeOf(QByteArray(complete).replace(",\"prismatic\":[7]", ""));
        QTest::newRow("fractional colour") << codeOf(QByteArray(complete).replace("\"bg\":1", "\"bg\":1.5"));
        QTest::newRow("colour as text") << codeOf(QByteArray(complete).replace("\"bg\":1", "\"bg\":\"1\""));
        QTest::newRow("prismatic element text") << codeOf(QByteArray(complete).replace("[7]", "[7,\"8\"]"));
        QTest::newRow("name not text") << codeOf(QByteArray(complete).replace("\"x\"", "7"));
        QTest::newRow("isDark not a boolean") << codeOf(QByteArray(complete).replace("}", ",\"isDark\":\"yes\"}"));
        QTest::newRow("code past the length bound") << codeOf(paddedTo(ThemeCode::maxCodeLength / 4 * 3 + 1));
        QTest::newRow("name past the length bound") << codeOf(withName(QString(ThemeCode::maxNameLength + 1, u'x')));
        QTest::newRow("name with a line break") << codeOf(withName(QStringLiteral("Dusk\nDawn")));
        QTest::newRow("name with a carriage return") << codeOf(withName(QStringLiteral("Dusk\r")));
        QTest::newRow("name with a line separator") << codeOf(withName(QStringLiteral("Dusk\u2028Dawn")));
        QTest::newRow("prismatic colours past the bound") << codeOf(withPrismatic(ThemeCode::maxPrismaticColors + 1));
        QTest::newRow("tens of thousands of colours") << codeOf(withPrismatic(30000));
        QTest::newRow("huge colour") << codeOf(QByteArray(complete).replace("\"bg\":1", "\"bg\":123456789012345678901234567890"));
    }
    void invalidCodesAreRejected()
    {
        QFETCH(QString, pasted);
        QVERIFY(!ThemeCode::decode(pasted));
    }

    // The bounds leave room for every theme this program can write.
    void largestThemeStaysShareable()
    {
        QueloTheme::Colors largest = sample();
        // Each of these characters takes six bytes in the JSON, more than a UTF-16 unit needs when
        // written directly in UTF-8.
        largest.name = QString(ThemeCode::maxNameLength, QChar(0x1F));  // written as \u001f each
        largest.prismatic = QList<quint32>(ThemeCode::maxPrismaticColors, 0xFFFFFFFF);
        // 0xFFFFFFFF is 4294967295, the longest a 32-bit colour gets at ten digits. With its comma
        // a prismatic colour costs eleven bytes, and base64 adds a third on top, so raising a name
        // or colour bound may require a higher code bound too.
        largest.bg = largest.orb1 = largest.orb2 = largest.glass = largest.text = largest.active = 0xFFFFFFFF;
        const QueloTheme theme(largest);
        const QString code = ThemeCode::encode(theme);
        QVERIFY(code.size() <= ThemeCode::maxCodeLength);
        const auto decoded = ThemeCode::decode(code);
        QVERIFY(decoded);
        QVERIFY(decoded->toJson() == theme.toJson());
    }

    void copiedCodeImportsAsSecondEqualTheme()
    {
        ThemeState app;
        app.saveCustomTheme(new QueloTheme(sample()));
        // Relies on an empty theme list at the start of the test: the saved theme must be the
        // first, and the final count must be two.
        QueloTheme *original = DataService::themes()->at(0);

        ThemeImportState importer;
        QSignalSpy read(&importer, &ThemeImportState::imported);
        QVERIFY(importer.importCode(ThemeCode::encode(*original)));
        QCOMPARE(read.count(), 1);
        // The importer hands the theme over in its signal. Adding it to the store is a separate
        // step, done by the save below.
        auto *imported = read.first().first().value<QueloTheme *>();
        app.saveCustomTheme(imported);

        QCOMPARE(DataService::themes()->count(), 2);
        QCOMPARE(DataService::themes()->at(0), original);
        QCOMPARE(DataService::themes()->at(1), imported);
        QCOMPARE(imported->toJson().dump(), original->toJson().dump());
        QVERIFY(imported->isCustom());
        QCOMPARE(app.currentTheme(), imported);
    }

    void failedImportShowsTheErrorAndStoresNothing()
    {
        // Taken as the baseline instead of assuming zero, since earlier tests may have left themes
        // behind.
        const int stored = DataService::themes()->count();
        ThemeImportState importer;
        QCOMPARE(importer.errorText(), QString());
        QSignalSpy read(&importer, &ThemeImportState::imported);
        QVERIFY(!importer.importCode(QStringLiteral("not a code")));
        QCOMPARE(read.count(), 0);
        QCOMPARE(importer.errorText(), QStringLiteral("Invalid theme code"));
        QCOMPARE(DataService::themes()->count(), stored);
    }
};

QUELO_TEST(ThemeCodeTest)
#include "ThemeCodeTest.moc"
