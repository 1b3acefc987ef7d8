// Every word a screen shows is translated: the screenshot tool's screens are shown in English and
// in each shipped language, and a text that a translated screen shows exactly as the English one
// does must be the user's data, a name, or a word the translation keeps on purpose.

#include "model/BuiltInThemes.h"
#include "model/SystemCatalogue.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
const QStringList languages = {QStringLiteral("de"), QStringLiteral("es")};
// Each language's screens are shown by this many processes side by side (the screens wait for
// their animations, not for the processor).
constexpr int shards = 3;

// Names that read the same in every language.
const QStringList properNames = {
    QStringLiteral("Quelo"),        // the program
    QStringLiteral("Project Quelo"),
    QStringLiteral("PC"),           // the platform of games that are not emulated
    QStringLiteral("Steam"),        // the launchers games are imported from
    QStringLiteral("Heroic"),
    QStringLiteral("Lutris"),
    QStringLiteral("SteamGridDB"),  // the cover art service
    QStringLiteral("Hex"),          // the colour field's label: a colour's hexadecimal code
};

struct ShownText {
    QString text;
    bool data;  // found in the store: a title, a name, a note the screen shows
};

QList<ShownText> readTexts(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QList<ShownText> texts;
    for (const QJsonValue &value : QJsonDocument::fromJson(in.readAll()).array()) {
        const QJsonObject entry = value.toObject();
        texts << ShownText{entry.value(QStringLiteral("text")).toString(), entry.value(QStringLiteral("data")).toBool()};
    }
    return texts;
}

// The source texts whose translation into the language is the same words ("Emulation" in German),
// each as a pattern in which a placeholder ("%1", "%L1", "%n") stands for any text.
QList<QRegularExpression> keptOnPurpose(const QString &language)
{
    QFile file(QStringLiteral(QUELO_SOURCE_DIR "/translations/quelo_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> kept;
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.attributes().value(QLatin1String("type")).isEmpty()
                 && xml.readElementText(QXmlStreamReader::IncludeChildElements) == source) {
            QStringList parts;
            for (const QString &part : source.split(placeholder))
                parts << QRegularExpression::escape(part);
            kept << QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))));
        }
    }
    return kept;
}

bool isName(const QString &text)
{
    static const QRegularExpression version(QStringLiteral("^Quelo( Alpha| Beta)? v?\\d+(\\.\\d+)*$"));
    // A program's arguments, as a field's example shows them ("-windowed", "--max-frames=600", "-f {rom}").
    static const QRegularExpression argument(QStringLiteral("^--?\\w[\\w=\\-{} ]*$"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!text.contains(letter) || properNames.contains(text) || version.match(text).hasMatch()
        || argument.match(text).hasMatch())
        return true;
    for (const SystemCatalogue::System &system : SystemCatalogue::all()) {
        if (system.displayName == text)
            return true;
    }
    for (const QList<QueloTheme *> *themes : {&BuiltInThemes::lightThemes(), &BuiltInThemes::darkThemes()}) {
        for (const QueloTheme *theme : *themes) {
            if (theme->name() == text)
                return true;
        }
    }
    return false;
}
}

class ScreenTextsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;

    QString folder(const QString &language) const { return m_out.filePath(language); }

private slots:
    // Shows every screen in English and in each language at once.
    void initTestCase()
    {
        QVERIFY(m_out.isValid());
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const QString &language : QStringList{QStringLiteral("en")} + languages) {
            for (int shard = 0; shard < shards; ++shard) {
                auto run = std::make_unique<QProcess>();
                run->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                run->setStandardOutputFile(QProcess::nullDevice());
                run->start(QStringLiteral(QUELO_SCREENS_EXECUTABLE),
                           {QStringLiteral("--texts"), language, folder(language), QStringLiteral("%1/%2").arg(shard).arg(shards)});
                runs.push_back(std::move(run));
            }
        }
        for (const auto &run : runs) {
            QVERIFY2(run->waitForFinished(240000), "the screens took too long");
            QCOMPARE(run->exitStatus(), QProcess::NormalExit);
            QCOMPARE(run->exitCode(), 0);
        }
        QVERIFY(QDir(folder(QStringLiteral("en"))).entryList(QDir::Files).size() > 20);
    }

    void everyShownTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyShownTextIsTranslated()
    {
        QFETCH(QString, language);
        QVERIFY(QFile::exists(QStringLiteral(QUELO_SOURCE_DIR "/translations/quelo_%1.ts").arg(language)));
        const QList<QRegularExpression> kept = keptOnPurpose(language);
        const auto isKept = [&kept](const QString &text) {
            return std::any_of(kept.begin(), kept.end(), [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
        };
        QStringList untranslated;
        const QDir english(folder(QStringLiteral("en")));
        for (const QString &screen : english.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QSet<QString> englishTexts;
            for (const ShownText &shown : readTexts(english.filePath(screen)))
                englishTexts << shown.text;
            const QString translatedFile = QDir(folder(language)).filePath(screen);
            QVERIFY2(QFile::exists(translatedFile), qPrintable(screen + QStringLiteral(" was not shown in ") + language));
            for (const ShownText &shown : readTexts(translatedFile)) {
                if (englishTexts.contains(shown.text) && !shown.data && !isName(shown.text) && !isKept(shown.text))
                    untranslated << QStringLiteral("%1: \"%2\"").arg(screen.chopped(5), shown.text);
            }
        }
        untranslated.removeDuplicates();
        for (const QString &text : std::as_const(untranslated))
            qWarning("shown in English: %s", qPrintable(text));
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts shown in English").arg(untranslated.size())));
    }
};

QUELO_TEST(ScreenTextsTest)
#include "ScreenTextsTest.moc"
