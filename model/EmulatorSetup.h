#pragma once

#include "model/EmulatorChoices.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The one owner of the emulator setup: which emulators and compatibility tools are installed
// (found off the GUI thread, kept in the store between starts, found again when the user asks or
// a launch finds one gone) and what the user chose: an emulator per system, emulators of their
// own, the compatibility tool for Windows programs. Every change is stored when it is made.
class EmulatorSetup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool finding READ isFinding NOTIFY findingChanged)
    Q_PROPERTY(QString foundText READ foundText NOTIFY changed)
    Q_PROPERTY(QVariantList systems READ systems NOTIFY changed)
    Q_PROPERTY(QVariantList ownEmulators READ ownEmulators NOTIFY changed)
    Q_PROPERTY(QVariantList compatibilityTools READ compatibilityTools NOTIFY changed)
    Q_PROPERTY(int compatibilityToolIndex READ compatibilityToolIndex NOTIFY changed)

public:
    static EmulatorSetup *instance();
    static EmulatorSetup *create(QQmlEngine *, QJSEngine *);

    // Reads the setup from the store (opened first); when nothing was found before, finds the
    // emulators in the background. The places default to this machine's.
    void load(std::optional<EmulatorFinder::Places> places = std::nullopt);
    // Something was found at least once since load(): choices() holds what is installed.
    bool hasFound() const { return m_hasFound; }
    bool isFinding() const { return m_finding; }
    const EmulatorChoices &choices() const { return m_choices; }

    // The control centre's page.
    QString foundText() const;
    // One row per system: id, name, choiceIndex and options (each with id and name), in catalogue
    // order. Option 0 is the usual one (the system's first installed, or the one remembered).
    QVariantList systems() const;
    QVariantList ownEmulators() const;
    QVariantList compatibilityTools() const;  // option 0 is the usual one
    int compatibilityToolIndex() const;

    Q_INVOKABLE void findAgain();
    Q_INVOKABLE void chooseForSystem(const QString &systemId, int optionIndex);
    // Adds an emulator of the user's own; its arguments are typed on one line (ArgumentTemplate::
    // split), "{rom}" when left empty. Returns the error to show, or empty when it was added.
    Q_INVOKABLE QString addOwnEmulator(const QString &name, const QString &program, const QString &arguments);
    Q_INVOKABLE void removeOwnEmulator(const QString &id);
    Q_INVOKABLE void chooseCompatibilityTool(int optionIndex);

    // The emulators a game of the system may use, for its settings: id and name of each, the
    // first (empty id) being the system's choice.
    QVariantList optionsFor(const QString &systemId, const QString &console) const;
    // The compatibility tools a Windows program may use: the first (empty id) being the usual one.
    QVariantList toolOptions() const;

signals:
    void changed();
    void findingChanged();
    void found();  // a search finished and choices() has its result

private:
    explicit EmulatorSetup(QObject *parent = nullptr);
    void startFinding();
    void applyFound(const QList<EmulatorFinder::Installed> &installed);
    void saveChoices() const;
    QVariantList emulatorOptions(const QString &systemId, const QString &console, const QString &usualLabel) const;

    EmulatorChoices m_choices;
    EmulatorFinder::Places m_places;
    bool m_finding = false;
    bool m_hasFound = false;
    int m_generation = 0;  // a search started before the last load() is not applied
};
