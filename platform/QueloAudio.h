#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The click and the haptic cues. On a desktop without haptics the haptic cues do nothing; the click
// plays the desktop's button sound when the desktop wants one (ClickSound). Every cue is counted so
// tests can check that an action plays the click exactly once.
class QueloAudio : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Cue { click, lightImpact, selectionClick };

    // Requests a light haptic impact, then plays the desktop's click sound.
    Q_INVOKABLE static void playClick();
    // The cue of a stateful control that the pointer enters.
    Q_INVOKABLE static void selectionClick();
    // A light haptic impact on its own (the "Play" button adds one before its click).
    Q_INVOKABLE static void lightImpact();

    static int count(Cue cue);
    static void resetCounts();

    // Where the cues go; the default sends the click to ClickSound and drops the haptic cues.
    static void setDevice(std::function<void(Cue)> device);
};
