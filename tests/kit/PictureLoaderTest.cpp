#include "kit/PictureLoader.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QImage>
#include <QTest>

namespace {
// Picture files of 60 x 90 pixels; each decoded whole takes 60 * 90 * 4 bytes.
QString makePicture(const QString &folder, int index)
{
    const QString path = folder + QStringLiteral("/picture-%1.png").arg(index);
    QImage image(60, 90, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(index * 40 % 360, 200, 200));
    image.save(path);
    return path;
}

struct Outcome {
    bool done = false;
    QImage image;
};

// Loads and waits for the answer; `atOnce` tells whether it came before load() returned.
Outcome loadAndWait(PictureLoader &loader, const PictureLoader::Key &key, bool *atOnce = nullptr)
{
    auto outcome = std::make_shared<Outcome>();
    auto arrived = std::make_shared<std::atomic<bool>>(false);
    loader.load(key, [outcome, arrived](const QImage &image, const QString &) {
        outcome->image = image;
        *arrived = true;
    });
    if (atOnce)
        *atOnce = *arrived;
    outcome->done = QTest::qWaitFor([arrived] { return bool(*arrived); }, 5000);
    return *outcome;
}

QStringList sourcesOf(const QList<PictureLoader::Key> &keys)
{
    QStringList names;
    for (const PictureLoader::Key &key : keys)
        names << key.source.section(QLatin1Char('/'), -1);
    return names;
}
}

// The one way pictures reach the window: decoded once per source and size, kept within a bound,
// and decoded in the order the window and the view in front need them.
class PictureLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsDecodedPicturesBySourceAndSize()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("loader-cache"));
        PictureLoader loader(1);
        const qint64 whole = 60 * 90 * 4;
        loader.setCapacityBytes(3 * whole);
        loader.setRecordOrder(true);
        const PictureLoader::Key first{makePicture(folder, 0), false, QSize(60, 90)};
        bool atOnce = true;
        const Outcome decoded = loadAndWait(loader, first, &atOnce);
        QVERIFY(decoded.done);
        QCOMPARE(decoded.image.size(), QSize(60, 90));
        QVERIFY(!atOnce);
        // Asked again: given at once, from the cache, with nothing decoded.
        QCOMPARE(loadAndWait(loader, first, &atOnce).image.size(), QSize(60, 90));
        QVERIFY(atOnce);
        QCOMPARE(loader.decodedOrder().size(), 1);
        // Another size of the same file is a picture of its own.
        const PictureLoader::Key smaller{first.source, false, QSize(30, 45)};
        QCOMPARE(loadAndWait(loader, smaller, &atOnce).image.size(), QSize(30, 45));
        QVERIFY(!atOnce);
        QVERIFY(loader.isCached(first) && loader.isCached(smaller));

        // More pictures than the bound holds: the least recently used go, the bound holds.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(loadAndWait(loader, {makePicture(folder, i), false, QSize(60, 90)}).done);
        QVERIFY(loader.cachedBytes() <= loader.capacityBytes());
        QVERIFY(!loader.isCached(first));
        QVERIFY(loader.isCached({makePicture(folder, 3), false, QSize(60, 90)}));
        // A picture shown whole is read afresh each time.
        const PictureLoader::Key unsized{makePicture(folder, 4), false, QSize()};
        QVERIFY(loadAndWait(loader, unsized).done);
        QVERIFY(!loader.isCached(unsized));
    }

    // What the window asks for and the view does not name comes first, then the view's list in
    // its order (asked ones at their place); a new list drops what the old one named alone.
    void decodesInTheOrderNeeded()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("loader-order"));
        QList<PictureLoader::Key> keys;
        for (int i = 0; i < 6; ++i)
            keys << PictureLoader::Key{makePicture(folder, i), false, QSize(30, 45)};
        PictureLoader loader(1);
        loader.setRecordOrder(true);
        loader.pause();
        loader.want({keys.at(5), keys.at(4)});  // a list that the next one replaces
        loader.want({keys.at(0), keys.at(1), keys.at(2), keys.at(3)});
        int answered = 0;
        const auto count = [&answered](const QImage &, const QString &) { ++answered; };
        loader.load(keys.at(2), count);
        loader.load(keys.at(5), count);  // not in the view's list: another item of the window
        loader.resume();
        QTRY_COMPARE(loader.decodedOrder().size(), 5);
        QCOMPARE(sourcesOf(loader.decodedOrder()),
                 QStringList({"picture-5.png", "picture-2.png", "picture-0.png", "picture-1.png", "picture-3.png"}));
        QTRY_COMPARE(answered, 2);
        QVERIFY(!loader.isCached(keys.at(4)));
    }

    // A request given up (its item scrolled away) before its turn is not decoded.
    void cancelledRequestIsNotDecoded()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("loader-cancel"));
        PictureLoader loader(1);
        loader.setRecordOrder(true);
        loader.pause();
        const PictureLoader::Key gone{makePicture(folder, 0), false, QSize(30, 45)};
        const PictureLoader::Key kept{makePicture(folder, 1), false, QSize(30, 45)};
        loader.cancel(loader.load(gone, [](const QImage &, const QString &) { QFAIL("a cancelled request was answered"); }));
        loader.load(kept, [](const QImage &, const QString &) {});
        loader.resume();
        QTRY_VERIFY(loader.isCached(kept));
        QCOMPARE(sourcesOf(loader.decodedOrder()), QStringList({"picture-1.png"}));
    }
};

QUELO_TEST(PictureLoaderTest)
#include "PictureLoaderTest.moc"
