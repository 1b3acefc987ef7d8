#include "LibrarySeed.h"

#include "model/DataService.h"
#include "model/SystemCatalogue.h"
#include "TestEnvironment.h"
#include "model/Library.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

namespace {
struct SeedGame {
    const char *title;
    const char *console;
    enum Cover { picture, missingFile, none } cover;
};

const SeedGame seedGames[] = {
    {"Lanternfall", "PC", SeedGame::picture},
    {"Moon Hopper Deluxe", "Nintendo DS", SeedGame::picture},
    {"Sky Fort", "Super Famicom", SeedGame::picture},
    {"Tin Orchard", "PlayStation 3", SeedGame::missingFile},
    {"Glass Harbour", "PC", SeedGame::picture},
    {"Pocket Comet", "Nintendo DS", SeedGame::none},
    {"Velvet Circuit", "PlayStation 2", SeedGame::picture},
    {"Ember Valley", "PlayStation 2", SeedGame::picture},
    {"Halo Hop", "Xbox One", SeedGame::picture},
    {"Quiet Lighthouse", "PC", SeedGame::picture},
    {"Nimbus Rally", "Nintendo 64", SeedGame::picture},
    {"Paper Atlas", "Nintendo Switch", SeedGame::picture},
    {"Crystal Tides", "Nintendo Switch", SeedGame::none},
    {"Rust & Rain", "PC", SeedGame::picture},
    {"Starlit Garden", "Gameboy Color", SeedGame::picture},
    {"Copper Knight", "Gameboy", SeedGame::missingFile},
    {"Orbit Café", "PlayStation Portable", SeedGame::picture},
    {"Saffron Skies", "Sega Dreamcast", SeedGame::picture},
    {"Hollow Marsh", "Sega Mega Drive", SeedGame::picture},
    {"A Very Long Title That Has To Wrap Over Several Lines", "PC", SeedGame::picture},
    {"Frost Relay", "Nintendo Wii", SeedGame::picture},
    {"Tiny Planets", "Nintendo 3DS", SeedGame::picture},
    {"Marble Run", "PlayStation", SeedGame::none},
    {"Dune Sprinter", "PlayStation VITA", SeedGame::picture},
    {"Kite Season", "Android", SeedGame::picture},
    {"Neon Ferry", "PC", SeedGame::picture},
    {"Signal Lost", "Sega Saturn", SeedGame::picture},
    {"Willow Path", "Nintendo Wii U", SeedGame::picture},
    {"Clockwork Bay", "Famicom", SeedGame::picture},
    {"Last Ember", "PlayStation 2", SeedGame::picture},
};

// A simple poster: two colours from the title and its first letter.
QString makeCover(const QString &folder, const QString &title, int index)
{
    QImage image(300, 430, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 430);
    gradient.setColorAt(0, QColor::fromHsv((index * 47) % 360, 170, 220));
    gradient.setColorAt(1, QColor::fromHsv((index * 47 + 140) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 90));
    QFont font;
    font.setPixelSize(220);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect().adjusted(0, -60, 0, 0), Qt::AlignCenter, title.left(1));
    painter.end();
    const QString path = folder + QStringLiteral("/cover%1.png").arg(index);
    image.save(path);
    return path;
}
}

namespace LibrarySeed {

void storeMixedLibrary()
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("covers"));
    int index = 0;
    for (const SeedGame &seed : seedGames) {
        Game::Fields fields;
        fields.title = QString::fromUtf8(seed.title);
        fields.console = QString::fromUtf8(seed.console);
        fields.type = fields.console == QStringLiteral("PC") ? GameType::pc : GameType::emulation;
        if (seed.cover == SeedGame::picture)
            fields.imagePath = makeCover(folder, fields.title, index);
        else if (seed.cover == SeedGame::missingFile)
            fields.imagePath = folder + QStringLiteral("/deleted.png");
        fields.isCustomImage = seed.cover != SeedGame::none;
        TestEnvironment::games()->append(new Game(fields));
        ++index;
    }
    TestEnvironment::storeLibrary();
    DataService::settings()->setUserName(QStringLiteral("Ada"));
}

void storeGeneratedLibrary(int size, const QString &coversFolder)
{
    static const QStringList words = {QStringLiteral("Moon"), QStringLiteral("Hopper"), QStringLiteral("Sky"),
                                      QStringLiteral("Fort"), QStringLiteral("Lantern"), QStringLiteral("Fall"),
                                      QStringLiteral("Tin"), QStringLiteral("Orchard"), QStringLiteral("Star"),
                                      QStringLiteral("Racer"), QStringLiteral("Deluxe"), QStringLiteral("Quest")};
    QStringList consoles;
    for (const SystemCatalogue::System &system : SystemCatalogue::all())
        consoles << system.displayName;
    consoles << QStringLiteral("PC") << QStringLiteral("Xbox One");
    QRandomGenerator random(size);
    QList<Game *> games;
    for (int i = 0; i < size; ++i) {
        Game::Fields fields;
        fields.title = words.at(random.bounded(words.size())) + QLatin1Char(' ') + words.at(random.bounded(words.size()))
                       + QLatin1Char(' ') + QString::number(i);
        fields.console = consoles.at(random.bounded(consoles.size()));
        fields.type = fields.console == QStringLiteral("PC") ? GameType::pc : GameType::emulation;
        fields.executablePath = QStringLiteral("C:\\Games\\") + fields.title + QStringLiteral(".exe");
        fields.tags = {fields.console, QStringLiteral("Manual Add")};
        if (!coversFolder.isEmpty()) {
            fields.imagePath = coversFolder + QStringLiteral("/cover-%1.jpg").arg(i);
            fields.isCustomImage = true;
        }
        games << new Game(fields);
    }
    TestEnvironment::library().replaceAll(games);
    DataService::settings()->setUserName(QStringLiteral("Bench"));
}

QByteArray coverJpeg(int index)
{
    QImage image(600, 900, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 47) % 360, 180, 200));
    QPainter(&image).fillRect(QRect(100, 100 + index % 500, 400, 200), Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

}
