/*
 * Puts a picture item on a real window and checks what it shows, what it asks for and how it
 * draws. Each test builds its window from one of the QML strings below, through an engine that
 * QueloRuntime prepares, and reaches the inner items by their object names. Pictures arrive after
 * the properties are set, so results are polled for with the QTRY macros, while the absence of a
 * load can only be checked after a fixed wait. In each test the engine is declared before the
 * window, so the window is destroyed first. The last test compares grabbed pixels, and the web
 * test compares the memory of the process.
 */
#include "LocalHttpServer.h"
#include "app/QueloRuntime.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
// The aliases let a test set the picture's properties through the window with setProperty(). The
// item's size of 120 x 180 is what the expected decoded and painted sizes in
// showsPictureOrFallback() rest on.
const char *imageQml =
    "import QtQuick\n"
    "import Quelo.Kit\n"
    "import Quelo.App\n"
    "Window {\n"
    "    width: 300; height: 300; visible: true\n"
    "    property alias path: picture.path\n"
    "    property alias isCustom: picture.isCustom\n"
    "    ThemeState { id: app }\n"
    "    QueloImage { id: picture; objectName: \"picture\"; width: 120; height: 180; theme: app.currentTheme }\n"
    "}\n";

// The same picture twice: plain (cropped by the item's clip) and with rounded corners, on a
// background colour that no picture uses.
const char *roundedQml =
    "import QtQuick\n"
    "import Quelo.Kit\n"
    "Window {\n"
    "    id: win; width: 300; height: 200; visible: true; color: \"#ff00ff\"\n"
    "    property string path\n"
    "    QueloImage { objectName: \"plain\"; x: 10; y: 10; width: 120; height: 180; path: win.path; isCustom: true }\n"
    "    QueloImage { objectName: \"rounded\"; x: 160; y: 10; width: 120; height: 180; path: win.path; isCustom: true; radius: 20 }\n"
    "}\n";

// A picture whose view flings past: held back while `held`, then kept.
const char *waitingQml =
    "import QtQuick\n"
    "import Quelo.Kit\n"
    "Window {\n"
    "    id: win; width: 300; height: 300; visible: true\n"
    "    required property string path\n"
    "    property bool held: true\n"
    "    QueloImage { objectName: \"picture\"; width: 120; height: 180; path: win.path; isCustom: true; waiting: win.held }\n"
    "}\n";

// The process's resident memory now, or at its peak since the last resetPeak(), in MB.
double residentMb(const QByteArray &field = "VmRSS:")
{
    // Linux gives one field per line, such as "VmRSS:   204800 kB". With the name cut off and the
    // blanks trimmed, the first word is the number of kB, here 204800, which makes 200 MB.
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    // No line began with the field's name.
    return 0;
}
// Writing 5 here makes Linux set the peak (VmHWM) back to the present resident size. Without it
// the peak would still hold what earlier tests in the same process used, and a later reading would
// say nothing about the step being measured.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The largest of the three differences, so that one limit holds for each channel: (10, 200, 30)
// against (12, 195, 30) gives 5. Alpha is left out.
int largestChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
}

// The image-source rule on screen: a picture that cannot be shown gives way to its fallback icon.
class QueloImageTest : public QObject
{
    Q_OBJECT

private slots:
    void showsPictureOrFallback_data()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("images"));
        const QString picture = folder + QStringLiteral("/wide.png");
        // Four times as wide as high, while the item is taller than wide, so covering the item has
        // to crop the sides.
        QImage image(400, 100, QImage::Format_ARGB32);
        image.fill(Qt::green);
        image.save(picture);
        // Characters that a file address must escape, and letters beyond ASCII.
        const QString unusualFolder = TestEnvironment::makeFolder(QStringLiteral("Zoë's covers #1"));
        // Pasted into an address unescaped, "#" would start a fragment, "?" a query and "%" an
        // escape, and the address would name another file.
        const QString unusualPicture = unusualFolder + QStringLiteral("/100% Ōkami 日本?.png");
        QVERIFY(QFile::copy(picture, unusualPicture));
        // Encoded in memory first, so that exactly the first half of the bytes can be written: the
        // file starts as a proper JPEG and breaks off inside it.
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage(300, 450, QImage::Format_RGB32).save(&buffer, "JPEG");
        const QString truncated = folder + QStringLiteral("/cut.jpg");
        QFile cut(truncated);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(jpeg.left(jpeg.size() / 2));
        cut.close();
        const QString empty = folder + QStringLiteral("/empty.jpg");
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement with nothing written.
        QVERIFY(QFile(empty).open(QIODevice::WriteOnly));
        const QString notPicture = folder + QStringLiteral("/notes.png");
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();

        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isCustom");
        QTest::addColumn<QString>("fallback");  // empty: the picture shows
        QTest::newRow("custom picture") << picture << true << QString();
        QTest::newRow("custom picture, unusual name") << unusualPicture << true << QString();
        QTest::newRow("custom file that is no picture") << notPicture << true << "broken_image";
        QTest::newRow("custom JPEG cut short") << truncated << true << "broken_image";
        QTest::newRow("custom file of 0 bytes") << empty << true << "broken_image";
        QTest::newRow("custom file missing") << folder + QStringLiteral("/gone.png") << true << "broken_image";
        // The kind of picture decides the icon: the custom rows above expect broken_image, the
        // rows that are not custom expect sports_esports.
        QTest::newRow("empty path") << QString() << false << "sports_esports";
        QTest::newRow("unreachable web address") << QStringLiteral("http://127.0.0.1:9/cover.png") << false << "sports_esports";
    }
    void showsPictureOrFallback()
    {
        QFETCH(QString, path);
        QFETCH(bool, isCustom);
        QFETCH(QString, fallback);
        QQmlEngine engine;
        QueloRuntime::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(imageQml, QUrl(QStringLiteral("qrc:/image.qml")));
        // create() gives null when the QML has an error, and the cast gives null when the root is
        // no window; the check below then prints the component's errors.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        // Set before the path, so that the kind of picture is already settled when the path
        // arrives.
        window->setProperty("isCustom", isCustom);
        window->setProperty("path", path);

        auto *fallbackFill = window->findChild<QQuickItem *>(QStringLiteral("queloImageFallback"));
        auto *picture = window->findChild<QQuickItem *>(QStringLiteral("queloImagePicture"));
        if (fallback.isEmpty()) {
            QTRY_VERIFY(picture->isVisible());
            QVERIFY(!fallbackFill->isVisible());
            // Decoded at about its shown size (the next step up), cropped to cover it.
            QCOMPARE(picture->property("sourceSize").toSize(), QSize(121, 182));
            // Covering 120 x 180 with a picture of 400 x 100 scales it by 1.8 to 720 x 180, so the
            // painted height is the item's own. Fitted whole instead, it would be painted only 30
            // high.
            QTRY_COMPARE(picture->property("paintedHeight").toReal(), 180.0);
            return;
        }
        // Polled, because a bad file or a refused connection is known only once the load has been
        // tried.
        QTRY_VERIFY(fallbackFill->isVisible());
        QVERIFY(!picture->isVisible());
        auto *icon = window->findChild<QQuickItem *>(QStringLiteral("queloImageFallbackIcon"));
        QCOMPARE(icon->property("name").toString(), fallback);
    }

    // A web cover far larger than any picture (100 MB) is broken off, asked for once and shown as
    // the fallback, and the process does not grow by it: announced, it is refused at its header;
    // unannounced, at the cap.
    void hugeWebAnswerIsBrokenOff_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("length announced") << true;
        QTest::newRow("length not announced") << false;
    }
    void hugeWebAnswerIsBrokenOff()
    {
        QFETCH(bool, announced);
        LocalHttpServer server;
        LocalHttpServer::Reply huge;
        huge.contentType = "image/png";
        huge.streamedBytes = 100LL * 1024 * 1024;
        huge.announceLength = announced;
        server.serve("/huge.png", huge);
        QQmlEngine engine;
        QueloRuntime::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(imageQml, QUrl(QStringLiteral("qrc:/image.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        // The window is on screen before the first reading, so the memory that its creation takes
        // is not counted as growth caused by the answer.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const double start = residentMb();
        resetPeak();
        window->setProperty("path", server.url(QStringLiteral("/huge.png")).toString());
        auto *fallbackFill = window->findChild<QQuickItem *>(QStringLiteral("queloImageFallback"));
        QTRY_VERIFY_WITH_TIMEOUT(fallbackFill->isVisible(), 15000);
        // One request in the server's list means that the broken-off answer was not asked for
        // again.
        QCOMPARE(server.targets(), QList<QByteArray>({"/huge.png"}));
        // The peak is read, not the present size, so that memory taken for the answer and given
        // back before this line still counts. The limit of 50 MB is half the body: keeping all 100
        // MB would go past it.
        const double peak = residentMb("VmHWM:");
        QVERIFY2(peak - start < 50, qPrintable(QStringLiteral("%1 MB at the start, %2 MB at the peak").arg(start).arg(peak)));
    }

    // A cover made while its view flings fast is not decoded until the view slows down; one asked
    // for stays when the view speeds up again.
    void waitingPictureIsAskedForOnceTheViewSlows()
    {
        const QString path = TestEnvironment::makeFolder(QStringLiteral("waiting")) + QStringLiteral("/cover.png");
        QImage image(60, 90, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(path));
        QQmlEngine engine;
        QueloRuntime::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(waitingQml, QUrl(QStringLiteral("qrc:/waiting.qml")));
        // The path is a required property, so it has to be given at creation; set afterwards, it
        // would come too late for the component to be created. As `held` starts as true, the item
        // is waiting from its first moment.
        std::unique_ptr<QQuickWindow> window(
            qobject_cast<QQuickWindow *>(component.createWithInitialProperties({{QStringLiteral("path"), path}})));
        QVERIFY2(window, qPrintable(component.errorString()));
        auto *cover = window->findChild<QQuickItem *>(QStringLiteral("picture"));
        auto *picture = cover->findChild<QQuickItem *>(QStringLiteral("queloImagePicture"));
        // That nothing is loaded cannot be polled for, so a load started by mistake gets this time
        // to show itself.
        QTest::qWait(300);
        QCOMPARE(picture->property("source").toUrl(), QUrl());
        QVERIFY(!cover->property("shown").toBool());
        // Waiting is not failing: neither the picture nor the fallback shows in the meantime.
        QVERIFY(!cover->findChild<QQuickItem *>(QStringLiteral("queloImageFallback"))->isVisible());

        window->setProperty("held", false);
        QTRY_VERIFY(cover->property("shown").toBool());
        // Holding back applies to pictures not yet asked for; the one on show must outlast the
        // change.
        window->setProperty("held", true);
        QTest::qWait(100);
        QVERIFY(cover->property("shown").toBool());
    }

    // Rounded corners come from a shader of our own: away from the corners it must show exactly
    // the part of the picture the plain one shows (the middle of a wide picture, not all of it
    // squeezed), and the corners must let the background through.
    void roundedPictureShowsTheSameCrop()
    {
        // The bands make the crop visible. Scaled by 1.8 to cover 120 x 180, the picture is 720
        // wide and the item shows its middle 120, which are about columns 167 to 233 of the file.
        // That is the end of the green band (100 to 199) and the start of the blue one (200 to
        // 299), meeting at x = 60 in the item.
        const QString picture = TestEnvironment::makeFolder(QStringLiteral("rounded")) + QStringLiteral("/bands.png");
        QImage bands(400, 100, QImage::Format_RGB32);
        const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int band = 0; band < colours.size(); ++band) {
            for (int x = band * 100; x < band * 100 + 100; ++x) {
                for (int y = 0; y < bands.height(); ++y)
                    bands.setPixel(x, y, colours.at(band).rgb());
            }
        }
        QVERIFY(bands.save(picture));

        QQmlEngine engine;
        QueloRuntime::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(roundedQml, QUrl(QStringLiteral("qrc:/rounded.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        window->setProperty("path", picture);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *rounded = window->findChild<QQuickItem *>(QStringLiteral("rounded"));
        QTRY_VERIFY(rounded->findChild<QQuickItem *>(QStringLiteral("queloImageRounded"))->isVisible());

        QImage shot;
        // Reads a pixel by its place inside an item: `left` is the item's x in the window, 10 for
        // the plain one and 160 for the rounded one, and both have y = 10. `shot` is captured by
        // reference, so the lambda reads the latest grab.
        const auto side = [&shot](int left, int x, int y) { return shot.pixel(left + x, 10 + y); };
        // The comma expression takes a new grab on each try, as a single one could catch the
        // window before both items are drawn.
        QTRY_VERIFY((shot = window->grabWindow(), side(160, 30, 90) == side(10, 30, 90)));
        QCOMPARE(QColor(side(10, 30, 90)), QColor(Qt::green));  // the middle bands, green then blue
        QCOMPARE(QColor(side(10, 90, 90)), QColor(Qt::blue));
        int differing = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 120; ++x) {
                // With a radius of 20 only the four squares of 20 x 20 pixels at the corners can
                // differ by design, so just these are left out.
                const bool nearCorner = (x < 20 || x >= 100) && (y < 20 || y >= 160);
                // Scaling blends green and blue where the bands meet, and the two ways of drawing
                // may blend them differently, so columns 59 to 61 are left out.
                const bool onBandEdge = std::abs(x - 60) <= 1;
                if (!nearCorner && !onBandEdge && largestChannelDifference(side(160, x, y), side(10, x, y)) > 3)
                    ++differing;
            }
        }
        // Counting first and comparing once makes a failure report how many pixels differ.
        QCOMPARE(differing, 0);
        // The curve's centre at the top left is (20, 20). The corner pixel lies about 28 from it,
        // outside the radius, so the background shows; (8, 8), checked last, lies about 17 from
        // it, inside. The plain item must cover the same corners, which shows that the rounding is
        // what uncovers them.
        for (const QPoint corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 179), QPoint(119, 179)}) {
            QCOMPARE(QColor(side(160, corner.x(), corner.y())), QColor(0xff00ff));
            QVERIFY(QColor(side(10, corner.x(), corner.y())) != QColor(0xff00ff));
        }
        // Just inside the curve the picture is whole again.
        QCOMPARE(QColor(side(160, 8, 8)), QColor(Qt::green));
    }
};

QUELO_TEST(QueloImageTest)
#include "QueloImageTest.moc"
