#pragma once

// Work that may wait (decoding pictures) runs below the threads that draw the window. Qt's thread
// priorities do that on Windows; on Linux threads of one process share the processor equally
// unless a thread is given a nice value of its own.
namespace BackgroundPriority {
// Puts the calling thread below normal priority; cheap to call again on the same thread.
void lowerCurrentThread();
}
