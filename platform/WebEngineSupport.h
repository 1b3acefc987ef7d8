#pragma once

// The embedded browser engine must be set up before the application object exists.
namespace WebEngineSupport {
// Chromium refuses to start as root with its sandbox on; only then (Linux, running as root) is the
// sandbox turned off. Every other user keeps it.
void initialize();
}
