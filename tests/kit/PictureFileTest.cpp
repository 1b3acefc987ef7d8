/*
 * Checks the way a picture file reaches the window. decodeSize() turns the size shown into a
 * stepped size to ask for, address() packs the path into an image address that pathOf() unpacks
 * again, and decode() reads the file at about the size wanted or gives an error. The decode cases
 * run on files written into a test folder, some of them damaged.
 */
#include "kit/ImageSource.h"
#include "LibrarySeed.h"
#include "kit/PictureFile.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QFile>
#include <QImage>
#include <QTest>

namespace {
// Returns the full path for use in a data row. The file closes as the function returns, so its
// bytes are on disk before a test reads them.
QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder + QLatin1Char('/') + name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}
}

// Picture files decoded for the window: at the size shown, and refused when they cannot be shown
// whole.
class PictureFileTest : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("decode"));
        const QByteArray jpeg = LibrarySeed::coverJpeg(0);
        QImage big(3000, 1000, QImage::Format_RGB32);
        big.fill(Qt::red);
        big.save(folder + QStringLiteral("/big.png"));

        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("decoded");  // empty: refused
        // The picture is 600 x 900 and must cover the size shown, so the larger ratio wins:
        // 240/600 = 0.4 against 343/900 = 0.38, giving 240 x 360. This row also writes the
        // cover.jpg that the next three read.
        QTest::newRow("cover on a card") << writeFile(folder, QStringLiteral("cover.jpg"), jpeg) << QSize(240, 343) << QSize(240, 360);
        QTest::newRow("cover on a wide item") << folder + QStringLiteral("/cover.jpg") << QSize(400, 100) << QSize(400, 600);
        QTest::newRow("never enlarged") << folder + QStringLiteral("/cover.jpg") << QSize(1200, 1800) << QSize(600, 900);
        QTest::newRow("no size shown: whole") << folder + QStringLiteral("/cover.jpg") << QSize() << QSize(600, 900);
        // Without a size the long side is held to 2048, and the short one follows: 1000 * 2048 /
        // 3000 = 682.7, rounded to 683.
        QTest::newRow("no size shown: bounded") << folder + QStringLiteral("/big.png") << QSize() << QSize(2048, 683);
        QTest::newRow("truncated JPEG") << writeFile(folder, QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() * 2 / 3)) << QSize(240, 343)
                                        << QSize();
        // A JPEG ends with a two-byte marker. Losing just that is enough to be refused, though the
        // picture data is all there.
        QTest::newRow("JPEG cut just before its end") << writeFile(folder, QStringLiteral("end.jpg"), jpeg.chopped(2)) << QSize(240, 343)
                                                      << QSize();
        QTest::newRow("empty file") << writeFile(folder, QStringLiteral("empty.jpg"), {}) << QSize(240, 343) << QSize();
        QTest::newRow("not a picture") << writeFile(folder, QStringLiteral("notes.jpg"), "just some text\n") << QSize(240, 343) << QSize();
        QTest::newRow("missing") << folder + QStringLiteral("/gone.jpg") << QSize(240, 343) << QSize();
        QTest::newRow("a folder") << folder << QSize(240, 343) << QSize();
    }
    void decodes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, shown);
        QFETCH(QSize, decoded);
        const PictureFile::Decoded result = PictureFile::decode(path, shown);
        // An image and an error exclude each other: a refused file gives a null image and a
        // message, a good one an image and no message.
        QCOMPARE(result.image.isNull(), decoded.isEmpty());
        QCOMPARE(result.error.isEmpty(), !decoded.isEmpty());
        if (!decoded.isEmpty())
            QCOMPARE(result.image.size(), decoded);
    }

    void addressNamesTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/home/player/covers/moon.jpg");
        QTest::newRow("characters an address escapes") << QStringLiteral("/home/Zoë's covers #1/100% Ōkami 日本?.png");
        QTest::newRow("relative") << QStringLiteral("covers/a b.jpg");
    }
    void addressNamesTheFile()
    {
        QFETCH(QString, path);
        const QUrl address = PictureFile::address(path);
        QCOMPARE(address.scheme(), QStringLiteral("image"));
        // QUrl turns host names into lower case, so the provider's id must be lower case to match.
        QCOMPARE(address.host(), PictureFileProvider::providerId);
        // The provider is given the address without scheme and host, as the engine passes it.
        QCOMPARE(PictureFile::pathOf(address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1)), path);
    }

    void decodeSizeMovesInSteps_data()
    {
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<QSize>("decoded");
        // A side of 0 gives an invalid size, which decode() takes as "no size shown".
        QTest::newRow("no size") << QSizeF(0, 0) << QSize();
        QTest::newRow("no height") << QSizeF(240, 0) << QSize();
        // Long sides 16 * 2^(k/4): ... 304.4, 362.0, 430.5 ...
        QTest::newRow("card") << QSizeF(240, 342.9) << QSize(254, 363);
        // 357 and the card's 342.9 both go up to the step 362.04, so a small resize asks for the
        // same picture again. The short side is 250 * 362.04 / 357 = 253.5, and both sides round
        // up: 254 x 363.
        QTest::newRow("slightly larger card: same") << QSizeF(250, 357) << QSize(254, 363);
        QTest::newRow("a step larger") << QSizeF(260, 371.4) << QSize(302, 431);
        QTest::newRow("wide") << QSizeF(1280, 720) << QSize(1449, 815);
        // 6 lies below the first step, so the long side becomes 16 and the short one 4 * 16 / 6 =
        // 10.7, rounded up to 11.
        QTest::newRow("tiny") << QSizeF(4, 6) << QSize(11, 16);
    }
    void decodeSizeMovesInSteps()
    {
        QFETCH(QSizeF, shown);
        QFETCH(QSize, decoded);
        QCOMPARE(ImageSource::decodeSize(shown.width(), shown.height()), decoded);
    }
};

QUELO_TEST(PictureFileTest)
#include "PictureFileTest.moc"
