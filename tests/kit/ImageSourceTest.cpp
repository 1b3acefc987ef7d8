/*
 * Checks how a picture's path and its "custom" flag become a kind, an address and a fallback icon.
 * The flag is looked at first: a custom path is a file whatever it looks like, and only other
 * paths are sorted into web addresses and bundled assets. Files and web pictures get a provider
 * address without a check that they can be loaded, while an asset gets an address only if it
 * exists.
 */
#include "kit/ImageSource.h"
#include "kit/PictureFile.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTest>

class ImageSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void resolves_data()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("covers"));
        const QString existing = folder + QStringLiteral("/cover.png");
        // Left empty on purpose: resolving a path does not need a file that can be decoded.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isCustom");
        QTest::addColumn<ImageSource::Kind>("kind");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("fallback");
        const QString broken = QStringLiteral("broken_image");
        const QString game = QStringLiteral("sports_esports");
        // Picture files and web pictures are loaded by the provider, which finds out whether they
        // can be shown.
        QTest::newRow("custom file") << existing << true << ImageSource::Kind::file << PictureFile::address(existing) << broken;
        // A missing file resolves just like one that exists; the failure shows up later, when the
        // provider loads it.
        QTest::newRow("custom file missing") << folder + QStringLiteral("/gone.png") << true << ImageSource::Kind::file
                                             << PictureFile::address(folder + QStringLiteral("/gone.png")) << broken;
        QTest::newRow("custom web address stays a file") << QStringLiteral("https://x/y.png") << true << ImageSource::Kind::file
                                                         << PictureFile::address(QStringLiteral("https://x/y.png")) << broken;
        // With no path there is nothing to load, so the address is empty, but the kind and the
        // broken-picture icon still follow the flag.
        QTest::newRow("custom, no path") << QString() << true << ImageSource::Kind::file << QUrl() << broken;
        QTest::newRow("https") << QStringLiteral("https://img.example/a.png") << false << ImageSource::Kind::web
                               << PictureFile::webAddress(QUrl(QStringLiteral("https://img.example/a.png"))) << game;
        QTest::newRow("http") << QStringLiteral("http://img.example/a.png") << false << ImageSource::Kind::web
                              << PictureFile::webAddress(QUrl(QStringLiteral("http://img.example/a.png"))) << game;
        // The scheme is compared with its case, so this counts as an asset, and as no asset has
        // that name the address is empty.
        QTest::newRow("capital HTTP is an asset name") << QStringLiteral("HTTP://img.example/a.png") << false
                                                       << ImageSource::Kind::asset << QUrl() << game;
        QTest::newRow("existing asset") << QStringLiteral("assets/fonts/QueloIcons-Round.ttf") << false << ImageSource::Kind::asset
                                        << QUrl(QStringLiteral("qrc:/Quelo/assets/fonts/QueloIcons-Round.ttf")) << game;
        QTest::newRow("empty") << QString() << false << ImageSource::Kind::asset << QUrl() << game;
        // The same file as in the first row: without the flag a path on disk is looked up among
        // the assets and not found.
        QTest::newRow("local path, not custom") << existing << false << ImageSource::Kind::asset << QUrl() << game;
    }
    void resolves()
    {
        QFETCH(QString, path);
        QFETCH(bool, isCustom);
        QFETCH(ImageSource::Kind, kind);
        QFETCH(QUrl, url);
        QFETCH(QString, fallback);
        const ImageSource::Resolved source = ImageSource::resolveSource(path, isCustom);
        QCOMPARE(source.kind, kind);
        QCOMPARE(source.url, url);
        QCOMPARE(source.fallbackIcon, fallback);
    }
};

QUELO_TEST(ImageSourceTest)
#include "ImageSourceTest.moc"
