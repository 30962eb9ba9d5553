#!/usr/bin/python3
"""Runs the restaurant evening: the demo POS server and three Tabivo devices on a private desktop,
driven through the accessibility tree, then the accessibility audit of every screen they opened.

usage: run_journeys.py --bin-dir DIR [--repeat N] [--all-screens] [--keep-logs DIR]

Each round starts everything afresh. Prints one line per step and ends with
"N passed, N failed, N skipped"; exits non-zero when a step or the audit failed."""
import argparse
import os
import shutil
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from journey.desktop import Desktop  # noqa: E402  (needs no accessibility bus yet)


class Tally:
    def __init__(self):
        self.passed = self.failed = self.skipped = 0

    def line(self):
        return f"{self.passed} passed, {self.failed} failed, {self.skipped} skipped"


def run_steps(evening_world, steps, all_screens, tally, round_name):
    from journey import screens
    blocked_by = None
    for step in steps:
        name = f"{round_name} {step['run'].__name__}"
        if "only_while_missing" in step and not screens.missing(step["only_while_missing"], all_screens):
            continue
        missing = screens.missing(step["needs"], all_screens)
        if missing or blocked_by:
            reason = f"screen not built yet ({', '.join(missing)})" if missing else f"needs {blocked_by}"
            print(f"SKIP {name}: {reason}", flush=True)
            tally.skipped += 1
            blocked_by = blocked_by or step["run"].__name__
            continue
        started = time.monotonic()
        try:
            step["run"](evening_world)
        except Exception as error:
            print(f"FAIL {name} ({time.monotonic() - started:.1f} s): {error}", flush=True)
            traceback.print_exc(file=sys.stdout)
            print_screens(evening_world)
            tally.failed += 1
            return False
        print(f"PASS {name} ({time.monotonic() - started:.1f} s)", flush=True)
        tally.passed += 1
    return True


def print_screens(evening_world):
    """What each device showed when a step failed, as a screen reader found it."""
    from journey import tree
    for device in evening_world.devices:
        try:
            print(f"--- the {device.name} shows:\n{tree.outline(device.app)}", flush=True)
        except Exception as error:
            print(f"--- the {device.name} could not be read: {error}", flush=True)


def run_round(args, desktop, work_dir, tally, round_name, audit_screens):
    from journey import evening
    from journey.audit import Audit
    from journey.client import Client
    from journey.pos_server import PosServer
    server = PosServer(os.path.join(args.bin_dir, "tabivo-pos-demo"), os.path.join(work_dir, "pos-demo.log"))
    clients = {}
    try:
        server.start()
        for name, options in evening.device_options(server.address).items():
            clients[name] = Client(name, options, work_dir).start(os.path.join(args.bin_dir, "tabivo"), desktop.env)
        for client in clients.values():
            client.wait_for_window()
        audit = Audit(looking=audit_screens)
        completed = run_steps(evening.Evening(server, clients, audit), evening.STEPS, args.all_screens, tally, round_name)
        if audit_screens:
            report_audit(audit, completed, tally, round_name)
    finally:
        for client in clients.values():
            client.stop()
        server.stop()


def report_audit(audit, completed, tally, round_name):
    name = f"{round_name} accessibility_audit"
    print(audit.report(), flush=True)
    if not completed:
        print(f"SKIP {name}: the journey stopped early", flush=True)
        tally.skipped += 1
    elif audit.findings:
        print(f"FAIL {name}: {len(audit.findings)} finding(s)", flush=True)
        tally.failed += 1
    else:
        print(f"PASS {name}", flush=True)
        tally.passed += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin-dir", required=True, help="folder holding tabivo and tabivo-pos-demo")
    parser.add_argument("--repeat", type=int, default=1, help="rounds in a row (default 1)")
    parser.add_argument("--all-screens", action="store_true", help="run every step, built screen or not")
    parser.add_argument("--keep-logs", help="copy the logs of the clients and the server here")
    args = parser.parse_args()

    work_dir = tempfile.mkdtemp(prefix="tabivo-journey-")
    desktop = Desktop(work_dir)
    tally = Tally()
    started = time.monotonic()
    try:
        desktop.start()
        os.environ.update(desktop.env)  # the accessibility library finds its bus from here
        for number in range(1, args.repeat + 1):
            round_dir = os.path.join(work_dir, f"round{number}")
            os.makedirs(round_dir)
            try:
                # The audit walks the screens once; the later rounds open the same ones again.
                run_round(args, desktop, round_dir, tally, f"round {number}:", audit_screens=number == 1)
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


if __name__ == "__main__":
    sys.exit(main())
