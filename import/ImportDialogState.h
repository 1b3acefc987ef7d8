#pragma once

#include "model/Library.h"
#include "import/GameSource.h"
#include "import/ImportPreview.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

// The import dialog's steps and rules: which sources can be scanned here, the ROM folder and its
// console, the scan off the GUI thread with its progress and cancelling, the preview with its
// ticks, the emulators still to choose, and adding the ticked games in one change and one save.
class ImportDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(QVariantList sources READ sources NOTIFY sourcesChanged)
    Q_PROPERTY(QString sourceName READ sourceName NOTIFY stageChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stageChanged)
    Q_PROPERTY(QString romFolder READ romFolder NOTIFY romChoiceChanged)
    Q_PROPERTY(QString romFolderText READ romFolderText NOTIFY romChoiceChanged)
    Q_PROPERTY(QString consoleText READ consoleText WRITE setConsoleText NOTIFY romChoiceChanged)
    Q_PROPERTY(bool detectConsole READ detectConsole NOTIFY romChoiceChanged)
    Q_PROPERTY(QString consoleHint READ consoleHint NOTIFY romChoiceChanged)
    Q_PROPERTY(bool canScanRomFolder READ canScanRomFolder NOTIFY romChoiceChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(ImportPreviewModel *preview READ preview CONSTANT)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY previewChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY previewChanged)
    Q_PROPERTY(bool canImport READ canImport NOTIFY previewChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString importedText READ importedText NOTIFY stageChanged)
    Q_PROPERTY(bool includeNotInstalled READ includeNotInstalled WRITE setIncludeNotInstalled NOTIFY includeNotInstalledChanged)

public:
    // choosing a source -> (ROM Folder: its folder and console) -> scanning (shown once a scan
    // takes longer than progressDelayMs) -> preview -> imported.
    enum class Stage { chooseSource, romFolder, scanning, preview, imported };
    Q_ENUM(Stage)

    static constexpr int progressDelayMs = 500;
    static inline const QString romFolderSource = QStringLiteral("ROM Folder");

    // Makes the source of that name; a ROM folder source scans `folder` for `console` (a typed
    // name, or empty to detect each game's console).
    using SourceMaker = std::function<std::unique_ptr<GameSource>(const QString &name, const QString &folder,
                                                                  const QString &console)>;

    explicit ImportDialogState(QObject *parent = nullptr);  // into the program's library
    explicit ImportDialogState(Library &library, QObject *parent = nullptr);
    ~ImportDialogState() override;

    // The sources the dialog offers, made where they look on this machine; nullptr for a name
    // that is not one of them.
    static std::unique_ptr<GameSource> makeSource(const QString &name, const QString &folder, const QString &console);
    static const QStringList &sourceNames();
    // A source as the dialog shows it: "ROM Folder" in the user's language, a launcher by its name.
    static QString sourceLabel(const QString &name);
    // Tests scan other sources (a slow one, to see the progress).
    void setSourceMaker(SourceMaker maker) { m_makeSource = std::move(maker); }

    Stage stage() const { return m_stage; }
    // [{ name, icon, reason }]: an empty reason when the source can be scanned here.
    QVariantList sources() const { return m_sources; }
    QString sourceName() const { return m_sourceName; }
    bool busy() const { return m_scan != nullptr; }
    QString romFolder() const { return m_romFolder; }
    QString romFolderText() const;
    QString consoleText() const { return m_consoleText; }
    void setConsoleText(const QString &text);
    bool detectConsole() const { return m_consoleText.trimmed().isEmpty(); }
    QString consoleHint() const;
    bool canScanRomFolder() const { return !m_romFolder.isEmpty() && !busy(); }
    QString progressText() const;
    ImportPreviewModel *preview() const { return m_preview; }
    QString summaryText() const;
    QString confirmText() const;
    // Games to import, or games the library has whose history the source keeps or that are
    // installed since.
    bool canImport() const
    {
        return (m_preview->tickedCount() > 0 || m_preview->knownHistoryCount() > 0 || m_preview->installedSinceCount() > 0)
            && !m_askingEmulator && !m_makingGames;
    }
    // "Include games that are not installed": a store's scan also brings the owned games it has
    // not installed. Off until the user ticks it.
    bool includeNotInstalled() const { return m_includeNotInstalled; }
    void setIncludeNotInstalled(bool include);
    QString message() const { return m_message; }
    QString importedText() const;
    // "Imported N games.", also the status line after an import.
    static QString importedText(int count);

    // Back to the choice of sources, their availability looked at again; a running scan is dropped.
    Q_INVOKABLE void start();
    // A source of the list: "ROM Folder" asks for its folder first; the others are scanned.
    Q_INVOKABLE void chooseSource(const QString &name);
    Q_INVOKABLE void pickRomFolder();
    // "Detect": each game's console is told from its folders and file.
    Q_INVOKABLE void chooseDetect();
    Q_INVOKABLE void scanRomFolder();
    // Drops the running scan and its result: nothing is imported.
    Q_INVOKABLE void cancelScan();
    Q_INVOKABLE void setTicked(int row, bool ticked);
    // One stage back: from a ROM folder's games to its folder, else to the choice of sources.
    Q_INVOKABLE void back();
    // "Import N Games": the games the library has take the play history the source keeps (the
    // larger play time, the later last play); asks for the emulator of each ticked console that has none remembered,
    // one after the other, then hands the ticked games to the library in one step. A cancelled
    // question imports nothing.
    Q_INVOKABLE void confirm();
    // The dialog closed: a running scan is dropped.
    Q_INVOKABLE void dismiss() { dropScan(); }

signals:
    void stageChanged();
    void sourcesChanged();
    void romChoiceChanged();
    void progressChanged();
    void previewChanged();
    void messageChanged();
    void includeNotInstalledChanged();

private:
    struct Scan;

    void setStage(Stage stage);
    void setMessage(const QString &message);
    void scan(std::unique_ptr<GameSource> source);
    void dropScan();
    void showScan(const std::shared_ptr<Scan> &scan);
    void askNextEmulator(QStringList consoles);
    void importTicked();
    struct Known {
        FoundGame game;
        bool installedSince = false;
    };
    int updateKnown(const QList<Known> &known);

    SourceMaker m_makeSource;
    Stage m_stage = Stage::chooseSource;
    QVariantList m_sources;
    QString m_sourceName;
    QString m_romFolder;
    QString m_consoleText;
    std::shared_ptr<Scan> m_scan;  // the running scan, shared with its thread
    QTimer m_progressTick;
    Library &m_library;
    ImportPreviewModel *m_preview;
    QString m_scanFailure;  // what stood in the last scan's way, told when it found nothing
    QString m_message;
    bool m_askingEmulator = false;
    bool m_makingGames = false;  // the confirmed games are being made
    int m_imported = 0;
    int m_historyTaken = 0;  // games of the library the last import brought play history to or installed
    bool m_includeNotInstalled = false;
};
