"""What every journey program shares: the private desktop and work folder around its rounds, a
step run with its time and, on failure, what each device showed; the QML-warning check of the
clients' logs; the tally and the closing line."""
import os
import shutil
import sys
import tempfile
import time
import traceback

from .desktop import Desktop  # needs no accessibility bus yet


class Tally:
    def __init__(self):
        self.passed = self.failed = self.skipped = 0

    def line(self):
        return f"{self.passed} passed, {self.failed} failed, {self.skipped} skipped"


def run_step(name, action, world, tally):
    """Runs `action(world)`, prints PASS or FAIL with its time and counts it; on a failure, prints
    the trace and what each of `world.devices` showed. True when it passed."""
    started = time.monotonic()
    try:
        action(world)
    except Exception as error:
        print(f"FAIL {name} ({time.monotonic() - started:.1f} s): {error}", flush=True)
        traceback.print_exc(file=sys.stdout)
        print_screens(world)
        tally.failed += 1
        return False
    print(f"PASS {name} ({time.monotonic() - started:.1f} s)", flush=True)
    tally.passed += 1
    return True


def print_screens(world):
    """What each device showed when a step failed, as a screen reader found it."""
    from . import tree
    for device in world.devices:
        try:
            print(f"--- the {device.name} shows:\n{tree.outline(device.app)}", flush=True)
        except Exception as error:
            print(f"--- the {device.name} could not be read: {error}", flush=True)


def start_clients(bin_dir, device_options, work_dir, desktop_env):
    """Starts one client per entry of `device_options` ({name: options}) and waits for every
    window; returns them by name. Clients already started are in the dictionary passed back on
    failure too, through `clients`, so the caller can stop them."""
    from .client import Client
    clients = {}
    try:
        for name, options in device_options.items():
            clients[name] = Client(name, options, work_dir).start(os.path.join(bin_dir, "tabivo"), desktop_env)
        for client in clients.values():
            client.wait_for_window()
    except Exception:
        stop_all(clients.values())
        raise
    return clients


def stop_all(clients):
    for client in clients:
        client.stop()


def check_qml_warnings(clients, tally, name):
    """Fails the step `name` when a client printed a QML warning that the allow-list does not name
    (read after the clients stopped, so their logs are whole)."""
    from . import qml_warnings
    found = qml_warnings.report(clients)
    if found:
        print(f"FAIL {name}: QML warnings or errors in the clients' output "
              f"(mend them, or list them with a reason in {qml_warnings.ALLOW_LIST}):", flush=True)
        print("\n".join(found), flush=True)
        tally.failed += 1
    else:
        print(f"PASS {name}", flush=True)
        tally.passed += 1


def run_rounds(args, rounds, run_round):
    """The private desktop and a work folder around `rounds` calls of
    `run_round(args, desktop, round_dir, tally, round_name, number)`; returns the exit code and
    prints the time taken and the tally."""
    work_dir = tempfile.mkdtemp(prefix="tabivo-journey-")
    desktop = Desktop(work_dir)
    tally = Tally()
    started = time.monotonic()
    try:
        desktop.start()
        os.environ.update(desktop.env)  # the accessibility library finds its bus from here
        for number in range(1, rounds + 1):
            round_dir = os.path.join(work_dir, f"round{number}")
            os.makedirs(round_dir)
            try:
                run_round(args, desktop, round_dir, tally, f"round {number}:", number)
            except Exception as error:  # the server or a client did not come up
                print(f"FAIL round {number}: setting up the evening: {error}", flush=True)
                traceback.print_exc(file=sys.stdout)
                tally.failed += 1
    finally:
        desktop.stop()
        if args.keep_logs:
            shutil.copytree(work_dir, args.keep_logs, dirs_exist_ok=True)
        shutil.rmtree(work_dir, ignore_errors=True)
    print(f"journeys took {time.monotonic() - started:.1f} s")
    print(tally.line())
    return 1 if tally.failed or not tally.passed else 0
