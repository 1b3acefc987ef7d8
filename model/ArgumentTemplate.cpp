/*
 * Fills placeholders into an emulator's arguments and converts between an argument list and one
 * typed line. expand() works on the finished list, so quoting matters only to split() and join().
 * The keys are matched exactly, with upper and lower case distinct.
 */
#include "model/ArgumentTemplate.h"

#include <QFileInfo>

namespace ArgumentTemplate {
namespace {
const QString romKey = QStringLiteral("{rom}");
const QString romDirKey = QStringLiteral("{romdir}");
const QString romNameKey = QStringLiteral("{romname}");
const QString coreKey = QStringLiteral("{core}");
}

QStringList expand(const QStringList &arguments, const Values &values)
{
    const QFileInfo rom(values.rom);
    // A relative ROM path is resolved against the current folder; no ROM gives empty text.
    const QString romDir = values.rom.isEmpty() ? QString() : rom.absolutePath();
    // The order is free: each key ends in its closing brace, so no key is the start of another.
    const std::pair<const QString &, QString> keys[] = {
        {romDirKey, romDir}, {romNameKey, rom.completeBaseName()}, {romKey, values.rom}, {coreKey, values.core}};
    QStringList expanded;
    for (const QString &argument : arguments) {
        // One pass from the left: a value put in is never looked at again, so a path holding
        // "{core}" stays as it is.
        QString out;
        qsizetype at = 0;
        while (at < argument.size()) {
            bool replaced = false;
            if (argument.at(at) == QLatin1Char('{')) {
                for (const auto &[key, value] : keys) {
                    if (QStringView(argument).sliced(at).startsWith(key)) {
                        out += value;
                        at += key.size();
                        replaced = true;
                        break;
                    }
                }
            }
            // Text that is no known key, such as "{foo}", is copied character by character.
            if (!replaced)
                out += argument.at(at++);
        }
        // Added even when empty, so the number of arguments stays the same. "{romname}.sav" with
        // the ROM "Moon.v1.iso" becomes "Moon.v1.sav".
        expanded.append(out);
    }
    return expanded;
}

bool usesCore(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.contains(coreKey))
            return true;
    }
    return false;
}

QStringList split(QStringView text)
{
    QStringList arguments;
    QString current;
    // Tells an empty quoted argument from no argument at all, which an empty current cannot do.
    bool inArgument = false;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Quotes may open in the middle of an argument: a"b c"'d' gives the single argument ab
            // cd.
            quote = c;
            inArgument = true;
        } else if (c.isSpace()) {
            if (inArgument)
                arguments.append(std::exchange(current, QString()));
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // An unclosed quote runs to the end of the text, spaces included.
    if (inArgument)
        arguments.append(current);
    return arguments;
}

QString join(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &argument : arguments) {
        // An empty argument needs quotes too, or split() would lose it.
        const bool plain = !argument.isEmpty()
            && std::none_of(argument.begin(), argument.end(), [](QChar c) {
                   return c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\'');
               });
        if (plain)
            parts.append(argument);
        else if (!argument.contains(QLatin1Char('"')))
            parts.append(QLatin1Char('"') + argument + QLatin1Char('"'));
        else
            parts.append(QLatin1Char('\'') + argument + QLatin1Char('\''));
    }
    return parts.join(QLatin1Char(' '));
}

}
