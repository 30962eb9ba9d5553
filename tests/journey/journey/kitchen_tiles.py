"""The kitchen viewer's grid of order tiles ("table: T3", "2/3 waiting"), read whole and searched
as a cook does, turning the grid past the window's edge (see wheel_reading)."""
from . import wheel_reading

TILE_PREFIX = "table: "


def _grid(kitchen):
    return wheel_reading.View(kitchen, lambda node: (node.name or "").startswith(TILE_PREFIX),
                              wheel_reading.window_box)


def every_tile(kitchen):
    """[(name, description)] of every tile of the grid, each once, the grid left at its top."""
    return wheel_reading.every_item(_grid(kitchen))


def bring_into_sight(kitchen, name):
    """Turns the grid until the tile named `name` is wholly in sight; False when there is none."""
    return wheel_reading.bring_into_sight(_grid(kitchen), name)
