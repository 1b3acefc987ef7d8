import QtQuick

// A page body: its items in a column centred in the page, scrolling vertically when it does not fit.
Flickable {
    id: page
    default property alias items: column.data

    contentWidth: width
    contentHeight: Math.max(height, column.height + 40)
    interactive: column.height + 40 > height
    clip: true

    Column {
        id: column
        width: page.width
        y: Math.max(20, (page.height - height) / 2)
    }
}
