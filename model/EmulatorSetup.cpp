/*
 * Holds the emulator setup in m_choices, reads it from the settings as JSON and writes it back
 * after each change. load() must come first: it fills in the choices and the last search result,
 * and starts a background search when no result is stored. A search ends in applyFound, which
 * replaces the installed list and stores it. The lists shown to the user are built afresh from
 * m_choices on each read, with option 0 standing for no choice, and the choose methods rebuild the
 * same list to turn an index back into an id. Edits follow one path: change m_choices,
 * saveChoices(), then changed().
 */
#include "model/EmulatorSetup.h"

#include "model/ArgumentTemplate.h"
#include "model/DataService.h"
#include "platform/BackgroundWork.h"
#include "platform/DiagnosticLog.h"
#include "model/EmulatorCatalogue.h"
#include "model/JsonRead.h"
#include "model/SystemCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QVariantMap>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EmulatorSetup", text);
}

using JsonRead::fromStd;
using JsonRead::toStd;

ordered_json listOf(const QStringList &texts)
{
    // Starts as an array, so that an empty list is written as [] and not as null.
    ordered_json array = ordered_json::array();
    for (const QString &text : texts)
        array.push_back(toStd(text));
    return array;
}

// Stored values are read leniently: an entry of the wrong form is left out, the rest is kept.
QString textOf(const ordered_json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? fromStd(it->get<std::string>()) : QString();
}

QStringList textsOf(const ordered_json &object, const char *key)
{
    QStringList texts;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array())
        return texts;
    for (const ordered_json &item : *it) {
        if (item.is_string())
            texts.append(fromStd(item.get<std::string>()));
    }
    return texts;
}

// With exceptions turned off, text that is not JSON gives a discarded value, which is neither an
// object nor an array. The callers' type checks therefore treat empty or broken text as nothing
// stored.
ordered_json parsed(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return ordered_json::parse(utf8.begin(), utf8.end(), nullptr, false);
}

QString writeInstalled(const QList<EmulatorFinder::Installed> &installed)
{
    ordered_json array = ordered_json::array();
    for (const auto &one : installed) {
        ordered_json object{{"id", toStd(one.id)}, {"program", toStd(one.program)}, {"how", toStd(one.how)}};
        // Empty lists are left out to keep the text short; textsOf gives an empty list for a
        // missing key, so reading restores the same value.
        if (!one.arguments.isEmpty())
            object["arguments"] = listOf(one.arguments);
        if (!one.cores.isEmpty())
            object["cores"] = listOf(one.cores);
        array.push_back(object);
    }
    return fromStd(array.dump());
}

// None means that no search result is stored, while an empty list means that a search ran and
// found nothing. So "[]" does not start a new search in load(), but an empty text does.
std::optional<QList<EmulatorFinder::Installed>> readInstalled(const QString &text)
{
    const ordered_json value = parsed(text);
    if (!value.is_array())
        return std::nullopt;
    QList<EmulatorFinder::Installed> installed;
    for (const ordered_json &item : value) {
        if (!item.is_object())
            continue;
        EmulatorFinder::Installed one{textOf(item, "id"), textOf(item, "program"), textsOf(item, "arguments"),
                                      textOf(item, "how"), textsOf(item, "cores")};
        // Drops ids that the catalogue does not know. foundText() relies on this, as it uses the
        // catalogue entry of every installed one without a null check.
        if (EmulatorCatalogue::byId(one.id) && !one.program.isEmpty())
            installed.append(one);
    }
    return installed;
}

// Marks the ids of the user's own emulators. load() drops a stored one without it, and
// addOwnEmulator puts a number behind it.
const QString ownPrefix = QStringLiteral("own:");

}

EmulatorSetup::EmulatorSetup(QObject *parent)
    : QObject(parent)
{
}

// Made on the first call and kept until the program ends, so C++ code and QML share one object.
EmulatorSetup *EmulatorSetup::instance()
{
    static EmulatorSetup *setup = new EmulatorSetup;
    return setup;
}

EmulatorSetup *EmulatorSetup::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take the object for its own and delete it while C++ code
    // still holds the pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void EmulatorSetup::load(std::optional<EmulatorFinder::Places> places)
{
    // Raised before anything else, so that a search still running for the earlier state finds
    // another number when it ends and its result is dropped.
    ++m_generation;
    m_places = places ? *places : EmulatorFinder::Places::forThisMachine();
    // Everything is cleared first, so a second load() keeps nothing of the first, even where the
    // store now has no value.
    m_choices = {};
    m_choices.remembered = DataService::settings()->emulators();
    const ordered_json stored = parsed(DataService::settings()->emulatorChoices());
    if (stored.is_object()) {
        if (const auto systems = stored.find("systems"); systems != stored.end() && systems->is_object()) {
            for (const auto &[system, emulator] : systems->items()) {
                // The emulator id is not checked against the catalogue here.
                // EmulatorPicking::forSystem passes over an id it does not know, so such an entry
                // does no more than stay stored.
                if (emulator.is_string())
                    m_choices.systemChoices.insert(fromStd(system), fromStd(emulator.get<std::string>()));
            }
        }
        if (const auto own = stored.find("own"); own != stored.end() && own->is_array()) {
            for (const ordered_json &item : *own) {
                if (!item.is_object())
                    continue;
                OwnEmulator emulator{textOf(item, "id"), textOf(item, "name"), textOf(item, "program"), textsOf(item, "arguments")};
                // The prefix keeps a stored entry from taking the id of a catalogue emulator,
                // which it would hide, since EmulatorPicking::byId looks at the own ones first.
                if (emulator.id.startsWith(ownPrefix) && !emulator.program.isEmpty())
                    m_choices.own.append(emulator);
            }
        }
        m_choices.compatibilityTool = textOf(stored, "compatibilityTool");
    }
    const auto installed = readInstalled(DataService::settings()->foundEmulators());
    m_hasFound = installed.has_value();
    // A search from before this load() may still be running, but its result will be dropped, so it
    // no longer counts. Otherwise findAgain() would refuse to start a new one.
    m_finding = false;
    if (installed)
        m_choices.installed = *installed;
    emit findingChanged();
    emit changed();
    // Last, so that listeners have seen the loaded choices before the search is announced.
    if (!installed)
        startFinding();
}

// Does nothing while a search is running, so two quick clicks start only one.
void EmulatorSetup::findAgain()
{
    if (!m_finding)
        startFinding();
}

void EmulatorSetup::startFinding()
{
    m_finding = true;
    emit findingChanged();
    // Captured by value and compared when the search ends. If the search starts at generation 1
    // and load() raises it to 2 meanwhile, the result is ignored.
    const int generation = m_generation;
    // The work gets its own copy of the places, so a load() in the meantime cannot change them
    // while they are read.
    BackgroundWork::run(this, [places = m_places] { return EmulatorFinder::find(places); },
                        [this, generation](const QList<EmulatorFinder::Installed> &installed) {
                            if (m_generation == generation)
                                applyFound(installed);
                        });
}

// The members and the store are brought up to date before any signal, so a slot that reads
// choices() or isFinding() sees the new state. found() comes last, after the bindings on the other
// two signals have been told.
void EmulatorSetup::applyFound(const QList<EmulatorFinder::Installed> &installed)
{
    m_choices.installed = installed;
    m_hasFound = true;
    m_finding = false;
    DataService::settings()->setFoundEmulators(writeInstalled(installed));
    QStringList names;
    for (const auto &one : installed)
        names.append(one.id + QStringLiteral(" (") + one.how + QStringLiteral(") ") + QDir::toNativeSeparators(one.program));
    DiagnosticLog::write(QStringLiteral("Emulators found: "), names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")));
    emit findingChanged();
    emit changed();
    emit found();
}

// Writes all the choices as one object in place of the stored one. Installed emulators and the
// remembered programs are not part of it, so changes to them are not saved here. Parts that are
// empty are left out, and with no choice at all the text is "{}", which load() reads as no
// choices.
void EmulatorSetup::saveChoices() const
{
    ordered_json systems = ordered_json::object();
    for (auto it = m_choices.systemChoices.cbegin(); it != m_choices.systemChoices.cend(); ++it)
        systems[toStd(it.key())] = toStd(it.value());
    ordered_json own = ordered_json::array();
    // The inner braces are pairs of a name and a value, which the JSON library turns into one
    // object per emulator.
    for (const OwnEmulator &emulator : m_choices.own)
        own.push_back({{"id", toStd(emulator.id)}, {"name", toStd(emulator.name)}, {"program", toStd(emulator.program)},
                       {"arguments", listOf(emulator.arguments)}});
    ordered_json object = ordered_json::object();
    if (!systems.empty())
        object["systems"] = systems;
    if (!own.empty())
        object["own"] = own;
    if (!m_choices.compatibilityTool.isEmpty())
        object["compatibilityTool"] = toStd(m_choices.compatibilityTool);
    DataService::settings()->setEmulatorChoices(fromStd(object.dump()));
}

QString EmulatorSetup::foundText() const
{
    if (m_finding)
        return tr("Looking for emulators…");
    int emulators = 0;
    int cores = 0;
    for (const auto &one : m_choices.installed) {
        // The entry is not null here: readInstalled drops unknown ids, and a search goes through
        // the catalogue itself. Compatibility tools are in the same list but are not counted, so
        // RetroArch with 12 cores and one tool gives 1 emulator and 12 cores.
        if (EmulatorCatalogue::byId(one.id)->kind == EmulatorCatalogue::Kind::emulator)
            ++emulators;
        cores += int(one.cores.size());
    }
    return tr("Emulators found: %1 · RetroArch cores: %2").arg(emulators).arg(cores);
}

// Builds the options in a fixed order: the usual one with an empty id, the system's emulators from
// the catalogue, then the user's own. The positions matter, because chooseForSystem receives only
// an index. For an unknown system the middle part is missing.
QVariantList EmulatorSetup::emulatorOptions(const QString &systemId, const QString &console, const QString &usualLabel) const
{
    const auto *system = SystemCatalogue::byId(systemId);
    QVariantList options;
    // Works on a copy without this system's choice, so that option 0 names what would be started
    // if the user chose nothing, whatever is chosen now.
    EmulatorChoices usual = m_choices;
    usual.systemChoices.remove(systemId);
    const auto usualPick = EmulatorPicking::forSystem(usual, system, console);
    options.append(QVariantMap{{QStringLiteral("id"), QString()},
                               {QStringLiteral("name"), usualLabel.arg(usualPick ? usualPick->name : tr("none found"))}});
    if (system) {
        for (const QString &id : system->emulators) {
            const auto *emulator = EmulatorCatalogue::byId(id);
            // An id of the system's list that the catalogue lacks gets no option, so an option's
            // index is not always its place in that list plus one.
            if (!emulator)
                continue;
            const QString name = m_choices.installedById(id) ? emulator->displayName
                                                             : tr("%1 (not found)").arg(emulator->displayName);
            options.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}});
        }
    }
    for (const OwnEmulator &own : m_choices.own)
        options.append(QVariantMap{{QStringLiteral("id"), own.id}, {QStringLiteral("name"), own.name}});
    return options;
}

QVariantList EmulatorSetup::systems() const
{
    QVariantList rows;
    for (const auto &system : SystemCatalogue::all()) {
        const QVariantList options = emulatorOptions(system.id, system.displayName, tr("Usual: %1"));
        const QString chosen = m_choices.systemChoices.value(system.id);
        int index = 0;
        // Starts at 1, since option 0 is the answer when nothing matches: no choice is stored, or
        // the stored id is no longer offered. With the ids "", "a", "own:1" and the choice
        // "own:1", the index is 2.
        for (int i = 1; i < options.size(); ++i) {
            if (options.at(i).toMap().value(QStringLiteral("id")).toString() == chosen)
                index = i;
        }
        rows.append(QVariantMap{{QStringLiteral("id"), system.id}, {QStringLiteral("name"), system.displayName},
                                {QStringLiteral("options"), options}, {QStringLiteral("choiceIndex"), index}});
    }
    return rows;
}

QVariantList EmulatorSetup::optionsFor(const QString &systemId, const QString &console) const
{
    return emulatorOptions(systemId, console, tr("System's choice: %1"));
}

void EmulatorSetup::chooseForSystem(const QString &systemId, int optionIndex)
{
    // Only the ids are needed, and neither the console nor the label affects them: they change
    // just the name of option 0. The order is therefore the one that systems() gave out, as long
    // as the own emulators have not changed since.
    const QVariantList options = emulatorOptions(systemId, QString(), QStringLiteral("%1"));
    if (optionIndex < 0 || optionIndex >= options.size())
        return;
    const QString id = options.at(optionIndex).toMap().value(QStringLiteral("id")).toString();
    // A missing choice reads as an empty id, so taking option 0 when nothing is chosen also ends
    // here, without a write or a signal.
    if (id == m_choices.systemChoices.value(systemId))
        return;
    // The usual option is kept as no entry at all, so the system goes on following what is
    // remembered or installed later.
    if (id.isEmpty())
        m_choices.systemChoices.remove(systemId);
    else
        m_choices.systemChoices.insert(systemId, id);
    saveChoices();
    emit changed();
}

QVariantList EmulatorSetup::ownEmulators() const
{
    QVariantList rows;
    for (const OwnEmulator &own : m_choices.own)
        rows.append(QVariantMap{{QStringLiteral("id"), own.id}, {QStringLiteral("name"), own.name},
                                {QStringLiteral("program"), QDir::toNativeSeparators(own.program)},
                                {QStringLiteral("arguments"), ArgumentTemplate::join(own.arguments)}});
    return rows;
}

// Both checks come before any change, so an error leaves the choices and the store as they were.
QString EmulatorSetup::addOwnEmulator(const QString &name, const QString &program, const QString &arguments)
{
    if (name.trimmed().isEmpty())
        return tr("Give the emulator a name.");
    if (!QFileInfo(program).isFile())
        return tr("Choose the emulator's program.");
    QStringList list = ArgumentTemplate::split(arguments);
    // Without this the emulator would be started with no mention of the game.
    if (list.isEmpty())
        list = {QStringLiteral("{rom}")};
    int number = 1;
    // Takes the lowest free number: with own:1 and own:3 present the new one is own:2. A number
    // can thus be used again, which is why removeOwnEmulator also clears the system choices that
    // name the old one.
    while (m_choices.ownById(ownPrefix + QString::number(number)))
        ++number;
    m_choices.own.append({ownPrefix + QString::number(number), name.trimmed(), program, list});
    saveChoices();
    emit changed();
    return {};
}

void EmulatorSetup::removeOwnEmulator(const QString &id)
{
    const auto removed = m_choices.own.removeIf([&](const OwnEmulator &own) { return own.id == id; });
    // An unknown id changes nothing, so nothing is stored or announced.
    if (removed == 0)
        return;
    // Systems that used the removed emulator go back to their usual one, and a later emulator
    // given the same id does not inherit them.
    m_choices.systemChoices.removeIf([&](const auto &choice) { return choice.value() == id; });
    saveChoices();
    emit changed();
}

// Built like emulatorOptions: the tool is cleared in a copy, so that option 0 names the first
// installed tool and not the one chosen now. Tools that are not installed are offered too, marked
// as not found.
QVariantList EmulatorSetup::toolOptions() const
{
    EmulatorChoices usual = m_choices;
    usual.compatibilityTool.clear();
    const auto usualPick = EmulatorPicking::compatibilityTool(usual, {});
    QVariantList options{QVariantMap{{QStringLiteral("id"), QString()},
                                     {QStringLiteral("name"), tr("Usual: %1").arg(usualPick ? usualPick->name : tr("none found"))}}};
    for (const auto *tool : EmulatorCatalogue::compatibilityTools()) {
        const QString name = m_choices.installedById(tool->id) ? tool->displayName : tr("%1 (not found)").arg(tool->displayName);
        options.append(QVariantMap{{QStringLiteral("id"), tool->id}, {QStringLiteral("name"), name}});
    }
    return options;
}

QVariantList EmulatorSetup::compatibilityTools() const
{
    return toolOptions();
}

// Gives 0 both when no tool is chosen and when the stored id is not among the options.
int EmulatorSetup::compatibilityToolIndex() const
{
    const QVariantList options = toolOptions();
    for (int i = 1; i < options.size(); ++i) {
        if (options.at(i).toMap().value(QStringLiteral("id")).toString() == m_choices.compatibilityTool)
            return i;
    }
    return 0;
}

void EmulatorSetup::chooseCompatibilityTool(int optionIndex)
{
    const QVariantList options = toolOptions();
    if (optionIndex < 0 || optionIndex >= options.size())
        return;
    // Option 0 has an empty id, and storing that is what clears the choice; saveChoices() then
    // leaves the key out.
    const QString id = options.at(optionIndex).toMap().value(QStringLiteral("id")).toString();
    if (id == m_choices.compatibilityTool)
        return;
    m_choices.compatibilityTool = id;
    saveChoices();
    emit changed();
}
