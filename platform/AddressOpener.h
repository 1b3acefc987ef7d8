#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

// Hands an address to the program the desktop opens it with, such as a store client for its own
// scheme ("steam:", "heroic:", "lutris:"). Never through a shell. What it starts belongs to the
// user: nothing of ours ends it.
namespace AddressOpener {

// Called at most once, later on the GUI thread, when the address could not be handed over (the
// opener did not start, or it reported that nothing opens such an address). Not called once the
// context is gone.
using Failed = std::function<void(const QString &error)>;

void open(const QUrl &address, QObject *context, Failed failed);

}
