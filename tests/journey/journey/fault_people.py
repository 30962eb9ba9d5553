"""The people of the fault journey: a waiter ordering at tables, a guest ordering at the kiosk and
a cook serving, each doing only what the screen shows and asks. A send that ends in doubt is
followed as the screen tells it: wait while it checks or waits, press send again when it says so
(the press checks before it sends), and count the lines as confirmed once it says they were sent
or found on the POS."""
import time

from . import evening, kitchen_tiles, start_page, tree
from .waiting import TIME_SCALE, JourneyTimeout, wait_until

# What the message bars say after a send, by what the person does next.
CONFIRMED = ("Order sent", "it was sent")
ASKS_TO_PRESS = ("press send", "please try again")
SEND_BUTTON_PREFIXES = ("Send order, ", "Sending order, ", "Checking order, ", "Check order, ")
# A send that has not settled after this long has lost the person's patience: the journey fails.
SEND_SETTLE_TIMEOUT_S = 180
# With lines left in the cart, nothing under way and no message for this long, the cart itself
# is the invitation to send (a message that showed between two looks was missed).
IDLE_CART_S = 8


class SendEpisode:
    """What one person saw while getting one cart to the POS."""

    def __init__(self):
        self.presses = 0
        self.presses_without_message = 0
        self.messages = []
        self.confirmed_by_message = False


class Look:
    """What one walk over the client's screen found: the message texts about sending, and the
    send button with its name as read in that walk (None when it is not on screen)."""

    def __init__(self, messages, button, button_name):
        self.messages, self.button, self.button_name = messages, button, button_name

    def items(self):
        return items_named(self.button_name)


def look(client):
    """One walk over the client's screen (from its root as it is now: a walk that met an object
    going away, with a device started again or a screen rebuilt, is walked again)."""
    return tree.fresh(lambda: _walk_once(client))


def _walk_once(client):
    messages, button, button_name = [], None, None
    for node in tree.walk(client.app):
        name = node.name or ""
        role = tree.role_name(node)
        if role == "push button" and name.startswith(SEND_BUTTON_PREFIXES):
            button, button_name = node, name
        elif role in ("label", "static") and name and _is_send_message(name):
            messages.append(" ".join(name.split()))
    return Look(messages, button, button_name)


def press_found(node):
    """Presses a control found in an earlier look; False when it went away meanwhile (nothing was
    pressed: the next look finds the screen as it is now)."""
    try:
        tree.press(node)
    except Exception as error:
        if tree.is_gone(error):
            return False
        raise
    return True


# The beginnings of what the message bars say about a send (the cart's and the check's).
SEND_MESSAGES = ("order sent", "order may have been", "order found", "part of the order", "order not on",
                 "order state", "checking the last", "order send failed", "attempting to reconnect",
                 "order sending")


def _is_send_message(text):
    lowered = text.lower()
    return any(lowered.startswith(start) for start in SEND_MESSAGES)


def items_named(button_name):
    """The count the send button names: "Send order, 2 items"."""
    return int(button_name.rsplit(", ", 1)[1].split()[0])


def wait_no_send_message(client):
    """A message left from the last send must be gone before the next one is judged."""
    wait_until(lambda: not any(_confirms(m) or _asks(m) for m in look(client).messages), 10,
               f"the {client.name}'s last send message to go")


def _confirms(message):
    return any(text in message for text in CONFIRMED)


def _asks(message):
    return any(text in message.lower() for text in ASKS_TO_PRESS)


def send_until_settled(client, bring_up_send_button, after_press=None):
    """Presses send and follows the screen until the cart is empty; returns the SendEpisode.
    `bring_up_send_button()` shows the send button when it is not on screen (enter the table,
    open the cart); `after_press()` runs right after the first press (a fault in mid-send)."""
    episode = SendEpisode()
    deadline = time.monotonic() + SEND_SETTLE_TIMEOUT_S * TIME_SCALE
    # The button may go between the look and the press (the screen rebuilt): look again.
    while not press_found(_send_button(client, bring_up_send_button).button):
        if time.monotonic() > deadline:
            raise AssertionError(f"the {client.name}'s send button kept going away before it was pressed")
    episode.presses += 1
    if after_press:
        after_press()
    last_change = time.monotonic()
    pressed_for = None  # the message the last press answered
    while time.monotonic() < deadline:
        seen = look(client)
        messages = seen.messages
        for message in messages:
            if not episode.messages or episode.messages[-1] != message:
                episode.messages.append(message)
                last_change = time.monotonic()
        if any(_confirms(m) for m in messages):
            episode.confirmed_by_message = True
        asking = next((m for m in messages if _asks(m)), None)
        if seen.button is None:
            if episode.confirmed_by_message:
                return episode
            if (asking and asking != pressed_for) or time.monotonic() - last_change > IDLE_CART_S * TIME_SCALE:
                # Asked to send again, or nothing said for a while: the person looks at the cart.
                seen = _send_button(client, bring_up_send_button)
                last_change = time.monotonic()
            else:
                time.sleep(0.2)
                continue
        state = seen.button_name
        if state.startswith(("Sending order, ", "Checking order, ")):
            last_change = time.monotonic()
        elif seen.items() == 0:
            if episode.confirmed_by_message or time.monotonic() - last_change > IDLE_CART_S:
                return episode
        elif state.startswith("Check order, ") or (asking and asking != pressed_for):
            if press_found(seen.button):
                episode.presses += 1
                pressed_for, last_change = asking, time.monotonic()
        elif time.monotonic() - last_change > IDLE_CART_S * TIME_SCALE:
            if press_found(seen.button):
                episode.presses += 1
                episode.presses_without_message += 1
                pressed_for, last_change = None, time.monotonic()
        time.sleep(0.2)
    raise AssertionError(f"the {client.name}'s send did not settle in {SEND_SETTLE_TIMEOUT_S} s; "
                         f"it said {episode.messages}")


def _send_button(client, bring_up_send_button):
    """A look that found the send button, brought on screen first when it is not there."""
    seen = look(client)
    if seen.button is None:
        bring_up_send_button()
        seen = wait_until(lambda: _with_button(look(client)), 15, f"the {client.name}'s send button")
    return seen


def _with_button(seen):
    return seen if seen.button is not None else None


def add_dish(client, group, dish):
    """Taps a menu group and a dish without required options; a device that shows the dish's
    details first gets "Add to Cart". The send button's count tells that it is in the cart."""
    before = wait_until(lambda: _with_button(look(client)), 10, "the send button").items()
    client.press(group, "push button")
    client.press(f"{dish}, ", startswith=True)  # a menu tile: "Pad Thai, 14.50"
    wait_until(_added_once(client, lambda: look(client).items(), before), 15, f"{dish} in the {client.name}'s cart")


def _added_once(client, count, before):
    """A condition: the cart's count went up; presses "Add to Cart" once if the details show."""
    pressed = []

    def added():
        if count() > before:
            return True
        if not pressed and client.shows("Add to Cart", "push button"):
            client.press("Add to Cart", "push button")
            pressed.append(True)
        return False
    return added


# The box a table entry shows when the POS did not answer for the table's order.
PREVIOUS_ORDER_FAILED = "failed to get previous order"
# The link button of the screens' tool bars while the device has no connection.
LINK_DOWN = "not connected"
# How long the waiter keeps trying to enter a table while the link comes and goes.
TABLE_ENTRY_S = 150


def staff_enters_table(staff, table):
    """The waiter enters a table as the screen allows it: while the map says "not connected" they
    wait; when the entry says it failed to get the table's order (the POS went away meanwhile),
    they cancel and tap the table again once the map is connected. Then as evening.enter_table."""
    deadline = time.monotonic() + TABLE_ENTRY_S * TIME_SCALE
    while True:
        wait_until(lambda: not staff.shows(LINK_DOWN, "push button"), TABLE_ENTRY_S,
                   "the waiter's map to be connected")
        staff.press(evening.table_cell(table), "push button")
        shown = wait_until(lambda: _table_entry_shows(staff, table), 20, f"the entry of table {table}")
        if shown != "failed":
            break
        staff.press("Cancel", "push button")
        staff.wait_gone("Cancel", "push button")
        if time.monotonic() > deadline:
            raise AssertionError(f"table {table} could not be entered in {TABLE_ENTRY_S} s: "
                                 f"each entry failed to get its order")
    if shown == "question":
        staff.press("Ok", "push button")
    if shown != "order screen":
        evening.enter_customer_count_if_asked(staff, "2", evening.NO_AUDIT, table)
    staff.wait_shown(f"table: {table}", "label")


def _table_entry_shows(staff, table):
    """What a tap on a table brought, seen in one walk: None while it still waits."""
    def walk_once():
        for node in tree.walk(staff.app):
            name = node.name or ""
            if name.startswith(PREVIOUS_ORDER_FAILED):
                return "failed"
            if name == f"Table {table} is not opened. Do you want to open this table?":
                return "question"
            if name == evening.CUSTOMER_COUNT_TITLE:
                return "count"
            if name == f"table: {table}" and tree.role_name(node) == "label":
                return "order screen"
        return None
    return tree.fresh(walk_once)


def staff_order(staff, table, dishes, before_send=None, after_press=None):
    """The waiter enters a table, adds each (group, dish) and sends; returns the episode.
    `before_send()` runs with the dishes in the cart (the device killed with its cart full)."""
    staff_enters_table(staff, table)
    for group, dish in dishes:
        add_dish(staff, group, dish)
    if before_send:
        before_send()
    wait_no_send_message(staff)
    episode = send_until_settled(staff, lambda: staff_enters_table(staff, table), after_press)
    evening.leave_table(staff)
    return episode


def kiosk_cart_button(kiosk):
    kiosk.press("cart, ", startswith=True)


def kiosk_order(kiosk, dishes, before_send=None, after_press=None):
    for group, dish in dishes:
        add_dish_on_kiosk(kiosk, group, dish)
    if before_send:
        before_send()
    wait_no_send_message(kiosk)
    episode = send_until_settled(kiosk, lambda: kiosk_cart_button(kiosk), after_press)
    close_kiosk_cart(kiosk)
    return episode


def add_dish_on_kiosk(kiosk, group, dish):
    """The kiosk's send button lives in its cart drawer; the cart button names the count."""
    def count():
        name = tree.fresh(lambda: kiosk.control("cart, ", startswith=True).name)
        return int(name.split(", ")[1].split()[0])
    before = count()
    kiosk.press(group, "push button")
    kiosk.press(f"{dish}, ", startswith=True)
    wait_until(_added_once(kiosk, count, before), 15, f"{dish} in the kiosk's cart")


def close_kiosk_cart(kiosk):
    if kiosk.shows("close cart", "push button"):
        evening.close_drawer(kiosk, "close cart")


def read_kiosk_cart(kiosk, reader):
    """Opens the kiosk's cart, returns `reader(kiosk)` and closes the cart again."""
    kiosk_cart_button(kiosk)
    kiosk.wait_shown("close cart", "push button")
    try:
        return reader(kiosk)
    finally:
        close_kiosk_cart(kiosk)


def cook_serves(kitchen, table):
    """Ready All on the table's tile, wherever it is in the grid; True when there was a tile to
    serve."""
    name = f"table: {table}"
    if not tree.fresh(lambda: kitchen_tiles.bring_into_sight(kitchen, name)):
        return False
    kitchen.press(name, "push button")
    kitchen.wait_shown("Ready All", "push button")
    kitchen.press("Ready All", "push button")
    kitchen.wait_gone(name, "push button", timeout_s=20)
    return True


# --- bringing a device back to its working screen after it was started again --------------------

def staff_back_to_the_map(staff):
    start_page.wait_connected(staff, 60)
    if staff.shows(start_page.SIGN_IN, "push button"):
        start_page.sign_in(staff, evening.WAITER_PIN)
    staff.press(start_page.CONNECTED, "push button")
    staff.wait_shown(evening.TABLE_MAP_TITLE, "label")


def kitchen_back_to_its_view(kitchen):
    start_page.wait_connected(kitchen, 60)
    evening.open_kitchen_view(kitchen)


def kiosk_back_to_its_menu(kiosk):
    """A table with an order sent from the kiosk goes straight to the menu; a new one asks for
    the terms first."""
    start_page.wait_connected(kiosk, 60)

    def terms_or_menu():
        return ("terms" if kiosk.shows(evening.AGREE_TERMS, "push button") else
                "menu" if kiosk.shows("cart, ", "push button", startswith=True) else None)

    # A guest whose tap on start changed nothing taps it again, as anyone would; the line says so
    # in the output, so a start that needs it every time is seen.
    for presses in range(1, 4):
        kiosk.press(start_page.CONNECTED, "push button")
        try:
            shown = wait_until(terms_or_menu, 10, "the kiosk's terms or its menu")
            break
        except JourneyTimeout:
            if presses == 3 or not kiosk.shows(start_page.CONNECTED, "push button"):
                raise
            print("  the kiosk still showed its start page 10 s after a tap on start; tapped again",
                  flush=True)
    if shown == "terms":
        guest_agrees_to_the_terms(kiosk)


def guest_agrees_to_the_terms(kiosk):
    kiosk.press(evening.AGREE_TERMS, "push button", timeout_s=20)
    kiosk.wait_gone(evening.AGREE_TERMS, "push button")
