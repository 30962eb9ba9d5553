"""What each device of the fault journey shows, read through the accessibility tree, set beside
what the POS server holds (its control interface): the staff device's table map, the kiosk's sent
lines of its table, the kitchen viewer's tiles; and the ledger of the lines people confirmed.
Each comparison returns a list of differences in words, empty when the two agree."""
import collections
import re

import pyatspi

from . import kitchen_tiles, tree, wheel_reading

KIOSK_TABLE_ID = 5
TABLE_CELL = re.compile(r"table (\S+)$")
TILE_COUNTS = re.compile(r"(\d+)/(\d+) waiting")


def open_orders(state):
    """Open order headers of the server's state, each with its entries under "entries"."""
    entries = collections.defaultdict(list)
    for entry in state["orders"]["entries"]:
        entries[entry.get("orderId")].append(entry)
    headers = [dict(h, entries=entries[h["orderId"]]) for h in state["orders"]["headers"] if h.get("orderStatus") == 0]
    return headers


def table_names(state):
    return {t["tableMasterId"]: t["name"] for t in state["tables"]}


def expected_cell(table):
    """A table's state as the map describes it (see the map's state text)."""
    parts = ["opened" if table.get("status") == 1 else "not opened"]
    if table.get("callStaff"):
        parts.append("staff called")
    if table.get("requestBill"):
        parts.append("bill requested")
    return parts


def described_cell(description):
    # "opened 01:25, staff called": the time is left out, it moves on by itself.
    parts = [p.strip() for p in (description or "").split(",")]
    words = []
    for part in parts:
        if part.startswith("opened"):
            words.append("opened")
        elif part in ("not opened", "staff called", "bill requested"):
            words.append(part)
    return words


def staff_map_differences(staff, state):
    """The cells the staff device shows on its map against the server's tables."""
    tables = {t["name"]: t for t in state["tables"]}
    shown = {}
    for node in tree.walk(staff.app, role="push button"):
        if tree.role_name(node) != "push button":
            continue
        match = TABLE_CELL.match(node.name or "")
        if match and match.group(1) in tables:
            shown[match.group(1)] = described_cell(node.description)
    if not shown:
        return ["the staff device shows no table map"]
    return [f"{name}: the map says {words}, the POS {expected_cell(tables[name])}"
            for name, words in sorted(shown.items()) if words != expected_cell(tables[name])]


def kitchen_differences(kitchen, state):
    """The kitchen viewer's tiles ("table: T3", "n/m waiting") against the server's open orders
    that still wait for the kitchen (every dish of the demo menu goes to printers 1 to 6, which
    the viewer follows). Tiles past the window's edge are scrolled into sight to be read."""
    names = table_names(state)
    expected = collections.Counter()
    for order in open_orders(state):
        waiting = sum(1 for e in order["entries"] if not e.get("isServed"))
        total = int(sum(e.get("quantity", 0) or 0 for e in order["entries"]))
        if waiting:
            expected[(names.get(order.get("tableId"), "?"), waiting, total)] += 1
    shown = collections.Counter()
    for name, description in kitchen_tiles.every_tile(kitchen):
        counts = TILE_COUNTS.search(description)
        if counts:
            shown[(name[len(kitchen_tiles.TILE_PREFIX):], int(counts.group(1)), int(counts.group(2)))] += 1
    return _counter_differences("kitchen tile (table, waiting, total)", shown, expected)


def _cart_line_states(node):
    # "Lemonade, quantity 1, $3.50 each, sent" (or "not sent")
    return {"sent", "not sent"} & set((node.description or "").split(", "))


def _cart_list_box(kiosk):
    """The box of the open cart's list: the parent of its lines."""
    for node in tree.walk(kiosk.app, role="push button"):
        if tree.role_name(node) == "push button" and _cart_line_states(node):
            box = node.parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x, box.y, box.width, box.height
    return wheel_reading.window_box(kiosk)


def kiosk_sent_lines(kiosk):
    """The names of the sent lines in the kiosk's open cart, the list turned past its edge when
    the lines run beyond it (it makes only the lines in sight)."""
    cart = wheel_reading.View(kiosk, lambda node: bool(_cart_line_states(node)), _cart_list_box)
    lines = collections.Counter()
    for name, description in wheel_reading.every_item(cart, back_to_top=False):
        if "sent" in description.split(", "):
            lines[name] += 1
    return lines


def kiosk_differences(kiosk_lines, state):
    """The kiosk cart's sent lines against the server's open order lines of the kiosk's table."""
    expected = collections.Counter(e.get("menuItemName") for order in open_orders(state)
                                   if order.get("tableId") == KIOSK_TABLE_ID for e in order["entries"])
    return _counter_differences("kiosk sent line", kiosk_lines, expected)


class Ledger:
    """Every line a person saw confirmed ("Order sent", or a check that found it), per table."""

    def __init__(self):
        self.confirmed = collections.defaultdict(collections.Counter)
        self.lines = 0

    def confirm(self, table_id, names):
        self.confirmed[table_id].update(names)
        self.lines += len(names)

    def differences(self, state):
        """Each confirmed line must be on the server exactly once, and nothing else the journey
        ordered may be there."""
        on_server = collections.defaultdict(collections.Counter)
        for order in open_orders(state):
            for entry in order["entries"]:
                on_server[order.get("tableId")][entry.get("menuItemName")] += 1
        found = []
        for table_id, names in self.confirmed.items():
            found += [f"table {table_id}: {d}" for d in _counter_differences("line", on_server[table_id], names)]
        return found


def _counter_differences(what, shown, expected):
    found = []
    for key in sorted(set(shown) | set(expected), key=str):
        if shown[key] != expected[key]:
            found.append(f"{what} {key}: shown {shown[key]} times, expected {expected[key]}")
    return found
