#!/usr/bin/python3
"""Runs the fault evening: the demo POS server and three Tabivo devices (a waiter's device, a
kiosk at T5 and a kitchen viewer) on a private desktop, each device behind a loopback proxy of
its own, driven through the accessibility tree while the POS server is killed and restarted,
links are cut, answers stall and devices are killed. After each fault and at the end, what each
device shows is compared with the server, and every line a person saw confirmed must be on the
server exactly once. Ends with the figures and a look through the clients' output for QML
warnings.

usage: run_faults.py --bin-dir DIR [--seed N] [--orders N] [--long-faults] [--keep-logs DIR]

The seed is printed first; the same seed and --orders replay the same evening. Exits non-zero
when a step failed or a check found a mismatch."""
import argparse
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from journey import runner  # noqa: E402  (needs no accessibility bus yet)


def run_round(args, desktop, work_dir, tally, round_name, number):
    from journey import evening, fault_evening, fault_plan
    from journey.link_proxy import LinkProxy
    from journey.pos_server import PosServer
    plan = fault_plan.make_plan(args.seed, args.orders, args.long_faults)
    server = PosServer(os.path.join(args.bin_dir, "tabivo-pos-demo"), os.path.join(work_dir, "pos-demo.log"))
    proxies, clients = {}, {}
    try:
        server.start()
        options = evening.device_options(server.address)
        for name in options:
            proxies[name] = LinkProxy(name, server.hub_port).start()
            options[name]["server"] = proxies[name].address
        clients = runner.start_clients(args.bin_dir, options, work_dir, desktop.env)
        world = fault_evening.FaultEvening(server, proxies, clients, plan)
        completed = runner.run_step(f"{round_name} set_up", lambda w: w.set_up(), world, tally)
        started = time.monotonic()
        for step_number, step in enumerate(plan, 1):
            if not completed:
                break
            completed = runner.run_step(f"{round_name} step {step_number}", lambda w, s=step, n=step_number: w.play(n, s),
                                        world, tally)
        if completed:
            runner.run_step(f"{round_name} every device agrees at the end", _agrees_at_the_end, world, tally)
        print(f"the evening took {time.monotonic() - started:.1f} s", flush=True)
        print("\n".join(world.figures.lines(world.ledger)), flush=True)
        print(f"seed {args.seed} (replay: --seed {args.seed} --orders {args.orders}"
              f"{' --long-faults' if args.long_faults else ''})", flush=True)
    finally:
        runner.stop_all(clients.values())
        server.stop()
        for proxy in proxies.values():
            proxy.stop()
    runner.check_qml_warnings(clients.values(), tally, f"{round_name} no_qml_warnings")


def _agrees_at_the_end(world):
    mismatches = world.final_check()
    if mismatches:
        raise AssertionError(f"{mismatches} mismatch(es) between the devices and the POS during the evening")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin-dir", required=True, help="folder holding tabivo and tabivo-pos-demo")
    parser.add_argument("--seed", type=int, default=None, help="seed of the evening (default: a new one)")
    parser.add_argument("--orders", type=int, default=12, help="orders in the evening (default 12)")
    parser.add_argument("--long-faults", action="store_true",
                        help="faults as long as an evening sees them (cuts up to a minute), not the short ones")
    parser.add_argument("--keep-logs", help="copy the logs of the clients and the server here")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.randrange(1 << 30)
    print(f"seed {args.seed}", flush=True)
    return runner.run_rounds(args, 1, run_round)


if __name__ == "__main__":
    sys.exit(main())
