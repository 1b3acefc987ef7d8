<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddBuddyBubble</name>
    <message>
        <source>Add Buddy</source>
        <translation>Freund hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddGameButton</name>
    <message>
        <source>Add Game</source>
        <translation>Spiel hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddGameDialog</name>
    <message>
        <source>Add Game to Sanctuary</source>
        <translation>Spiel zum Refugium hinzufügen</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Spiel hinzufügen</translation>
    </message>
    <message>
        <source>Game Title</source>
        <translation>Spieltitel</translation>
    </message>
    <message>
        <source>Console Name (e.g. ps2, 3ds, wii)</source>
        <translation>Konsolenname (z. B. ps2, 3ds, wii)</translation>
    </message>
    <message>
        <source>Select ROM/ISO File</source>
        <translation>ROM-/ISO-Datei auswählen</translation>
    </message>
    <message>
        <source>…or select a game folder (PS3 JB)</source>
        <translation>…oder einen Spielordner wählen (PS3 JB)</translation>
    </message>
    <message>
        <source>Find Cover Art (SteamGridDB)</source>
        <translation>Cover suchen (SteamGridDB)</translation>
    </message>
    <message>
        <source>Cover selected</source>
        <translation>Cover ausgewählt</translation>
    </message>
</context>
<context>
    <name>AddGameDialogState</name>
    <message>
        <source>Select Emulator (.exe/.app)</source>
        <translation>Emulator auswählen (.exe/.app)</translation>
    </message>
    <message>
        <source>Select Game File (.exe/.app)</source>
        <translation>Spieldatei auswählen (.exe/.app)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
</context>
<context>
    <name>BrowserToolbar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Search or enter web address</source>
        <translation>Suchen oder Webadresse eingeben</translation>
    </message>
</context>
<context>
    <name>BuddyBubble</name>
    <message>
        <source>Remove Buddy</source>
        <translation>Freund entfernen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Your PC games and emulated console games in one calm, themed library.</source>
        <translation>Deine PC-Spiele und emulierten Konsolenspiele in einer ruhigen Bibliothek mit eigenem Design.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows Quelo&apos;s version and ends.</source>
        <translation>Zeigt die Version von Quelo an und beendet sich.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
</context>
<context>
    <name>ConsoleFolder</name>
    <message>
        <source>No games here.</source>
        <translation>Hier gibt es keine Spiele.</translation>
    </message>
</context>
<context>
    <name>ControlCenter</name>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ÜBER QUELO</translation>
    </message>
    <message>
        <source>Project Quelo
The Digital Sanctuary Frontend.</source>
        <translation>Project Quelo
Das Frontend für dein digitales Refugium.</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Quick Launch</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Play on single click</source>
        <translation>Mit einem Klick spielen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>Quit Quelo</source>
        <translation>Quelo beenden</translation>
    </message>
    <message>
        <source>Emulators</source>
        <translation>Emulatoren</translation>
    </message>
</context>
<context>
    <name>CoverPickerState</name>
    <message>
        <source>Cover Art — &quot;%1&quot;</source>
        <translation>Cover — „%1“</translation>
    </message>
    <message>
        <source>Cover art search needs a SteamGridDB API key.
Put your key in %1
under [Quelo] as: steamGridApiKey=&lt;your key&gt;</source>
        <translation>Die Cover-Suche braucht einen SteamGridDB-API-Schlüssel.
Trage deinen Schlüssel in %1
unter [Quelo] so ein: steamGridApiKey=&lt;dein Schlüssel&gt;</translation>
    </message>
    <message>
        <source>No cover art found.
Try simplifying the game title and search again.</source>
        <translation>Kein Cover gefunden.
Vereinfache den Spieltitel und suche noch einmal.</translation>
    </message>
</context>
<context>
    <name>CoverTile</name>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
</context>
<context>
    <name>CustomThemeChip</name>
    <message>
        <source>Share %1</source>
        <translation>%1 teilen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>DataService</name>
    <message>
        <source>Unreadable saved data: no copy kept</source>
        <translation>Gespeicherte Daten unlesbar: keine Kopie behalten</translation>
    </message>
    <message>
        <source>Unreadable saved data partly in %1</source>
        <translation>Unlesbare gespeicherte Daten, teils in %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Unreadable saved data in %1</source>
        <translation>Unlesbare gespeicherte Daten in %1</translation>
    </message>
    <message>
        <source>Your changes are saved again.</source>
        <translation>Deine Änderungen werden wieder gespeichert.</translation>
    </message>
    <message>
        <source>Could not save your changes: the disk is full.</source>
        <translation>Deine Änderungen konnten nicht gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Could not save your changes: the folder cannot be written.</source>
        <translation>Deine Änderungen konnten nicht gespeichert werden: In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
</context>
<context>
    <name>EditProfileDialog</name>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Profilbild wählen</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
</context>
<context>
    <name>EmulatorSetup</name>
    <message>
        <source>Looking for emulators…</source>
        <translation>Emulatoren werden gesucht …</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>keiner gefunden</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>Usual: %1</source>
        <translation>Üblich: %1</translation>
    </message>
    <message>
        <source>System&apos;s choice: %1</source>
        <translation>Vorgabe des Systems: %1</translation>
    </message>
    <message>
        <source>Give the emulator a name.</source>
        <translation>Gib dem Emulator einen Namen.</translation>
    </message>
    <message>
        <source>Choose the emulator&apos;s program.</source>
        <translation>Wähle das Programm des Emulators.</translation>
    </message>
    <message>
        <source>Emulators found: %1 · RetroArch cores: %2</source>
        <translation>Gefundene Emulatoren: %1 · RetroArch-Cores: %2</translation>
    </message>
</context>
<context>
    <name>EmulatorsDialog</name>
    <message>
        <source>Emulators</source>
        <translation>Emulatoren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find Emulators Again</source>
        <translation>Emulatoren erneut suchen</translation>
    </message>
    <message>
        <source>Windows programs run through</source>
        <translation>Windows-Programme laufen über</translation>
    </message>
    <message>
        <source>YOUR OWN EMULATORS</source>
        <translation>EIGENE EMULATOREN</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Program…</source>
        <translation>Programm …</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ExpandedConsoleView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>No games here.</source>
        <translation>Hier gibt es keine Spiele.</translation>
    </message>
</context>
<context>
    <name>FilePickers</name>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Files (%1)</source>
        <translation>Dateien (%1)</translation>
    </message>
    <message>
        <source>Select PS3 game folder (JB)</source>
        <translation>PS3-Spielordner auswählen (JB)</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>GameCard</name>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
</context>
<context>
    <name>GameContextMenu</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details ansehen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>GameDetailInfo</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>Remove Game</source>
        <translation>Spiel entfernen</translation>
    </message>
    <message>
        <source>ROM file: %1</source>
        <translation>ROM-Datei: %1</translation>
    </message>
    <message>
        <source>Game Output</source>
        <translation>Ausgabe des Spiels</translation>
    </message>
</context>
<context>
    <name>GameDetailState</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 played</source>
        <translation>%1 gespielt</translation>
    </message>
    <message>
        <source>Last played %1</source>
        <translation>Zuletzt gespielt: %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>Launching %1...</source>
        <translation>%1 wird gestartet …</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Failed to launch: %1</source>
        <translation>Start fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 ist abgestürzt</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <translation>%1 wurde mit Exit-Code %2 beendet</translation>
    </message>
    <message>
        <source>Installing %1 through its store...</source>
        <translation>%1 wird über seinen Store installiert …</translation>
    </message>
    <message>
        <source>Failed to install: %1</source>
        <translation>Installation fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>GameSettingsDialog</name>
    <message>
        <source>Game Settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Game Title</source>
        <translation>Spieltitel</translation>
    </message>
    <message>
        <source>Find Cover Art (SteamGridDB)</source>
        <translation>Cover suchen (SteamGridDB)</translation>
    </message>
    <message>
        <source>Change Cover (Local File)</source>
        <translation>Cover ändern (lokale Datei)</translation>
    </message>
    <message>
        <source>Change Executable</source>
        <translation>Ausführbare Datei ändern</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>…or choose a game folder</source>
        <translation>…oder einen Spielordner wählen</translation>
    </message>
    <message>
        <source>Compatibility Tool</source>
        <translation>Kompatibilitätswerkzeug</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Zusätzliche Argumente</translation>
    </message>
</context>
<context>
    <name>GameSettingsState</name>
    <message>
        <source>No ROM chosen</source>
        <translation>Keine ROM gewählt</translation>
    </message>
    <message>
        <source>ROM: %1</source>
        <translation>ROM: %1</translation>
    </message>
    <message>
        <source>Select the game&apos;s folder</source>
        <translation>Ordner des Spiels auswählen</translation>
    </message>
    <message>
        <source>No program chosen</source>
        <translation>Kein Programm gewählt</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programm: %1</translation>
    </message>
    <message>
        <source>Working folder: the program&apos;s own</source>
        <translation>Arbeitsordner: der des Programms</translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <translation>Arbeitsordner: %1</translation>
    </message>
    <message>
        <source>Select the working folder</source>
        <translation>Arbeitsordner auswählen</translation>
    </message>
</context>
<context>
    <name>GameSort</name>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Meistgespielt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Zuletzt hinzugefügt</translation>
    </message>
</context>
<context>
    <name>HeroicSource</name>
    <message>
        <source>Heroic not found</source>
        <translation>Heroic nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HsvPickerView</name>
    <message>
        <source>Saturation and brightness</source>
        <translation>Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Games</source>
        <translation>Spiele importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>Select ROM Folder</source>
        <translation>ROM-Ordner auswählen</translation>
    </message>
    <message>
        <source>Console Name (e.g. ps2, snes, gba)</source>
        <translation>Konsolenname (z. B. ps2, snes, gba)</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Zurück</translation>
    </message>
    <message>
        <source>Cancel Scan</source>
        <translation>Suche abbrechen</translation>
    </message>
    <message>
        <source>Stop Finding Covers</source>
        <translation>Cover-Suche beenden</translation>
    </message>
    <message>
        <source>Find Missing Covers</source>
        <translation>Fehlende Cover suchen</translation>
    </message>
    <message>
        <source>Include games that are not installed</source>
        <translation>Nicht installierte Spiele einbeziehen</translation>
    </message>
</context>
<context>
    <name>ImportDialogState</name>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Each game&apos;s console is told from its folder&apos;s name and its file type.</source>
        <translation>Die Konsole jedes Spiels ergibt sich aus dem Namen seines Ordners und seinem Dateityp.</translation>
    </message>
    <message>
        <source>Every game found is filed under %1.</source>
        <translation>Jedes gefundene Spiel wird unter %1 eingeordnet.</translation>
    </message>
    <message>
        <source>Scanning %1… %L2 looked at</source>
        <translation>%1 wird durchsucht … %L2 geprüft</translation>
    </message>
    <message>
        <source>No games found.</source>
        <translation>Keine Spiele gefunden.</translation>
    </message>
    <message>
        <source>1 game found</source>
        <translation>1 Spiel gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n Spiel gefunden</numerusform>
            <numerusform>%n Spiele gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in your library</source>
        <translation>
            <numerusform>, %n davon schon in deiner Bibliothek</numerusform>
            <numerusform>, %n davon schon in deiner Bibliothek</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 Game</source>
        <translation>1 Spiel importieren</translation>
    </message>
    <message numerus="yes">
        <source>Import %n Games</source>
        <translation>
            <numerusform>%n Spiel importieren</numerusform>
            <numerusform>%n Spiele importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported 1 game.</source>
        <translation>1 Spiel importiert.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n games.</source>
        <translation>
            <numerusform>%n Spiel importiert.</numerusform>
            <numerusform>%n Spiele importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>ROM Folder</source>
        <translation>ROM-Ordner</translation>
    </message>
    <message>
        <source>Select ROM Folder</source>
        <translation>ROM-Ordner auswählen</translation>
    </message>
    <message>
        <source>Choose the emulator for %1.</source>
        <translation>Wähle den Emulator für %1.</translation>
    </message>
    <message>
        <source>Select the emulator for %1</source>
        <translation>Emulator für %1 auswählen</translation>
    </message>
    <message>
        <source>Choose an emulator for %1 to import its games.</source>
        <translation>Wähle einen Emulator für %1, um seine Spiele zu importieren.</translation>
    </message>
    <message numerus="yes">
        <source>, play history for %n</source>
        <translation>
            <numerusform>, Spielverlauf für %n Spiel</numerusform>
            <numerusform>, Spielverlauf für %n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring In Play History</source>
        <translation>Spielverlauf übernehmen</translation>
    </message>
    <message>
        <source>Play history brought in for 1 game.</source>
        <translation>Spielverlauf für 1 Spiel übernommen.</translation>
    </message>
    <message numerus="yes">
        <source>Play history brought in for %n games.</source>
        <translation>
            <numerusform>Spielverlauf für %n Spiel übernommen.</numerusform>
            <numerusform>Spielverlauf für %n Spiele übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n not installed</source>
        <translation>
            <numerusform>, %n nicht installiert</numerusform>
            <numerusform>, %n nicht installiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n installed since</source>
        <translation>
            <numerusform>, %n seitdem installiert</numerusform>
            <numerusform>, %n seitdem installiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Update Library</source>
        <translation>Bibliothek aktualisieren</translation>
    </message>
</context>
<context>
    <name>ImportGamesButton</name>
    <message>
        <source>Import Games</source>
        <translation>Spiele importieren</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportPreviewRow</name>
    <message>
        <source>In library</source>
        <translation>In der Bibliothek</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
</context>
<context>
    <name>ImportThemeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Design importieren</translation>
    </message>
    <message>
        <source>Paste a theme code shared by someone else.</source>
        <translation>Füge einen Design-Code ein, den jemand mit dir geteilt hat.</translation>
    </message>
    <message>
        <source>Theme code</source>
        <translation>Design-Code</translation>
    </message>
    <message>
        <source>Paste code here...</source>
        <translation>Code hier einfügen …</translation>
    </message>
</context>
<context>
    <name>LaunchPlan</name>
    <message>
        <source>No executable path found.</source>
        <translation>Kein Pfad zur ausführbaren Datei gefunden.</translation>
    </message>
    <message>
        <source>Program not found: %1</source>
        <translation>Programm nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Working folder not found: %1</source>
        <translation>Arbeitsordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Wine or Proton is needed to run %1</source>
        <translation>Zum Ausführen von %1 wird Wine oder Proton benötigt</translation>
    </message>
    <message>
        <source>Compatibility tool not found: %1</source>
        <translation>Kompatibilitätswerkzeug nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Emulator or ROM path missing.</source>
        <translation>Emulator- oder ROM-Pfad fehlt.</translation>
    </message>
    <message>
        <source>ROM not found: %1</source>
        <translation>ROM nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No disc listed in %1</source>
        <translation>Keine Disc in %1 aufgeführt</translation>
    </message>
    <message>
        <source>Emulator not found: %1</source>
        <translation>Emulator nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No emulator found for %1</source>
        <translation>Kein Emulator für %1 gefunden</translation>
    </message>
    <message>
        <source>No RetroArch core found for %1</source>
        <translation>Kein RetroArch-Core für %1 gefunden</translation>
    </message>
    <message>
        <source>RetroArch core not found: %1</source>
        <translation>RetroArch-Core nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>LibraryPlatforms</name>
    <message numerus="yes">
        <source>%n Games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Stop finding covers</source>
        <translation>Cover-Suche beenden</translation>
    </message>
    <message>
        <source>Find Missing Covers</source>
        <translation>Fehlende Cover suchen</translation>
    </message>
    <message>
        <source>Rescan library</source>
        <translation>Bibliothek neu einlesen</translation>
    </message>
</context>
<context>
    <name>LibraryViewState</name>
    <message>
        <source>Emulation</source>
        <translation>Emulation</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Your Sanctuary</source>
        <translation>Dein Refugium</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>No games match this filter.</source>
        <translation>Keine Spiele passen zu diesem Filter.</translation>
    </message>
    <message>
        <source>Library empty. Click &apos;Add Game&apos; to begin.</source>
        <translation>Bibliothek leer. Klicke auf „Spiel hinzufügen“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
</context>
<context>
    <name>LutrisSource</name>
    <message>
        <source>Lutris not found</source>
        <translation>Lutris nicht gefunden</translation>
    </message>
    <message>
        <source>Lutris is busy, try again</source>
        <translation>Lutris ist beschäftigt, versuche es noch einmal</translation>
    </message>
</context>
<context>
    <name>MediaBrowserView</name>
    <message>
        <source>Quelo Web Engine</source>
        <translation>Quelo-Web-Engine</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>F6: back to Quelo</source>
        <translation>F6: zurück zu Quelo</translation>
    </message>
    <message>
        <source>Enter: use the page</source>
        <translation>Eingabe: Seite benutzen</translation>
    </message>
</context>
<context>
    <name>MissingCovers</name>
    <message>
        <source>Finding covers needs a SteamGridDB API key in quelo.ini.</source>
        <translation>Die Cover-Suche braucht einen SteamGridDB-API-Schlüssel in quelo.ini.</translation>
    </message>
    <message>
        <source>Every game has a cover.</source>
        <translation>Jedes Spiel hat ein Cover.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln still without one.</source>
        <translation>
            <numerusform>%Ln Spiel noch ohne Cover.</numerusform>
            <numerusform>%Ln Spiele noch ohne Cover.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finding covers… %L1 of %L2</source>
        <translation>Cover werden gesucht … %L1 von %L2</translation>
    </message>
    <message>
        <source>Stopped after finding 1 cover.</source>
        <translation>Suche angehalten, 1 Cover gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after finding %Ln covers.</source>
        <translation>
            <numerusform>Suche angehalten, %Ln Cover gefunden.</numerusform>
            <numerusform>Suche angehalten, %Ln Cover gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Found 1 cover.</source>
        <translation>1 Cover gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln covers.</source>
        <translation>
            <numerusform>%Ln Cover gefunden.</numerusform>
            <numerusform>%Ln Cover gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModeSwitch</name>
    <message>
        <source>PC Game</source>
        <translation>PC-Spiel</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulation</translation>
    </message>
</context>
<context>
    <name>NetworkView</name>
    <message>
        <source>Quelo Network</source>
        <translation>Quelo-Netzwerk</translation>
    </message>
    <message>
        <source>Recent Notes</source>
        <translation>Neueste Notizen</translation>
    </message>
    <message>
        <source>No recent notes.</source>
        <translation>Keine neuen Notizen.</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>No games in library yet.</source>
        <translation>Noch keine Spiele in der Bibliothek.</translation>
    </message>
    <message>
        <source>Comfy Buddies</source>
        <translation>Gemütliche Freunde</translation>
    </message>
</context>
<context>
    <name>NotInstalledMark</name>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
</context>
<context>
    <name>NoteDialog</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Write your thoughts here...</source>
        <translation>Schreib hier deine Gedanken auf …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>NoteDialogState</name>
    <message>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Notiz</translation>
    </message>
</context>
<context>
    <name>NoteTexts</name>
    <message>
        <source>Untitled Note</source>
        <translation>Notiz ohne Titel</translation>
    </message>
</context>
<context>
    <name>NotesView</name>
    <message>
        <source>My Notes</source>
        <translation>Meine Notizen</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Neue Notiz</translation>
    </message>
</context>
<context>
    <name>NowPlayingCurtain</name>
    <message>
        <source>Now Playing</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>Return to Quelo</source>
        <translation>Zurück zu Quelo</translation>
    </message>
</context>
<context>
    <name>OnboardingState</name>
    <message>
        <source>You&apos;re all set, %1!</source>
        <translation>Alles bereit, %1!</translation>
    </message>
    <message>
        <source>Looks Good</source>
        <translation>Sieht gut aus</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Profilbild wählen</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Welcome to Quelo</source>
        <translation>Willkommen bei Quelo</translation>
    </message>
    <message>
        <source>Your games and emulators, gathered
into one calm little sanctuary.</source>
        <translation>Deine Spiele und Emulatoren, vereint
in einem ruhigen kleinen Refugium.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>What should we call you?</source>
        <translation>Wie sollen wir dich nennen?</translation>
    </message>
    <message>
        <source>This is just for your profile — pick anything.</source>
        <translation>Das ist nur für dein Profil – nimm, was du magst.</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Add a profile picture</source>
        <translation>Füge ein Profilbild hinzu</translation>
    </message>
    <message>
        <source>Totally optional — you can change it any time.</source>
        <translation>Ganz freiwillig – du kannst es jederzeit ändern.</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Profilbild wählen</translation>
    </message>
    <message>
        <source>Your sanctuary is ready. Add your first
game whenever you like.</source>
        <translation>Dein Refugium ist bereit. Füge dein erstes
Spiel hinzu, wann immer du magst.</translation>
    </message>
    <message>
        <source>Enter Quelo</source>
        <translation>Quelo betreten</translation>
    </message>
</context>
<context>
    <name>PickColorDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>ProfileAvatar</name>
    <message>
        <source>Control Centre</source>
        <translation>Kontrollzentrum</translation>
    </message>
</context>
<context>
    <name>ProfileEditState</name>
    <message>
        <source>Choose a profile picture</source>
        <translation>Profilbild wählen</translation>
    </message>
</context>
<context>
    <name>QueloDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QueloShellState</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Viewing %1.</source>
        <translation>%1 wird angezeigt.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <translation>%1 hinzugefügt.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>Welcome, %1.</source>
        <translation>Willkommen, %1.</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Web Engine</source>
        <translation>Web-Engine</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Wird gestartet …</translation>
    </message>
</context>
<context>
    <name>RemoveGameConfirmation</name>
    <message>
        <source>Remove &quot;%1&quot; from your library?
This won&apos;t delete any files on your disk.</source>
        <translation>„%1“ aus deiner Bibliothek entfernen?
Dabei werden keine Dateien auf deinem Datenträger gelöscht.</translation>
    </message>
</context>
<context>
    <name>RemoveGameDialog</name>
    <message>
        <source>Remove Game</source>
        <translation>Spiel entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>RomFolderSource</name>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
</context>
<context>
    <name>SearchPill</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen …</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quelo is already running (process %1 on %2) with your games in %3, but it does not answer. Quit that Quelo, then start Quelo again.</source>
        <translation>Quelo läuft bereits (Prozess %1 auf %2) mit deinen Spielen in %3, antwortet aber nicht. Beende dieses Quelo und starte Quelo dann erneut.</translation>
    </message>
    <message>
        <source>Quelo cannot keep your games in %1: it cannot write there. Check that the folder is yours and writable, then start Quelo again.</source>
        <translation>Quelo kann deine Spiele nicht in %1 ablegen, weil es dort nicht schreiben kann. Prüfe, ob der Ordner dir gehört und beschreibbar ist, und starte Quelo dann erneut.</translation>
    </message>
</context>
<context>
    <name>SortControl</name>
    <message>
        <source>Sort by %1</source>
        <translation>Sortieren nach: %1</translation>
    </message>
</context>
<context>
    <name>SteamOwnedGames</name>
    <message>
        <source>Steam&apos;s list of owned games could not be fetched.</source>
        <translation>Steams Liste der eigenen Spiele konnte nicht abgerufen werden.</translation>
    </message>
</context>
<context>
    <name>SteamSource</name>
    <message>
        <source>Steam not found</source>
        <translation>Steam nicht gefunden</translation>
    </message>
</context>
<context>
    <name>StudioModeSwitch</name>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
</context>
<context>
    <name>ThemeDropdownSelector</name>
    <message>
        <source>Select Theme</source>
        <translation>Design wählen</translation>
    </message>
</context>
<context>
    <name>ThemeImportState</name>
    <message>
        <source>Invalid theme code</source>
        <translation>Ungültiger Design-Code</translation>
    </message>
</context>
<context>
    <name>ThemeMenuEntry</name>
    <message>
        <source>Create / Manage Themes</source>
        <translation>Designs erstellen / verwalten</translation>
    </message>
</context>
<context>
    <name>ThemePreviewCard</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>ThemeStudioDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Design speichern</translation>
    </message>
    <message>
        <source>Theme Studio</source>
        <translation>Design-Studio</translation>
    </message>
    <message>
        <source>Theme Name</source>
        <translation>Name des Designs</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Your Themes</source>
        <translation>Deine Designs</translation>
    </message>
    <message>
        <source>Import Code</source>
        <translation>Code importieren</translation>
    </message>
    <message>
        <source>No custom themes yet. Build one above!</source>
        <translation>Noch keine eigenen Designs. Erstelle oben eins!</translation>
    </message>
</context>
<context>
    <name>ThemeStudioState</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Orb 1</source>
        <translation>Kugel 1</translation>
    </message>
    <message>
        <source>Orb 2</source>
        <translation>Kugel 2</translation>
    </message>
    <message>
        <source>My Theme</source>
        <translation>Mein Design</translation>
    </message>
    <message>
        <source>Copied &quot;%1&quot; theme code to clipboard</source>
        <translation>Design-Code von „%1“ in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>TileSizeSlider</name>
    <message>
        <source>Tile size</source>
        <translation>Kachelgröße</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Grid View</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Carousel View</source>
        <translation>Karussellansicht</translation>
    </message>
    <message>
        <source>Toggle Mode</source>
        <translation>Modus wechseln</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
