/*
 * Installs the translations for a locale and compares the texts that several state classes return
 * with the expected ones. Both data-driven tests go through Translations::install, and cleanup
 * undoes the installation and the default locale, which the whole process shares. The first tests
 * look at which language is chosen, the last one at plural forms and dates.
 */
#include "details/GameDetailState.h"
#include "import/ImportDialogState.h"
#include "library/LibraryPlatforms.h"
#include "shell/QueloShellState.h"
#include "TestRegistry.h"
#include "app/Translations.h"

#include <QTest>

// The shipped translations as the program installs them: the locale's language is followed,
// English wins over a later choice, and the counted texts take the language's plural forms.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row, not just after every test function. A row therefore
    // starts without the language of the row before, which matters for the rows that expect
    // English.
    void cleanup()
    {
        Translations::remove();
        QLocale::setDefault(QLocale::c());
    }

    // The regional rows (de_AT, es_MX) expect the same text as the main ones. English and a
    // language that isn't shipped both expect install to return false and the source text to stay.
    void followsTheLocalesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("library");
        QTest::newRow("German") << "de_DE" << true << "Bibliothek";
        QTest::newRow("Austrian German") << "de_AT" << true << "Bibliothek";
        QTest::newRow("Spanish") << "es_ES" << true << "Biblioteca";
        QTest::newRow("Mexican Spanish") << "es_MX" << true << "Biblioteca";
        QTest::newRow("English") << "en_GB" << false << "Library";
        QTest::newRow("not shipped") << "fr_FR" << false << "Library";
    }
    void followsTheLocalesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, installed);
        QFETCH(QString, library);
        QCOMPARE(Translations::install(QLocale(locale)), installed);
        QCOMPARE(QueloShellState::pageName(0), library);
    }

    void removedGivesEnglishBack()
    {
        QVERIFY(Translations::install(QLocale(QStringLiteral("de_DE"))));
        Translations::remove();
        QCOMPARE(QueloShellState::pageName(0), QStringLiteral("Library"));
    }

    // One count serves as the number of games and as the number of days before 1 January 2027. So
    // 1 gives a singular and yesterday, 30 gives 2 December 2026, and 1200 gives 19 September
    // 2023. Zero takes the plural in German, and 1200 is expected without a thousands separator.
    void countsTakeThePluralForms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("daysAgo");
        QTest::newRow("German, none") << "de_DE" << 0 << "0 Spiele" << "0 Spiele importiert." << "heute";
        QTest::newRow("German, one") << "de_DE" << 1 << "1 Spiel" << "1 Spiel importiert." << "gestern";
        QTest::newRow("German, three") << "de_DE" << 3 << "3 Spiele" << "3 Spiele importiert." << "vor 3 Tagen";
        QTest::newRow("German, thousands") << "de_DE" << 1200 << "1200 Spiele" << "1200 Spiele importiert." << "19. September 2023";
        QTest::newRow("Spanish, one") << "es_ES" << 1 << "1 juego" << "1 juego importado." << "ayer";
        QTest::newRow("Spanish, five") << "es_ES" << 5 << "5 juegos" << "5 juegos importados." << "hace 5 días";
        QTest::newRow("Spanish, long ago") << "es_ES" << 30 << "30 juegos" << "30 juegos importados." << "2 de diciembre de 2026";
    }
    void countsTakeThePluralForms()
    {
        QFETCH(QString, locale);
        QFETCH(int, count);
        QFETCH(QString, games);
        QFETCH(QString, imported);
        QFETCH(QString, daysAgo);
        QLocale::setDefault(QLocale(locale));
        QVERIFY(Translations::install(QLocale(locale)));
        QCOMPARE(LibraryPlatforms::countText(count), games);
        QCOMPARE(ImportDialogState::importedText(count), imported);
        // A fixed day keeps the expected dates independent of the clock.
        const QDate today(2027, 1, 1);
        QCOMPARE(GameDetailState::relativeDay(today.addDays(-count), today), daysAgo);
    }
};

QUELO_TEST(TranslationsTest)
#include "TranslationsTest.moc"
