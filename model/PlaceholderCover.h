#pragma once

#include <QString>

// The cover a game gets when none was chosen: a placeholder picture with the title written on it.
namespace PlaceholderCover {

QString forTitle(const QString &title);

}
