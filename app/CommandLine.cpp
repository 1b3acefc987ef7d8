#include "app/CommandLine.h"

#include "app/Translations.h"
#include "platform/Paths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

namespace CommandLine {

namespace {
// The translation of the user's language for as long as the arguments are answered (the core
// application that holds it goes with them).
struct AnswerLanguage {
    AnswerLanguage() { Translations::install(QLocale::system()); }
    ~AnswerLanguage() { Translations::remove(); }
};

// "-h, --help"
QString spelled(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return names.join(u", ");
}

// The usage in the user's language. Qt's own help text would keep its words ("Usage", "Options")
// in English, as Quelo does not ship Qt's catalogues.
QString helpText(const QString &description, const QList<QCommandLineOption> &options)
{
    qsizetype width = 0;
    for (const QCommandLineOption &option : options)
        width = std::max(width, spelled(option).size());
    const QString program = QCoreApplication::arguments().constFirst();
    QString text = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program) + u'\n'
                   + description + QStringLiteral("\n\n") + QCoreApplication::translate("CommandLine", "Options:") + u'\n';
    for (const QCommandLineOption &option : options)
        text += QStringLiteral("  ") + spelled(option).leftJustified(width + 2) + option.description() + u'\n';
    return text;
}
}

std::optional<int> answer(int argc, char *argv[])
{
    if (argc <= 1)
        return std::nullopt;
    // Only the arguments are read: the core application needs no display and makes no folder.
    QCoreApplication core(argc, argv);
    Paths::setApplicationIdentity();
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELO_VERSION));
    const AnswerLanguage language;

    // Qt's own help option would also offer Qt's options, which Quelo does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Shows Quelo's version and ends."));
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);
    const QString usage = helpText(
        QCoreApplication::translate("CommandLine",
                                    "Your PC games and emulated console games in one calm, themed library."),
        {help, version});

    QString error;
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        error = unknown.isEmpty() ? parser.errorText()  // a value given to an option that takes none
                                  : QCoreApplication::translate("CommandLine", "Unknown option '%1'.")
                                        .arg(unknown.constFirst());
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(usage));
        return 1;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;  // "--" alone
}

}
