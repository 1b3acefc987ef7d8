#include "platform/QueloAudio.h"

#include "platform/ClickSound.h"

#include <array>

namespace {
std::array<int, 3> counts{};
// A desktop has no haptics; the click is the desktop's own button sound.
std::function<void(QueloAudio::Cue)> device = [](QueloAudio::Cue cue) {
    if (cue == QueloAudio::Cue::click)
        ClickSound::play();
};

void emitCue(QueloAudio::Cue cue)
{
    ++counts[size_t(cue)];
    if (device)
        device(cue);
}
}

void QueloAudio::playClick()
{
    emitCue(Cue::lightImpact);
    emitCue(Cue::click);
}

void QueloAudio::selectionClick()
{
    emitCue(Cue::selectionClick);
}

void QueloAudio::lightImpact()
{
    emitCue(Cue::lightImpact);
}

int QueloAudio::count(Cue cue)
{
    return counts[size_t(cue)];
}

void QueloAudio::resetCounts()
{
    counts.fill(0);
}

void QueloAudio::setDevice(std::function<void(Cue)> newDevice)
{
    device = std::move(newDevice);
}
