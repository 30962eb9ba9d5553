// Finding items by objectName where TestCase.findChild does not look: a popup's items live under
// the window's overlay (reached here through the popup's parts), and items a Repeater makes have
// no QObject parent, so only the visual tree leads to them. A popup a Loader made is found through
// the loader's `item`.
.pragma library

const popupParts = ["header", "contentItem", "footer", "background", "item"]

function find(root, name) {
    const seen = new Set()
    const pending = [root]
    while (pending.length > 0) {
        const object = pending.shift()
        if (!object || seen.has(object))
            continue
        seen.add(object)
        if (object.objectName === name)
            return object
        // `data` holds an item's children and its non-visual objects (popups among them).
        const members = object.data !== undefined ? object.data : (object.children || [])
        for (let i = 0; i < members.length; ++i)
            pending.push(members[i])
        for (const part of popupParts)
            if (object[part] !== undefined && object[part] !== null && typeof object[part] === "object")
                pending.push(object[part])
    }
    return null
}
