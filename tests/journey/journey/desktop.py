"""A private desktop for the journeys: a virtual X display, a session bus and the accessibility
bus, as a screen reader would find them on a real Linux desktop. Nothing here touches the
caller's own display or bus."""
import os
import random
import signal
import socket
import struct
import subprocess

from .waiting import wait_until

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def _read_line(stream, what):
    line = stream.readline()
    if not line:
        raise RuntimeError(f"{what} exited before it said where it is")
    return line.strip()


def _accepts_x_clients(display):
    """True when an X connection handshake succeeds on each socket a client library may try for
    the display: the abstract one (when anything listens there) and the file."""
    for address in ("\0/tmp/.X11-unix/X" + display, "/tmp/.X11-unix/X" + display):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
                connection.settimeout(5)
                try:
                    connection.connect(address)
                except ConnectionRefusedError:
                    if address.startswith("\0"):
                        continue  # nobody there: the client goes on to the file
                    raise
                # Little-endian, protocol 11.0, no authorisation; the reply's first byte 1 is success.
                connection.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
                if connection.recv(1) != b"\x01":
                    return False
        except OSError:
            return False
    return True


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
        # A display number of our own, picked at random from a range that desktops leave alone.
        # Xvfb writes the number to the pipe once it listens, or exits when the number is taken;
        # it is ours only when a client's handshake then succeeds on both of its sockets (a
        # lock or socket file seen on disk may be left from an earlier server). Without
        # -noreset the server starts over whenever its last client leaves (the accessibility
        # bus launcher, this handshake) and drops every client connecting meanwhile.
        for _ in range(10):
            display = str(random.randrange(200, 900))
            read_end, write_end = os.pipe()
            try:
                xvfb = self._spawn(["Xvfb", ":" + display, "-displayfd", str(write_end), "-screen", "0",
                                    "1280x800x24", "-nolisten", "tcp", "-noreset"], "xvfb.log",
                               pass_fds=(write_end,))
            finally:
                os.close(write_end)
            with os.fdopen(read_end) as answer:
                said = answer.readline().strip()
            if said == display and xvfb.poll() is None and _accepts_x_clients(display):
                self.env["DISPLAY"] = ":" + display
                return
            self._end(xvfb)
        raise RuntimeError("no X display of our own after 10 tries (see xvfb.log)")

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
