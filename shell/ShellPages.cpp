/*
 * Turns one constant table into the names, file URLs and QML maps of the pages. A page's index is
 * its row, so moving a row changes what a stored or passed index means. The table holds
 * untranslated source text, and name() translates it on each call.
 */
#include "shell/ShellPages.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <array>

namespace {
struct Page {
    const char *name;  // translated in the shell's context
    const char *icon;
    const char *file;  // under qrc:/Quelo/, in its floor's module
};

// QT_TRANSLATE_NOOP just marks the text for extraction. Its context must match the one name()
// passes to translate, or the lookup finds nothing.
constexpr std::array pages = {
    Page{QT_TRANSLATE_NOOP("QueloShellState", "Library"), "grid_view_rounded", "Library/LibraryView.qml"},
    Page{QT_TRANSLATE_NOOP("QueloShellState", "Network"), "group_rounded", "Views/NetworkView.qml"},
    Page{QT_TRANSLATE_NOOP("QueloShellState", "Web Engine"), "language_rounded", "Views/MediaBrowserView.qml"},
    Page{QT_TRANSLATE_NOOP("QueloShellState", "Notes"), "edit_document", "Views/NotesView.qml"},
};

// A negative index is outside too, so name(-1) gives the last page's name.
bool inTable(int index)
{
    return index >= 0 && index < int(pages.size());
}
}

int ShellPages::count()
{
    return int(pages.size());
}

QString ShellPages::name(int index)
{
    const Page &page = inTable(index) ? pages[size_t(index)] : pages.back();
    return QCoreApplication::translate("QueloShellState", page.name);
}

QUrl ShellPages::component(int index)
{
    if (!inTable(index))
        return {};
    return QUrl(QStringLiteral("qrc:/Quelo/") + QLatin1String(pages[size_t(index)].file));
}

QVariantList ShellPages::forQml()
{
    QVariantList list;
    for (int i = 0; i < count(); ++i)
        list.append(QVariantMap{{QStringLiteral("name"), name(i)},
                                {QStringLiteral("icon"), QLatin1String(pages[size_t(i)].icon)},
                                {QStringLiteral("component"), component(i)}});
    return list;
}
