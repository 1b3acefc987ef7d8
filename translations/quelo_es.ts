<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddBuddyBubble</name>
    <message>
        <source>Add Buddy</source>
        <translation>Añadir amigo</translation>
    </message>
</context>
<context>
    <name>AddGameButton</name>
    <message>
        <source>Add Game</source>
        <translation>Añadir juego</translation>
    </message>
</context>
<context>
    <name>AddGameDialog</name>
    <message>
        <source>Add Game to Sanctuary</source>
        <translation>Añadir juego al santuario</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Añadir juego</translation>
    </message>
    <message>
        <source>Game Title</source>
        <translation>Título del juego</translation>
    </message>
    <message>
        <source>Console Name (e.g. ps2, 3ds, wii)</source>
        <translation>Nombre de la consola (p. ej., ps2, 3ds, wii)</translation>
    </message>
    <message>
        <source>Select ROM/ISO File</source>
        <translation>Seleccionar archivo ROM/ISO</translation>
    </message>
    <message>
        <source>…or select a game folder (PS3 JB)</source>
        <translation>…o selecciona una carpeta de juego (PS3 JB)</translation>
    </message>
    <message>
        <source>Find Cover Art (SteamGridDB)</source>
        <translation>Buscar portada (SteamGridDB)</translation>
    </message>
    <message>
        <source>Cover selected</source>
        <translation>Portada seleccionada</translation>
    </message>
</context>
<context>
    <name>AddGameDialogState</name>
    <message>
        <source>Select Emulator (.exe/.app)</source>
        <translation>Seleccionar emulador (.exe/.app)</translation>
    </message>
    <message>
        <source>Select Game File (.exe/.app)</source>
        <translation>Seleccionar archivo del juego (.exe/.app)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
</context>
<context>
    <name>BrowserToolbar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Search or enter web address</source>
        <translation>Busca o escribe una dirección web</translation>
    </message>
</context>
<context>
    <name>BuddyBubble</name>
    <message>
        <source>Remove Buddy</source>
        <translation>Quitar amigo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Your PC games and emulated console games in one calm, themed library.</source>
        <translation>Tus juegos de PC y de consolas emuladas en una biblioteca tranquila y con temas.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows Quelo&apos;s version and ends.</source>
        <translation>Muestra la versión de Quelo y termina.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
</context>
<context>
    <name>ConsoleFolder</name>
    <message>
        <source>No games here.</source>
        <translation>No hay juegos aquí.</translation>
    </message>
</context>
<context>
    <name>ControlCenter</name>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>Project Quelo
The Digital Sanctuary Frontend.</source>
        <translation>Project Quelo
El frontend de tu santuario digital.</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERENCIAS</translation>
    </message>
    <message>
        <source>Quick Launch</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Play on single click</source>
        <translation>Jugar con un solo clic</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>Quit Quelo</source>
        <translation>Salir de Quelo</translation>
    </message>
    <message>
        <source>Emulators</source>
        <translation>Emuladores</translation>
    </message>
</context>
<context>
    <name>CoverPickerState</name>
    <message>
        <source>Cover Art — &quot;%1&quot;</source>
        <translation>Portadas — «%1»</translation>
    </message>
    <message>
        <source>Cover art search needs a SteamGridDB API key.
Put your key in %1
under [Quelo] as: steamGridApiKey=&lt;your key&gt;</source>
        <translation>La búsqueda de portadas necesita una clave de API de SteamGridDB.
Pon tu clave en %1
bajo [Quelo] así: steamGridApiKey=&lt;tu clave&gt;</translation>
    </message>
    <message>
        <source>No cover art found.
Try simplifying the game title and search again.</source>
        <translation>No se encontró ninguna portada.
Simplifica el título del juego y vuelve a buscar.</translation>
    </message>
</context>
<context>
    <name>CoverTile</name>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
</context>
<context>
    <name>CustomThemeChip</name>
    <message>
        <source>Share %1</source>
        <translation>Compartir %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
</context>
<context>
    <name>DataService</name>
    <message>
        <source>Unreadable saved data: no copy kept</source>
        <translation>Datos guardados ilegibles: no se guardó ninguna copia</translation>
    </message>
    <message>
        <source>Unreadable saved data partly in %1</source>
        <translation>Datos guardados ilegibles, en parte en %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Unreadable saved data in %1</source>
        <translation>Datos guardados ilegibles en %1</translation>
    </message>
    <message>
        <source>Your changes are saved again.</source>
        <translation>Tus cambios vuelven a guardarse.</translation>
    </message>
    <message>
        <source>Could not save your changes: the disk is full.</source>
        <translation>No se pudieron guardar los cambios: el disco está lleno.</translation>
    </message>
    <message>
        <source>Could not save your changes: the folder cannot be written.</source>
        <translation>No se pudieron guardar los cambios: no se puede escribir en la carpeta.</translation>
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
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Elegir una foto de perfil</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
</context>
<context>
    <name>EmulatorSetup</name>
    <message>
        <source>Looking for emulators…</source>
        <translation>Buscando emuladores…</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>ninguno encontrado</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>Usual: %1</source>
        <translation>Habitual: %1</translation>
    </message>
    <message>
        <source>System&apos;s choice: %1</source>
        <translation>Elección del sistema: %1</translation>
    </message>
    <message>
        <source>Give the emulator a name.</source>
        <translation>Ponle un nombre al emulador.</translation>
    </message>
    <message>
        <source>Choose the emulator&apos;s program.</source>
        <translation>Elige el programa del emulador.</translation>
    </message>
    <message>
        <source>Emulators found: %1 · RetroArch cores: %2</source>
        <translation>Emuladores encontrados: %1 · Núcleos de RetroArch: %2</translation>
    </message>
</context>
<context>
    <name>EmulatorsDialog</name>
    <message>
        <source>Emulators</source>
        <translation>Emuladores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Find Emulators Again</source>
        <translation>Volver a buscar emuladores</translation>
    </message>
    <message>
        <source>Windows programs run through</source>
        <translation>Los programas de Windows se ejecutan con</translation>
    </message>
    <message>
        <source>YOUR OWN EMULATORS</source>
        <translation>TUS PROPIOS EMULADORES</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Program…</source>
        <translation>Programa…</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ExpandedConsoleView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>No games here.</source>
        <translation>No hay juegos aquí.</translation>
    </message>
</context>
<context>
    <name>FilePickers</name>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Files (%1)</source>
        <translation>Archivos (%1)</translation>
    </message>
    <message>
        <source>Select PS3 game folder (JB)</source>
        <translation>Seleccionar carpeta de juego de PS3 (JB)</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
</context>
<context>
    <name>GameCard</name>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
</context>
<context>
    <name>GameContextMenu</name>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>GameDetailInfo</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source>Remove Game</source>
        <translation>Quitar juego</translation>
    </message>
    <message>
        <source>ROM file: %1</source>
        <translation>Archivo ROM: %1</translation>
    </message>
    <message>
        <source>Game Output</source>
        <translation>Salida del juego</translation>
    </message>
</context>
<context>
    <name>GameDetailState</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 played</source>
        <translation>Tiempo jugado: %1</translation>
    </message>
    <message>
        <source>Last played %1</source>
        <translation>Última partida: %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>Launching %1...</source>
        <translation>Iniciando %1...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Failed to launch: %1</source>
        <translation>No se pudo iniciar: %1</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 se cerró inesperadamente</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <translation>%1 terminó con el código de salida %2</translation>
    </message>
    <message>
        <source>Installing %1 through its store...</source>
        <translation>Instalando %1 a través de su tienda...</translation>
    </message>
    <message>
        <source>Failed to install: %1</source>
        <translation>No se pudo instalar: %1</translation>
    </message>
</context>
<context>
    <name>GameSettingsDialog</name>
    <message>
        <source>Game Settings</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Game Title</source>
        <translation>Título del juego</translation>
    </message>
    <message>
        <source>Find Cover Art (SteamGridDB)</source>
        <translation>Buscar portada (SteamGridDB)</translation>
    </message>
    <message>
        <source>Change Cover (Local File)</source>
        <translation>Cambiar portada (archivo local)</translation>
    </message>
    <message>
        <source>Change Executable</source>
        <translation>Cambiar ejecutable</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>…or choose a game folder</source>
        <translation>…o elige una carpeta de juego</translation>
    </message>
    <message>
        <source>Compatibility Tool</source>
        <translation>Herramienta de compatibilidad</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Argumentos adicionales</translation>
    </message>
</context>
<context>
    <name>GameSettingsState</name>
    <message>
        <source>No ROM chosen</source>
        <translation>Ninguna ROM elegida</translation>
    </message>
    <message>
        <source>ROM: %1</source>
        <translation>ROM: %1</translation>
    </message>
    <message>
        <source>Select the game&apos;s folder</source>
        <translation>Seleccionar la carpeta del juego</translation>
    </message>
    <message>
        <source>No program chosen</source>
        <translation>Ningún programa elegido</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programa: %1</translation>
    </message>
    <message>
        <source>Working folder: the program&apos;s own</source>
        <translation>Carpeta de trabajo: la del programa</translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <translation>Carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>Select the working folder</source>
        <translation>Seleccionar la carpeta de trabajo</translation>
    </message>
</context>
<context>
    <name>GameSort</name>
    <message>
        <source>Recently Played</source>
        <translation>Jugados recientemente</translation>
    </message>
    <message>
        <source>Most Played</source>
        <translation>Más jugados</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Añadidos recientemente</translation>
    </message>
</context>
<context>
    <name>HeroicSource</name>
    <message>
        <source>Heroic not found</source>
        <translation>Heroic no encontrado</translation>
    </message>
</context>
<context>
    <name>HsvPickerView</name>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturación y brillo</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Games</source>
        <translation>Importar juegos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Escanear carpeta</translation>
    </message>
    <message>
        <source>Select ROM Folder</source>
        <translation>Seleccionar carpeta de ROM</translation>
    </message>
    <message>
        <source>Console Name (e.g. ps2, snes, gba)</source>
        <translation>Nombre de la consola (p. ej., ps2, snes, gba)</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Atrás</translation>
    </message>
    <message>
        <source>Cancel Scan</source>
        <translation>Cancelar escaneo</translation>
    </message>
    <message>
        <source>Stop Finding Covers</source>
        <translation>Detener búsqueda de portadas</translation>
    </message>
    <message>
        <source>Find Missing Covers</source>
        <translation>Buscar portadas que faltan</translation>
    </message>
    <message>
        <source>Include games that are not installed</source>
        <translation>Incluir juegos no instalados</translation>
    </message>
</context>
<context>
    <name>ImportDialogState</name>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>Each game&apos;s console is told from its folder&apos;s name and its file type.</source>
        <translation>La consola de cada juego se deduce del nombre de su carpeta y de su tipo de archivo.</translation>
    </message>
    <message>
        <source>Every game found is filed under %1.</source>
        <translation>Cada juego encontrado se guarda en %1.</translation>
    </message>
    <message>
        <source>Scanning %1… %L2 looked at</source>
        <translation>Escaneando %1… %L2 revisados</translation>
    </message>
    <message>
        <source>No games found.</source>
        <translation>No se encontraron juegos.</translation>
    </message>
    <message>
        <source>1 game found</source>
        <translation>1 juego encontrado</translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n juego encontrado</numerusform>
            <numerusform>%n juegos encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in your library</source>
        <translation>
            <numerusform>, %n ya está en tu biblioteca</numerusform>
            <numerusform>, %n ya están en tu biblioteca</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 Game</source>
        <translation>Importar 1 juego</translation>
    </message>
    <message numerus="yes">
        <source>Import %n Games</source>
        <translation>
            <numerusform>Importar %n juego</numerusform>
            <numerusform>Importar %n juegos</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported 1 game.</source>
        <translation>1 juego importado.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n games.</source>
        <translation>
            <numerusform>%n juego importado.</numerusform>
            <numerusform>%n juegos importados.</numerusform>
        </translation>
    </message>
    <message>
        <source>ROM Folder</source>
        <translation>Carpeta de ROM</translation>
    </message>
    <message>
        <source>Select ROM Folder</source>
        <translation>Seleccionar carpeta de ROM</translation>
    </message>
    <message>
        <source>Choose the emulator for %1.</source>
        <translation>Elige el emulador para %1.</translation>
    </message>
    <message>
        <source>Select the emulator for %1</source>
        <translation>Seleccionar el emulador para %1</translation>
    </message>
    <message>
        <source>Choose an emulator for %1 to import its games.</source>
        <translation>Elige un emulador para %1 para importar sus juegos.</translation>
    </message>
    <message numerus="yes">
        <source>, play history for %n</source>
        <translation>
            <numerusform>, historial de juego de %n juego</numerusform>
            <numerusform>, historial de juego de %n juegos</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring In Play History</source>
        <translation>Importar historial de juego</translation>
    </message>
    <message>
        <source>Play history brought in for 1 game.</source>
        <translation>Historial de juego importado para 1 juego.</translation>
    </message>
    <message numerus="yes">
        <source>Play history brought in for %n games.</source>
        <translation>
            <numerusform>Historial de juego importado para %n juego.</numerusform>
            <numerusform>Historial de juego importado para %n juegos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n not installed</source>
        <translation>
            <numerusform>, %n no instalado</numerusform>
            <numerusform>, %n no instalados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n installed since</source>
        <translation>
            <numerusform>, %n instalado desde entonces</numerusform>
            <numerusform>, %n instalados desde entonces</numerusform>
        </translation>
    </message>
    <message>
        <source>Update Library</source>
        <translation>Actualizar biblioteca</translation>
    </message>
</context>
<context>
    <name>ImportGamesButton</name>
    <message>
        <source>Import Games</source>
        <translation>Importar juegos</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>1 game</source>
        <translation>1 juego</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n juego</numerusform>
            <numerusform>%n juegos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportPreviewRow</name>
    <message>
        <source>In library</source>
        <translation>En la biblioteca</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Carpeta no encontrada</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
</context>
<context>
    <name>ImportThemeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importar tema</translation>
    </message>
    <message>
        <source>Paste a theme code shared by someone else.</source>
        <translation>Pega un código de tema que alguien haya compartido.</translation>
    </message>
    <message>
        <source>Theme code</source>
        <translation>Código de tema</translation>
    </message>
    <message>
        <source>Paste code here...</source>
        <translation>Pega el código aquí...</translation>
    </message>
</context>
<context>
    <name>LaunchPlan</name>
    <message>
        <source>No executable path found.</source>
        <translation>No se encontró la ruta del ejecutable.</translation>
    </message>
    <message>
        <source>Program not found: %1</source>
        <translation>Programa no encontrado: %1</translation>
    </message>
    <message>
        <source>Working folder not found: %1</source>
        <translation>Carpeta de trabajo no encontrada: %1</translation>
    </message>
    <message>
        <source>Wine or Proton is needed to run %1</source>
        <translation>Se necesita Wine o Proton para ejecutar %1</translation>
    </message>
    <message>
        <source>Compatibility tool not found: %1</source>
        <translation>Herramienta de compatibilidad no encontrada: %1</translation>
    </message>
    <message>
        <source>Emulator or ROM path missing.</source>
        <translation>Falta la ruta del emulador o de la ROM.</translation>
    </message>
    <message>
        <source>ROM not found: %1</source>
        <translation>ROM no encontrada: %1</translation>
    </message>
    <message>
        <source>No disc listed in %1</source>
        <translation>No hay ningún disco en %1</translation>
    </message>
    <message>
        <source>Emulator not found: %1</source>
        <translation>Emulador no encontrado: %1</translation>
    </message>
    <message>
        <source>No emulator found for %1</source>
        <translation>No se encontró ningún emulador para %1</translation>
    </message>
    <message>
        <source>No RetroArch core found for %1</source>
        <translation>No se encontró ningún núcleo de RetroArch para %1</translation>
    </message>
    <message>
        <source>RetroArch core not found: %1</source>
        <translation>Núcleo de RetroArch no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>LibraryPlatforms</name>
    <message numerus="yes">
        <source>%n Games</source>
        <translation>
            <numerusform>%n juego</numerusform>
            <numerusform>%n juegos</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>Stop finding covers</source>
        <translation>Detener la búsqueda de portadas</translation>
    </message>
    <message>
        <source>Find Missing Covers</source>
        <translation>Buscar portadas que faltan</translation>
    </message>
    <message>
        <source>Rescan library</source>
        <translation>Volver a escanear la biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryViewState</name>
    <message>
        <source>Emulation</source>
        <translation>Emulación</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Your Sanctuary</source>
        <translation>Tu santuario</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados de búsqueda</translation>
    </message>
    <message>
        <source>No games match this filter.</source>
        <translation>Ningún juego coincide con este filtro.</translation>
    </message>
    <message>
        <source>Library empty. Click &apos;Add Game&apos; to begin.</source>
        <translation>Biblioteca vacía. Haz clic en «Añadir juego» para empezar.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalados</translation>
    </message>
</context>
<context>
    <name>LutrisSource</name>
    <message>
        <source>Lutris not found</source>
        <translation>Lutris no encontrado</translation>
    </message>
    <message>
        <source>Lutris is busy, try again</source>
        <translation>Lutris está ocupado, inténtalo de nuevo</translation>
    </message>
</context>
<context>
    <name>MediaBrowserView</name>
    <message>
        <source>Quelo Web Engine</source>
        <translation>Motor web de Quelo</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>F6: back to Quelo</source>
        <translation>F6: volver a Quelo</translation>
    </message>
    <message>
        <source>Enter: use the page</source>
        <translation>Intro: usar la página</translation>
    </message>
</context>
<context>
    <name>MissingCovers</name>
    <message>
        <source>Finding covers needs a SteamGridDB API key in quelo.ini.</source>
        <translation>La búsqueda de portadas necesita una clave de API de SteamGridDB en quelo.ini.</translation>
    </message>
    <message>
        <source>Every game has a cover.</source>
        <translation>Todos los juegos tienen portada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln still without one.</source>
        <translation>
            <numerusform>%Ln juego sigue sin portada.</numerusform>
            <numerusform>%Ln juegos siguen sin portada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finding covers… %L1 of %L2</source>
        <translation>Buscando portadas… %L1 de %L2</translation>
    </message>
    <message>
        <source>Stopped after finding 1 cover.</source>
        <translation>Búsqueda detenida tras encontrar 1 portada.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after finding %Ln covers.</source>
        <translation>
            <numerusform>Búsqueda detenida tras encontrar %Ln portada.</numerusform>
            <numerusform>Búsqueda detenida tras encontrar %Ln portadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Found 1 cover.</source>
        <translation>Se encontró 1 portada.</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln covers.</source>
        <translation>
            <numerusform>Se encontró %Ln portada.</numerusform>
            <numerusform>Se encontraron %Ln portadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModeSwitch</name>
    <message>
        <source>PC Game</source>
        <translation>Juego de PC</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulación</translation>
    </message>
</context>
<context>
    <name>NetworkView</name>
    <message>
        <source>Quelo Network</source>
        <translation>Red de Quelo</translation>
    </message>
    <message>
        <source>Recent Notes</source>
        <translation>Notas recientes</translation>
    </message>
    <message>
        <source>No recent notes.</source>
        <translation>No hay notas recientes.</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Jugados recientemente</translation>
    </message>
    <message>
        <source>No games in library yet.</source>
        <translation>Todavía no hay juegos en la biblioteca.</translation>
    </message>
    <message>
        <source>Comfy Buddies</source>
        <translation>Amigos cercanos</translation>
    </message>
</context>
<context>
    <name>NotInstalledMark</name>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
</context>
<context>
    <name>NoteDialog</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Write your thoughts here...</source>
        <translation>Escribe aquí lo que piensas...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>NoteDialogState</name>
    <message>
        <source>Edit Note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nueva nota</translation>
    </message>
</context>
<context>
    <name>NoteTexts</name>
    <message>
        <source>Untitled Note</source>
        <translation>Nota sin título</translation>
    </message>
</context>
<context>
    <name>NotesView</name>
    <message>
        <source>My Notes</source>
        <translation>Mis notas</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nueva nota</translation>
    </message>
</context>
<context>
    <name>NowPlayingCurtain</name>
    <message>
        <source>Now Playing</source>
        <translation>Jugando ahora</translation>
    </message>
    <message>
        <source>Return to Quelo</source>
        <translation>Volver a Quelo</translation>
    </message>
</context>
<context>
    <name>OnboardingState</name>
    <message>
        <source>You&apos;re all set, %1!</source>
        <translation>¡Todo listo, %1!</translation>
    </message>
    <message>
        <source>Looks Good</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Elegir una foto de perfil</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Welcome to Quelo</source>
        <translation>Te damos la bienvenida a Quelo</translation>
    </message>
    <message>
        <source>Your games and emulators, gathered
into one calm little sanctuary.</source>
        <translation>Tus juegos y emuladores, reunidos
en un pequeño santuario tranquilo.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>What should we call you?</source>
        <translation>¿Cómo quieres que te llamemos?</translation>
    </message>
    <message>
        <source>This is just for your profile — pick anything.</source>
        <translation>Es solo para tu perfil: elige el que quieras.</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Add a profile picture</source>
        <translation>Añade una foto de perfil</translation>
    </message>
    <message>
        <source>Totally optional — you can change it any time.</source>
        <translation>Totalmente opcional: puedes cambiarla cuando quieras.</translation>
    </message>
    <message>
        <source>Choose a profile picture</source>
        <translation>Elegir una foto de perfil</translation>
    </message>
    <message>
        <source>Your sanctuary is ready. Add your first
game whenever you like.</source>
        <translation>Tu santuario está listo. Añade tu primer
juego cuando quieras.</translation>
    </message>
    <message>
        <source>Enter Quelo</source>
        <translation>Entrar en Quelo</translation>
    </message>
</context>
<context>
    <name>PickColorDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <translation>Elige un color</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>ProfileAvatar</name>
    <message>
        <source>Control Centre</source>
        <translation>Centro de control</translation>
    </message>
</context>
<context>
    <name>ProfileEditState</name>
    <message>
        <source>Choose a profile picture</source>
        <translation>Elegir una foto de perfil</translation>
    </message>
</context>
<context>
    <name>QueloDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QueloShellState</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Viewing %1.</source>
        <translation>Viendo %1.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <translation>Se añadió %1.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Se quitó %1.</translation>
    </message>
    <message>
        <source>Welcome, %1.</source>
        <translation>Te damos la bienvenida, %1.</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Web Engine</source>
        <translation>Motor web</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Iniciando...</translation>
    </message>
</context>
<context>
    <name>RemoveGameConfirmation</name>
    <message>
        <source>Remove &quot;%1&quot; from your library?
This won&apos;t delete any files on your disk.</source>
        <translation>¿Quitar «%1» de tu biblioteca?
No se borrará ningún archivo de tu disco.</translation>
    </message>
</context>
<context>
    <name>RemoveGameDialog</name>
    <message>
        <source>Remove Game</source>
        <translation>Quitar juego</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>RomFolderSource</name>
    <message>
        <source>Folder not found</source>
        <translation>Carpeta no encontrada</translation>
    </message>
</context>
<context>
    <name>SearchPill</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quelo is already running (process %1 on %2) with your games in %3, but it does not answer. Quit that Quelo, then start Quelo again.</source>
        <translation>Quelo ya se está ejecutando (proceso %1 en %2) con tus juegos en %3, pero no responde. Cierra ese Quelo y vuelve a iniciar Quelo.</translation>
    </message>
    <message>
        <source>Quelo cannot keep your games in %1: it cannot write there. Check that the folder is yours and writable, then start Quelo again.</source>
        <translation>Quelo no puede guardar tus juegos en %1 porque no puede escribir ahí. Comprueba que la carpeta sea tuya y se pueda escribir en ella, y vuelve a iniciar Quelo.</translation>
    </message>
</context>
<context>
    <name>SortControl</name>
    <message>
        <source>Sort by %1</source>
        <translation>Ordenar por: %1</translation>
    </message>
</context>
<context>
    <name>SteamOwnedGames</name>
    <message>
        <source>Steam&apos;s list of owned games could not be fetched.</source>
        <translation>No se pudo obtener la lista de juegos propios de Steam.</translation>
    </message>
</context>
<context>
    <name>SteamSource</name>
    <message>
        <source>Steam not found</source>
        <translation>Steam no encontrado</translation>
    </message>
</context>
<context>
    <name>StudioModeSwitch</name>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
</context>
<context>
    <name>ThemeDropdownSelector</name>
    <message>
        <source>Select Theme</source>
        <translation>Elegir tema</translation>
    </message>
</context>
<context>
    <name>ThemeImportState</name>
    <message>
        <source>Invalid theme code</source>
        <translation>Código de tema no válido</translation>
    </message>
</context>
<context>
    <name>ThemeMenuEntry</name>
    <message>
        <source>Create / Manage Themes</source>
        <translation>Crear / gestionar temas</translation>
    </message>
</context>
<context>
    <name>ThemePreviewCard</name>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>ThemeStudioDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Guardar tema</translation>
    </message>
    <message>
        <source>Theme Studio</source>
        <translation>Estudio de temas</translation>
    </message>
    <message>
        <source>Theme Name</source>
        <translation>Nombre del tema</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Your Themes</source>
        <translation>Tus temas</translation>
    </message>
    <message>
        <source>Import Code</source>
        <translation>Importar código</translation>
    </message>
    <message>
        <source>No custom themes yet. Build one above!</source>
        <translation>Aún no hay temas propios. ¡Crea uno arriba!</translation>
    </message>
</context>
<context>
    <name>ThemeStudioState</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Acento</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Orb 1</source>
        <translation>Orbe 1</translation>
    </message>
    <message>
        <source>Orb 2</source>
        <translation>Orbe 2</translation>
    </message>
    <message>
        <source>My Theme</source>
        <translation>Mi tema</translation>
    </message>
    <message>
        <source>Copied &quot;%1&quot; theme code to clipboard</source>
        <translation>Código del tema «%1» copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>TileSizeSlider</name>
    <message>
        <source>Tile size</source>
        <translation>Tamaño de los mosaicos</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Grid View</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Carousel View</source>
        <translation>Vista de carrusel</translation>
    </message>
    <message>
        <source>Toggle Mode</source>
        <translation>Cambiar modo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
