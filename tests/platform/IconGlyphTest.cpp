#include "platform/IconFont.h"
#include "TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextLayout>

namespace {
// Icon names written in the QML sources: lower-case snake-case texts on lines that set an icon or
// a name ("name: ...", "icon: ...", "iconName: ..."). A text joined to more with "+" is only the
// start of a computed name (a focus zone's "onboarding" + page), not an icon's.
QSet<QString> iconNamesInSources()
{
    static const QRegularExpression setter(QStringLiteral(R"(\b(icon\w*|name)\s*:)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression literal(QStringLiteral(R"re("([a-z][a-z0-9_]*)"(?!\s*\+))re"));
    QSet<QString> names;
    for (const char *folder : {"app", "shell", "kit", "library", "details", "themes", "views", "import"}) {
        QDirIterator it(QStringLiteral(QUELO_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.qml")}, QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                if (!setter.match(line).hasMatch())
                    continue;
                auto matches = literal.globalMatch(line);
                while (matches.hasNext())
                    names << matches.next().captured(1);
            }
        }
    }
    return names;
}

int glyphCount(const QString &iconName)
{
    QFont font(IconFont::family(iconName));
    font.setPixelSize(24);
    QTextLayout layout(IconFont::ligature(iconName), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int count = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            count += glyph == 0 ? 100 : 1;  // glyph 0 is "missing"
    }
    return count;
}
}

class IconGlyphTest : public QObject
{
    Q_OBJECT

private slots:
    void fontsAreOurOwnFamilies()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(IconFont::filledFamily));
        QVERIFY(families.contains(IconFont::roundFamily));
    }

    void everyIconNameRendersOneGlyph_data()
    {
        QTest::addColumn<QString>("name");
        QSet<QString> names = iconNamesInSources();
        names << QStringLiteral("broken_image") << QStringLiteral("sports_esports") << QStringLiteral("cloud_rounded")
              << QStringLiteral("edit_document") << QStringLiteral("apps");
        QStringList sorted(names.begin(), names.end());
        sorted.sort();
        for (const QString &name : sorted)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyIconNameRendersOneGlyph()
    {
        QFETCH(QString, name);
        QCOMPARE(glyphCount(name), 1);
    }

    void unknownNameIsNotOneGlyph()
    {
        QVERIFY(glyphCount(QStringLiteral("no_such_icon_here")) != 1);
    }
};

QUELO_TEST(IconGlyphTest)
#include "IconGlyphTest.moc"
