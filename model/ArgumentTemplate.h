#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// An emulator's argument template: a list of arguments, each of which may hold the placeholders
// {rom} (the ROM's path), {romdir} (the folder that holds it), {romname} (its file name without
// the last extension) and {core} (the RetroArch core's path). Expanding never splits or joins
// arguments, so a path with spaces, quotes, "$" or a leading "-" stays one argument, exactly.
namespace ArgumentTemplate {

struct Values {
    QString rom;
    QString core;
};

QStringList expand(const QStringList &arguments, const Values &values);
// The template asks for a RetroArch core.
bool usesCore(const QStringList &arguments);

// Arguments typed as one line: separated by white space; a part in double or single quotes is
// kept together, quotes removed ('' or "" gives an empty argument). Nothing else is special: a
// backslash is an ordinary character, as in Windows paths.
QStringList split(QStringView text);
// The arguments as one line that split() reads back the same (an argument that holds both kinds
// of quote is written as well as it can be).
QString join(const QStringList &arguments);

}
