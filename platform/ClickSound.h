#pragma once

// The desktop's sound for a pressed button, played as the desktop plays it for its own programs.
// Linux: the sound theme's "button-pressed" event through libcanberra, only while the desktop's
// input-feedback sounds are on (GSettings org.gnome.desktop.sound, off unless the user turns them
// on). Windows: the system's click sound as the user set it in the sound settings.
namespace ClickSound {
// Whether the desktop wants a sound for pressed buttons now.
bool wanted();
// Plays the sound when wanted, without waiting for it.
void play();
}
