"""Reading a scrolling view whole, as a person finds its items: a Qt Quick list or grid makes
items only for the rows in sight (and a few beyond), so when they run past the view's edge it is
turned with the mouse wheel, about a row at a time, from its top to its end, and back after. The
wheel goes through the accessibility registry's synthesized mouse, like any assistive tool's.
The devices share one virtual screen, their windows stacked at the same place: the device's
window is brought to the front first, as each person has their own screen before them.

A view is described by a `View`: which accessible nodes are its items, and the box (x, y,
width, height, desktop coordinates) it shows them in."""
import time

import pyatspi
from Xlib import X, display as xdisplay

from . import tree
from .waiting import TIME_SCALE

# Wheel notches per turn while reading: two move the grid about a row (one about a fifth of
# one), so the items of one look overlap those of the next and none is flicked past unseen.
# Going back to the top nothing is read, and a big flick is quicker.
READING_NOTCHES = 2
RETURN_NOTCHES = 8
MAX_TURNS = 60
# A flicked view eases out; it has settled once two reads this far apart show it still.
SETTLE_INTERVAL_S = 0.25
SETTLE_TIMEOUT_S = 4


class View:
    def __init__(self, client, is_item, viewport):
        self.client = client
        self.is_item = is_item  # node -> bool, asked of showing push buttons
        self.viewport = viewport  # client -> (x, y, width, height)

    def items(self):
        """{object path: (node, name, description, box)} of the items the tree holds."""
        found = {}
        for node in tree.walk(self.client.app, role="push button"):
            if tree.role_name(node) != "push button" or not self.is_item(node):
                continue
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found[node.path] = (node, node.name or "", node.description or "", (box.x, box.y, box.width, box.height))
        return found


def window_box(client):
    """The box of the client's showing window."""
    for i in range(client.app.childCount):
        window = client.app.getChildAtIndex(i)
        if window is not None and tree.is_showing(window):
            box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x, box.y, box.width, box.height
    raise AssertionError(f"the {client.name} shows no window")


def _runs_past(items, box):
    """True when an item reaches beyond the view's top or bottom: it holds more than a page."""
    top, bottom = box[1], box[1] + box[3]
    return any(b[1] < top or b[1] + b[3] > bottom for _, _, _, b in items.values())


def _in_sight(items, box):
    """The middle of an item wholly inside the view, where the wheel turns it."""
    top, bottom = box[1], box[1] + box[3]
    for _, _, _, (x, y, width, height) in items.values():
        if y >= top and y + height <= bottom:
            return x + width // 2, y + height // 2
    return None


def _settled(view):
    """The items once the view has stopped moving."""
    deadline = time.monotonic() + SETTLE_TIMEOUT_S * TIME_SCALE
    before = view.items()
    while True:
        time.sleep(SETTLE_INTERVAL_S)
        now = view.items()
        still = {p: t[3] for p, t in now.items()} == {p: t[3] for p, t in before.items()}
        if still or time.monotonic() >= deadline:
            return now
        before = now


def bring_to_front(client):
    """Raises the client process's top-level windows over the other devices' on the display."""
    screen_display = xdisplay.Display(client.desktop_env["DISPLAY"])
    try:
        pid_atom = screen_display.intern_atom("_NET_WM_PID")
        raised = 0
        for window in screen_display.screen().root.query_tree().children:
            pid = window.get_full_property(pid_atom, X.AnyPropertyType)
            if pid is not None and pid.value and pid.value[0] == client.process.pid:
                window.raise_window()
                raised += 1
        screen_display.sync()
    finally:
        screen_display.close()
    if not raised:
        raise AssertionError(f"the {client.name} has no window on the display to bring to the front")


def _turn(point, down, notches):
    button = "b5c" if down else "b4c"
    for _ in range(notches):
        pyatspi.Registry.generateMouseEvent(point[0], point[1], button)


def _turn_to_end(view, items, box, down, seen=None, until=None):
    """Turns the wheel until the view stops moving, or until `until(items)` holds. With `seen`,
    every item met on the way is gathered into it by object path (an item keeps its path while
    it stays made), and each look must still hold an item of the one before: the two overlap, so
    no row went by unread."""
    notches = READING_NOTCHES if seen is not None or until is not None else RETURN_NOTCHES
    for _ in range(MAX_TURNS):
        if until is not None and until(items):
            return items
        point = _in_sight(items, box)
        if point is None:
            raise AssertionError(f"no item of the {view.client.name}'s view is wholly in sight to turn it at")
        _turn(point, down, notches)
        after = _settled(view)
        kept = set(items) & set(after)
        if seen is not None:
            if not kept:
                raise AssertionError(f"the {view.client.name}'s view moved past every item of the last look")
            seen.update((path, (name, description)) for path, (_, name, description, _) in after.items())
        moved = not kept or any(items[p][3] != after[p][3] for p in kept)
        items = after
        if not moved or (until is not None and until(items)):
            return items
    raise AssertionError(f"the {view.client.name}'s view still moved after {MAX_TURNS} turns of the wheel")


def every_item(view, back_to_top=True):
    """[(name, description)] of every item of the view, each once; the view is left at its top,
    or at its end when not `back_to_top`."""
    items = view.items()
    box = view.viewport(view.client)
    if not _runs_past(items, box):
        return [(name, description) for _, name, description, _ in items.values()]
    bring_to_front(view.client)
    items = _turn_to_end(view, items, box, down=False)
    seen = {path: (name, description) for path, (_, name, description, _) in items.items()}
    items = _turn_to_end(view, items, box, down=True, seen=seen)
    if back_to_top:
        _turn_to_end(view, items, box, down=False)
    return list(seen.values())


def _wholly_in_sight(items, box, name):
    top, bottom = box[1], box[1] + box[3]
    return any(item_name == name and y >= top and y + height <= bottom
               for _, item_name, _, (_, y, _, height) in items.values())


def bring_into_sight(view, name):
    """Turns the view, from its top down, until the item named `name` is wholly in sight; the
    view stays there. False when no item has the name."""
    items = view.items()
    box = view.viewport(view.client)
    if _wholly_in_sight(items, box, name):
        return True
    if not _runs_past(items, box):
        return False
    bring_to_front(view.client)
    items = _turn_to_end(view, items, box, down=False)
    items = _turn_to_end(view, items, box, down=True, until=lambda found: _wholly_in_sight(found, box, name))
    return _wholly_in_sight(items, box, name)
