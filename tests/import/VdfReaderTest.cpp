#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "import/VdfReader.h"

#include <QTest>

namespace {

// key=value and key{...}, entries separated by ";".
QString flatten(const VdfNode &block)
{
    QStringList entries;
    for (const VdfNode &entry : block.children)
        entries << entry.key + (entry.isBlock ? u'{' + flatten(entry) + u'}' : u'=' + entry.value);
    return entries.join(u';');
}

QByteArray nested(int depth)
{
    return QByteArray("k {").repeated(depth) + QByteArray("}").repeated(depth);
}

}

class VdfReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatSteamWrites_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("entries");
        QTest::newRow("app manifest")
            << QByteArray("\"AppState\"\n{\n\t\"appid\"\t\t\"570\"\n\t\"name\"\t\t\"Dota 2\"\n\t\"StateFlags\"\t\t\"4\"\n"
                          "\t\"installdir\"\t\t\"dota 2 beta\"\n\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n")
            << "AppState{appid=570;name=Dota 2;StateFlags=4;installdir=dota 2 beta;UserConfig{language=english}}";
        QTest::newRow("escapes; an unknown one stays")
            << QByteArray(R"("path" "C:\\Games\\Steam" "say" "a \"b\"\nc\td\x")")
            << "path=C:\\Games\\Steam;say=a \"b\"\nc\td\\x";
        QTest::newRow("bare tokens") << QByteArray("key value\nblock{inner 1}") << "key=value;block{inner=1}";
        QTest::newRow("no space between tokens") << QByteArray(R"("a""b""c"{"d""e"})") << "a=b;c{d=e}";
        QTest::newRow("comments") << QByteArray("// head\n\"a\" \"b\" // tail\n// end") << "a=b";
        QTest::newRow("conditions") << QByteArray("\"a\" \"b\" [$WIN32]\n\"c\" [$LINUX] { }") << "a=b;c{}";
        QTest::newRow("byte-order mark, CRLF") << QByteArray("\xEF\xBB\xBF\"a\"\r\n{\r\n\"b\" \"c\"\r\n}\r\n") << "a{b=c}";
        QTest::newRow("value over lines") << QByteArray("\"a\" \"line 1\nline 2\"") << "a=line 1\nline 2";
        QTest::newRow("UTF-8") << QByteArray("\"name\" \"Ōkami — 日本\"") << QStringLiteral("name=Ōkami — 日本");
        QTest::newRow("empty value, empty key") << QByteArray("\"\" \"\" \"a\" \"\"") << "=;a=";
        QTest::newRow("empty text") << QByteArray() << "";
        QTest::newRow("fuzz: a token starting with a byte-order mark keeps it")
            << QByteArray("\xEF\xBB\xBF" "a \xEF\xBB\xBF\xEF\xBB\xBF" "b \"\xEF\xBB\xBF" "c\" \xEF\xBB\xBF")
            << QStringLiteral("a=\uFEFF\uFEFFb;\uFEFFc=\uFEFF");
        QTest::newRow("deepest blocks") << nested(VdfReader::maxDepth) << QString("k{").repeated(VdfReader::maxDepth) + QString("}").repeated(VdfReader::maxDepth);
        QTest::newRow("longest token")
            << QByteArray("a \"") + QByteArray(VdfReader::maxTokenLength, 'x') + '"' << "a=" + QString(VdfReader::maxTokenLength, u'x');
        QTest::newRow("longest token, non-ASCII")
            << QByteArray("a \"") + QString(VdfReader::maxTokenLength, QChar(0x65E5)).toUtf8() + '"'
            << "a=" + QString(VdfReader::maxTokenLength, QChar(0x65E5));
    }
    void readsWhatSteamWrites()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, entries);
        const VdfReader::Reading reading = VdfReader::read(text);
        QCOMPARE(reading.failure, QString());
        QCOMPARE(flatten(reading.root), entries);
    }

    void damagedTextGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("failure");
        QTest::newRow("unclosed block") << QByteArray("\"a\"\n{\n\"b\" \"c\"\n") << "the text ends inside a block (line 4)";
        QTest::newRow("stray closing brace") << QByteArray("\"a\" \"b\"\n}") << "a closing brace without a block (line 2)";
        QTest::newRow("key without value at the end") << QByteArray("\"a\"") << "a key without a value (line 1)";
        QTest::newRow("key without value in a block") << QByteArray("b { \"a\" }") << "a key without a value (line 1)";
        QTest::newRow("block without key") << QByteArray("{ a b }") << "a block without a key (line 1)";
        QTest::newRow("unclosed quotation") << QByteArray("\"a\" \"b") << "an unclosed quotation (line 1)";
        QTest::newRow("escaped closing quotation") << QByteArray("\"a\" \"b\\\"") << "an unclosed quotation (line 1)";
        QTest::newRow("unclosed condition") << QByteArray("a b [$WIN32\nc d") << "an unclosed condition (line 1)";
        QTest::newRow("blocks too deep") << nested(VdfReader::maxDepth + 1) << "blocks nested deeper than 32 (line 1)";
        QTest::newRow("token too long")
            << QByteArray("a ") + QByteArray(VdfReader::maxTokenLength + 1, 'x') << "a token longer than 8192 characters (line 1)";
        QTest::newRow("token too long in bytes")
            << QByteArray("a \"") + QByteArray(4 * VdfReader::maxTokenLength + 1, '\x80') + '"' << "a token longer than 8192 characters (line 1)";
        QTest::newRow("too many entries")
            << QByteArray("a b\n").repeated(VdfReader::maxEntries + 1) << "more than 500000 entries (line 500001)";
        QTest::newRow("text too large") << QByteArray(VdfReader::maxBytes + 1, ' ') << "more than 16777216 bytes";
    }
    void damagedTextGivesNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, failure);
        const VdfReader::Reading reading = VdfReader::read(text);
        QCOMPARE(reading.failure, failure);
        QVERIFY(reading.root.children.isEmpty());
    }

    void lookupIgnoresCase()
    {
        const VdfReader::Reading reading = VdfReader::read("\"appstate\" { \"Name\" { } \"NAME\" \"Game\" \"name\" \"Other\" }");
        const VdfNode *state = reading.root.child(u"AppState");
        QVERIFY(state && state->isBlock);
        QCOMPARE(state->text(u"name"), QStringLiteral("Game"));  // the first entry with a text
        QVERIFY(state->child(u"name")->isBlock);
        QVERIFY(!state->child(u"missing"));
        QCOMPARE(state->text(u"missing"), QString());
    }

    void readFile()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("vdf"));
        QVERIFY(!VdfReader::readFile(folder + QStringLiteral("/missing.vdf")).failure.isEmpty());
        QFile file(folder + QStringLiteral("/big.vdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("a b ") + QByteArray(VdfReader::maxBytes, ' '));
        file.close();
        QCOMPARE(VdfReader::readFile(file.fileName()).failure, QStringLiteral("more than 16777216 bytes"));
        QVERIFY(file.resize(100));
        const VdfReader::Reading small = VdfReader::readFile(file.fileName());
        QCOMPARE(small.failure, QString());
        QCOMPARE(small.root.text(u"a"), QStringLiteral("b"));
    }
};

QUELO_TEST(VdfReaderTest)
#include "VdfReaderTest.moc"
