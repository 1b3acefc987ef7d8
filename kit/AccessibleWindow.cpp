/*
 * Gives Qt Quick windows an accessible element whose children can be narrowed to one part of the
 * item tree. install registers windowElementFactory, which makes a WindowElement when Qt asks for
 * a window's interface; setModalArea and modalArea reach that element again through elementOf. The
 * element keeps the area and a short-lived list of its children, collected from the items on
 * demand. Changing the area drops the list and then announces the change.
 */
#include "kit/AccessibleWindow.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

namespace {

// An item is an element when screen readers know it (Qt Quick gives it an interface): it has a
// role or a name, or is a control.
bool isElement(QQuickItem *item)
{
    return QAccessible::queryAccessibleInterface(item) != nullptr;
}

// The outermost elements below `item`, in the order of its children. With an area, only those in it
// and the one around it (a popup's dialog around its content).
void collectElements(QQuickItem *item, const QQuickItem *area, QList<QQuickItem *> &elements)
{
    for (QQuickItem *child : item->childItems()) {
        // Take a dialog with the area and a button side by side in it. If the dialog is an
        // element, it is listed itself; if not, the search goes into it, takes what belongs to the
        // area and skips the button.
        const bool inArea = !area || child == area || area->isAncestorOf(child);
        const bool aroundArea = area && child->isAncestorOf(area);
        if (!inArea && !aroundArea)
            continue;
        // The search stops at an element, because what lies below it is reported by its own
        // interface and would otherwise appear twice.
        if (isElement(child))
            elements.append(child);
        else
            collectElements(child, area, elements);
    }
}

// The questions about children all go through elements(), so an index from one fits the others
// within a turn of the event loop, as long as no item is destroyed in between.
class WindowElement : public QAccessibleObject
{
public:
    explicit WindowElement(QQuickWindow *window) : QAccessibleObject(window) {}

    // The cast holds because the constructor takes nothing but a QQuickWindow.
    QQuickWindow *quickWindow() const { return static_cast<QQuickWindow *>(object()); }
    QQuickItem *area() const { return m_area; }
    void setArea(QQuickItem *area)
    {
        m_area = area;
        // Without this, questions in the same turn would still be answered with the old area's
        // children.
        m_found.reset();
    }

    QWindow *window() const override { return quickWindow(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    int childCount() const override { return int(elements().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> children = elements();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An object that is not an item casts to nullptr, which elements() never contains, so the
        // answer is -1.
        return child ? int(elements().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QQuickItem *> children = elements();
        // Of siblings with equal z the later is painted on top, so where two contain the point,
        // the last one has to win.
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            QAccessibleInterface *element = QAccessible::queryAccessibleInterface(*it);
            if (!element || element->state().invisible)
                continue;
            if (QAccessibleInterface *inner = element->childAt(x, y))
                return inner;
            if (element->rect().contains(x, y))
                return element;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QObject *focused = quickWindow()->focusObject();
        QAccessibleInterface *element = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
        // The window can be its own focus object. The query then gives this very element, and
        // asking for its focusChild would recurse without end.
        if (!element || element == this || !element->focusChild())
            return element;
        return element->focusChild();
    }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.active = quickWindow() == QGuiApplication::focusWindow();
        state.invisible = !quickWindow()->isVisible();
        return state;
    }
    QRect rect() const override { return quickWindow()->geometry(); }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? quickWindow()->title() : QString();
    }

private:
    // A screen reader asks for the children one by one: they are found once for all its questions
    // of one turn of the event loop.
    QList<QQuickItem *> elements() const
    {
        if (!m_found) {
            QList<QQuickItem *> found;
            if (QQuickItem *content = quickWindow()->contentItem())
                collectElements(content, m_area, found);
            // Items can be destroyed before the list is dropped; the guarded pointers turn null
            // and are left out below.
            m_found = QList<QPointer<QQuickItem>>(found.cbegin(), found.cend());
            // With the window as receiver, the queued call is discarded if the window is destroyed
            // first.
            QMetaObject::invokeMethod(quickWindow(), [this] { m_found.reset(); }, Qt::QueuedConnection);
        }
        QList<QQuickItem *> elements;
        for (const QPointer<QQuickItem> &item : *m_found) {
            if (item)
                elements.append(item);
        }
        return elements;
    }

    // If the area's item is destroyed this turns null, and the next search covers the whole window
    // again.
    QPointer<QQuickItem> m_area;
    mutable std::optional<QList<QPointer<QQuickItem>>> m_found;
};

QAccessibleInterface *windowElementFactory(const QString &className, QObject *object)
{
    // Asked first with the object's own class, before Qt Quick is asked with QQuickWindow.
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // Qt takes ownership of the element and keeps it for the window, which is why the area can be
    // stored in it.
    return new WindowElement(window);
}

WindowElement *elementOf(QQuickWindow *window)
{
    // The cast gives nullptr for a window whose interface came from elsewhere, such as one asked
    // for before install(); setting an area then does nothing.
    return window ? dynamic_cast<WindowElement *>(QAccessible::queryAccessibleInterface(window)) : nullptr;
}

}

namespace AccessibleWindow {

void install()
{
    // The static initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(windowElementFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setModalArea(QQuickWindow *window, QQuickItem *area)
{
    WindowElement *element = elementOf(window);
    if (!element || element->area() == area)
        return;
    // The area is set before the event goes out, since a listener may ask for the children while
    // handling it.
    element->setArea(area);
    QAccessibleEvent changed(element, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

// nullptr means either that no area is set or that the window has no WindowElement.
QQuickItem *modalArea(QQuickWindow *window)
{
    WindowElement *element = elementOf(window);
    return element ? element->area() : nullptr;
}

}
