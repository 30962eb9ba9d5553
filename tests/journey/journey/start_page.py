"""What a person does on the start page and its dialogs, by the names a screen reader reads."""
from . import tree
from .waiting import wait_until

CONNECTED = "start, connected"
NOT_CONNECTED = "start, not connected"
SIGN_IN = "sign in"
SIGNED_IN = "signed in, change staff"
PIN_TITLE = "Please enter your PIN"
SETTINGS = "settings"
CLOSE_DIALOG = "close dialog"
SETTINGS_TABS = ("server and device", "kitchen printers", "assigned tables")

RECONNECT_TIMEOUT_S = 30


def wait_connected(client, timeout_s=RECONNECT_TIMEOUT_S):
    client.wait_shown(CONNECTED, "push button", timeout_s)


def wait_not_connected(client, timeout_s=RECONNECT_TIMEOUT_S):
    client.wait_shown(NOT_CONNECTED, "push button", timeout_s)


def status_line(client):
    return next((t for t in client.texts() if t.startswith("App_type.")), None)


def wait_status_line(client, expected, timeout_s=10):
    """Waits for the status line at the bottom of the start page to read `expected`."""
    seen = []
    def reads_expected():
        seen.append(status_line(client))
        return seen[-1] == expected
    try:
        wait_until(reads_expected, timeout_s, f"the {client.name}'s status line to read {expected!r}")
    except AssertionError as error:
        raise AssertionError(f"{error}; it reads {seen[-1] if seen else None!r}") from None


def sign_in(client, pin, audit=None):
    """Opens the PIN dialog from the account button, types `pin` on the keypad and presses OK."""
    client.press(SIGN_IN, "push button")
    client.wait_shown(PIN_TITLE, startswith=False)
    if audit:
        audit.look_at(client, "PIN dialog")
    for digit in pin:
        client.press(digit, "push button")
    client.press("OK", "push button")
    client.wait_gone(PIN_TITLE)


def open_settings(client):
    client.press(SETTINGS, "push button")
    client.wait_shown(CLOSE_DIALOG, "push button")


def open_settings_tab(client, tab):
    client.press(tab, "page tab")
    wait_until(lambda: tree.is_checked(client.control(tab, "page tab")) or
               client.control(tab, "page tab").getState().contains(tree.pyatspi.STATE_SELECTED),
               5, f"the settings tab {tab!r} to be chosen")


def close_settings(client):
    client.press(CLOSE_DIALOG, "push button")
    client.wait_gone(CLOSE_DIALOG, "push button")


def switch_states(client, names):
    """The on/off state of each named switch, read from the accessibility tree in one walk (a
    walk per switch costs a round trip per node each time)."""
    switches = {}
    for node in tree.walk(client.app):
        if node.name in names and tree.is_actionable(node):
            if node.name in switches:
                raise AssertionError(f"two switches named {node.name!r}")
            switches[node.name] = tree.is_checked(node)
    missing = [name for name in names if name not in switches]
    if missing:
        raise AssertionError(f"no switch named {missing}")
    return {name: switches[name] for name in names}
