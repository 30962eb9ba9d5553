#!/usr/bin/env python3
"""Writes the seed corpus of the store handler fuzz target (fuzz/corpus/store_handlers_fuzz/).

Each seed is a store script (fuzz/store_script.h): the argument arrays of real pushes, taken from
the shared test fixtures (tests/fixtures, the demo restaurant's shapes), mixed with a person's cart
and table taps on a staff device, a kiosk and a kitchen viewer. Run it again after changing a
fixture; the files it writes are committed.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "fixtures"
OUT = ROOT / "fuzz" / "corpus" / "store_handlers_fuzz"


def fixture(name):
    return json.loads((FIXTURES / name).read_text(encoding="utf-8"))


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def push(method, args):
    return f"push {method} {compact(args)}"


def order(order_id, table, **fields):
    header = {"orderId": order_id, "tableId": table, "orderStatus": 0, "isPrinted": False,
              "openOrderTime": "2026-12-15T11:00:00"}
    header.update(fields)
    return header


def entry(entry_id, order_id, item, **fields):
    line = {"orderEntryId": entry_id, "orderId": order_id, "menuItemId": item, "quantity": 1.0,
            "isServed": False, "openOrderTime": "2026-12-15T11:00:00", "lastEditTime": "2026-12-15T11:00:00"}
    line.update(fields)
    return line


MENU = fixture("kitchen/menu_items.json")
ORDERS = fixture("kitchen/orders.json")
REFERENCE = [push("tableGroupList", fixture("table_groups.json")), push("getTables", fixture("tables.json")),
             push("menuItemList", MENU)]


def seeds():
    yield "staff_table", ["device staff", *REFERENCE, push("orderList", ORDERS), "enter 7", "add 1", "add 2 2",
                          "select 0", push("orderListUpdateById", fixture("kitchen/order_101_served.json")),
                          "add 1", "select 1", push("orderList", ORDERS),
                          push("currentOrder", fixture("cart/current_order.json")),
                          push("orderListUpdateById", [101, order(101, 9), [entry(1019, 101, 3)]]), "enter 9"]
    yield "staff_new_order", ["device staff", *REFERENCE, "enter 12", "add 3", "add 4", "select 1",
                              push("orderListUpdateById", [200, order(200, 12), [entry(2001, 200, 3)]]),
                              "add 3", push("orderList", [[order(200, 12)], [entry(2001, 200, 3), entry(2002, 200, 4)]]),
                              "enter 7", "enter 12"]
    yield "kiosk_moved_order", ["device kiosk 7", *REFERENCE, push("orderList", ORDERS), "enter 0", "add 1",
                                "add 5", "select 1", push("lastOrder", [True, 15]),
                                push("orderListUpdateById", [101, order(101, 9), []]), "add 2"]
    yield "kiosk_served", ["device kiosk 9", *REFERENCE, "enter 0", "add 2", push("orderList", ORDERS),
                           push("orderListUpdateById", [102, order(102, 9, customerCount=3), [entry(1021, 102, 2)]]),
                           push("ReceiveMessage", ["Kitchen", "Your pizza is on its way"]), "select 0"]
    yield "kitchen_lists", ["device kitchen -1 1", *REFERENCE, push("orderList", ORDERS),
                            push("orderListUpdateById", fixture("kitchen/order_101_served.json")),
                            push("orderListUpdateById", [102, None, None]),
                            push("orderListUpdateById", [105, order(105, 12), [entry(1051, 105, 4), entry(1052, 105, 5)]]),
                            push("orderList", ORDERS), push("callStaff", ["Table 7 asks for the bill"])]
    yield "catalogue", ["device staff", *REFERENCE, push("employeeList", fixture("employees.json")),
                        push("storeSetting", fixture("store_setting.json")),
                        push("groupItemList", fixture("cart/menu_groups.json")),
                        push("menuItemListByGroupId", fixture("menu/item_101_changed.json")),
                        push("menuItemUpdate", fixture("menu/item_101_changed.json")),
                        push("menuModifierList", fixture("menu/modifiers.json")),
                        push("requiredModifierList", fixture("menu/required_modifiers.json")),
                        push("bestMenuGroup", fixture("cart/best_seller_groups.json")),
                        push("bestSeller", fixture("cart/best_sellers.json")),
                        push("onConnected", [False]), push("orderRefresh", [ORDERS[0]]),
                        push("searchOrders", ["1001"]), push("updateTable", [fixture("tables.json")[0][0]]),
                        push("lastOrder", [False]), push("callStaff", [{"tableId": 7, "callType": 1}]),
                        push("currentOrder", fixture("cart/current_order.json"))]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.iterdir():
        old.unlink()
    for name, lines in seeds():
        (OUT / name).write_text("\n".join(lines) + "\n", encoding="utf-8")
        print(f"{name}: {len(lines)} steps")


if __name__ == "__main__":
    main()
