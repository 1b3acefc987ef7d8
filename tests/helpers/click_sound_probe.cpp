// Prints "on" when the desktop wants button sounds (as the program reads it), else "off".
#include "ClickSound.h"

#include <cstdio>

int main()
{
    std::puts(ClickSound::wanted() ? "on" : "off");
    return 0;
}
