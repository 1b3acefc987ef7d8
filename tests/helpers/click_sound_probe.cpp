// Prints "on" when the desktop wants button sounds (as the program reads it), else "off". With the
// argument "play", plays the click instead and prints which sound it started: "nothing", "theme" or
// "shipped".
#include "platform/ClickSound.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "play") == 0) {
        switch (ClickSound::play()) {
        case ClickSound::Played::nothing: std::puts("nothing"); break;
        case ClickSound::Played::themeSound: std::puts("theme"); break;
        case ClickSound::Played::shippedSound: std::puts("shipped"); break;
        }
        return 0;
    }
    std::puts(ClickSound::wanted() ? "on" : "off");
    return 0;
}
