// Feeds arbitrary pasted text to the theme-code reader. The first byte picks how the rest is
// pasted: as text, or already Base64-encoded so that the JSON and theme reading behind the Base64
// step get explored too. A code that reads must be within the bounds, and write back to a code
// that reads as the same theme.

#include "themes/ThemeCode.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString pasted = (data[0] & 1) ? QString::fromLatin1(input.toBase64()) : QString::fromUtf8(input);

    const auto theme = ThemeCode::decode(pasted);
    if (theme) {
        if (pasted.trimmed().size() > ThemeCode::maxCodeLength || theme->name().size() > ThemeCode::maxNameLength
            || theme->name().contains(QLatin1Char('\n')) || theme->colors().prismatic.size() > ThemeCode::maxPrismaticColors)
            __builtin_trap();
        const auto again = ThemeCode::decode(ThemeCode::encode(*theme));
        if (!again || again->toJson() != theme->toJson())
            __builtin_trap();
    }
    return 0;
}
