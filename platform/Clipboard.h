#pragma once

#include <QString>

// The system clipboard (text only).
namespace Clipboard {
void setText(const QString &text);
QString text();
}
