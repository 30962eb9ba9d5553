#!/usr/bin/env python3
"""Writes restaurant.json, the sample restaurant that the demo POS server serves.

Run from anywhere: `python3 tools/pos-demo/data/generate_restaurant.py`. Standard library only;
the output is the same on every run, so the committed file only changes when this script does.
Every record uses the keys and JSON kinds the client reads: reals are always written with a
decimal point (Python writes 5.0 as 5.0), integers without.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from menu_content import GROUPS, ITEMS, MODIFIERS, REQUIRED, BEST_GROUPS, BEST_ITEMS  # noqa: E402
from floor_content import TABLE_GROUPS, TABLES, STAFF, store_setting, SAMPLE_ORDERS  # noqa: E402
from pictures import dish_base64  # noqa: E402

EDIT_TIME = "2026-11-02T09:30:00.000"
STORE_ID = 1


def colour(rgb):
    """ARGB integer with full alpha, as the client reads button and font colours."""
    return (0xFF << 24) | (rgb[0] << 16) | (rgb[1] << 8) | rgb[2]


def menu_group(g):
    return {
        "menuGroupId": g["id"], "name": g["names"][0], "name1": g["names"][1],
        "name2": g["names"][2], "name3": g["names"][3], "hideName": g.get("hideName", False),
        "position": g["position"], "groupImage": None, "fontColor": colour((255, 255, 255)),
        "buttonColor": colour(g["colour"]), "inactive": False, "editTime": EDIT_TIME,
        "storeId": STORE_ID, "reserved1": g.get("tag"),
    }


def printer_flags(printers):
    return {f"printer{n}": n in printers for n in range(1, 13)}


def menu_item(item, position, group):
    flags = printer_flags(item.get("printers", group["printers"]))
    picture = dish_base64(item["name"], group["light"], item["dish"], item["accent"])
    record = {
        "menuItemId": item["id"], "menuClassId": 1, "menuGroupId": group["id"],
        "name": item["name"], "name1": item["es"], "name2": None, "name3": None,
        "hideName": False, "menuItemType": 0, "menuSubItemParentId": None,
        "menuSubItemName": None, "menuSubItemOtherName": None, "position": position,
        "barcode": f"20{item['id']:06d}", "cost": round(item["price"] * 0.35, 2),
        "price": float(item["price"]), "noTax": False, "tax1": True, "tax2": False,
        "tax3": False, "tax4": False, "description": item.get("text", ""),
        "description1": item.get("text_es"), "description2": None, "description3": None,
        "hideInKiosk": item.get("hideInKiosk", False), "chefRecomm": item.get("chef", False),
        "outOfStock": item.get("outOfStock", False), "notDiscountable": False,
        "hasRequiredModifier": item["id"] in {r[0] for r in REQUIRED},
        "menuImage": None, "largeMenuImage": picture,
        "fontColor": colour((33, 33, 33)), "buttonColor": colour(group["light"]),
    }
    record.update({k: flags[k] for k in (f"printer{n}" for n in range(1, 7))})
    record.update({"inactive": False, "editTime": EDIT_TIME, "storeId": STORE_ID,
                   "reserved1": None, "reserved2": None})
    record.update({k: flags[k] for k in (f"printer{n}" for n in range(7, 13))})
    record["isDelete"] = False
    return record


def menu_items():
    groups = {g["id"]: g for g in GROUPS}
    records = []
    for position, item in enumerate(ITEMS):
        records.append(menu_item(item, position, groups[item["group"]]))
    return records


def modifier(m):
    return {
        "menuModifierId": m[0], "name": m[1], "name1": m[2], "name2": None, "name3": None,
        "price": float(m[3]), "modifierImage": None, "hideName": False,
        "fontColor": colour((33, 33, 33)), "buttonColor": colour((236, 239, 241)),
        "inactive": False, "editTime": EDIT_TIME, "storeId": STORE_ID,
        "reserved1": None, "reserved2": None,
    }


def required_modifiers():
    records = []
    for n, (item_id, level, modifier_id, loop) in enumerate(REQUIRED, start=1):
        records.append({
            "requiredModifierId": n, "menuItemId": item_id, "menuModifierId": modifier_id,
            "requiredLevel": level, "isLoopLevel": loop, "position": n,
            "editTime": EDIT_TIME, "storeId": STORE_ID, "reserved1": None,
        })
    return records


def best_sellers():
    groups = [{"bestSellerGroupId": gid, "name": name, "storeId": STORE_ID}
              for gid, name in BEST_GROUPS]
    items = [{"bestSellerGroupID": gid, "menuItemID": item_id, "position": pos, "storeID": STORE_ID}
             for gid, ids in BEST_ITEMS.items() for pos, item_id in enumerate(ids)]
    return groups, items


def restaurant():
    best_groups, best_items = best_sellers()
    return {
        "storeSetting": store_setting(STORE_ID),
        "employees": STAFF,
        "tableGroups": TABLE_GROUPS,
        "tables": TABLES,
        "menuGroups": [menu_group(g) for g in GROUPS],
        "menuItems": menu_items(),
        "modifiers": [modifier(m) for m in MODIFIERS],
        "requiredModifiers": required_modifiers(),
        "bestSellerGroups": best_groups,
        "bestSellers": best_items,
        "orders": SAMPLE_ORDERS,
    }


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "restaurant.json")
    if len(sys.argv) > 1:
        out = sys.argv[1]
    with open(out, "w", encoding="utf-8") as f:
        json.dump(restaurant(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
