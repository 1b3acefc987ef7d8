/*
 * Routes the window's key presses to shell shortcuts, to the control that needs them, or to moves
 * of one focus made of a zone and an index. An event filter feeds handleKey(), which picks a move;
 * the move settles the focus, shows the ring if it was hidden, and otherwise changes zone or index
 * through setFocus(), which tells the zones concerned. Zones report their changes here, and a
 * zero-length timer gathers these into one settle(). Qt's own focus follows separately through
 * focusControl() and giveQtFocus(), which leave it alone while a control keeps keys of its own.
 * Places are remembered by zone name, so they outlive the zone objects.
 */
#include "kit/FocusNavigator.h"

#include "kit/AccessibleWindow.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
using Direction = FocusRule::Direction;

// Who keeps the keys besides the navigator: a text field its editing keys, a slider Left and Right,
// a plane (a colour square) all four arrows, a popup that has no zone all of them, and a web page
// all of them but F6, which gives them back.
// An item of our own says which arrows it keeps with a `heldArrows` property: "leftRight" or "all".
enum class KeyHolder { none, lineField, textArea, slider, plane, webPage, foreign };

// The item itself or the nearest item around it of that class.
QQuickItem *enclosing(QQuickItem *item, const char *className)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits(className))
            return item;
    }
    return nullptr;
}

// The order of the tests matters: the overlay comes first, so a text field in a popup without a
// zone counts as foreign, not as a line field. With a layer open the overlay test is skipped, and
// the item is judged by its own kind.
KeyHolder holderOf(QQuickItem *item, bool layerOpen)
{
    if (!item)
        return KeyHolder::none;
    if (!layerOpen && enclosing(item, "QQuickOverlay"))
        return KeyHolder::foreign;
    if (enclosing(item, "QQuickWebEngineView"))
        return KeyHolder::webPage;
    if (item->inherits("QQuickTextInput"))
        return KeyHolder::lineField;
    if (item->inherits("QQuickTextEdit"))
        return KeyHolder::textArea;
    const QString held = item->property("heldArrows").toString();
    if (item->inherits("QQuickSlider") || held == QLatin1String("leftRight"))
        return KeyHolder::slider;
    if (held == QLatin1String("all"))
        return KeyHolder::plane;
    return KeyHolder::none;
}

FocusNavigator *currentNavigator = nullptr;

// move() and stepRegion() use a region's enum value as its index here, so the order must match the
// enum. Layers have no entry; both methods deal with them before they look here.
constexpr FocusZone::Region regionOrder[] = {FocusZone::Region::topBar, FocusZone::Region::page,
                                             FocusZone::Region::dock};
}

FocusNavigator::FocusNavigator(QObject *parent) : QObject(parent)
{
    m_settleTimer.setSingleShot(true);
    // An interval of 0 fires once control is back in the event loop, so a burst of zone changes
    // ends in one settle().
    m_settleTimer.setInterval(0);
    connect(&m_settleTimer, &QTimer::timeout, this, &FocusNavigator::settle);
    m_refocusTimer.setSingleShot(true);
    m_refocusTimer.setInterval(0);
    connect(&m_refocusTimer, &QTimer::timeout, this, &FocusNavigator::giveQtFocus);
}

FocusNavigator::~FocusNavigator()
{
    // Another navigator may have become current meanwhile, and it must stay so.
    if (currentNavigator == this)
        currentNavigator = nullptr;
}

FocusNavigator *FocusNavigator::current()
{
    return currentNavigator;
}

void FocusNavigator::setCurrent(FocusNavigator *navigator)
{
    currentNavigator = navigator;
}

void FocusNavigator::attach(QQuickWindow *window)
{
    // The former window is let go first, or its keys would still arrive here. A null window only
    // detaches.
    if (m_window)
        m_window->removeEventFilter(this);
    disconnect(m_focusWatch);
    m_window = window;
    if (!m_window)
        return;
    AccessibleWindow::install();  // before the window shows, so screen readers get Quelo's element
    m_window->installEventFilter(this);
    m_focusWatch = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, [this] {
        QQuickItem *focused = m_window->activeFocusItem();
        if (!focused || focused == m_window->contentItem())
            m_refocusTimer.start();
    });
    giveQtFocus();
}

bool FocusNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // The press is only noted: the filter returns false below, so the click still reaches the
        // item under it.
        setRingVisible(false);
        if (m_shell.endSplash)
            m_shell.endSplash();
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKey(*key, m_window->activeFocusItem())) {
            key->accept();
            return true;
        }
    }
    return false;
}

bool FocusNavigator::handleKey(const QKeyEvent &event, QQuickItem *focusItem)
{
    // A zone change may still be waiting for the timer; the key must act on the zones as they are
    // now.
    settle();
    const int key = event.key();
    // Keys of the numeric pad carry this modifier; left in, its Enter and arrows would not count
    // as plain.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;
    const KeyHolder holder = holderOf(focusItem, topLayer() != nullptr);

    if (control && key == Qt::Key_Q) {
        if (m_shell.quit)
            m_shell.quit();
        return true;
    }
    if (plain && key == Qt::Key_F11) {
        if (m_shell.toggleFullScreen)
            m_shell.toggleFullScreen();
        return true;
    }
    // Quit and full screen come before this, so they work on the splash too. The key that ends the
    // splash is used up and does nothing else.
    if (m_shell.endSplash && m_shell.endSplash())
        return true;
    const bool ownKeys = holder != KeyHolder::foreign && holder != KeyHolder::webPage;
    // Text fields and sliders do not block these shortcuts, so Ctrl+F works while typing. An open
    // layer, a popup without a zone and a web page do.
    const bool pageKeys = !topLayer() && ownKeys && m_shell.pageKeysAllowed
                          && m_shell.pageKeysAllowed();
    if (pageKeys && control && key == Qt::Key_F && m_shell.openSearch) {
        m_shell.openSearch();
        return true;
    }
    if (pageKeys && plain && key == Qt::Key_F5 && m_shell.rescan) {
        m_shell.rescan();
        return true;
    }
    // The page number counts from 0: Ctrl+3 asks for page 2. When the shell refuses, the key falls
    // through and ends up unused.
    if (pageKeys && control && key >= Qt::Key_1 && key <= Qt::Key_9 && m_shell.showPage && m_shell.showPage(key - Qt::Key_1))
        return true;
    if (pageKeys && control && (key == Qt::Key_PageUp || key == Qt::Key_PageDown) && m_shell.stepConsole) {
        m_shell.stepConsole(key == Qt::Key_PageUp ? -1 : 1);
        return true;
    }
    if (holder == KeyHolder::webPage && plain && key == Qt::Key_F6)
        return leaveWebPage();
    // From here on a web page or a popup without a zone gets its keys untouched, Escape and Tab
    // included.
    if (!ownKeys)
        return false;

    switch (key) {
    case Qt::Key_Escape:
        // The result is ignored: Escape counts as used even when nothing closed.
        escape();
        return true;
    case Qt::Key_Tab:
        if (!plain && modifiers != Qt::ShiftModifier)
            return false;
        stepRegion(!plain);
        return true;
    case Qt::Key_Backtab:
        stepRegion(true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A line field and a slider have no use for Up and Down, so these keys lead out of them; a
        // text area and a plane keep them.
        if (!plain || holder == KeyHolder::textArea || holder == KeyHolder::plane)
            return false;
        move(key == Qt::Key_Up ? Direction::up : Direction::down);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!plain || holder != KeyHolder::none)
            return false;
        move(key == Qt::Key_Left ? Direction::left : Direction::right);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A control that keeps keys gets Enter and Space itself, so a space can be typed in a text
        // field.
        if (!plain || holder != KeyHolder::none)
            return false;
        activate();
        return true;
    case Qt::Key_Menu:
        requestMenu();
        return true;
    case Qt::Key_F10:
        if (modifiers != Qt::ShiftModifier)
            return false;
        requestMenu();
        return true;
    default:
        return false;
    }
}

FocusZone *FocusNavigator::topLayer() const
{
    // Searches from the newest layer down and passes over those that are inactive or empty, so the
    // next one below takes the keys.
    for (auto it = m_layers.crbegin(); it != m_layers.crend(); ++it) {
        if (usable(*it))
            return *it;
    }
    return nullptr;
}

bool FocusNavigator::usable(const FocusZone *zone) const
{
    // Callers pass zones that may be gone already, hence the null test. Without a screenShown
    // callback the screen counts as shown.
    return zone && zone->isActive() && zone->itemCount() > 0 && (!m_shell.screenShown || m_shell.screenShown());
}

FocusZone *FocusNavigator::zoneNamed(const QString &name, Region region) const
{
    // Of two usable zones with the same name in a region, the one that joined first is found.
    for (const auto &zone : m_zones) {
        if (usable(zone) && zone->region() == region && zone->name() == name)
            return zone;
    }
    return nullptr;
}

FocusZone *FocusNavigator::entryOf(Region region) const
{
    // The last zone is looked up by name, so a zone made anew under the same name gets the focus
    // back. When it is gone, empty or inactive, the region's default zone is taken.
    if (FocusZone *last = zoneNamed(m_lastZoneOfRegion.value(int(region)), region))
        return last;
    return firstIn(region);
}

FocusZone *FocusNavigator::firstIn(Region region) const
{
    FocusZone *first = nullptr;
    for (const auto &zone : m_zones) {
        if (!usable(zone) || zone->region() != region)
            continue;
        if (zone->isPreferred())
            return zone;
        if (!first)
            first = zone;
    }
    return first;
}

void FocusNavigator::focusRegion(Region region)
{
    if (FocusZone *zone = entryOf(region)) {
        releaseHeldKeys();
        setFocus(zone, m_lastIndex.value(zone->name(), 0));
    }
}

void FocusNavigator::move(Direction direction)
{
    settle();
    // Set before the ring check, so even a key that only reveals the ring stops the focus from
    // following the screen as it is made.
    m_placedByUser = true;
    if (!m_zone || showRing())
        return;
    const int next = FocusRule::step(m_zone->rows(), m_index, direction);
    if (next >= 0) {
        releaseHeldKeys();
        setFocus(m_zone, next);
        return;
    }
    const Region region = m_zone->region();
    // Arrows never lead out of a layer; at its edge they do nothing.
    if (region == Region::layer)
        return;
    // The link is searched in the same region only; a name that is not usable there falls through
    // to the step between regions.
    if (FocusZone *beyond = zoneNamed(m_zone->link(direction), region)) {
        releaseHeldKeys();
        setFocus(beyond, m_lastIndex.value(beyond->name(), 0));
        return;
    }
    if (direction != Direction::up && direction != Direction::down)
        return;
    const int step = direction == Direction::up ? -1 : 1;
    // Regions without a usable zone are passed over, and there is no wrapping: Up from the dock
    // with an empty page goes to the top bar, Up from the top bar nowhere.
    for (int r = int(region) + step; r >= 0 && r < int(std::size(regionOrder)); r += step) {
        if (entryOf(regionOrder[r])) {
            focusRegion(regionOrder[r]);
            return;
        }
    }
}

void FocusNavigator::stepRegion(bool backwards)
{
    settle();
    m_placedByUser = true;
    if (!m_zone || showRing())
        return;
    if (m_zone->region() == Region::layer) {
        const int count = m_zone->itemCount();
        releaseHeldKeys();
        // Wraps at both ends without a negative number: in a layer of 5 items, backwards from 0
        // gives (0 + 4) % 5 = 4. settle() has left a usable layer here, so the count is not 0.
        setFocus(m_zone, (m_index + (backwards ? count - 1 : 1)) % count);
        return;
    }
    const int regions = int(std::size(regionOrder));
    for (int i = 1; i < regions; ++i) {
        // Unlike the arrows, Tab goes round: backwards from the top bar gives (0 + 3 - 1) % 3 = 2,
        // the dock, then the page if the dock has nothing to focus.
        const int r = (int(m_zone->region()) + (backwards ? regions - i : i)) % regions;
        if (entryOf(regionOrder[r])) {
            focusRegion(regionOrder[r]);
            return;
        }
    }
}

void FocusNavigator::activate()
{
    settle();
    if (m_zone && !showRing())
        m_zone->activate(m_index);
}

void FocusNavigator::requestMenu()
{
    settle();
    if (m_zone && !showRing())
        m_zone->requestMenu(m_index);
}

bool FocusNavigator::escape()
{
    settle();
    if (FocusZone *layer = topLayer()) {
        // This only asks. The layer stays in the list until its zone reports a change or is
        // removed.
        layer->requestDismiss();
        return true;
    }
    return m_shell.closePopup && m_shell.closePopup();
}

// True when the ring was hidden until now; the callers then stop, so the first key shows where the
// focus is without moving or activating anything.
bool FocusNavigator::showRing()
{
    if (m_ringVisible)
        return false;
    setRingVisible(true);
    return true;
}

void FocusNavigator::setRingVisible(bool visible)
{
    if (visible == m_ringVisible)
        return;
    m_ringVisible = visible;
    // Each zone's ringIndex() depends on this flag, so zones without the focus are told as well.
    for (const auto &zone : m_zones) {
        if (zone)
            zone->notifyFocusChanged();
    }
    emit ringVisibleChanged();
}

bool FocusNavigator::leaveWebPage()
{
    QQuickItem *view = m_window ? enclosing(m_window->activeFocusItem(), "QQuickWebEngineView") : nullptr;
    if (!view)
        return false;
    view->setFocus(false);
    // Clearing the view's focus can leave the active focus inside the page. Moving it to the
    // content item also sets off the focus watch, which returns it to the current control.
    if (enclosing(m_window->activeFocusItem(), "QQuickWebEngineView"))
        m_window->contentItem()->forceActiveFocus(Qt::OtherFocusReason);
    setRingVisible(true);
    return true;
}

// Must run before setFocus() when a key moves the focus: giveQtFocus() takes nothing from a
// control that keeps keys, so typing would go on in a field the ring has left. Passing true skips
// the overlay test, so a field inside a popup is let go as well.
void FocusNavigator::releaseHeldKeys()
{
    if (!m_window)
        return;
    QQuickItem *item = m_window->activeFocusItem();
    const KeyHolder holder = holderOf(item, true);
    if (holder != KeyHolder::none && holder != KeyHolder::foreign)
        item->setFocus(false);
}

void FocusNavigator::setFocus(FocusZone *zone, int index)
{
    // Remembered places may be out of date: index 7 in a zone that now has 5 items becomes 4, and
    // an empty zone gives 0.
    if (zone)
        index = std::clamp(index, 0, std::max(zone->itemCount() - 1, 0));
    if (zone == m_zone && index == m_index)
        return;
    FocusZone *old = m_zone;
    m_zone = zone;
    m_index = index;
    if (zone) {
        m_lastIndex.insert(zone->name(), index);
        // Layers do not touch the region memory, so closing one leads back to the region and zone
        // that had the focus before it.
        if (zone->region() != Region::layer) {
            m_region = zone->region();
            m_lastZoneOfRegion.insert(int(m_region), zone->name());
        }
    }
    // Told only after the new zone and index are stored, so a zone that asks back gets the new
    // state.
    if (old && old != zone)
        old->notifyFocusChanged();
    if (zone)
        zone->notifyFocusChanged();
    emit currentChanged();
}

// Puts the focus where it belongs once the zones have changed: on the newest open layer, else where
// it was, else back in the region it was in (on the zone and item it had there).
void FocusNavigator::settle()
{
    // A direct call does the work of a pending timer, which need not fire again.
    m_settleTimer.stop();
    showLayerAlone();
    if (FocusZone *layer = topLayer()) {
        if (m_zone != layer)
            setFocus(layer, m_lastIndex.value(layer->name(), 0));
        return;
    }
    // Until the user has seen or placed the focus, it follows the screen as it is made: it goes
    // where it would go on the whole screen made at once, whatever part of it came first.
    const bool following = !m_placedByUser && !m_ringVisible;
    if (!following && usable(m_zone) && m_zone->region() != Region::layer)
        return;
    // While following, the remembered places are ignored and the regions are tried afresh, page
    // first. Otherwise the last region comes first and the others stand in when it has nothing to
    // focus.
    FocusZone *zone = following ? nullptr : entryOf(m_region);
    for (Region region : {Region::page, Region::topBar, Region::dock}) {
        if (!zone)
            zone = following ? firstIn(region) : entryOf(region);
    }
    setFocus(zone, zone ? m_lastIndex.value(zone->name(), 0) : 0);
}

// While a layer holds the keys, screen readers see only the layer: what is behind it is neither
// read as showing nor reached.
void FocusNavigator::showLayerAlone()
{
    const FocusZone *layer = topLayer();
    AccessibleWindow::setModalArea(m_window, layer ? layer->area() : nullptr);
}

void FocusNavigator::addZone(FocusZone *zone)
{
    if (!m_zones.contains(zone))
        m_zones.append(zone);
    zoneChanged(zone);
}

// Also called from the zone's destructor, so it asks nothing of the zone. The remembered index and
// name stay for a zone that takes its place; the new focus is found later by the timer.
void FocusNavigator::removeZone(FocusZone *zone)
{
    m_zones.removeAll(zone);
    m_layers.removeAll(zone);
    if (m_zone == zone) {
        m_zone = nullptr;
        emit currentChanged();
    }
    m_settleTimer.start();
}

void FocusNavigator::zoneChanged(FocusZone *zone)
{
    m_layers.removeAll(nullptr);
    const bool openLayer = zone->region() == Region::layer && usable(zone);
    // A layer that is already listed keeps its place in the stack and its index when, say, its
    // item count changes; only a newly opened one goes on top.
    if (openLayer && !m_layers.contains(zone)) {
        m_layers.append(zone);
        m_lastIndex.remove(zone->name());  // a dialog opens on its first item
    } else if (!openLayer) {
        m_layers.removeAll(zone);
    }
    m_settleTimer.start();
}

void FocusNavigator::focusControl(QQuickItem *item)
{
    QQuickItem *control = item;
    // An item that keeps keys of its own must have them; any other speaks through its element.
    if (holderOf(item, true) == KeyHolder::none) {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (QAccessible::queryAccessibleInterface(at)) {
                control = at;
                break;
            }
        }
    }
    // Kept even when the focus cannot be handed over now, so a later giveQtFocus() can still do
    // it.
    m_control = control;
    giveQtFocus();
}

void FocusNavigator::giveQtFocus()
{
    m_refocusTimer.stop();
    // The control may not be in this window, or may have left it; focus is then not forced.
    if (!m_control || !m_window || m_control->window() != m_window)
        return;
    QQuickItem *focused = m_window->activeFocusItem();
    if (focused == m_control)
        return;
    // What keeps keys of its own (a text field, a slider, a web page, a popup without a zone) keeps
    // Qt's focus until a key moves the ring away from it (which lets it go first), even when the
    // ring changes under it as the screen does (a search narrowing the grid).
    if (holderOf(focused, topLayer() != nullptr) != KeyHolder::none)
        return;
    m_control->forceActiveFocus(Qt::OtherFocusReason);
}

// The pointer's way to place the focus: unlike the keys it neither shows the ring nor releases a
// control that keeps keys.
void FocusNavigator::pointTo(FocusZone *zone, int index)
{
    if (!usable(zone))
        return;
    m_placedByUser = true;
    setFocus(zone, index);
}
