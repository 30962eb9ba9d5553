"""The floor, staff, store settings and open orders of the sample restaurant. Invented for Tabivo.

Tables are placed on the table map's 8-column grid by "position" (cell = row * 8 + column).
"""

EDIT_TIME = "2026-11-02T09:30:00.000"
TAX_RATE = 10.0  # percent, included in menu prices


def _argb(r, g, b):
    return (0xFF << 24) | (r << 16) | (g << 8) | b


def _table_group(group_id, name, position, colour):
    return {
        "tableGroupId": group_id, "name": name, "position": position,
        "fontColor": _argb(255, 255, 255), "buttonColor": _argb(*colour),
        "backgroundColor": _argb(250, 250, 250), "backgroundImage": None, "inactive": False,
        "editTime": EDIT_TIME, "storeId": 1, "reserved1": None,
    }


TABLE_GROUPS = [
    _table_group(1, "Main Hall", 0, (0, 105, 92)),
    _table_group(2, "Terrace", 1, (46, 125, 50)),
    _table_group(3, "Bar", 2, (69, 39, 160)),
]

# (group, name prefix, seats, grid cells)
_LAYOUT = [
    (1, "T", 4, [0, 2, 4, 6, 16, 18, 20, 22, 32, 34, 36, 38, 49, 53]),
    (2, "P", 2, [0, 1, 3, 4, 6, 7, 24, 26, 28, 30]),
    (3, "B", 2, [8, 9, 10, 11, 12, 13]),
]

# Tables that hold the sample orders below: id -> customer count.
OPEN_TABLES = {2: 2, 17: 4}


def _table(table_id, group, name, position, seats):
    count = OPEN_TABLES.get(table_id)
    return {
        "tableMasterId": table_id, "tableGroupId": group, "name": name, "position": position,
        "description": None, "fontColor": _argb(33, 33, 33), "buttonColor": _argb(255, 255, 255),
        "buttonWidth": 120, "buttonHeight": 120, "totalSeats": seats, "isNotAvailable": False,
        "status": 1 if count else 0, "statusTime": None, "lock": False, "exclusiveLock": None,
        "requestBill": False, "callStaff": False, "inactive": False, "editTime": EDIT_TIME,
        "storeId": 1, "reserved1": str(count) if count else None, "reserved2": None,
    }


def _tables():
    tables, table_id = [], 1
    for group, prefix, seats, cells in _LAYOUT:
        for n, cell in enumerate(cells, start=1):
            tables.append(_table(table_id, group, f"{prefix}{n}", cell, seats))
            table_id += 1
    return tables


TABLES = _tables()


def _employee(employee_id, first, last, pin, admin=False, inactive=False):
    return {
        "employeeId": employee_id, "firstName": first, "lastName": last, "accessCode": pin,
        "isAdministrator": admin, "address": None, "phone": None, "mobile": None,
        "description": None, "fromTime": None, "toTime": None, "inactive": inactive,
        "editTime": EDIT_TIME, "storeId": 1, "reserved1": None, "barcode": None,
        "otherCode1": None, "otherCode2": None, "wageRate": 28.5, "wageBasis": 1, "ba": None,
    }


STAFF = [
    _employee(1, "Mia", "Calloway", "1111", admin=True),
    _employee(2, "Tomas", "Brenner", "2222"),
    _employee(3, "Priya", "Nandakumar", "3333"),
    _employee(4, "Owen", "Harte", "4444", inactive=True),
]


def _settings_text():
    parts = [""] * 125
    parts[0] = "Harbour Lane Kitchen"
    parts[18:22] = ["English", "Español", "Deutsch", "Italiano"]
    parts[25] = "1"  # ask staff for a customer count
    parts[90:102] = ["Hot Kitchen", "Cold Kitchen", "Pizza Oven", "Bar", "Pastry", "Counter",
                     "Printer 7", "Printer 8", "Printer 9", "Printer 10", "Printer 11",
                     "Printer 12"]
    parts[119:125] = ["Extra", "No", "Less", "Half", "Side", "Add"]
    return "|".join(parts)


def store_setting(store_id):
    return {
        "storeId": store_id, "storeName": "Harbour Lane Kitchen",
        "address": "12 Harbour Lane, Port Ellery", "phone": "555-0142",
        "taxRate1": TAX_RATE, "kitchenUseOtherName": False, "reserved1": _settings_text(),
    }


def _round(x):
    return float(int(x * 100 + 0.5)) / 100


def _entry(entry_id, order_id, item_id, name, price, quantity, served=False, mods=()):
    amount = _round(price * quantity + sum(cost * quantity for _, _, cost in mods))
    entry = {
        "orderEntryId": entry_id, "orderId": order_id, "storeId": 1, "posid": 1,
        "openEmployeeId": 2, "menuItemId": item_id, "menuItemName": name,
        "menuItemPrice": price, "quantity": float(quantity), "price": price, "amount": amount,
        "menuItemAmount": amount, "menuTax1Amount": _round(amount - amount / (1 + TAX_RATE / 100)),
        "orderEntryStatus": 0, "isNoKitchen": False, "isVoid": False, "isServed": served,
    }
    for slot, (mod_id, mod_name, cost) in enumerate(mods, start=1):
        entry.update({f"mod{slot}Id": mod_id, f"mod{slot}Name": mod_name, f"mod{slot}Cost": cost})
    return entry


def _order(order_id, table_id, number, entries):
    total = _round(sum(e["amount"] for e in entries))
    return {
        "orderId": order_id, "openEmployeeId": 2, "storeId": 1, "posid": 1, "orderType": 0,
        "tableTag": None, "orderStatus": 0, "totalEntryAmount": total,
        "totalEntryTax1Amount": _round(total - total / (1 + TAX_RATE / 100)),
        "orderNumber": number, "tableId": table_id, "taid": -1, "tastatus": -1,
        "customerCount": OPEN_TABLES[table_id], "isSettleOrder": False, "isPrinted": False,
        "isVoid": False,
    }


def _sample_orders():
    first = [
        _entry(5001, 1001, 103, "Tomato Bruschetta", 9.0, 1, served=True),
        _entry(5002, 1001, 201, "Sirloin Steak", 32.0, 1,
               mods=[(2, "Medium", 0.0), (6, "Creamy mash", 1.5)]),
        _entry(5003, 1001, 705, "Sauvignon Blanc", 11.0, 2),
    ]
    second = [
        _entry(5004, 1002, 401, "Margherita", 18.0, 2),
        _entry(5005, 1002, 302, "Green Curry", 21.5, 1, mods=[(8, "Medium hot", 0.0)]),
        _entry(5006, 1002, 601, "Cola", 4.5, 3, mods=[(18, "Ice", 0.0)]),
        _entry(5007, 1002, 502, "Chocolate Fondant", 12.5, 1),
    ]
    return {"headers": [_order(1001, 2, 1, first), _order(1002, 17, 2, second)],
            "entries": first + second}


SAMPLE_ORDERS = _sample_orders()
