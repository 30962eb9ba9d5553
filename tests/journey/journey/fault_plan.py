"""The plan of a fault evening, drawn from a seed: who orders what where, when the cook serves,
and which fault comes at which moment. The first faults are chosen (every kind, at the moments
that matter most: in the middle of a send, with a cart full, while all is quiet); after them each
step draws a fault at random. The same seed and length give the same plan."""
import random

STAFF_TABLES = ["T1", "T3", "T4", "T6", "T7", "T8", "T9", "T10", "T11", "T12"]
# Dishes without required options, so a tap (and "Add to Cart" where details show) adds them.
DISHES = [("Pizzas", "Margherita"), ("Pizzas", "Pepperoni"), ("Noodles & Rice", "Pad Thai"),
          ("Noodles & Rice", "Fried Rice"), ("Desserts", "Tiramisu"), ("Desserts", "Lemon Tart"),
          ("Soft Drinks", "Lemonade"), ("Soft Drinks", "Iced Tea"), ("Mains", "Fish and Chips")]
DEVICES = ["staff", "kiosk", "kitchen"]
CUT_MODES = ["drop", "reset", "stall"]
STALL_MODES = ["delay", "withhold", "lostReply"]

# (step, fault kind, moment, details): the moments are "quiet" (before the step, nobody busy),
# "cart full" (the device's cart holds the step's dishes, not yet sent), "mid-send" (right after
# the first press of send) and "before send" (set up before the press, so the send meets it).
CHOSEN = [
    ("staff", "POS restart", "mid-send", {}),
    ("staff", "device kill", "cart full", {"device": "staff"}),
    ("kiosk", "server stall", "before send", {"mode": "delay"}),
    ("staff", "link cut", "quiet", {"device": "kitchen", "mode": "drop"}),
    ("staff", "link cut", "mid-send", {"device": "staff", "mode": "reset"}),
    ("staff", "server stall", "before send", {"mode": "lostReply"}),
    ("kiosk", "POS restart", "quiet", {}),
    ("staff", "device kill", "quiet", {"device": "kiosk"}),
    ("staff", "server stall", "before send", {"mode": "withhold"}),
    ("staff", "link cut", "mid-send", {"device": "staff", "mode": "stall"}),
    ("kiosk", "device kill", "quiet", {"device": "kitchen"}),
    ("kiosk", "link cut", "mid-send", {"device": "kiosk", "mode": "drop"}),
]


class Step:
    def __init__(self, who, table, dishes, serve=None, fault=None):
        self.who = who  # "staff" or "kiosk"
        self.table = table
        self.dishes = dishes
        self.serve = serve  # a table the cook serves after the order, or None
        self.fault = fault  # (kind, moment, details) or None

    def describe(self):
        fault = f"; {self.fault[0]} {self.fault[1]} {self.fault[2]}" if self.fault else ""
        serve = f"; the cook serves {self.serve}" if self.serve else ""
        return f"the {self.who} orders {[d for _, d in self.dishes]} at {self.table}{serve}{fault}"


def make_plan(seed, orders, long_faults, fault_chance=0.4):
    """`orders` steps; `long_faults` draws lengths as an evening would see them (cuts up to a
    minute), else short ones for the test command."""
    rng = random.Random(seed)
    steps = []
    ordered_at = []
    for number in range(orders):
        chosen = CHOSEN[number] if number < len(CHOSEN) else None
        who = chosen[0] if chosen else ("kiosk" if rng.random() < 0.25 else "staff")
        table = "T5" if who == "kiosk" else rng.choice(STAFF_TABLES)
        dishes = rng.sample(DISHES, rng.randint(1, 3))
        fault = None
        if chosen:
            fault = (chosen[1], chosen[2], dict(chosen[3]))
        elif rng.random() < fault_chance:
            fault = random_fault(rng, who)
        if fault:
            fault[2]["length"] = fault_length(rng, fault[0], long_faults)
            if fault[0] == "server stall":
                fault[2]["delay_ms"] = rng.randint(6500, 9000)
        ordered_at.append(table)
        serve = rng.choice(ordered_at) if number % 3 == 2 else None
        steps.append(Step(who, table, dishes, serve, fault))
    return steps


def random_fault(rng, who):
    kind = rng.choice(["POS restart", "link cut", "server stall", "device kill"])
    if kind == "POS restart":
        return (kind, rng.choice(["quiet", "mid-send"]), {})
    if kind == "link cut":
        device = rng.choice(DEVICES)
        moment = "mid-send" if device == who and rng.random() < 0.6 else "quiet"
        return (kind, moment, {"device": device, "mode": rng.choice(CUT_MODES)})
    if kind == "server stall":
        return (kind, "before send", {"mode": rng.choice(STALL_MODES)})
    device = rng.choice(DEVICES)
    moment = "cart full" if device == who and rng.random() < 0.5 else "quiet"
    return (kind, moment, {"device": device})


def fault_length(rng, kind, long_faults):
    if kind == "link cut":
        return rng.uniform(5, 60) if long_faults else rng.uniform(5, 8)
    if kind == "POS restart":
        return rng.uniform(2, 20) if long_faults else rng.uniform(2, 5)
    if kind == "server stall":
        return rng.uniform(8, 20) if long_faults else rng.uniform(8, 10)
    return 0.0
