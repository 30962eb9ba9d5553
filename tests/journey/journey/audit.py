"""The accessibility audit: what a screen reader finds on every screen and dialog the journeys
open. A control that acts must say what it is (an accessible name), and one that a finger can
tap must also be pressable from the tree (a press or toggle action); Qt 6.4 gives buttons, tabs
and delegates none of their own in some cases, so those are caught here."""
from . import tree

# Roles of controls a person taps; each needs a name and a press or toggle action.
TAPPABLE_ROLES = {"push button", "toggle button", "check box", "radio button", "page tab", "list item",
                  "menu item", "combo box"}
# Roles of controls a person types into (when editable); each needs a name. A password field is
# left out: Qt 6.4 hands it to AT-SPI without its name whatever the page sets (the PIN field).
EDITABLE_ROLES = {"text", "entry", "spin button"}


class Audit:
    """Walks each screen a step shows it. Off (`looking` false), it walks nothing: the later rounds
    of a repeated run open the same screens, and a walk of a whole screen costs a second."""

    def __init__(self, looking=True):
        self.looking = looking
        # (device, where, problem, role, description) of every finding, each listed once.
        self.findings = []
        self.screens_seen = 0
        self.controls_seen = 0

    def look_at(self, client, where):
        """Walks what `client` shows now; `where` says which screen or dialog that is."""
        if not self.looking:
            return
        self.screens_seen += 1
        for node in tree.walk(client.app):
            role = tree.role_name(node)
            actionable = tree.is_actionable(node)
            editable = role in EDITABLE_ROLES and tree.is_editable(node)
            # A page is a "page tab" too, but it holds the screen; a tab of a tab bar holds nothing.
            tappable = role in TAPPABLE_ROLES and not (role == "page tab" and node.childCount > 0)
            if not (actionable or tappable or editable):
                continue
            self.controls_seen += 1
            name = (node.name or "").strip()
            if not name:
                self._add(client, where, "without a name", role, node.description or "")
            if tappable and not actionable:
                self._add(client, where, "cannot be pressed from the tree", role, name)

    def _add(self, client, where, problem, role, detail):
        finding = (client.name, where, problem, role, detail)
        if finding not in self.findings:
            self.findings.append(finding)

    @property
    def unnamed(self):
        return [f for f in self.findings if f[2] == "without a name"]

    def report(self):
        lines = [f"audit: {self.controls_seen} controls on {self.screens_seen} screens and dialogs, "
                 f"{len(self.unnamed)} without a name, "
                 f"{len(self.findings) - len(self.unnamed)} that cannot be pressed from the tree"]
        lines += [f"  {role} {problem} on the {device}'s {where}" + (f" ({detail})" if detail else "")
                  for device, where, problem, role, detail in self.findings]
        return "\n".join(lines)
