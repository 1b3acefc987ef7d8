#pragma once

#include <QString>

// Reading the Windows registry, for programs that say where they were installed.
namespace WindowsRegistry {

// The folder named by the key's "InstallLocation" or "InstallPath" value ("HKEY_LOCAL_MACHINE\
// SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Dolphin"), or empty. Always empty on other
// systems.
QString installFolder(const QString &key);
// The text of one value of a key ("HKEY_CURRENT_USER\Software\Valve\Steam", "SteamPath"), or
// empty. Always empty on other systems.
QString text(const QString &key, const QString &name);

}
