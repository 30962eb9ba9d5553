#!/usr/bin/python3
"""Runs the restaurant evening: the demo POS server and three Tabivo devices on a private desktop,
driven through the accessibility tree, then the accessibility audit of every screen they opened
and a look through the clients' output for QML warnings and errors.

usage: run_journeys.py --bin-dir DIR [--repeat N] [--all-screens] [--keep-logs DIR]

Each round starts everything afresh. Prints one line per step and ends with
"N passed, N failed, N skipped"; exits non-zero when a step or the audit failed."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from journey import runner  # noqa: E402  (needs no accessibility bus yet)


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
        if not runner.run_step(name, step["run"], evening_world, tally):
            return False
    return True


def run_round(args, desktop, work_dir, tally, round_name, number):
    from journey import evening
    from journey.audit import Audit
    from journey.pos_server import PosServer
    server = PosServer(os.path.join(args.bin_dir, "tabivo-pos-demo"), os.path.join(work_dir, "pos-demo.log"))
    clients = {}
    try:
        server.start()
        clients = runner.start_clients(args.bin_dir, evening.device_options(server.address), work_dir, desktop.env)
        # The audit walks the screens once; the later rounds open the same ones again.
        audit_screens = number == 1
        audit = Audit(looking=audit_screens)
        completed = run_steps(evening.Evening(server, clients, audit), evening.STEPS, args.all_screens, tally, round_name)
        if audit_screens:
            report_audit(audit, completed, tally, round_name)
    finally:
        runner.stop_all(clients.values())
        server.stop()
    runner.check_qml_warnings(clients.values(), tally, f"{round_name} no_qml_warnings")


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
    return runner.run_rounds(args, args.repeat, run_round)


if __name__ == "__main__":
    sys.exit(main())
