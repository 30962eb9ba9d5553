"""A private desktop for the journeys: a virtual X display, a session bus and the accessibility
bus, as a screen reader would find them on a real Linux desktop. Nothing here touches the
caller's own display or bus."""
import os
import random
import signal
import subprocess

from .waiting import wait_until

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def _read_line(stream, what):
    line = stream.readline()
    if not line:
        raise RuntimeError(f"{what} exited before it said where it is")
    return line.strip()


class Desktop:
    """Xvfb on a display number it picks itself, a session bus and the accessibility bus.
    `env` holds the variables a client needs to appear on them."""

    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.processes = []
        self.env = {}

    def start(self):
        self._start_display()
        self._start_session_bus()
        self._start_accessibility_bus()
        return self

    def _spawn(self, args, log_name, **kwargs):
        log = open(os.path.join(self.log_dir, log_name), "w")
        kwargs.setdefault("stdout", log)
        process = subprocess.Popen(args, stderr=log, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start_display(self):
        # A display number of our own, picked at random from a range that desktops leave alone,
        # so journeys run beside other X servers (and other journeys) on the machine. Only the
        # lock file says whose display it is; a number someone else holds is tried again.
        for _ in range(10):
            display = str(random.randrange(200, 900))
            xvfb = self._spawn(["Xvfb", ":" + display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                               "xvfb.log")
            try:
                wait_until(lambda: self._owns_display(xvfb, display) or xvfb.poll() is not None, 10,
                           f"Xvfb on :{display}")
            except AssertionError:
                pass
            if self._owns_display(xvfb, display):
                self.env["DISPLAY"] = ":" + display
                return
            self._end(xvfb)
        raise RuntimeError("no X display of our own after 10 tries")

    @staticmethod
    def _owns_display(xvfb, display):
        try:
            with open(f"/tmp/.X{display}-lock") as lock:
                owner = int(lock.read().strip())
        except (OSError, ValueError):
            return False
        return owner == xvfb.pid and xvfb.poll() is None and os.path.exists(f"/tmp/.X11-unix/X{display}")

    def _end(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
        process.wait()
        self.processes.remove(process)

    def _start_session_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          "session-bus.log", stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(bus.stdout, "dbus-daemon")

    def _start_accessibility_bus(self):
        env = dict(os.environ, **self.env)
        self._spawn([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], "a11y-bus.log", env=env)
        # The launcher owns org.a11y.Bus on the session bus once the accessibility bus is up.
        wait_until(lambda: self._bus_has_name("org.a11y.Bus", env), 10, "the accessibility bus")
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    @staticmethod
    def _bus_has_name(name, env):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                               env=env, capture_output=True, text=True, timeout=5)
        return "boolean true" in reply.stdout

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes.clear()
