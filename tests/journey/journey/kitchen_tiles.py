"""Every tile of the kitchen viewer's grid, read as a cook finds them: the grid makes tiles only
for the rows in sight (and a few beyond), so when they run past the window's edge it is turned
with the mouse wheel, about a row at a time, from its top to its end, and back to the top after.
The wheel goes through the accessibility registry's synthesized mouse, like any assistive tool's.
The devices share one virtual screen, their windows stacked at the same place: the kitchen's is
brought to the front first, as the cook would have their own screen before them."""
import time

import pyatspi
from Xlib import X, display as xdisplay

from . import tree
from .waiting import TIME_SCALE

TILE_PREFIX = "table: "
# Wheel notches per turn while reading: two move the grid about a row (one about a fifth of
# one), so the tiles of one look overlap those of the next and none is flicked past unseen.
# Going back to the top nothing is read, and a big flick is quicker.
READING_NOTCHES = 2
RETURN_NOTCHES = 8
MAX_TURNS = 40
# A flicked grid eases out; it has settled once two reads this far apart show it still.
SETTLE_INTERVAL_S = 0.25
SETTLE_TIMEOUT_S = 4


def _tiles(kitchen):
    """{object path: (node, name, description, (x, y, width, height))} of the tiles the tree holds."""
    found = {}
    for node in tree.walk(kitchen.app, role="push button"):
        name = node.name or ""
        if tree.role_name(node) != "push button" or not name.startswith(TILE_PREFIX):
            continue
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        found[node.path] = (node, name, node.description or "", (box.x, box.y, box.width, box.height))
    return found


def _window_box(kitchen):
    for i in range(kitchen.app.childCount):
        window = kitchen.app.getChildAtIndex(i)
        if window is not None and tree.is_showing(window):
            box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x, box.y, box.width, box.height
    raise AssertionError("the kitchen viewer shows no window")


def _runs_past(tiles, window):
    """True when a tile reaches beyond the window's top or bottom: the grid holds more than a page."""
    top, bottom = window[1], window[1] + window[3]
    return any(box[1] < top or box[1] + box[3] > bottom for _, _, _, box in tiles.values())


def _in_sight(tiles, window):
    """The middle of a tile wholly inside the window, where the wheel turns the grid."""
    top, bottom = window[1], window[1] + window[3]
    for _, _, _, (x, y, width, height) in tiles.values():
        if y >= top and y + height <= bottom:
            return x + width // 2, y + height // 2
    return None


def _settled(kitchen):
    """The tiles once the grid has stopped moving."""
    deadline = time.monotonic() + SETTLE_TIMEOUT_S * TIME_SCALE
    before = _tiles(kitchen)
    while True:
        time.sleep(SETTLE_INTERVAL_S)
        now = _tiles(kitchen)
        still = {p: t[3] for p, t in now.items()} == {p: t[3] for p, t in before.items()}
        if still or time.monotonic() >= deadline:
            return now
        before = now


def _bring_to_front(kitchen):
    """Raises the kitchen process's top-level windows over the other devices' on the display."""
    screen_display = xdisplay.Display(kitchen.desktop_env["DISPLAY"])
    try:
        pid_atom = screen_display.intern_atom("_NET_WM_PID")
        raised = 0
        for window in screen_display.screen().root.query_tree().children:
            pid = window.get_full_property(pid_atom, X.AnyPropertyType)
            if pid is not None and pid.value and pid.value[0] == kitchen.process.pid:
                window.raise_window()
                raised += 1
        screen_display.sync()
    finally:
        screen_display.close()
    if not raised:
        raise AssertionError("the kitchen viewer has no window on the display to bring to the front")


def _turn(point, down, notches):
    button = "b5c" if down else "b4c"
    for _ in range(notches):
        pyatspi.Registry.generateMouseEvent(point[0], point[1], button)


def _turn_to_end(kitchen, tiles, window, down, seen=None, until=None):
    """Turns the wheel until the grid stops moving, or until `until(tiles)` holds. With `seen`,
    every tile met on the way is gathered into it by object path (a tile keeps its path while it
    stays made), and each look must still hold a tile of the one before: the two overlap, so no
    row went by unread."""
    notches = READING_NOTCHES if seen is not None or until is not None else RETURN_NOTCHES
    for _ in range(MAX_TURNS):
        if until is not None and until(tiles):
            return tiles
        point = _in_sight(tiles, window)
        if point is None:
            raise AssertionError("no kitchen tile is wholly in sight to turn the grid at")
        _turn(point, down, notches)
        after = _settled(kitchen)
        kept = set(tiles) & set(after)
        if seen is not None:
            if not kept:
                raise AssertionError("the kitchen grid moved past every tile of the last look")
            seen.update((path, (name, description)) for path, (_, name, description, _) in after.items())
        moved = not kept or any(tiles[p][3] != after[p][3] for p in kept)
        tiles = after
        if not moved or (until is not None and until(tiles)):
            return tiles
    raise AssertionError(f"the kitchen grid still moved after {MAX_TURNS} turns of the wheel")


def every_tile(kitchen):
    """[(name, description)] of every tile of the grid, each once, the grid left at its top."""
    tiles = _tiles(kitchen)
    window = _window_box(kitchen)
    if not _runs_past(tiles, window):
        return [(name, description) for _, name, description, _ in tiles.values()]
    _bring_to_front(kitchen)
    # From the top down to the end, then back up where the cook left it.
    tiles = _turn_to_end(kitchen, tiles, window, down=False)
    seen = {path: (name, description) for path, (_, name, description, _) in tiles.items()}
    tiles = _turn_to_end(kitchen, tiles, window, down=True, seen=seen)
    _turn_to_end(kitchen, tiles, window, down=False)
    return list(seen.values())


def _wholly_in_sight(tiles, window, name):
    top, bottom = window[1], window[1] + window[3]
    return any(tile_name == name and y >= top and y + height <= bottom
               for _, tile_name, _, (_, y, _, height) in tiles.values())


def bring_into_sight(kitchen, name):
    """Turns the grid, from its top down, until the tile named `name` is wholly in sight, as a
    cook looks for the order to serve; the grid stays there. False when no tile has the name."""
    tiles = _tiles(kitchen)
    window = _window_box(kitchen)
    if _wholly_in_sight(tiles, window, name):
        return True
    if not _runs_past(tiles, window):
        return False
    _bring_to_front(kitchen)
    tiles = _turn_to_end(kitchen, tiles, window, down=False)
    tiles = _turn_to_end(kitchen, tiles, window, down=True, until=lambda t: _wholly_in_sight(t, window, name))
    return _wholly_in_sight(tiles, window, name)
