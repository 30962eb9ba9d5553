"""The accessibility audit: what a screen reader finds on every screen and dialog the journeys
open. A control that acts (it offers a press or toggle action) must say what it is."""
from . import tree


class Audit:
    def __init__(self):
        # (device, where, role, description) of every unnamed control, each listed once.
        self.unnamed = []
        self.screens_seen = 0
        self.controls_seen = 0

    def look_at(self, client, where):
        """Walks what `client` shows now; `where` says which screen or dialog that is."""
        self.screens_seen += 1
        for node in tree.walk(client.app):
            if not tree.is_actionable(node):
                continue
            self.controls_seen += 1
            if (node.name or "").strip():
                continue
            finding = (client.name, where, tree.role_name(node), node.description or "")
            if finding not in self.unnamed:
                self.unnamed.append(finding)

    def report(self):
        lines = [f"audit: {self.controls_seen} controls on {self.screens_seen} screens and dialogs, "
                 f"{len(self.unnamed)} without a name"]
        lines += [f"  unnamed {role} on the {device}'s {where}" + (f" ({desc})" if desc else "")
                  for device, where, role, desc in self.unnamed]
        return "\n".join(lines)
