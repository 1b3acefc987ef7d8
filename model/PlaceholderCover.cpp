/*
 * Joins the configured base address, a fixed picture path and the encoded title into one cover
 * address.
 */
#include "model/PlaceholderCover.h"

#include "platform/Config.h"
#include "platform/UriComponent.h"

namespace PlaceholderCover {

QString forTitle(const QString &title)
{
    return Config::placeholderBaseUrl().toString() + QStringLiteral("/400x600/1E1E2E/00E5FF/png?text=")
        + encodeUriComponent(title);
}

}
