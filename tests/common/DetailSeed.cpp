/*
 * Fills the test library with games whose texts, tags and covers stretch the detail view in
 * different ways. Covers are painted and saved as files first, because a game holds just the path.
 * Games are appended, then looked up by title for further changes, and the library is stored at
 * the end so that those changes are included.
 */
#include "DetailSeed.h"

#include "model/DataService.h"
#include "TestEnvironment.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace DetailSeed {

QString paintCover(const QString &name, const QColor &top, const QColor &bottom)
{
    // A new QImage has undefined pixels. The gradient fill covers the whole picture, and opaque
    // colours, as seedLibrary passes, replace them completely.
    QImage image(400, 600, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 600);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 90));
    painter.setBrush(Qt::NoBrush);
    // Radii run from 40 to 190 in steps of 30. Around (200, 260) the largest ring spans 10 to 390
    // across and 70 to 450 down, so none is cut off.
    for (int ring = 0; ring < 6; ++ring)
        painter.drawEllipse(QPointF(200, 260), 40.0 + ring * 30, 40.0 + ring * 30);
    // Painting must be finished before the image is saved.
    painter.end();
    // The name is used twice: "moss" is saved as moss.png in the folder made for "covers-moss".
    const QString path = TestEnvironment::makeFolder(QStringLiteral("covers-") + name) + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

namespace {
// The path of the executable is made up from the title, and no such file is created here. The game
// is allocated with new and not deleted here; seedLibrary passes it straight to the library's
// append.
Game *makeGame(const QString &title, const QString &console, const QString &cover, const QString &description,
               const QStringList &tags, const QString &playtime)
{
    Game::Fields fields;
    fields.title = title;
    fields.console = console;
    fields.imagePath = cover;
    fields.isCustomImage = true;
    fields.description = description;
    fields.executablePath = QStringLiteral("/games/") + title + QStringLiteral(".exe");
    fields.tags = tags;
    fields.playtime = playtime;
    return new Game(fields);
}
}

void seedLibrary()
{
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    QString longDescription;
    // Six repeats of the same text in one run without line breaks; the trailing space is trimmed
    // when the game is made.
    for (int paragraph = 0; paragraph < 6; ++paragraph)
        longDescription += QStringLiteral(
            "Drift across a sea of quiet islands, each one a small world of lanterns, tide pools and "
            "forgotten machines. Gather what the currents bring, mend the old lighthouses and follow the "
            "songs of the whales to the edge of the map. ");
    auto *library = TestEnvironment::games();
    library->append(makeGame(QStringLiteral("Lantern Tides"), QStringLiteral("PC"),
                             paintCover(QStringLiteral("lantern"), QColor(0xFF2B5876), QColor(0xFF4E4376)),
                             longDescription.trimmed(),
                             {QStringLiteral("PC"), QStringLiteral("Adventure"), QStringLiteral("Exploration"),
                              QStringLiteral("Open World"), QStringLiteral("Relaxing"), QStringLiteral("Sailing"),
                              QStringLiteral("Crafting"), QStringLiteral("Atmospheric"), QStringLiteral("Singleplayer"),
                              QStringLiteral("Manual Add"), QStringLiteral("Story Rich"), QStringLiteral("Pixel Art")},
                             QStringLiteral("12h 40m")));
    library->append(makeGame(QStringLiteral("Moss Garden"), QStringLiteral("Nintendo Switch"),
                             paintCover(QStringLiteral("moss"), QColor(0xFF134E5E), QColor(0xFF71B280)),
                             QStringLiteral("Tend a tiny garden on a floating stone."),
                             {QStringLiteral("Nintendo Switch")}, QStringLiteral("0h 0m")));
    // The edge cases in one game: quotation marks in the title, no description and no tags.
    library->append(makeGame(QStringLiteral("The \"Best\" Game"), QStringLiteral("PC"),
                             paintCover(QStringLiteral("best"), QColor(0xFF833AB4), QColor(0xFFFD1D1D)),
                             QString(), {}, QStringLiteral("1h 5m")));
    // gameTitled searches the library, so the game must have been appended by now, or this would
    // use a null pointer. The play is dated from the current time and stays three days old
    // whenever the tests run.
    gameTitled(QStringLiteral("Lantern Tides"))->addPlay(0, QDateTime::currentDateTimeUtc().addDays(-3));
    gameTitled(QStringLiteral("Lantern Tides"))->setFavourite(true);
    TestEnvironment::storeLibrary();
}

// Compares the exact title, including case. With equal titles the first in the library's order
// wins; callers get null when there is none.
Game *gameTitled(const QString &title)
{
    for (Game *game : TestEnvironment::games()->items()) {
        if (game->title() == title)
            return game;
    }
    return nullptr;
}

// Doesn't look for an existing game of that title. For a duplicate, use the returned pointer,
// since gameTitled would find the earlier one.
Game *addStoredGame(const QString &title)
{
    Game::Fields fields;
    fields.title = title;
    fields.console = QStringLiteral("PC");
    auto *game = new Game(fields);
    TestEnvironment::games()->append(game);
    TestEnvironment::storeLibrary();
    return game;
}

}
