"""QML warnings and errors in a client's output. The QML self-test sees only what happens while
a page is built; bindings that fail later (a delegate outliving its parent, a property read from
an object that went away) show only in a running client's log, so each journey reads every
client's log once its devices have stopped and fails on any warning the allow-list does not name."""
import os
import re

ALLOW_LIST = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "qml-warnings-allowed.txt")

# A QML file's location ("qrc:/qt/qml/Tabivo/x.qml:67:21: ..."), the engine's own warnings
# ("QML Label: Binding loop detected ...", "QQmlComponent: ...") and binding loops named without
# a file.
WARNING = re.compile(r"\.qml:\d+(:\d+)?:? |\bQML \w+: |\bQQml\w+: |Binding loop detected")


def read_allow_list(path=ALLOW_LIST):
    """The allowed warnings as compiled patterns; an entry without its reason is refused."""
    allowed = []
    with open(path) as file:
        for number, line in enumerate(file, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            pattern, _, reason = line.partition(" | ")
            if not reason.strip():
                raise ValueError(f"{path}:{number}: an allowed warning needs its reason after ' | '")
            allowed.append(re.compile(pattern.strip()))
    return allowed


def warnings_in(log_path, allowed):
    """The lines of a client's log that are QML warnings or errors not on the allow-list."""
    try:
        with open(log_path, errors="replace") as log:
            lines = log.read().splitlines()
    except FileNotFoundError:
        return []
    return [line for line in lines
            if WARNING.search(line) and not any(pattern.search(line) for pattern in allowed)]


def report(devices):
    """Reads the log of each device (objects with `name` and `log_path`); returns the lines of
    the report, one per distinct warning with its count, empty when there is none."""
    allowed = read_allow_list()
    lines = []
    for device in devices:
        counts = {}
        for line in warnings_in(device.log_path, allowed):
            counts[line] = counts.get(line, 0) + 1
        lines += [f"  the {device.name}: {line}" + (f" ({n} times)" if n > 1 else "") for line, n in counts.items()]
    return lines
