"""The fault evening: the plan's steps played by the waiter, the guest and the cook on three real
devices, each device behind its own link proxy, with the plan's faults at their moments. After
each fault, and at the end, every device's screen is compared with the POS server until they
agree (or the wait runs out, which counts a mismatch), and the ledger of confirmed lines is
checked: each on the server exactly once."""
import collections
import time

from . import evening, fault_people, fault_views, faults, start_page
from .waiting import TIME_SCALE

KIOSK_TABLE = "T5"
# A wait for the devices to agree that runs out is a mismatch; generous for a loaded machine.
AGREEMENT_TIMEOUT_S = 90
CHECKS = ("connections", "staff map", "kitchen tiles", "kiosk cart", "ledger")


def table_id(name):
    return int(name[1:])


class Figures:
    def __init__(self):
        self.faults = collections.Counter()
        self.orders = collections.Counter()
        self.serves = 0
        self.mismatches = collections.Counter({check: 0 for check in CHECKS})
        self.extra_presses = 0
        self.presses_without_message = 0
        self.recoveries = []  # (fault, moment, seconds to agreement, from what)

    def lines(self, ledger):
        out = ["figures:",
               "  faults: " + ", ".join(f"{kind} {n}" for kind, n in sorted(self.faults.items())),
               f"  orders: {sum(self.orders.values())} ({', '.join(f'{w} {n}' for w, n in sorted(self.orders.items()))}),"
               f" serves: {self.serves}, lines confirmed: {ledger.lines}",
               f"  presses of send beyond the first (as the screen asked): {self.extra_presses}, "
               f"of them on a full cart with no message seen: {self.presses_without_message}",
               "  mismatches per check: " + ", ".join(f"{c} {self.mismatches[c]}" for c in CHECKS)]
        for kind in ("POS restart", "link cut", "server stall", "device kill"):
            for moment in ("quiet", "in a send"):
                times = [r for r in self.recoveries if r[0].kind == kind and (r[1] == "quiet") == (moment == "quiet")]
                if not times:
                    continue
                worst = max(times, key=lambda r: r[2])
                out.append(f"  longest to agreement after a {kind} ({moment}): {worst[2]:.1f} s from {worst[3]}"
                           f" [{worst[0].describe()}]")
        return out


class FaultEvening:
    def __init__(self, server, proxies, clients, plan):
        self.server = server
        self.proxies = proxies
        self.clients = clients
        self.staff, self.kiosk, self.kitchen = clients["staff"], clients["kiosk"], clients["kitchen"]
        self.plan = plan
        self.ledger = fault_views.Ledger()
        self.figures = Figures()

    @property
    def devices(self):
        return [self.kitchen, self.kiosk, self.staff]

    # --- getting ready ----------------------------------------------------------------------

    def set_up(self):
        """Every device on its working screen: the kitchen view, the waiter signed in on the map,
        the kiosk's table opened by the waiter and its guest past the terms."""
        for device in self.devices:
            start_page.wait_connected(device)
        evening.open_kitchen_view(self.kitchen)
        self.kiosk.press(start_page.CONNECTED, "push button")
        self.kiosk.wait_shown(f"Table: {KIOSK_TABLE}", "push button")
        start_page.sign_in(self.staff, evening.WAITER_PIN)
        self.staff.press(start_page.CONNECTED, "push button")
        self.staff.wait_shown(evening.TABLE_MAP_TITLE, "label")
        evening.enter_table(self.staff, KIOSK_TABLE)
        evening.leave_table(self.staff)
        fault_people.guest_agrees_to_the_terms(self.kiosk)
        self.wait_for_agreement(time.monotonic(), None, "the start")

    # --- the steps --------------------------------------------------------------------------

    def play(self, number, step):
        print(f"step {number}: {step.describe()}", flush=True)
        fault = None
        hooks = {}
        if step.fault:
            kind, moment, details = step.fault
            if moment == "quiet":
                fault = self.inject(kind, details, in_background=False)
                self.after_fault(fault, "quiet")
                fault = None
            elif moment == "cart full":
                hooks["before_send"] = lambda: self.hold(self.inject(kind, details, in_background=False))
            elif moment == "before send":
                hooks["before_send"] = lambda: self.hold(self.inject(kind, details, in_background=True))
            else:
                hooks["after_press"] = lambda: self.hold(self.inject(kind, details, in_background=True))
        self.pending_fault = None
        if step.who == "kiosk":
            episode = fault_people.kiosk_order(self.kiosk, step.dishes, **hooks)
        else:
            episode = fault_people.staff_order(self.staff, step.table, step.dishes, **hooks)
        self.figures.orders[step.who] += 1
        self.figures.extra_presses += episode.presses - 1
        self.figures.presses_without_message += episode.presses_without_message
        self.ledger.confirm(table_id(step.table), [dish for _, dish in step.dishes])
        print(f"  sent; the screen said {episode.messages or ['nothing we saw']}"
              f" ({episode.presses} press{'es' if episode.presses > 1 else ''} of send)", flush=True)
        if self.pending_fault:
            self.pending_fault.wait_ended()
            self.after_fault(self.pending_fault, "in a send")
        if step.serve and fault_people.cook_serves(self.kitchen, step.serve):
            self.figures.serves += 1
            print(f"  the cook served {step.serve}", flush=True)

    def hold(self, fault):
        self.pending_fault = fault

    def inject(self, kind, details, in_background):
        self.figures.faults[kind] += 1
        length = details.get("length", 0.0)
        if kind == "POS restart":
            fault = faults.pos_restart(self.server, length, in_background)
        elif kind == "link cut":
            fault = faults.link_cut(self.proxies[details["device"]], details["mode"], length, in_background)
        elif kind == "server stall":
            fault = faults.server_stall(self.server, details["mode"], length, details["delay_ms"], in_background)
        else:
            device = self.clients[details["device"]]
            fault = faults.device_kill(device, self.bring_back)
        print(f"  fault: {fault.describe()}", flush=True)
        return fault

    def bring_back(self, device):
        if device is self.staff:
            fault_people.staff_back_to_the_map(self.staff)
        elif device is self.kitchen:
            fault_people.kitchen_back_to_its_view(self.kitchen)
        else:
            fault_people.kiosk_back_to_its_menu(self.kiosk)

    def after_fault(self, fault, moment):
        fault.wait_ended()
        since, source = fault.ended, "the fault's end"
        if fault.kind == "link cut" and not fault.proxy.has_link_older_than(fault.cut_began):
            # The device comes back at its next scheduled attempt; the time counts from there.
            attempt = _wait_for(lambda: faults.note_next_attempt(fault), 120)
            if attempt:
                since = max(fault.ended, attempt)
                source = (f"its next attempt {attempt - fault.ended:.1f} s after the link came back"
                          f" (back-off wait {_seconds(fault.backoff_wait)})")
        seconds = self.wait_for_agreement(since, fault, moment)
        if fault.kind == "POS restart":
            # The devices come back at their next scheduled attempts, each after its back-off wait.
            tries = faults.next_attempts(self.proxies, fault.ended)
            source += " (the devices' next attempts " + ", ".join(
                f"{name} {after:.1f} s after it, back-off wait {_seconds(wait)}"
                for name, (after, wait) in sorted(tries.items())) + ")"
        if seconds is not None:
            self.figures.recoveries.append((fault, moment, seconds, source))
            print(f"  every device agreed with the POS {seconds:.1f} s after {source}", flush=True)

    # --- comparing the screens with the server ----------------------------------------------

    def differences(self, with_kiosk, whole=True):
        """What each check finds different. Unless `whole`, the look ends at the first check that
        disagrees, cheapest first: a look while a device is still away then takes a moment, not
        the seconds of turning the kitchen's grid, and agreement is seen soon after it comes."""
        state = self.server.state()
        checks = [
            ("connections", lambda: [f"the {name} has no open link" for name, proxy in self.proxies.items()
                                     if proxy.open_links() == 0]),
            ("ledger", lambda: self.ledger.differences(state)),
            ("staff map", lambda: fault_views.staff_map_differences(self.staff, state)),
            ("kitchen tiles", lambda: fault_views.kitchen_differences(self.kitchen, state)),
        ]
        if with_kiosk:
            checks.append(("kiosk cart", lambda: fault_views.kiosk_differences(
                fault_people.read_kiosk_cart(self.kiosk, fault_views.kiosk_sent_lines), state)))
        found = {}
        for check, look in checks:
            found[check] = look()
            if found[check] and not whole:
                break
        return found

    def wait_for_agreement(self, since, fault, moment):
        """Polls until every device agrees with the server; the kiosk's cart (which a look has to
        open) is read once the others agree. Returns the seconds from `since`, or None after the
        wait ran out (each check that still disagreed counts a mismatch)."""
        deadline = time.monotonic() + AGREEMENT_TIMEOUT_S * TIME_SCALE
        while time.monotonic() < deadline:
            # Agreement counts from the look that found it, not from the end of the reading.
            looked = time.monotonic()
            try:
                if not any(self.differences(with_kiosk=False, whole=False).values()):
                    if not any(self.differences(with_kiosk=True, whole=False).values()):
                        return max(0.0, looked - since)
            except Exception:  # a device or the server between two states
                pass
            time.sleep(0.3)
        # Every check once more, so each one that still disagrees is counted and shown.
        try:
            last = self.differences(with_kiosk=True)
        except Exception as error:
            last = {"connections": [f"could not read: {error}"]}
        if not any(last.values()):
            last = {"connections": [f"agreement came only after the {AGREEMENT_TIMEOUT_S} s wait"]}
        what = fault.describe() if fault else moment
        print(f"  MISMATCH after {what}: the devices did not agree with the POS in {AGREEMENT_TIMEOUT_S} s:", flush=True)
        for check, found in last.items():
            if found:
                self.figures.mismatches[check] += 1
                print(f"    {check}: " + "; ".join(found[:8]), flush=True)
        return None

    def final_check(self):
        self.wait_for_agreement(time.monotonic(), None, "the end of the evening")
        return sum(self.figures.mismatches.values())


def _seconds(value):
    return f"{value:.1f} s" if value is not None else "none"


def _wait_for(condition, timeout_s):
    deadline = time.monotonic() + timeout_s * TIME_SCALE
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None
