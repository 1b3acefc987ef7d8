#pragma once

#include <QLocale>

// Quelo's own words in the user's language: the program's texts are written in English, and a
// translation shipped for one of the locale's UI languages (German, Spanish) replaces them.
namespace Translations {

// Installs the translation for the first of the locale's UI languages that Quelo ships, for
// the rest of the run (the application must exist). False when it ships none: English stays.
bool install(const QLocale &locale);

// Takes the installed translation away again (English from then on).
void remove();

}
