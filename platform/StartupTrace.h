#pragma once

class QQuickWindow;

// Where a start spends its time. With QUELO_STARTUP_TRACE naming a file, each step of the start is
// stamped on the monotonic clock (nanoseconds, as CLOCK_MONOTONIC reads them, so a watcher outside
// the process can set the stamps against its own clock) and the lines are written to that file once
// the first frame is on screen. Without it, marking costs one branch.
namespace StartupTrace {
// Stamps a step by name ("main", "application", ...). The name must outlive the process.
void mark(const char *step);
// Stamps the window's first scene-graph context, first frame swapped and first exposure, and
// writes the file at each frame that follows a `frameAfter` step.
void watch(QQuickWindow *window);
// Stamps a step, and the next frame swapped after it as `frameStep` (both names must outlive the
// process).
void markWithNextFrame(const char *step, const char *frameStep);
}
