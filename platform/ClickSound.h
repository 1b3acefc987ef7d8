#pragma once

#include <QString>

// The desktop's sound for a pressed button, played as the desktop plays it for its own programs.
// Linux: the sound theme's "button-pressed" event through libcanberra, or, when the theme has none
// (Debian's default theme has none), the click Quelo ships; only while the desktop's input-feedback
// sounds are on (GSettings org.gnome.desktop.sound, off unless the user turns them on). Windows:
// the system's click sound as the user set it in the sound settings.
namespace ClickSound {
enum class Played { nothing, themeSound, shippedSound };

// Whether the desktop wants a sound for pressed buttons now.
bool wanted();
// Plays the sound when wanted, without waiting for it; says which one it started.
Played play();
// The click installed with Quelo (share/quelo/sounds/click.wav beside the program's bin folder, or
// in the XDG data folders), or an empty text.
QString shippedSound();
}
