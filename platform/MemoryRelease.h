#pragma once

// Hands memory that start-up freed (the parsed store) back to the operating system, where the C
// library keeps it otherwise.
namespace MemoryRelease {
void returnFreedMemory();
}
