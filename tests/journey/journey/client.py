"""One Tabivo device of the evening: its own options file (the folder XDG_CONFIG_HOME points at),
its own process on the shared desktop, and its window found in the accessibility tree by the
process id. Controls are pressed and read by accessible name and role."""
import json
import os
import signal
import subprocess

from . import tree
from .waiting import wait_until

# The application types as the option "appType" stores them.
KIOSK, KITCHEN_VIEW, STAFF_ORDER = 0, 1, 2

WINDOW_TIMEOUT_S = 20
CONTROL_TIMEOUT_S = 10


def options_file(config_home):
    return os.path.join(config_home, "Tabivo", "tabivo", "tabivo.json")


def write_options(config_home, options):
    path = options_file(config_home)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        json.dump(options, file)


class Client:
    def __init__(self, name, options, work_dir):
        self.name = name
        self.options = options
        self.config_home = os.path.join(work_dir, name, "config")
        # The device's data folder (its cart journal) is its own, as on a real device.
        self.data_home = os.path.join(work_dir, name, "data")
        self.log_path = os.path.join(work_dir, name + ".log")
        self.process = None
        self.app = None

    def start(self, binary, desktop_env):
        self.binary, self.desktop_env = binary, desktop_env
        write_options(self.config_home, self.options)
        env = dict(os.environ, **desktop_env, XDG_CONFIG_HOME=self.config_home,
                   XDG_DATA_HOME=self.data_home, QT_QPA_PLATFORM="xcb")
        # The sanitizer run records a full stack for every allocation; a client with the
        # accessibility bridge then takes minutes to show its window. Clients keep the fast stacks.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] = env["ASAN_OPTIONS"].replace("fast_unwind_on_malloc=0", "fast_unwind_on_malloc=1")
        # The log runs on across a restart of the device, so nothing it printed before is lost.
        with open(self.log_path, "a") as log:
            self.process = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT,
                                            start_new_session=True)
        return self

    def wait_for_window(self):
        self.app = wait_until(lambda: self._app_with_window(), WINDOW_TIMEOUT_S,
                              f"the {self.name} window on the accessibility bus")
        return self

    def _app_with_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the {self.name} client exited with {self.process.returncode}; "
                                 f"the end of its log:\n{self.log_tail()}")
        app = tree.application_of_process(self.process.pid)
        if app is None:
            return None
        frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
        return app if any(f is not None and f.name == "Tabivo" for f in frames) else None

    def log_tail(self, lines=40):
        # The work folder goes when the run ends, so a failure carries the log's end with it.
        try:
            with open(self.log_path, errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError as error:
            return f"(no log: {error})"

    def restart(self):
        """Starts the device again as it was set up (its options and data folder kept)."""
        return self.start(self.binary, self.desktop_env).wait_for_window()

    def kill(self):
        """Ends the process at once, as a crash or a battery pulled out would."""
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        self.app = None

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()

    # Reading and pressing controls.
    def root(self):
        return self.app

    def control(self, name, role=None, timeout_s=CONTROL_TIMEOUT_S, startswith=False):
        """The one showing control so named; fails when two match."""
        return tree.wait_for_one(self.root, name, role, timeout_s, startswith)

    def press(self, name, role=None, timeout_s=CONTROL_TIMEOUT_S, startswith=False):
        """Finds the control and presses it; when it went away in between (its screen was rebuilt,
        the device was started again), it is found again on the screen as it is now."""
        tree.fresh(lambda: tree.press(self.control(name, role, timeout_s, startswith)))

    def shows(self, name, role=None, startswith=False):
        return bool(tree.find_all(self.app, name, role, startswith, first=True))

    def wait_for_either(self, choices, timeout_s=CONTROL_TIMEOUT_S):
        """The key of whichever of `choices` ({key: (name, role)}) shows first, found in one walk
        per look (a screen that may come one of two ways)."""
        def seen():
            for node in tree.walk(self.app):
                for key, (name, role) in choices.items():
                    if node.name == name and (role is None or tree.role_name(node) == role):
                        return key
            return None
        return wait_until(seen, timeout_s, f"one of {[name for name, _ in choices.values()]}")

    def wait_shown(self, name, role=None, timeout_s=CONTROL_TIMEOUT_S, startswith=False):
        """The first showing node so named (a dialog's title is both its name and a label)."""
        return tree.wait_for_one(self.root, name, role, timeout_s, startswith, unique=False)

    def wait_gone(self, name, role=None, timeout_s=CONTROL_TIMEOUT_S):
        tree.wait_for_none(self.root, name, role, timeout_s)

    def texts(self):
        """Every text shown in the window, in tree order."""
        return tree.fresh(lambda: [tree.text_of(n) for n in tree.walk(self.app)
                                   if tree.role_name(n) in ("label", "text", "static")])
