/*
 * Compares the date and time texts made for named locales with fixed expected ones. One test tells
 * the locales that use the program's own forms from those that do not; the other checks clock,
 * long day and numeric day for four further locales.
 */
#include "model/LocalTime.h"
#include "TestRegistry.h"

#include <QTest>

class LocalTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void ownFormsAreEnglishOnes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("own");
        QTest::newRow("en_US") << "en_US" << true;
        QTest::newRow("en_GB") << "en_GB" << true;
        // The C locale has a language value of its own, not English, so the en rows do not cover
        // it.
        QTest::newRow("C") << "C" << true;
        QTest::newRow("de_DE") << "de_DE" << false;
        QTest::newRow("es_MX") << "es_MX" << false;
    }
    void ownFormsAreEnglishOnes()
    {
        QFETCH(QString, locale);
        QFETCH(bool, own);
        QCOMPARE(LocalTime::ownForms(QLocale(locale)), own);
    }

    void formsOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("longDay");
        QTest::addColumn<QString>("numericDay");
        // 09:05 on 4 January 2027, a Monday: no weekday, the whole year, the locale's zeros.
        QTest::newRow("German") << "de_DE" << "09:05" << "4. Januar 2027" << "04.01.2027";
        QTest::newRow("Spanish") << "es_ES" << "9:05" << "4 de enero de 2027" << "4/1/2027";
        QTest::newRow("French") << "fr_FR" << "09:05" << "4 janvier 2027" << "04/01/2027";
        QTest::newRow("Japanese, weekday last") << "ja_JP" << "9:05" << "2027年1月4日" << "2027/01/04";
    }
    void formsOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, clock);
        QFETCH(QString, longDay);
        QFETCH(QString, numericDay);
        const QLocale given(locale);
        // The 30 seconds must vanish without rounding up: 9:05:30 reads 9:05.
        QCOMPARE(LocalTime::clock(QTime(9, 5, 30), given), clock);
        QCOMPARE(LocalTime::longDay(QDate(2027, 1, 4), given), longDay);
        // Day 4 and month 1 differ and have one digit each, so a swapped order or a wrong leading
        // zero shows.
        QCOMPARE(LocalTime::numericDay(QDate(2027, 1, 4), given), numericDay);
    }
};

QUELO_TEST(LocalTimeTest)
#include "LocalTimeTest.moc"
