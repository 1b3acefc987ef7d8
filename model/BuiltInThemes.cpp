#include "model/BuiltInThemes.h"

namespace {

QObject &owner()
{
    static QObject holder;
    return holder;
}

QList<QueloTheme *> make(const QList<QueloTheme::Colors> &table)
{
    QList<QueloTheme *> themes;
    for (const auto &colors : table)
        themes << new QueloTheme(colors, &owner());
    return themes;
}

}

namespace BuiltInThemes {

const QList<QueloTheme *> &lightThemes()
{
    static const QList<QueloTheme *> themes = make({
        {QStringLiteral("Daydream"), 0xFFE8F0F8, 0xFF00A8FF, 0xFF8A2BE2, 0xFFFFFFFF, 0xFF1A1A24, 0xFF0077FF,
         {0xFF00A8FF, 0xFF8A2BE2, 0xFF00E5FF, 0xFF00FA9A}},
        {QStringLiteral("Pastel Pop"), 0xFFFFF4F8, 0xFFFF1493, 0xFFFF8C00, 0xFFFFFFFF, 0xFF2C1A2E, 0xFFFF1493,
         {0xFFFF1493, 0xFFFF8C00, 0xFF00CED1, 0xFF1E90FF}},
        {QStringLiteral("Matcha Retreat"), 0xFFEBF5F0, 0xFF00C957, 0xFFFFD700, 0xFFFFFFFF, 0xFF1C2B22, 0xFF008B45,
         {0xFF00C957, 0xFFFFD700, 0xFF00E5FF, 0xFF00C957}},
        {QStringLiteral("Sakura Spring"), 0xFFFFF0F5, 0xFFFF007F, 0xFFFF69B4, 0xFFFFFFFF, 0xFF33001A, 0xFFD10068,
         {0xFFFF007F, 0xFFFF69B4, 0xFFFF1493, 0xFFC71585}},
        {QStringLiteral("Famicom"), 0xFFF7F1E3, 0xFFE60012, 0xFFF39C12, 0xFFEAE5D8, 0xFF111111, 0xFFE60012,
         {0xFFE60012, 0xFFF39C12, 0xFF111111, 0xFFE60012}},
    });
    return themes;
}

const QList<QueloTheme *> &darkThemes()
{
    static const QList<QueloTheme *> themes = make({
        {QStringLiteral("Deep Sleep"), 0xFF0B0F19, 0xFF00FFFF, 0xFFB026FF, 0xFF151C2C, 0xFFFFFFFF, 0xFF00E5FF,
         {0xFFFF007F, 0xFF00E5FF, 0xFFB026FF, 0xFF7B2CBF}},
        {QStringLiteral("Café Leblanc"), 0xFF2C1E16, 0xFFFF4500, 0xFFFFD700, 0xFF4A3022, 0xFFFFF8E7, 0xFFFFB300,
         {0xFFFF4500, 0xFFFFD700, 0xFF00BFFF, 0xFF1E90FF}},
        {QStringLiteral("Arcade Pop"), 0xFF090E27, 0xFFFF0055, 0xFF39FF14, 0xFF121A3D, 0xFFFFFFFF, 0xFFFFD500,
         {0xFFFF0055, 0xFFFFD500, 0xFF39FF14, 0xFFFF0055}},
        {QStringLiteral("Neo Tokyo"), 0xFF050505, 0xFFFF003C, 0xFF00F0FF, 0xFF1A1A1A, 0xFFFFFFFF, 0xFFFF003C,
         {0xFFFF003C, 0xFF00F0FF, 0xFFFAFF00, 0xFFFF003C}},
        {QStringLiteral("Spirit Woods"), 0xFF071A14, 0xFF00FF7F, 0xFF00BFFF, 0xFF102B24, 0xFFE8F8F5, 0xFF00FF7F,
         {0xFF00FF7F, 0xFF00BFFF, 0xFFFFD700, 0xFF00FF7F}},
    });
    return themes;
}

}
