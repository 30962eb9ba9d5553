"""A restaurant evening with three devices on one demo POS server: a kitchen viewer following
printers 1 to 6, a kiosk fixed to table T5 and a waiter's device. Each step drives the screens
through the accessibility tree and checks the server's state through its control interface.

Steps run in order and build on each other; `STEPS` lists them with the screens they need."""
import time

from . import start_page, tree
from .client import KIOSK, KITCHEN_VIEW, STAFF_ORDER
from .waiting import wait_until

KIOSK_TABLE_ID = 5
KIOSK_TABLE = "T5"
MOVE_TARGET_TABLE_ID = 9
MOVE_TARGET_TABLE = "T9"


TABLE_MAP_TITLE = "tables"
CUSTOMER_COUNT_TITLE = "Number of Customers"
OPTIONS_TITLE = "Please select options"
AGREE_TERMS = "I have read and agree to the Terms & Conditions"
ORDERS_CHANGED = "orders changed"


def table_cell(name):
    """A table's cell on the table map, as a screen reader names it."""
    return f"table {name}"
WAITER_PIN = "2222"
WAITER_NAME = "Tomas Brenner"
KITCHEN_PRINTERS = ["Hot Kitchen", "Cold Kitchen", "Pizza Oven", "Bar", "Pastry", "Counter"]
OTHER_PRINTERS = [f"Printer {n}" for n in range(7, 13)]
POS_AWAY_S = 10


def device_options(server_address):
    """The options file of each device of the evening."""
    follows = ["true"] * 6 + ["false"] * 6
    return {
        "kitchen": {"server": server_address, "appType": KITCHEN_VIEW, "printList": follows},
        "kiosk": {"server": server_address, "appType": KIOSK, "kioskTable": KIOSK_TABLE_ID, "showWarning": True},
        # The waiter follows the same kitchen printers, so the map's order-change icon lights.
        "staff": {"server": server_address, "appType": STAFF_ORDER, "printList": follows},
    }


class Evening:
    """The demo server, the three devices and the audit that every step adds to."""

    def __init__(self, server, clients, audit):
        self.server = server
        self.kitchen = clients["kitchen"]
        self.kiosk = clients["kiosk"]
        self.staff = clients["staff"]
        self.audit = audit

    @property
    def devices(self):
        return [self.kitchen, self.kiosk, self.staff]


# --- steps on today's screens -------------------------------------------------------------------

def every_device_starts_connected(ev):
    for device in ev.devices:
        start_page.wait_connected(device)
        ev.audit.look_at(device, "start page")
    wait_until(lambda: ev.server.connection_count() >= 3, 10, "three connections on the POS server")


def kitchen_viewer_follows_printers_1_to_6(ev):
    kitchen = ev.kitchen
    start_page.wait_status_line(kitchen, "App_type.kitchenView   table: ")
    assert not kitchen.shows(start_page.SIGN_IN), "a kitchen viewer shows no account button"
    start_page.open_settings(kitchen)
    for tab in start_page.SETTINGS_TABS:
        start_page.open_settings_tab(kitchen, tab)
        ev.audit.look_at(kitchen, f"settings dialog, {tab} tab")
        if tab == "kitchen printers":
            states = start_page.switch_states(kitchen, KITCHEN_PRINTERS + OTHER_PRINTERS)
            followed = [name for name, on in states.items() if on]
            assert followed == KITCHEN_PRINTERS, f"the printer tab shows {followed} switched on"
    start_page.close_settings(kitchen)


def kiosk_starts_fixed_to_its_table(ev):
    kiosk = ev.kiosk
    start_page.wait_status_line(kiosk, f"App_type.kiosk   table:{KIOSK_TABLE} ")
    assert not kiosk.shows(start_page.SIGN_IN), "a kiosk with a fixed table shows no account button"
    assert ev.server.table(KIOSK_TABLE_ID)["status"] == 0, "the kiosk's table is open on the server"


def waiter_signs_in_on_the_keypad(ev):
    staff = ev.staff
    start_page.wait_status_line(staff, "App_type.staffOrder   table: ")
    start_page.sign_in(staff, WAITER_PIN, ev.audit)
    staff.wait_shown(WAITER_NAME)
    staff.wait_shown(start_page.SIGNED_IN, "push button")


def pos_server_away_10_s_every_device_reconnects(ev, on_start_pages=True):
    """The POS server stops, stays away for 10 s and starts again on the same address, holding
    what it held. Every device reconnects by itself: on the start pages each power button tells
    of the loss and the return; on the working screens the server counts the devices back."""
    held = ev.server.held_state()
    ev.server.stop()
    stopped = time.monotonic()
    if on_start_pages:
        for device in ev.devices:
            start_page.wait_not_connected(device)
    # The outage itself lasts its 10 s, however soon the devices noticed it.
    time.sleep(max(0.0, POS_AWAY_S - (time.monotonic() - stopped)))
    ev.server.start()
    assert ev.server.held_state() == held, "the restarted POS server does not hold the open orders and tables it had"
    if on_start_pages:
        for device in ev.devices:
            start_page.wait_connected(device)
        ev.staff.wait_shown(WAITER_NAME)
    wait_until(lambda: ev.server.connection_count() >= 3, start_page.RECONNECT_TIMEOUT_S,
               "three connections after the restart")


# --- steps that need the screens still being built ----------------------------------------------

def kitchen_viewer_opens_the_kitchen_view(ev):
    open_kitchen_view(ev.kitchen)
    ev.audit.look_at(ev.kitchen, "kitchen view")


def open_kitchen_view(kitchen):
    kitchen.press(start_page.CONNECTED, "push button")
    kitchen.wait_shown("Order")


def kiosk_waits_on_the_ready_panel(ev):
    ev.kiosk.press(start_page.CONNECTED, "push button")
    ev.kiosk.wait_shown(f"Table: {KIOSK_TABLE}", "push button")
    ev.audit.look_at(ev.kiosk, "order screen, waiting")


def waiter_opens_the_kiosk_table(ev):
    staff, kiosk = ev.staff, ev.kiosk
    staff.press(start_page.CONNECTED, "push button")
    staff.wait_shown(TABLE_MAP_TITLE, "label")
    ev.audit.look_at(staff, "table map")
    staff.press(table_cell(KIOSK_TABLE), "push button")
    staff.wait_shown(f"Table {KIOSK_TABLE} is not opened. Do you want to open this table?")
    ev.audit.look_at(staff, "open table question")
    staff.press("Ok", "push button")
    enter_customer_count_if_asked(staff, "2", ev.audit)
    wait_until(lambda: ev.server.table(KIOSK_TABLE_ID)["status"] == 1, 10, "the kiosk's table opened on the server")
    staff.wait_shown(f"table: {KIOSK_TABLE}", "label")
    ev.audit.look_at(staff, "order screen")
    kiosk.wait_shown("Terms & Conditions")
    kiosk.wait_shown(AGREE_TERMS, "push button")
    ev.audit.look_at(kiosk, "order screen, terms")
    leave_table(staff)


def enter_customer_count_if_asked(staff, count, audit, table=KIOSK_TABLE):
    """Types the count when the table entry asks for it; the order screen may come straight away."""
    asked = staff.wait_for_either({"asked": (CUSTOMER_COUNT_TITLE, None),
                                   "not asked": (f"table: {table}", "label")})
    if asked == "not asked":
        return
    audit.look_at(staff, "customer count dialog")
    for digit in count:
        staff.press(digit, "push button")
    staff.press("OK", "push button")
    staff.wait_gone(CUSTOMER_COUNT_TITLE)


def enter_table(staff, table, customers="2", audit=None):
    """Taps a table on the map and answers what the entry asks (open it, how many guests) until
    its order screen shows."""
    staff.press(table_cell(table), "push button")
    shown = staff.wait_for_either({"question": (f"Table {table} is not opened. Do you want to open this table?", None),
                                   "count": (CUSTOMER_COUNT_TITLE, None),
                                   "order screen": (f"table: {table}", "label")})
    if shown == "question":
        staff.press("Ok", "push button")
    if shown != "order screen":
        enter_customer_count_if_asked(staff, customers, audit or NO_AUDIT, table)
    staff.wait_shown(f"table: {table}", "label")


class _Unwatched:
    def look_at(self, client, where):
        pass


NO_AUDIT = _Unwatched()


def leave_table(staff):
    """Back to the table map from a table's order screen (which a sent order leaves by itself)."""
    where = staff.wait_for_either({"map": (TABLE_MAP_TITLE, "label"), "table": ("exit table", "push button")})
    if where == "table":
        staff.press("exit table", "push button")
        staff.wait_shown(TABLE_MAP_TITLE, "label")


def add_item(client, item, options, audit=None, where=""):
    """Taps a menu item, adds it from its details where a kiosk shows them, and picks one option
    per required level; the last pick puts the item in the cart and closes the options."""
    press_starting_with(client, item)
    shown = client.wait_for_either({"details": ("Add to Cart", "push button"), "options": (OPTIONS_TITLE, None)})
    if shown == "details":
        if audit:
            audit.look_at(client, f"item details{where}")
        client.press("Add to Cart", "push button")
        client.wait_shown(OPTIONS_TITLE)
    if audit:
        audit.look_at(client, f"required options dialog{where}")
    for option in options:
        press_starting_with(client, f"{option} (")  # named with its price: "Medium ($0.0)"
    client.wait_gone(OPTIONS_TITLE)


def guest_orders_a_steak_with_required_options(ev):
    kiosk = ev.kiosk
    kiosk.press(AGREE_TERMS, "push button")
    kiosk.wait_gone(AGREE_TERMS, "push button")
    kiosk.press("Mains", "push button")
    add_item(kiosk, "Sirloin Steak", ["Medium", "Fries"], ev.audit, ", kiosk")
    send_cart(kiosk, ev.audit, "kiosk", open_cart=True)
    wait_until(lambda: lines_on_server(ev, KIOSK_TABLE_ID) == ["Sirloin Steak"], 10, "the steak on the server")


def press_starting_with(client, prefix):
    client.press(prefix, startswith=True)


def send_cart(client, audit, where, open_cart):
    """Sends the cart: a kiosk opens it from its cart button first (`open_cart`), a waiter's
    tablet shows it beside the menu."""
    if open_cart:
        press_starting_with(client, "cart, ")
    send = client.control("Send order, ", "push button", startswith=True)
    audit.look_at(client, f"cart, {where}")
    tree.press(send)
    client.wait_shown("Order sent")


def lines_on_server(ev, table_id):
    """The menu item names of the open order lines of a table, each line once, in order."""
    return [entry.get("menuItemName") for order in ev.server.orders_of_table(table_id) for entry in order["entries"]]


def kitchen_tile_appears_and_waiter_sees_the_change(ev):
    tile = ev.kitchen.wait_shown(f"table: {KIOSK_TABLE}", "push button")
    wait_until(lambda: "1/1 waiting" in (tile.description or ""), 10, "the tile's count 1/1")
    ev.audit.look_at(ev.kitchen, "kitchen view with a tile")
    ev.staff.wait_shown(ORDERS_CHANGED, "push button")
    ev.audit.look_at(ev.staff, "table map, orders changed")


def waiter_adds_a_drink_and_sends(ev, pos_restart_midway=True):
    staff, kiosk = ev.staff, ev.kiosk
    staff.press(table_cell(KIOSK_TABLE), "push button")
    staff.wait_shown(f"table: {KIOSK_TABLE}", "label")
    staff.press("Soft Drinks", "push button")
    add_item(staff, "Cola", ["Ice"], ev.audit, ", waiter")
    if pos_restart_midway:
        pos_server_away_10_s_every_device_reconnects(ev, on_start_pages=False)
    send_cart(staff, ev.audit, "waiter", open_cart=False)
    wait_until(lambda: sorted(lines_on_server(ev, KIOSK_TABLE_ID)) == ["Cola", "Sirloin Steak"], 15,
               "the order on the server holding each line once")
    leave_table(staff)
    press_starting_with(kiosk, "cart, ")
    kiosk.wait_shown("Sirloin Steak", startswith=True)
    kiosk.wait_shown("Cola", startswith=True)
    ev.audit.look_at(kiosk, "cart with sent lines")
    close_drawer(kiosk, "close cart")


def close_drawer(client, close_label):
    """Closes a drawer by its named close button, as a screen-reader user does."""
    client.press(close_label, "push button")
    client.wait_gone(close_label, "push button")


def cook_presses_ready_all(ev):
    kitchen = ev.kitchen
    kitchen.press(f"table: {KIOSK_TABLE}", "push button")
    kitchen.wait_shown("Ready All", "push button")
    ev.audit.look_at(kitchen, "kitchen order dialog")
    kitchen.press("Ready All", "push button")
    wait_until(lambda: all(entry.get("isServed") for order in ev.server.orders_of_table(KIOSK_TABLE_ID)
                           for entry in order["entries"]), 10, "every line served on the server")
    kitchen.wait_gone(f"table: {KIOSK_TABLE}", "push button")
    ev.audit.look_at(kitchen, "kitchen view, all served")


def guest_asks_for_the_bill_and_the_waiter_clears_it(ev):
    kiosk, staff = ev.kiosk, ev.staff
    kiosk.press("Open navigation menu", "push button")
    kiosk.press("Request bill")
    wait_until(lambda: ev.server.table(KIOSK_TABLE_ID).get("requestBill"), 10, "the bill request on the server")
    cell = staff.wait_shown(table_cell(KIOSK_TABLE), "push button")
    wait_until(lambda: "bill" in (cell.description or ""), 15, "the table map to tell of the bill request")
    ev.audit.look_at(staff, "table map, bill requested")
    staff.press(table_cell(KIOSK_TABLE), "push button")
    wait_until(lambda: not ev.server.table(KIOSK_TABLE_ID).get("requestBill"), 10, "the request cleared on the server")
    staff.wait_shown(f"table: {KIOSK_TABLE}", "label")
    leave_table(staff)
    cell = staff.wait_shown(table_cell(KIOSK_TABLE), "push button")
    wait_until(lambda: "bill" not in (cell.description or ""), 15, "the table map to clear the bill request")
    kiosk.press("Open navigation menu", "push button")
    kiosk.wait_shown("Request bill")
    close_drawer(kiosk, "close customer menu")


def waiter_moves_the_order_and_the_kiosk_waits_again(ev):
    staff, kiosk = ev.staff, ev.kiosk
    staff.press("move table", "push button")
    staff.wait_shown("table moving...")
    ev.audit.look_at(staff, "table map, moving")
    staff.press(table_cell(KIOSK_TABLE), "push button")
    staff.press(table_cell(MOVE_TARGET_TABLE), "push button")
    wait_until(lambda: ev.server.orders_of_table(MOVE_TARGET_TABLE_ID) and
               not ev.server.orders_of_table(KIOSK_TABLE_ID), 10, "the order moved on the server")
    assert ev.server.table(KIOSK_TABLE_ID)["status"] == 0, "the kiosk's table still open after the move"
    staff.wait_shown(TABLE_MAP_TITLE, "label")
    # The kiosk stands at its own table: the order has left it, so it waits for its next guests.
    kiosk.wait_shown(f"Table: {KIOSK_TABLE}", "push button")


DRINK_STEP_SCREENS = ["table map", "order screen", "menu", "cart"]

# Each step with the screens it needs. A step whose screens are missing is skipped, and so is every
# later step of the evening, since each builds on the one before. The POS restart runs on its own
# on the start pages only until the drink step can run, which holds it in its middle.
STEPS = [
    dict(run=every_device_starts_connected, needs=["start page"]),
    dict(run=kitchen_viewer_follows_printers_1_to_6, needs=["start page", "settings dialog"]),
    dict(run=kiosk_starts_fixed_to_its_table, needs=["start page"]),
    dict(run=waiter_signs_in_on_the_keypad, needs=["start page", "PIN dialog"]),
    dict(run=pos_server_away_10_s_every_device_reconnects, needs=["start page"],
         only_while_missing=DRINK_STEP_SCREENS),
    dict(run=kitchen_viewer_opens_the_kitchen_view, needs=["kitchen view"]),
    dict(run=kiosk_waits_on_the_ready_panel, needs=["order screen"]),
    dict(run=waiter_opens_the_kiosk_table, needs=["table map", "order screen"]),
    dict(run=guest_orders_a_steak_with_required_options, needs=["order screen", "menu", "item details", "cart"]),
    dict(run=kitchen_tile_appears_and_waiter_sees_the_change, needs=["kitchen view", "table map"]),
    dict(run=waiter_adds_a_drink_and_sends, needs=DRINK_STEP_SCREENS),
    dict(run=cook_presses_ready_all, needs=["kitchen view"]),
    dict(run=guest_asks_for_the_bill_and_the_waiter_clears_it, needs=["order screen", "table map"]),
    dict(run=waiter_moves_the_order_and_the_kiosk_waits_again, needs=["table map", "order screen"]),
]
