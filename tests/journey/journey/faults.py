"""The faults of the fault journey, each started and ended on the real processes: the POS server
killed with SIGKILL and started again from its state file, a device's link cut at its proxy, the
server holding its answers to "sendOrder" past the send time limit, a device's process killed and
started again. A fault with a length runs on a thread of its own, so it can start in the middle of
a person's send and end while the person is still following the screen."""
import threading
import time


class Fault:
    """One fault: its kind, what it did in words, and when it ended (monotonic)."""

    def __init__(self, kind, detail, length_s):
        self.kind = kind
        self.detail = detail
        self.length_s = length_s
        self.started = None
        self.ended = None
        self.ended_event = threading.Event()
        self.error = None
        # After a cut: when the device next tried to connect, and how long it had waited.
        self.next_attempt = None
        self.backoff_wait = None

    def describe(self):
        return f"{self.kind} ({self.detail}, {self.length_s:.1f} s)"

    def wait_ended(self, timeout_s=300):
        if not self.ended_event.wait(timeout_s):
            raise AssertionError(f"the fault {self.describe()} did not end in {timeout_s} s")
        if self.error:
            raise AssertionError(f"the fault {self.describe()} failed: {self.error}")


def run(fault, begin, finish, in_background):
    """Runs `begin()`, waits the fault's length, runs `finish()`; on a thread when `in_background`."""
    def body():
        try:
            fault.started = time.monotonic()
            begin()
            time.sleep(max(0.0, fault.length_s - (time.monotonic() - fault.started)))
            finish()
        except Exception as error:  # reported by wait_ended
            fault.error = error
        finally:
            fault.ended = time.monotonic()
            fault.ended_event.set()
    if in_background:
        threading.Thread(target=body, name=f"fault {fault.kind}", daemon=True).start()
    else:
        body()
    return fault


def pos_restart(server, length_s, in_background=False):
    """SIGKILL, then the same binary on the same ports with the same state file."""
    fault = Fault("POS restart", "killed with SIGKILL", length_s)
    return run(fault, server.kill, server.start, in_background)


def link_cut(proxy, mode, length_s, in_background=False):
    """The device's proxy drops, resets or stalls its connections for the length."""
    fault = Fault("link cut", f"{proxy.name}, {mode}", length_s)

    def finish():
        proxy.set_mode("pass")
        fault.cut_ended = time.monotonic()
    fault.proxy = proxy
    fault.cut_began = fault.cut_ended = None

    def begin():
        fault.cut_began = time.monotonic()
        proxy.set_mode(mode)
    return run(fault, begin, finish, in_background)


def note_next_attempt(fault):
    """After a cut: the first connection the device opened once the link was back, and the wait
    before it since its previous attempt (its back-off wait; None when it tried none before)."""
    after = fault.proxy.attempts_since(fault.cut_ended)
    if not after:
        return None
    before = [t for t in fault.proxy.attempts if t < after[0]]
    fault.next_attempt = after[0]
    fault.backoff_wait = after[0] - before[-1] if before else None
    return fault.next_attempt


def next_attempts(proxies, moment):
    """{device: (seconds from `moment` to its first connection attempt after it, the wait before
    that attempt since its previous one, or None)} for the devices that tried again."""
    found = {}
    for name, proxy in proxies.items():
        after = proxy.attempts_since(moment)
        if after:
            before = [t for t in proxy.attempts if t < after[0]]
            found[name] = (after[0] - moment, after[0] - before[-1] if before else None)
    return found


def server_stall(server, mode, length_s, delay_ms, in_background=False):
    """The server answers "sendOrder" late ("delay"), holds the order and its answer ("withhold")
    or takes the order and holds only the answer ("lostReply"), until the length has passed."""
    fault = Fault("server stall", mode + (f" {delay_ms} ms" if mode == "delay" else ""), length_s)

    def begin():
        server.control("/sendOrderReply", {"mode": mode, "delayMs": delay_ms})

    def finish():
        server.control("/sendOrderReply", {"mode": "normal"})
        server.control("/releaseOrders", {})
    return run(fault, begin, finish, in_background)


def device_kill(client, bring_back):
    """SIGKILL the device's process, start it again and bring it back to its working screen."""
    fault = Fault("device kill", client.name, 0.0)

    def finish():
        client.restart()
        bring_back(client)
    return run(fault, client.kill, finish, in_background=False)
