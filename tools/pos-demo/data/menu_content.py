"""The menu of the sample restaurant, Harbour Lane Kitchen: groups, dishes, modifiers, the
required-modifier levels and the best-seller lists. Everything here is invented for Tabivo.

Kitchen printers: 1 hot kitchen, 2 cold kitchen, 3 pizza oven, 4 bar, 5 pastry, 6 counter.
"""

# names: default (English), name1 (Spanish), name2 (German), name3 (Italian)
GROUPS = [
    {"id": 1, "position": 0, "names": ["Starters", "Entrantes", "Vorspeisen", "Antipasti"],
     "colour": (0, 121, 107), "light": (178, 223, 219), "printers": [2]},
    {"id": 2, "position": 1, "names": ["Mains", "Principales", "Hauptgerichte", "Secondi"],
     "colour": (191, 54, 12), "light": (255, 204, 188), "printers": [1], "tag": "kitchenGroup"},
    {"id": 3, "position": 2, "names": ["Noodles & Rice", "Fideos y arroz", "Nudeln & Reis",
                                       "Noodle e riso"],
     "colour": (245, 127, 23), "light": (255, 236, 179), "printers": [1]},
    {"id": 4, "position": 3, "names": ["Pizzas", "Pizzas", "Pizzen", "Pizze"],
     "colour": (183, 28, 28), "light": (255, 205, 210), "printers": [3]},
    {"id": 5, "position": 4, "names": ["Desserts", "Postres", "Nachspeisen", "Dolci"],
     "colour": (136, 14, 79), "light": (248, 187, 208), "printers": [5]},
    {"id": 6, "position": 5, "names": ["Soft Drinks", "Refrescos", "Alkoholfreie Getränke",
                                       "Bibite"],
     "colour": (1, 87, 155), "light": (179, 229, 252), "printers": [4]},
    {"id": 7, "position": 6, "names": ["Beer & Wine", "Cerveza y vino", "Bier & Wein",
                                       "Birra e vino"],
     "colour": (74, 20, 140), "light": (225, 190, 231), "printers": [4], "tag": "banItem"},
    {"id": 8, "position": 7, "names": ["Counter Extras", "Extras de mostrador", "Theken-Extras",
                                       "Extra al banco"],
     "colour": (62, 39, 35), "light": (215, 204, 200), "printers": [6], "tag": "counterOnly"},
    {"id": 9, "position": 8, "names": ["Kiosk Deals", "Ofertas del quiosco", "Kiosk-Angebote",
                                       "Offerte chiosco"],
     "colour": (27, 94, 32), "light": (200, 230, 201), "printers": [1, 4], "hideName": True},
]


def _item(item_id, group, name, es, price, dish, accent, text="", **extra):
    record = {"id": item_id, "group": group, "name": name, "es": es, "price": price,
              "dish": dish, "accent": accent, "text": text}
    record.update(extra)
    return record


GREEN, RED, BROWN, CREAM = (104, 159, 56), (198, 40, 40), (121, 85, 72), (255, 243, 224)
GOLD, ORANGE, WHITE, DARK = (249, 168, 37), (239, 108, 0), (250, 250, 250), (62, 39, 35)
PINK, BLUE, AMBER, PURPLE = (236, 64, 122), (30, 136, 229), (255, 179, 0), (106, 27, 154)

ITEMS = [
    _item(101, 1, "Garlic Flatbread", "Pan plano al ajo", 7.5, GOLD, GREEN,
          "Stone-baked flatbread, garlic butter, parsley."),
    _item(102, 1, "Crispy Calamari", "Calamares crujientes", 12.9, GOLD, CREAM,
          "Lightly dusted squid with lemon aioli.", printers=[1]),
    _item(103, 1, "Tomato Bruschetta", "Bruschetta de tomate", 9.0, RED, GREEN,
          "Grilled sourdough, tomato, basil, olive oil."),
    _item(104, 1, "Chicken Wings", "Alitas de pollo", 13.5, ORANGE, BROWN,
          "Six wings tossed in smoky honey glaze.", printers=[1]),
    _item(105, 1, "Soup of the Day", "Sopa del día", 8.95, ORANGE, CREAM,
          "Ask your server; served with bread.", printers=[1]),
    _item(106, 1, "Prawn Cocktail", "Cóctel de gambas", 14.25, PINK, GREEN,
          "Chilled prawns, baby gem, marie rose sauce."),
    _item(107, 1, "Halloumi Fries", "Halloumi frito", 10.5, GOLD, RED,
          "With pomegranate and mint yoghurt.", printers=[1]),
    _item(108, 1, "Beetroot Salad", "Ensalada de remolacha", 11.0, PURPLE, WHITE,
          "Roast beetroot, goat's cheese, walnuts.", outOfStock=True),
    _item(201, 2, "Sirloin Steak", "Solomillo", 32.0, BROWN, GREEN,
          "300 g grass-fed sirloin, choice of side.", chef=True),
    _item(202, 2, "Rib-eye Steak", "Entrecot", 38.5, BROWN, RED,
          "350 g rib-eye, choice of side."),
    _item(203, 2, "Fish and Chips", "Pescado con patatas", 24.9, GOLD, GREEN,
          "Beer-battered hake, chips, mushy peas."),
    _item(204, 2, "Roast Chicken", "Pollo asado", 26.5, AMBER, GREEN,
          "Half chicken, herb jus, seasonal greens."),
    _item(205, 2, "Lamb Shank", "Jarrete de cordero", 31.75, BROWN, CREAM,
          "Slow-braised, creamy mash, red wine sauce."),
    _item(206, 2, "Mushroom Risotto", "Risotto de setas", 23.0, CREAM, BROWN,
          "Arborio rice, wild mushrooms, parmesan."),
    _item(207, 2, "Grilled Salmon", "Salmón a la parrilla", 29.9, PINK, GREEN,
          "Salmon fillet, crushed potatoes, salsa verde."),
    _item(208, 2, "Pork Belly", "Panceta de cerdo", 27.5, BROWN, ORANGE,
          "Crackling, apple puree, cider sauce.", outOfStock=True),
    _item(209, 2, "Veggie Burger", "Hamburguesa vegetal", 21.0, GREEN, RED,
          "Black bean patty, brioche bun, fries."),
    _item(301, 3, "Pad Thai", "Pad thai", 19.5, ORANGE, GREEN,
          "Rice noodles, tamarind, peanuts, lime."),
    _item(302, 3, "Green Curry", "Curry verde", 21.5, GREEN, WHITE,
          "Coconut green curry with jasmine rice."),
    _item(303, 3, "Massaman Curry", "Curry massaman", 22.5, BROWN, WHITE,
          "Beef, potato and peanut curry with rice."),
    _item(304, 3, "Fried Rice", "Arroz frito", 16.0, GOLD, GREEN,
          "Wok-fried rice, egg, spring onion."),
    _item(305, 3, "Beef Udon", "Udon de ternera", 20.75, BROWN, GREEN,
          "Thick noodles in a ginger soy broth."),
    _item(306, 3, "Prawn Laksa", "Laksa de gambas", 23.95, ORANGE, PINK,
          "Spicy coconut noodle soup with prawns."),
    _item(307, 3, "Chicken Katsu", "Pollo katsu", 22.0, GOLD, BROWN,
          "Panko chicken, curry sauce, rice."),
    _item(401, 4, "Margherita", "Margarita", 18.0, RED, WHITE,
          "Tomato, mozzarella, basil."),
    _item(402, 4, "Pepperoni", "Pepperoni", 21.0, RED, DARK,
          "Tomato, mozzarella, pepperoni."),
    _item(403, 4, "Four Cheese", "Cuatro quesos", 22.5, CREAM, GOLD,
          "Mozzarella, gorgonzola, parmesan, fontina."),
    _item(404, 4, "Hawaiian", "Hawaiana", 20.5, AMBER, PINK,
          "Ham, pineapple, mozzarella."),
    _item(405, 4, "Vegetarian", "Vegetariana", 20.0, GREEN, RED,
          "Peppers, olives, mushrooms, red onion."),
    _item(406, 4, "Build Your Own", "Crea la tuya", 16.5, RED, GOLD,
          "Pick a base, then as many toppings as you like."),
    _item(407, 4, "Calzone", "Calzone", 22.0, GOLD, RED,
          "Folded pizza, ricotta, ham, spinach.", outOfStock=True),
    _item(501, 5, "Sticky Toffee Pudding", "Pudin de toffee", 11.5, BROWN, CREAM,
          "Warm date sponge, toffee sauce, ice cream."),
    _item(502, 5, "Chocolate Fondant", "Coulant de chocolate", 12.5, DARK, CREAM,
          "Molten centre, vanilla bean ice cream."),
    _item(503, 5, "Lemon Tart", "Tarta de limón", 10.0, GOLD, WHITE,
          "Sharp lemon curd, crisp pastry."),
    _item(504, 5, "Tiramisu", "Tiramisú", 11.0, CREAM, BROWN,
          "Coffee-soaked sponge, mascarpone."),
    _item(505, 5, "Ice Cream Trio", "Trío de helados", 8.5, PINK, CREAM,
          "Three scoops, ask for today's flavours."),
    _item(506, 5, "Cheese Board", "Tabla de quesos", 16.9, CREAM, PURPLE,
          "Three cheeses, crackers, quince paste.", printers=[2]),
    _item(601, 6, "Cola", "Cola", 4.5, DARK, WHITE),
    _item(602, 6, "Lemonade", "Limonada", 4.5, GOLD, WHITE),
    _item(603, 6, "Sparkling Water", "Agua con gas", 3.8, BLUE, WHITE),
    _item(604, 6, "Orange Juice", "Zumo de naranja", 5.5, ORANGE, WHITE),
    _item(605, 6, "Iced Tea", "Té helado", 5.0, AMBER, GREEN),
    _item(606, 6, "Flat White", "Café con leche", 4.8, BROWN, CREAM),
    _item(607, 6, "Ginger Beer", "Cerveza de jengibre", 5.2, AMBER, WHITE),
    _item(608, 6, "Milkshake", "Batido", 7.5, PINK, WHITE, outOfStock=True),
    _item(701, 7, "House Lager", "Cerveza de la casa", 8.0, GOLD, WHITE),
    _item(702, 7, "Pale Ale", "Pale ale", 9.5, AMBER, WHITE),
    _item(703, 7, "Stout", "Stout", 9.5, DARK, CREAM),
    _item(704, 7, "Cider", "Sidra", 8.5, GOLD, GREEN),
    _item(705, 7, "Sauvignon Blanc", "Sauvignon blanc", 11.0, CREAM, GREEN),
    _item(706, 7, "Shiraz", "Shiraz", 12.0, PURPLE, RED),
    _item(707, 7, "Rosé", "Rosado", 11.5, PINK, WHITE),
    _item(708, 7, "Prosecco", "Prosecco", 13.0, GOLD, WHITE),
    _item(801, 8, "Chilli Oil Jar", "Tarro de aceite picante", 9.9, RED, GOLD),
    _item(802, 8, "House Sauce Bottle", "Botella de salsa", 8.0, BROWN, RED),
    _item(803, 8, "Gift Voucher", "Vale regalo", 50.0, GREEN, GOLD),
    _item(804, 8, "Loyalty Card", "Tarjeta de cliente", 0.0, BLUE, WHITE),
    _item(901, 9, "Burger and Cola Deal", "Menú hamburguesa y cola", 19.9, GREEN, DARK),
    _item(902, 9, "Pizza and Lemonade Deal", "Menú pizza y limonada", 21.5, RED, GOLD,
          printers=[3, 4]),
    _item(903, 9, "Family Feast", "Festín familiar", 69.0, ORANGE, RED),
]

# (id, name, Spanish name, price)
MODIFIERS = [
    (1, "Rare", "Poco hecho", 0.0), (2, "Medium", "Al punto", 0.0),
    (3, "Well done", "Muy hecho", 0.0), (4, "Fries", "Patatas fritas", 0.0),
    (5, "Green salad", "Ensalada verde", 0.0), (6, "Creamy mash", "Puré", 1.5),
    (7, "Mild", "Suave", 0.0), (8, "Medium hot", "Picante medio", 0.0),
    (9, "Extra hot", "Muy picante", 0.0), (10, "Extra cheese", "Extra de queso", 2.0),
    (11, "Mushrooms", "Champiñones", 1.5), (12, "Olives", "Aceitunas", 1.0),
    (13, "Ham", "Jamón", 2.5), (14, "Jalapeños", "Jalapeños", 1.0),
    (15, "Rocket", "Rúcula", 1.0), (16, "No onion", "Sin cebolla", 0.0),
    (17, "Gluten-free base", "Base sin gluten", 3.0), (18, "Ice", "Con hielo", 0.0),
    (19, "No ice", "Sin hielo", 0.0), (20, "Lemon slice", "Rodaja de limón", 0.0),
    (21, "Classic base", "Base clásica", 0.0), (22, "Oat milk", "Leche de avena", 0.8),
]

# (menu item, level, modifier, loop level)
REQUIRED = (
    [(201, 1, m, False) for m in (1, 2, 3)] + [(201, 2, m, False) for m in (4, 5, 6)]
    + [(202, 1, m, False) for m in (1, 2, 3)] + [(202, 2, m, False) for m in (4, 5, 6)]
    + [(302, 1, m, False) for m in (7, 8, 9)] + [(303, 1, m, False) for m in (7, 8, 9)]
    + [(406, 1, m, False) for m in (21, 17)]
    + [(406, 2, m, True) for m in (10, 11, 12, 13, 14, 15)]
    + [(601, 1, m, False) for m in (18, 19)] + [(603, 1, m, False) for m in (18, 19, 20)]
)

BEST_GROUPS = [(1, "Chef's Picks"), (2, "Most Ordered"), (3, "Drinks Favourites")]
BEST_ITEMS = {
    1: [201, 206, 302, 502, 106],
    2: [203, 401, 301, 102, 501, 209],
    3: [701, 705, 601, 604],
}
