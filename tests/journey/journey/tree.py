"""Reading and pressing a client's controls over AT-SPI, the way a screen reader does: by role
and accessible name, never by position on the screen. Import only once the desktop's session
bus is in the environment (the accessibility library finds its bus when first used)."""
import time

import pyatspi

from .waiting import POLL_INTERVAL_S, TIME_SCALE, wait_until

# Action names under which controls offer what a tap does.
PRESS_ACTIONS = ("Press", "press", "click", "Toggle", "toggle")


# What the bus answers about an object that is no longer there: its process ended or is being
# started again, or its screen destroyed it between two questions. The request reached no object,
# so nothing was read or pressed. (A lost reply is not among them: the press may have happened.)
GONE_ERRORS = ("No such object path", "org.freedesktop.DBus.Error.UnknownObject",
               "org.freedesktop.DBus.Error.ServiceUnknown", "was not provided by any .service files")
# How long a lookup is asked again from the application's root while its objects keep vanishing.
FRESH_LOOKUP_S = 15


def is_gone(error):
    return any(text in str(error) for text in GONE_ERRORS)


def fresh(lookup, timeout_s=FRESH_LOOKUP_S):
    """Returns `lookup()`, a read (or a find and press) that starts from a client's root; when an
    object it asked about went away meanwhile, the whole lookup runs again on the tree as it is
    now, for at most `timeout_s`. Any other error, a wrong answer and the last vanished object
    after the time are passed on as they are: only a vanished object is asked about again."""
    deadline = time.monotonic() + timeout_s * TIME_SCALE
    while True:
        try:
            return lookup()
        except Exception as error:
            if not is_gone(error) or time.monotonic() >= deadline:
                raise
        time.sleep(POLL_INTERVAL_S)


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    return [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]


def application_of_process(pid):
    """The accessible application of a process, or None while it has not appeared yet."""
    for app in applications():
        try:
            if app is not None and app.get_process_id() == pid:
                # A node's role and interfaces never change, so they are asked once; its name,
                # states and children are asked each time (they change with the screen).
                app.set_cache_mask(pyatspi.cache.ROLE | pyatspi.cache.INTERFACES)
                return app
        except Exception:  # an application that went away while we looked
            continue
    return None


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


# Roles of nodes that hold no others; a walk asks them for no children.
LEAF_ROLES = {"label", "static", "scroll bar"}


def walk(node, showing_only=True, role=None):
    """Every node under `node` (itself included), depth first; hidden branches are skipped when
    `showing_only`, as a screen reader skips what is not on screen. With `role`, leaves of other
    roles are passed over unasked (each question to a client is a round trip)."""
    try:
        own_role = role_name(node)  # known locally once asked
        if role is not None and own_role in LEAF_ROLES and own_role != role:
            return
        if showing_only and node.getRole() != pyatspi.ROLE_APPLICATION and not is_showing(node):
            return
        children = [] if own_role in LEAF_ROLES else [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return
    yield node
    for child in children:
        if child is not None:
            yield from walk(child, showing_only, role)


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def is_actionable(node):
    return any(name in PRESS_ACTIONS for name in action_names(node))


def role_name(node):
    return node.getRoleName()


def find_all(root, name=None, role=None, startswith=False, actionable=False, first=False):
    """Showing nodes whose accessible name is `name` (or begins with it) and whose role name is
    `role` ("push button", "check box", ...); either may be None to match any. With
    `actionable`, only controls that can be pressed (not the label inside a switch row); with
    `first`, the walk ends at the first match. A node that goes away while it is read starts the
    walk again from `root`."""
    return fresh(lambda: _find_all(root, name, role, startswith, actionable, first))


def _find_all(root, name, role, startswith, actionable, first):
    found = []
    for node in walk(root, role=role):
        if role is not None and role_name(node) != role:  # the role first: it is known locally
            continue
        node_name = node.name or ""
        if name is not None and not (node_name.startswith(name) if startswith else node_name == name):
            continue
        if actionable and not is_actionable(node):
            continue
        found.append(node)
        if first:
            break
    return found


def press(node):
    """Runs the control's press (or toggle) action; a control without one fails the journey."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in PRESS_ACTIONS:
            if not action.doAction(i):
                raise AssertionError(f"{role_name(node)} {node.name!r} refused its {action.getName(i)} action")
            return
    raise AssertionError(f"{role_name(node)} {node.name!r} has no press action (it offers {action_names(node)})")


def text_of(node):
    """What the node shows: its accessible name (a label's text), else the text it holds."""
    if node.name:
        return node.name
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def is_checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def is_editable(node):
    return node.getState().contains(pyatspi.STATE_EDITABLE)


def describe(node):
    return f"{role_name(node)} {node.name!r}"


def wait_for_one(root, name, role=None, timeout_s=10, startswith=False, unique=True):
    """The showing node with this name (and role); when `unique`, the one control so named that
    can be pressed (a press must not pick one of two look-alikes by chance). Waits for it."""
    def single():
        nodes = find_all(root(), name, role, startswith, actionable=unique, first=not unique)
        if unique and len(nodes) > 1:
            raise AssertionError(f"{len(nodes)} controls named {name!r}: {[describe(n) for n in nodes]}")
        return nodes[0] if nodes else None
    return wait_until(single, timeout_s, f"{role or 'a control'} named {name!r}")


def wait_for_none(root, name, role=None, timeout_s=10):
    wait_until(lambda: not find_all(root(), name, role, first=True), timeout_s, f"{role or 'control'} {name!r} to go away")


def outline(root, max_lines=200):
    """What a screen reader finds on screen now, one line per node, indented by depth: for the log
    of a failed step."""
    lines = []

    def visit(node, depth):
        if len(lines) >= max_lines:
            return
        try:
            hidden = node.getRole() != pyatspi.ROLE_APPLICATION and not is_showing(node)
            detail = f" ({node.description})" if node.description else ""
            lines.append(f"{'  ' * depth}{role_name(node)} {node.name!r}{detail}{' [hidden]' if hidden else ''}")
            if hidden:
                return
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception as error:
            lines.append(f"{'  ' * depth}(unreadable: {error})")
            return
        for child in children:
            if child is not None:
                visit(child, depth + 1)

    visit(root, 0)
    return "\n".join(lines)
