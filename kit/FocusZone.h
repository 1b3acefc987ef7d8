#pragma once

#include "kit/FocusRule.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

class FocusNavigator;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)
Q_MOC_INCLUDE("kit/FocusNavigator.h")

// One group of items the keyboard focus moves through with the arrow keys: a grid of cards, a row
// of buttons, a dialog's fields and buttons. The screen that shows the items declares the zone, its
// shape (a grid `columns` wide, or explicit `rows`) and which zone lies beyond each edge; the
// navigator decides where the focus is. The items bind to `currentIndex` (and draw the ring at
// `ringIndex`) and do what a click does when `activated` names them. A zone made in QML joins the
// shell's navigator unless it is given another.
class FocusZone : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(FocusNavigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(Region region READ region WRITE setRegion NOTIFY regionChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool preferred READ isPreferred WRITE setPreferred NOTIFY preferredChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY shapeChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY shapeChanged)
    Q_PROPERTY(QList<int> rows READ givenRows WRITE setRows NOTIFY shapeChanged)
    Q_PROPERTY(int lastRow READ lastRow WRITE setLastRow NOTIFY shapeChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY shapeChanged)
    Q_PROPERTY(QString up MEMBER m_up NOTIFY linksChanged)
    Q_PROPERTY(QString down MEMBER m_down NOTIFY linksChanged)
    Q_PROPERTY(QString left MEMBER m_left NOTIFY linksChanged)
    Q_PROPERTY(QString right MEMBER m_right NOTIFY linksChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY focusChanged)
    Q_PROPERTY(int ringIndex READ ringIndex NOTIFY focusChanged)

public:
    // Where the zone sits: the three parts of the ready screen that Tab steps through, or a layer
    // over them (an overlay, dialog or menu) that keeps the focus while it is open.
    enum class Region { topBar, page, dock, layer };
    Q_ENUM(Region)

    explicit FocusZone(QObject *parent = nullptr);
    ~FocusZone() override;

    FocusNavigator *navigator() const { return m_navigator; }
    void setNavigator(FocusNavigator *navigator);
    QString name() const { return m_name; }
    void setName(const QString &name);
    Region region() const { return m_region; }
    void setRegion(Region region);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The zone the focus goes to first in its region.
    bool isPreferred() const { return m_preferred; }
    void setPreferred(bool preferred);
    int count() const { return m_count; }
    void setCount(int count);
    int columns() const { return m_columns; }  // 0: all in one row
    void setColumns(int columns);
    // The items' rows; when given, they replace `count` and `columns`.
    QList<int> givenRows() const { return m_rows; }
    void setRows(const QList<int> &rows);
    // A row of this many items below the others (a dialog's buttons below its content); 0 for none.
    int lastRow() const { return m_lastRow; }
    void setLastRow(int count);
    // The shape the focus moves through: the given rows or the grid, then the last row.
    QList<int> rows() const;
    int itemCount() const { return FocusRule::itemCount(rows()); }
    // The zone beyond an edge (in the same region); empty for none.
    QString link(FocusRule::Direction direction) const;

    int currentIndex() const;  // -1 while the focus is elsewhere
    int ringIndex() const;     // -1 while the ring is hidden or elsewhere

    // The rows of a grid of `count` items `columns` wide, for zones made of several groups.
    Q_INVOKABLE QList<int> gridRows(int count, int columns) const { return FocusRule::gridRows(count, columns); }

    // The pointer chose the item: the focus goes there without showing the ring.
    Q_INVOKABLE void focusItem(int index);
    // The ring on `item` is current: Qt's keyboard focus follows it there.
    Q_INVOKABLE void takeQtFocus(QQuickItem *item);
    // The item that holds the zone's items on screen: the item the zone is declared in (in a popup,
    // the popup's content).
    QQuickItem *area() const;

    void classBegin() override {}
    void componentComplete() override;

    void notifyFocusChanged() { emit focusChanged(); }
    void activate(int index) { emit activated(index); }
    void requestMenu(int index) { emit menuRequested(index); }
    void requestDismiss() { emit dismissRequested(); }

signals:
    void navigatorChanged();
    void nameChanged();
    void regionChanged();
    void activeChanged();
    void preferredChanged();
    void shapeChanged();
    void linksChanged();
    void focusChanged();
    // Enter on an item: do what a click on it does.
    void activated(int index);
    // The Menu key or Shift+F10 on an item.
    void menuRequested(int index);
    // Escape on a layer: close it like its dismissing button.
    void dismissRequested();

private:
    void changed();

    QPointer<FocusNavigator> m_navigator;
    QString m_name;
    Region m_region = Region::page;
    bool m_active = true;
    bool m_preferred = false;
    int m_count = 0;
    int m_columns = 0;
    QList<int> m_rows;
    int m_lastRow = 0;
    QString m_up;
    QString m_down;
    QString m_left;
    QString m_right;
};
