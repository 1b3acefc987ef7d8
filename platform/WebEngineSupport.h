#pragma once

// The embedded browser engine asks for its settings before the application object exists; its own
// libraries are only loaded when the web page first shows.
namespace WebEngineSupport {
// Chromium refuses to start as root with its sandbox on; only then (Linux, running as root) is the
// sandbox turned off. Every other user keeps it.
void initialize();
}
