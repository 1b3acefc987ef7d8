#include "import/ImportDialogState.h"

#include "model/ConsoleNames.h"
#include "model/DataService.h"
#include "model/EmulatorChoices.h"
#include "model/EmulatorSetup.h"
#include "import/DiscPlaylist.h"
#include "kit/FilePickers.h"
#include "platform/BackgroundWork.h"
#include "platform/QueloAudio.h"
#include "import/HeroicSource.h"
#include "import/LutrisSource.h"
#include "model/PlayTime.h"
#include "import/RomFolderSource.h"
#include "import/SteamSource.h"
#include "model/SystemCatalogue.h"

// A scan on its own thread, and the web service's answer of owned games where the source asks
// one (on the GUI thread, at the same time). The thread fills `found` and ends; the dialog shows
// them, with the owned games, once both are in, and only while this is still its running scan.
struct ImportDialogState::Scan {
    ScanControl control;
    QElapsedTimer started;
    LibraryKeys keys;
    QList<FoundGame> found;
    QList<ImportRow> rows;  // made on the thread when no answer is awaited
    bool threadDone = false;
    bool awaitingOwned = false;
    QList<FoundGame> owned;
    QString ownedFailure;
};

namespace {

Game *gameFrom(const FoundGame &found, const QString &sourceName, const QString &emulator, QObject *owner)
{
    Game::Fields fields;
    fields.title = found.title;
    fields.console = found.console;
    fields.imagePath = found.imagePath;
    fields.isCustomImage = !found.imagePath.isEmpty();
    fields.type = found.type;
    fields.romPath = found.romPath;
    // Discs found without a playlist start from one the program writes; the first disc where it cannot.
    if (found.discs.size() > 1) {
        const QString playlist = DiscPlaylist::write(found.title, found.discs);
        if (!playlist.isEmpty())
            fields.romPath = playlist;
    }
    fields.variant = found.variant;
    if (found.type == GameType::emulation) {
        fields.executablePath = emulator;
        // Without a program of its own, the game starts with its system's emulator.
        fields.description = emulator.isEmpty() ? QStringLiteral("An Emulated Game.")
                                                : QStringLiteral("An Emulated Game.\nEmulator: ") + emulator;
    } else {
        fields.description = QStringLiteral("Imported from ") + sourceName + QLatin1Char('.');
    }
    fields.tags = {found.console, sourceName};
    fields.launchUrl = found.launchUrl;
    fields.installDir = found.installDir;
    fields.source = found.source;
    fields.sourceId = found.sourceId;
    if (found.playMinutes > 0)
        fields.playtime = PlayTime::textOf(found.playMinutes);
    fields.lastPlayed = found.lastPlayed;
    fields.notInstalled = found.notInstalled;
    return new Game(std::move(fields), owner);
}
}

ImportDialogState::ImportDialogState(QObject *parent) : ImportDialogState(*Library::assembled(), parent) {}

ImportDialogState::ImportDialogState(Library &library, QObject *parent)
    : QObject(parent), m_makeSource(&ImportDialogState::makeSource), m_library(library), m_preview(new ImportPreviewModel(this))
{
    m_progressTick.setInterval(100);
    connect(&m_progressTick, &QTimer::timeout, this, [this] {
        if (m_scan && m_scan->started.elapsed() >= progressDelayMs)
            setStage(Stage::scanning);
        emit progressChanged();
    });
}

ImportDialogState::~ImportDialogState()
{
    dropScan();
}

namespace {
// Every place games can be imported from, in the order the dialog offers them: its name, its icon
// and how it is made (the ROM folder's source with the folder and the typed console). A new
// source is one row here.
struct SourceEntry {
    QString name;
    QString icon;
    std::unique_ptr<GameSource> (*make)(const QString &folder, const QString &console);
};

const QList<SourceEntry> &registeredSources()
{
    static const QList<SourceEntry> sources = {
        {ImportDialogState::romFolderSource, QStringLiteral("folder_open"),
            [](const QString &folder, const QString &console) -> std::unique_ptr<GameSource> {
                return std::make_unique<RomFolderSource>(folder, console);
            }},
        {QStringLiteral("Steam"), QStringLiteral("storefront"),
            [](const QString &, const QString &) -> std::unique_ptr<GameSource> { return std::make_unique<SteamSource>(); }},
        {QStringLiteral("Heroic"), QStringLiteral("shield"),
            [](const QString &, const QString &) -> std::unique_ptr<GameSource> { return std::make_unique<HeroicSource>(); }},
        {QStringLiteral("Lutris"), QStringLiteral("videogame_asset"),
            [](const QString &, const QString &) -> std::unique_ptr<GameSource> { return std::make_unique<LutrisSource>(); }},
    };
    return sources;
}
}

const QStringList &ImportDialogState::sourceNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const SourceEntry &source : registeredSources())
            list << source.name;
        return list;
    }();
    return names;
}

QString ImportDialogState::romFolderText() const
{
    return m_romFolder.isEmpty() ? QString() : tr("Selected: %1").arg(m_romFolder);
}

void ImportDialogState::setIncludeNotInstalled(bool include)
{
    if (m_includeNotInstalled == include || busy())
        return;
    QueloAudio::playClick();
    m_includeNotInstalled = include;
    emit includeNotInstalledChanged();
}

void ImportDialogState::setConsoleText(const QString &text)
{
    if (m_consoleText == text)
        return;
    m_consoleText = text;
    emit romChoiceChanged();
}

QString ImportDialogState::consoleHint() const
{
    if (detectConsole())
        return tr("Each game's console is told from its folder's name and its file type.");
    return tr("Every game found is filed under %1.").arg(normalizeConsoleName(m_consoleText));
}

QString ImportDialogState::progressText() const
{
    if (!m_scan)
        return {};
    return tr("Scanning %1… %L2 looked at").arg(sourceLabel(m_sourceName)).arg(m_scan->control.itemsSeen.load());
}

QString ImportDialogState::summaryText() const
{
    const int found = m_preview->rowCount();
    if (found == 0)
        return m_scanFailure.isEmpty() ? tr("No games found.") : m_scanFailure;
    const int known = m_preview->inLibraryCount();
    QString text = found == 1 ? tr("1 game found") : tr("%n games found", nullptr, found);
    if (known > 0)
        text += tr(", %n already in your library", nullptr, known);
    const int played = m_preview->historyCount();
    if (played > 0)
        text += tr(", play history for %n", nullptr, played);
    const int notInstalled = m_preview->notInstalledCount();
    if (notInstalled > 0)
        text += tr(", %n not installed", nullptr, notInstalled);
    const int installedSince = m_preview->installedSinceCount();
    if (installedSince > 0)
        text += tr(", %n installed since", nullptr, installedSince);
    return text + QLatin1Char('.');
}

QString ImportDialogState::confirmText() const
{
    if (m_preview->tickedCount() == 0 && m_preview->installedSinceCount() > 0)
        return tr("Update Library");
    if (m_preview->tickedCount() == 0 && m_preview->knownHistoryCount() > 0)
        return tr("Bring In Play History");
    const int ticked = m_preview->tickedCount();
    return ticked == 1 ? tr("Import 1 Game") : tr("Import %n Games", nullptr, ticked);
}

QString ImportDialogState::importedText() const
{
    if (m_imported == 0 && m_historyTaken > 0)
        return m_historyTaken == 1 ? tr("Play history brought in for 1 game.")
                                   : tr("Play history brought in for %n games.", nullptr, m_historyTaken);
    return importedText(m_imported);
}

QString ImportDialogState::importedText(int count)
{
    return count == 1 ? tr("Imported 1 game.") : tr("Imported %n games.", nullptr, count);
}

QString ImportDialogState::sourceLabel(const QString &name)
{
    return name == romFolderSource ? tr("ROM Folder") : name;
}

std::unique_ptr<GameSource> ImportDialogState::makeSource(const QString &name, const QString &folder, const QString &console)
{
    for (const SourceEntry &source : registeredSources()) {
        if (source.name == name)
            return source.make(folder, console);
    }
    return nullptr;
}

void ImportDialogState::start()
{
    dropScan();
    m_sources.clear();
    for (const SourceEntry &source : registeredSources()) {
        const QString reason = source.name == romFolderSource ? QString() : m_makeSource(source.name, {}, {})->unavailableReason();
        m_sources << QVariantMap{{QStringLiteral("name"), source.name}, {QStringLiteral("label"), sourceLabel(source.name)},
                                 {QStringLiteral("icon"), source.icon},
                                 {QStringLiteral("reason"), reason}};
    }
    emit sourcesChanged();
    m_sourceName.clear();
    m_askingEmulator = false;
    m_imported = 0;
    m_historyTaken = 0;
    m_scanFailure.clear();
    m_preview->reset({});
    setMessage({});
    setStage(Stage::chooseSource);
    emit previewChanged();
}

void ImportDialogState::chooseSource(const QString &name)
{
    if (busy())
        return;
    const auto entry = std::find_if(m_sources.cbegin(), m_sources.cend(), [&](const QVariant &source) {
        return source.toMap().value(QStringLiteral("name")).toString() == name;
    });
    if (entry == m_sources.cend() || !entry->toMap().value(QStringLiteral("reason")).toString().isEmpty())
        return;
    QueloAudio::playClick();
    m_sourceName = name;
    if (name == romFolderSource)
        return setStage(Stage::romFolder);
    scan(m_makeSource(name, {}, {}));
}

void ImportDialogState::pickRomFolder()
{
    FilePickers::pickDirectoryRemembering(this, [this](const QString &folder) {
        m_romFolder = folder;
        emit romChoiceChanged();
    }, tr("Select ROM Folder"));
}

void ImportDialogState::chooseDetect()
{
    QueloAudio::playClick();
    setConsoleText({});
}

void ImportDialogState::scanRomFolder()
{
    if (!canScanRomFolder())
        return;
    QueloAudio::playClick();
    scan(m_makeSource(romFolderSource, m_romFolder, m_consoleText.trimmed()));
}

void ImportDialogState::scan(std::unique_ptr<GameSource> source)
{
    dropScan();
    setMessage({});
    auto scan = std::make_shared<Scan>();
    scan->started.start();
    scan->control.includeNotInstalled = m_includeNotInstalled && m_sourceName != romFolderSource;
    // The library's keys are taken here, on the GUI thread; the thread compares them.
    scan->keys = LibraryKeys::of(m_library.games()->items());
    m_scan = scan;
    const std::shared_ptr<const GameSource> shared(std::move(source));
    scan->awaitingOwned = scan->control.includeNotInstalled
        && shared->fetchOwnedGames(this, [this, scan](QList<FoundGame> owned, QString failure) {
               scan->awaitingOwned = false;
               scan->owned = std::move(owned);
               scan->ownedFailure = std::move(failure);
               showScan(scan);
           });
    BackgroundWork::run(this, [scan, shared, awaitingOwned = scan->awaitingOwned] {
        scan->found = shared->findGames(scan->control);
        if (!scan->control.cancelled && !awaitingOwned)
            scan->rows = scan->keys.rows(scan->found);
    }, [this, scan] {
        scan->threadDone = true;
        showScan(scan);
    });
    m_progressTick.start();
    emit stageChanged();
    emit romChoiceChanged();
}

// The scan's games in the preview once the thread and any awaited answer are in.
void ImportDialogState::showScan(const std::shared_ptr<Scan> &scan)
{
    if (m_scan != scan || !scan->threadDone || scan->awaitingOwned)
        return;  // dropped meanwhile, or not all in yet
    m_scan.reset();
    m_progressTick.stop();
    m_scanFailure = !scan->control.failure.isEmpty() ? scan->control.failure : scan->ownedFailure;
    if (!scan->owned.isEmpty() || !scan->ownedFailure.isEmpty())
        scan->rows = scan->keys.rows(withOwnedGames(std::move(scan->found), scan->owned));
    m_preview->reset(std::move(scan->rows));
    emit previewChanged();
    setStage(Stage::preview);
    if (!scan->ownedFailure.isEmpty() && m_preview->rowCount() > 0)
        setMessage(scan->ownedFailure);
}

void ImportDialogState::dropScan()
{
    if (!m_scan)
        return;
    m_scan->control.cancelled = true;
    m_scan.reset();
    m_progressTick.stop();
    emit stageChanged();
    emit romChoiceChanged();
}

void ImportDialogState::cancelScan()
{
    if (!busy())
        return;
    QueloAudio::playClick();
    dropScan();
    // A ROM folder's games go back to the folder's step, that step to the sources.
    const bool toFolder = m_stage != Stage::romFolder && m_sourceName == romFolderSource;
    setStage(toFolder ? Stage::romFolder : Stage::chooseSource);
}

void ImportDialogState::setTicked(int row, bool ticked)
{
    m_preview->setTicked(row, ticked);
    emit previewChanged();
}

void ImportDialogState::back()
{
    QueloAudio::playClick();
    dropScan();
    m_askingEmulator = false;
    m_scanFailure.clear();
    m_preview->reset({});
    setMessage({});
    emit previewChanged();
    // A ROM folder's games go back to the folder's step, that step to the sources.
    const bool toFolder = m_stage != Stage::romFolder && m_sourceName == romFolderSource;
    setStage(toFolder ? Stage::romFolder : Stage::chooseSource);
}

void ImportDialogState::confirm()
{
    if (!canImport())
        return;
    QueloAudio::playClick();
    QStringList remembered;
    for (const auto &entry : DataService::settings()->emulators())
        remembered << entry.first;
    // A console whose system has an emulator (the user's pick for it, or one found installed) is
    // not asked about: its games start with that one.
    const auto systemHasEmulator = [](const QString &console) {
        const auto pick = EmulatorPicking::forSystem(EmulatorSetup::instance()->choices(),
                                                     SystemCatalogue::byDisplayName(console), console);
        return pick && pick->installed();
    };
    QStringList missing;
    for (const ImportRow &row : m_preview->rows()) {
        const QString &console = row.game.console;
        if (row.ticked && row.game.type == GameType::emulation && !remembered.contains(console) && !missing.contains(console)
            && !systemHasEmulator(console))
            missing << console;
    }
    askNextEmulator(missing);
}

void ImportDialogState::askNextEmulator(QStringList consoles)
{
    if (consoles.isEmpty()) {
        m_askingEmulator = false;
        return importTicked();
    }
    const QString console = consoles.takeFirst();
    m_askingEmulator = true;
    emit previewChanged();
    setMessage(tr("Choose the emulator for %1.").arg(console));
    const FilePickers::FileRequest request{FilePickers::FileType::custom, {QStringLiteral("exe")},
                                           tr("Select the emulator for %1").arg(console)};
    FilePickers::pickFileRemembering(
        request, this,
        [this, console, consoles](const QString &emulator) {
            DataService::settings()->setEmulator(console, emulator);
            askNextEmulator(consoles);
        },
        [this, console] {
            m_askingEmulator = false;
            emit previewChanged();
            setMessage(tr("Choose an emulator for %1 to import its games.").arg(console));
        });
}

void ImportDialogState::importTicked()
{
    const Settings::EmulatorMap emulators = DataService::settings()->emulators();
    const auto emulatorFor = [&emulators](const QString &console) {
        for (const auto &[name, path] : emulators) {
            if (name == console)
                return path;
        }
        return QString();
    };
    QList<std::pair<FoundGame, QString>> wanted;  // each game with its emulator
    wanted.reserve(m_preview->tickedCount());
    QList<Known> known;  // games the library has, with the history the source keeps or installed since
    for (const ImportRow &row : m_preview->rows()) {
        if (row.ticked)
            wanted.append({row.game, row.game.type == GameType::emulation ? emulatorFor(row.game.console) : QString()});
        else if (row.inLibrary && (row.game.hasHistory() || row.installedSince))
            known.append({row.game, row.installedSince});
    }
    m_makingGames = true;
    emit previewChanged();

    // Thousands of games are made off the GUI thread, so the window keeps drawing; the
    // library takes them all in one change once they are handed over to this thread.
    struct Made {
        QList<Game *> games;
        std::unique_ptr<QObject> owner;  // made on the thread, as the games must be
    };
    auto made = std::make_shared<Made>();
    BackgroundWork::run(this, [made, wanted = std::move(wanted), sourceName = m_sourceName, home = thread()] {
        made->owner = std::make_unique<QObject>();
        made->games.reserve(wanted.size());
        for (const auto &[found, emulator] : wanted)
            made->games << gameFrom(found, sourceName, emulator, made->owner.get());
        made->owner->moveToThread(home);
    }, [this, made, known] {
        m_makingGames = false;
        m_imported = int(made->games.size());
        m_historyTaken = updateKnown(known);
        m_preview->reset({});
        setMessage({});
        emit previewChanged();
        setStage(Stage::imported);
        if (!made->games.isEmpty())
            m_library.addGames(made->games);
    });
}

// Each game the library has takes the source's history (see Game::takeHistory), and one it has
// as not installed that is installed now takes the store's addresses; the number of games that
// changed.
int ImportDialogState::updateKnown(const QList<Known> &known)
{
    if (known.isEmpty())
        return 0;
    QHash<QString, Game *> byId;
    for (Game *game : m_library.games()->items()) {
        if (!game->sourceId().isEmpty())
            byId.insert(game->source() + u'\n' + game->sourceId(), game);
    }
    QList<Library::SourceNews> news;
    for (const auto &[game, installedSince] : known) {
        Game *inLibrary = byId.value(game.source + u'\n' + game.sourceId);
        if (!inLibrary && !game.ownedId.isEmpty())
            inLibrary = byId.value(game.source + u'\n' + game.ownedId);
        if (!inLibrary)
            continue;
        news.append({inLibrary, game.playMinutes, game.lastPlayed,
                     installedSince ? std::optional<Game::Installed>({game.launchUrl, game.installDir, game.sourceId}) : std::nullopt});
    }
    return m_library.updateFromSource(news);
}

void ImportDialogState::setStage(Stage stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void ImportDialogState::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}
