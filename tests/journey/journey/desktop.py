"""A private desktop for the journeys: a virtual X display, a session bus and the accessibility
bus, as a screen reader would find them on a real Linux desktop. Nothing here touches the
caller's own display or bus."""
import os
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
        # -displayfd: Xvfb takes the first free display and writes its number, so journeys run
        # beside other X servers on the machine without guessing.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                    "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = _read_line(numbers, "Xvfb")
        self.env["DISPLAY"] = ":" + display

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
