#pragma once

#include <QString>
#include <QUrl>
#include <QVariantList>

// The pages of the ready screen, registered here once and in their order: the dock shows an item
// for each, the page area shows the page of the current tab, and Ctrl+1 to Ctrl+9 show the first
// nine. A new page is one more row of the table in ShellPages.cpp.
namespace ShellPages {

int count();
// The page's name as the dock and the status line say it; an index past the table names the last.
QString name(int index);
// The page's QML file; empty for an index outside the table.
QUrl component(int index);
// For QML: one map per page, in order, with "name", "icon" (the dock's) and "component".
QVariantList forQml();

}
