#include "model/DataService.h"
#include "model/Library.h"
#include "model/Game.h"
#include "LibrarySeed.h"
#include "kit/PictureLoader.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QFile>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QQuickItem>
#include <QTest>
#include <memory>

namespace {
constexpr int gameCount = 1200;  // a drag through them in 20 steps outruns the decoders even on a busy machine

// Games with a cover file each; among the first, a JPEG cut short, an empty file and one that is gone.
void storeCoveredLibrary()
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("covers"));
    QList<Game *> games;
    for (int i = 0; i < gameCount; ++i) {
        const QString path = folder + QStringLiteral("/cover-%1.jpg").arg(i);
        QByteArray bytes = LibrarySeed::coverJpeg(i % 12);
        if (i == 1)
            bytes.truncate(bytes.size() / 2);
        if (i == 2)
            bytes.clear();
        if (i != 3) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        Game::Fields fields;
        fields.title = QStringLiteral("Game %1").arg(i);
        fields.console = QStringLiteral("PC");
        fields.imagePath = path;
        fields.isCustomImage = true;
        games << new Game(fields);
    }
    TestEnvironment::library().replaceAll(games);
    DataService::settings()->setUserName(QStringLiteral("Player"));
}

QQuickItem *coverOf(QQuickItem *card)
{
    return card ? card->findChild<QQuickItem *>(QStringLiteral("gameCardCover")) : nullptr;
}

QQuickItem *pictureOf(QQuickItem *card)
{
    QQuickItem *cover = coverOf(card);
    return cover ? cover->findChild<QQuickItem *>(QStringLiteral("queloImagePicture")) : nullptr;
}

// One notch of a mouse wheel over the item's centre, turned towards the user (down).
void turnWheel(QQuickWindow *window, QQuickItem *item, int notches)
{
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QWheelEvent event(point, window->mapToGlobal(point), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(window, &event);
}
}

// Real cover files in the real library grid.
class CoverGridUiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> ui;

    QQuickItem *card(int index) const { return ui->item(QStringLiteral("gameCard_%1").arg(index)); }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        storeCoveredLibrary();
        TestEnvironment::reopenStore();
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->waitUntilReady());
        QTRY_VERIFY(card(0));
    }
    void cleanup() { ui.reset(); }

    // A cover that cannot be shown gives way to the fallback; its neighbours show theirs.
    void brokenCoverFilesShowTheFallback()
    {
        for (const int good : {0, 4, 5})
            QTRY_VERIFY(coverOf(card(good))->property("shown").toBool());
        for (const int broken : {1, 2, 3}) {
            QTRY_VERIFY(coverOf(card(broken))->property("failed").toBool());
            QVERIFY(coverOf(card(broken))->findChild<QQuickItem *>(QStringLiteral("queloImageFallback"))->isVisible());
            QVERIFY(!coverOf(card(broken))->property("shown").toBool());
        }
    }

    // A card under the pointer swells and insets its cover, but keeps the picture it has: no new
    // decode size, no new request, not a frame without it.
    void hoveredCardKeepsItsCover()
    {
        QQuickItem *picture = pictureOf(card(4));
        QTRY_VERIFY(coverOf(card(4))->property("shown").toBool());
        const QSize size = picture->property("sourceSize").toSize();
        PictureLoader::shared().setRecordOrder(true);
        bool lost = false;
        const auto watch = connect(ui->window(), &QQuickWindow::afterAnimating, this,
                                   [&] { lost = lost || !coverOf(card(4))->property("shown").toBool(); });
        ui->moveTo(ui->centreOf(card(4)));
        QTRY_VERIFY(card(4)->property("isHovered").toBool());
        QTRY_COMPARE(card(4)->scale(), 1.05);
        disconnect(watch);
        QCOMPARE(picture->property("sourceSize").toSize(), size);
        QVERIFY(!lost);
        // The backdrop behind the page shows the hovered game's cover too, at its own size; the
        // card's own decode is never made again. (Covers further on may be decoded ahead at the
        // cards' size meanwhile: they are other games'.)
        const QString hovered = coverOf(card(4))->property("path").toString();
        const auto decodesOfHovered = [&] {
            QList<QSize> sizes;
            for (const PictureLoader::Key &decoded : PictureLoader::shared().decodedOrder())
                if (decoded.source == hovered)
                    sizes << decoded.size;
            return sizes;
        };
        QTRY_VERIFY(!decodesOfHovered().isEmpty());
        QVERIFY2(!decodesOfHovered().contains(size), qPrintable(hovered));
        PictureLoader::shared().setRecordOrder(false);
    }

    // One notch of the wheel moves the grid by one and a half rows; notches in quick succession
    // add up; the end of the library stops it.
    void wheelNotchMovesRowAndAHalf()
    {
        auto *grid = ui->item(QStringLiteral("libraryGrid"));
        const qreal row = grid->property("cellHeight").toReal();
        QVERIFY(row > 100);
        // Each place to the pixel: where the view comes to rest may be rounded to a whole one.
        const auto distanceTo = [grid](qreal place) { return qAbs(grid->property("contentY").toReal() - place); };
        turnWheel(ui->window(), grid, 1);
        QTRY_VERIFY2(distanceTo(1.5 * row) < 1, qPrintable(QString::number(distanceTo(1.5 * row))));
        turnWheel(ui->window(), grid, 1);
        turnWheel(ui->window(), grid, 1);
        QTRY_VERIFY2(distanceTo(4.5 * row) < 1, qPrintable(QString::number(distanceTo(4.5 * row))));
        turnWheel(ui->window(), grid, 1000);
        const auto distanceToEnd = [grid, distanceTo] {
            return distanceTo(grid->property("contentHeight").toReal() - grid->height());
        };
        QTRY_VERIFY2(distanceToEnd() < 1, qPrintable(QString::number(distanceToEnd())));
    }

    // Dragged through fast, the grid asks for no cover on the way; where it stops, every cover shows.
    void fastScrollDecodesWhereItStops()
    {
        auto *grid = ui->item(QStringLiteral("libraryGrid"));
        QTRY_VERIFY(coverOf(card(0))->property("shown").toBool());
        const qreal end = grid->property("contentHeight").toReal() - grid->height();
        // Counted from the third step on: the first move alone does not tell a speed yet. Other
        // work on the machine can stretch a step enough for the view to count as stopped for a
        // moment, so a few covers asked on the way are allowed, not most.
        int seenOnTheWay = 0;
        int askedOnTheWay = 0;
        for (int step = 1; step <= 20; ++step) {
            grid->setProperty("contentY", end * step / 20 * 0.9);
            QTest::qWait(16);
            if (step <= 2 || step == 20)
                continue;
            for (QQuickItem *cell : grid->property("contentItem").value<QQuickItem *>()->childItems()) {
                if (QQuickItem *cover = cell->findChild<QQuickItem *>(QStringLiteral("gameCardCover"))) {
                    ++seenOnTheWay;
                    askedOnTheWay += cover->property("asked").toBool() ? 1 : 0;
                }
            }
        }
        QVERIFY(seenOnTheWay > 0);
        QVERIFY2(askedOnTheWay * 4 < seenOnTheWay, qPrintable(QStringLiteral("%1 of %2").arg(askedOnTheWay).arg(seenOnTheWay)));
        // The first card where the drag stopped.
        int last = -1;
        QMetaObject::invokeMethod(grid, "indexAt", Q_RETURN_ARG(int, last), Q_ARG(qreal, 10),
                                  Q_ARG(qreal, grid->property("contentY").toReal() + 10));
        QVERIFY(last > gameCount / 2);
        QTRY_VERIFY(card(last));
        QTRY_VERIFY(coverOf(card(last))->property("shown").toBool());
    }
};

QUELO_TEST(CoverGridUiTest)
#include "CoverGridUiTest.moc"
