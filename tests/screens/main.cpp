// The screenshot tool: renders the real app with a seeded temporary store into PNG files.
//   quelo_screens [--language <language>] <output folder> [name-filter]
// With --texts it writes, instead of pictures, the words each screen shows in a language
// (<output folder>/<screen>.json), for the test that finds words left untranslated:
//   quelo_screens --texts <language> <output folder> [<shard>/<shards>]
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24"), where Qt Quick draws with OpenGL.

#include "platform/Paths.h"
#include "ScreenRegistry.h"
#include "TestEnvironment.h"
#include "app/Translations.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <vector>

namespace {
std::vector<ScreenScenario> &scenarios()
{
    static std::vector<ScreenScenario> all;
    return all;
}

// What the screen's files hold (the store, the configuration, the other programs' files the
// screen reads), as the files spell it, and the words of their names.
struct FilesData {
    QString contents;
    QSet<QString> nameWords;
    QSet<QString> storedWords;  // the words of the store's records
};

const QRegularExpression &wordBreaks()
{
    static const QRegularExpression breaks(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return breaks;
}

FilesData filesData()
{
    FilesData data;
    QDirIterator files(TestEnvironment::root(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        for (const QString &word : files.fileName().split(wordBreaks(), Qt::SkipEmptyParts))
            data.nameWords << word;
        QFile file(files.filePath());
        if (files.fileInfo().isFile() && file.size() < 1024 * 1024 && file.open(QIODevice::ReadOnly)) {
            const QString contents = QString::fromUtf8(file.readAll());
            data.contents += contents;
            if (files.filePath().startsWith(Paths::storeDir()))
                for (const QString &word : contents.split(wordBreaks(), Qt::SkipEmptyParts))
                    data.storedWords << word;
        }
    }
    return data;
}

// A shown text is the user's data when it was typed, is found in a file as it is, or is made of
// the words of file names (a ROM's title and tags, "The Legend of Zelda", "USA, Rev 1") and of
// the store's records only (an emulator's name, program and arguments on one line).
bool isData(const QString &text, const UiHarness &ui, const FilesData &data)
{
    const QString asStored = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    if (ui.typedTexts().contains(text) || data.contents.contains(text) || data.contents.contains(asStored.mid(2, asStored.size() - 4)))
        return true;
    const QStringList words = text.split(wordBreaks(), Qt::SkipEmptyParts);
    return !words.isEmpty() && std::all_of(words.begin(), words.end(), [&](const QString &word) {
        return data.nameWords.contains(word) || data.storedWords.contains(word);
    });
}

// The texts the screen shows, each marked when it is data: found in the files, or typed.
bool writeTexts(const QString &file, const UiHarness &ui)
{
    const FilesData data = filesData();
    QJsonArray shown;
    for (const QString &text : ui.shownTexts())
        shown.append(QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("data"), isData(text, ui, data)}});
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(shown).toJson()) > 0 && out.commit();
}
}

int ScreenRegistry::add(ScreenScenario scenario)
{
    scenarios().push_back(std::move(scenario));
    return int(scenarios().size());
}

int main(int argc, char **argv)
{
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString language;
    if (args.value(1) == QLatin1String("--texts")) {
        language = args.value(2);
        args.remove(1, 2);
    }
    QString pictureLanguage;
    if (language.isEmpty() && args.value(1) == QLatin1String("--language")) {
        pictureLanguage = args.value(2);
        args.remove(1, 2);
    }
    if (args.size() < 2 || (!language.isEmpty() && args.size() > 3)) {
        QTextStream(stderr) << "usage: quelo_screens [--language <language>] <output folder> [name-filter]\n"
                               "       quelo_screens --texts <language> <output folder> [<shard>/<shards>]\n";
        return 2;
    }
    const QString outDir = args.at(1);
    const QString filter = language.isEmpty() ? args.value(2) : QString();
    const QStringList shard = language.isEmpty() ? QStringList() : args.value(2, QStringLiteral("0/1")).split(QLatin1Char('/'));
    if (const QString given = language.isEmpty() ? pictureLanguage : language; !given.isEmpty()) {
        // The program's own start follows the system; here the language is given.
        QLocale::setDefault(QLocale(given));
        if (given != QLatin1String("en") && !Translations::install(QLocale(given))) {
            QTextStream(stderr) << "no translation for " << given << "\n";
            return 2;
        }
    }
    QDir().mkpath(outDir);
    int failures = 0;
    int index = -1;
    for (const ScreenScenario &scenario : scenarios()) {
        if (!filter.isEmpty() && !scenario.name.contains(filter))
            continue;
        if (!language.isEmpty()) {
            // A dark twin or a focus ring's shot shows the words of its light screen.
            if (scenario.name.endsWith(QLatin1String("-dark")) || scenario.name.startsWith(QLatin1String("focus-")))
                continue;
            if (++index % shard.value(1).toInt() != shard.value(0).toInt())
                continue;
        }
        TestEnvironment::resetForNextClass();
        if (scenario.seed)
            scenario.seed();
        UiHarness ui;
        const bool arranged = scenario.arrange(ui);
        const QString file = outDir + QLatin1Char('/') + scenario.name + (language.isEmpty() ? QStringLiteral(".png") : QStringLiteral(".json"));
        const bool written = arranged && (language.isEmpty() ? ui.saveScreenshot(file) : writeTexts(file, ui));
        if (!written) {
            QTextStream(stderr) << "could not render " << scenario.name << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << file << "\n";
        }
    }
    return failures;
}
