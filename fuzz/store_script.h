// A store script: the pushes of a POS server and the taps of a person, in one order, run on one
// store with a dead hub link and still clocks. The store handler fuzz target and the replay test
// both read scripts with it and check the same invariants after every step.
//
// One step a line; a line that is no step is skipped, so any text is a script:
//   device staff|kiosk|kitchen [kiosk table] [printer bits]   (first line only; default staff)
//   push <method> <JSON argument array>   (a method name the hub lacks still picks one)
//   add <menu item id> [quantity]          (an id the menu lacks picks one of its items)
//   select <cart position>                 (the line edit dialog opens on a cart line)
//   enter <table id>                       (a kiosk enters its own table whatever the id)
#pragma once

#include "app_type.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storescript {

struct Device
{
    tabivo::App_type type = tabivo::App_type::staffOrder;
    qint64 kioskTable = -1;
    unsigned printers = 0xfff; // bit N: the device follows kitchen printer N + 1
};

struct Step
{
    enum class Kind { Push, AddItem, SelectLine, EnterTable };
    Kind kind = Kind::Push;
    int route = 0; // Push: index of the hub method
    std::string arguments; // Push: JSON text of the argument array
    qint64 number = 0; // menu item id, cart position or table id
    double quantity = 1.0; // AddItem
};

struct Script
{
    Device device;
    std::vector<Step> steps;
};

Script parse(std::string_view text);

// The server-to-client methods of the hub, as the store registers them.
int routeCount();
const char *routeName(int route);
// The method of that name, or for any other text one picked by the text's hash.
int routeOf(std::string_view name);

// Runs the script on a new store: the first broken invariant, with its step, or nothing.
std::optional<QString> run(const Script &script);

} // namespace storescript
