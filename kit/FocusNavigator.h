#pragma once

#include "kit/FocusRule.h"
#include "kit/FocusZone.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;
Q_MOC_INCLUDE(<QQuickWindow>)

// The one keyboard focus of the window. It knows the zones on screen, which item has the focus and
// whether the ring shows (from the first navigation key until the next mouse press), and it turns
// the keys into moves: arrows inside a zone and on to the zone or region beyond its edge, Tab and
// Shift+Tab from region to region (top bar, page, dock) or from item to item inside a layer, Enter
// (or Space) and the Menu key (or Shift+F10) on the focused item, Escape on the topmost layer, F6 out
// of a web page that has the keys. The window's shortcuts go to the shell; on the splash, any other
// key and any click end it.
class FocusNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell owns the navigator")
    Q_PROPERTY(bool ringVisible READ ringVisible NOTIFY ringVisibleChanged)
    Q_PROPERTY(FocusZone *currentZone READ currentZone NOTIFY currentChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentChanged)

public:
    // What the shell does for the keys that are not about the focus.
    struct ShellKeys {
        std::function<bool()> closePopup;  // Escape with no layer open: true when something closed
        // False while the splash covers the screen made behind it, whose zones then take no focus.
        std::function<bool()> screenShown;
        // A key or a click while the splash shows ends it: true when it did.
        std::function<bool()> endSplash;
        std::function<bool()> pageKeysAllowed;  // the ready screen shows
        std::function<void()> openSearch;
        std::function<void()> rescan;
        std::function<void()> toggleFullScreen;
        std::function<bool(int)> showPage;  // Ctrl+1 to Ctrl+9: false when there is no such page
        std::function<void(int)> stepConsole;  // Ctrl+Page Up / Down: -1 or 1
        std::function<void()> quit;
    };

    explicit FocusNavigator(QObject *parent = nullptr);
    ~FocusNavigator() override;

    // The navigator of the shell on screen, which zones made in QML join.
    static FocusNavigator *current();
    static void setCurrent(FocusNavigator *navigator);

    void setShellKeys(ShellKeys keys) { m_shell = std::move(keys); }
    // Takes the window's keys (and notes its mouse presses, which hide the ring).
    Q_INVOKABLE void attach(QQuickWindow *window);

    bool ringVisible() const { return m_ringVisible; }
    FocusZone *currentZone() const { return m_zone; }
    int currentIndex() const { return m_index; }
    // The open layer that holds the focus, if any.
    FocusZone *topLayer() const;

    // The moves behind the keys; each first shows the ring where the focus is if it was hidden.
    void move(FocusRule::Direction direction);
    void stepRegion(bool backwards);
    void activate();
    void requestMenu();
    // Closes the topmost layer, else asks the shell to close its popups; false when nothing closed.
    bool escape();
    // A web page that has the keys gives them back and the ring shows where the focus is; false when
    // no web page has them.
    bool leaveWebPage();
    // The whole key handling, with the item that has Qt's keyboard focus (a text field keeps its
    // own keys); true when the key was used.
    bool handleKey(const QKeyEvent &event, QQuickItem *focusItem);

    // The screen changed around the zones without changing them (the splash went).
    void screenChanged() { m_settleTimer.start(); }
    void addZone(FocusZone *zone);
    void removeZone(FocusZone *zone);
    void zoneChanged(FocusZone *zone);
    void pointTo(FocusZone *zone, int index);
    // The item whose ring is current: Qt's keyboard focus goes to its control (the item itself when
    // it takes keys, else the nearest item around it that screen readers know), so that assistive
    // technology hears of every move of the ring.
    void focusControl(QQuickItem *item);

signals:
    void ringVisibleChanged();
    void currentChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Region = FocusZone::Region;

    bool usable(const FocusZone *zone) const;
    FocusZone *zoneNamed(const QString &name, Region region) const;
    FocusZone *entryOf(Region region) const;  // where the focus was last in the region, or firstIn()
    FocusZone *firstIn(Region region) const;  // its preferred zone, else its first
    void focusRegion(Region region);
    void setFocus(FocusZone *zone, int index);
    void settle();
    bool showRing();
    void setRingVisible(bool visible);
    void releaseHeldKeys();
    void giveQtFocus();
    void showLayerAlone();

    QList<QPointer<FocusZone>> m_zones;
    QList<QPointer<FocusZone>> m_layers;  // open layers, the newest last
    QPointer<FocusZone> m_zone;
    int m_index = 0;
    Region m_region = Region::page;
    QHash<QString, int> m_lastIndex;
    QHash<int, QString> m_lastZoneOfRegion;
    bool m_ringVisible = false;
    bool m_placedByUser = false;  // by a key or the pointer, since the navigator was made
    QPointer<QQuickWindow> m_window;
    ShellKeys m_shell;
    QTimer m_settleTimer;  // zones come and go in bursts as a screen is made
    QPointer<QQuickItem> m_control;  // the current item's control, which has Qt's focus
    QMetaObject::Connection m_focusWatch;
    // Qt's focus fell back on the window itself (a popup closed, a web page gave the keys back):
    // the control takes it again once the change is over.
    QTimer m_refocusTimer;
};
