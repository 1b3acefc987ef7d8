#pragma once

#include <QDate>
#include <QLocale>
#include <QTime>

// Times and dates as the user's locale writes them. Under English (and the C locale) the program
// keeps its own forms; the callers pass those in, so each screen's English text stays its own.
namespace LocalTime {

// True when the locale writes in English: the program's own forms apply.
bool ownForms(const QLocale &locale);

// A clock time in the locale's short form ("09:30" in German, "9:30" in Spanish).
QString clock(QTime time, const QLocale &locale);

// A day with its month's name and the year, without the weekday ("4. Januar 2027",
// "4 de enero de 2027").
QString longDay(QDate day, const QLocale &locale);

// A day in the locale's short numeric form, always with the whole year ("04.01.2027", "4/1/2027").
QString numericDay(QDate day, const QLocale &locale);

}
