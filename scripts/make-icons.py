#!/usr/bin/env python3
"""Draws the application's icons as 24x24 SVG files into assets/icons (black on transparent;
the controls colour them). Run by scripts/make-assets.sh."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "icons")
S = 'fill="none" stroke="#000" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
            + body + '</svg>\n')


def gear_outline(teeth=8):
    points = []
    for i in range(teeth):
        a = i * 2 * math.pi / teeth
        for da, r in ((-0.22, 8.2), (-0.14, 10.5), (0.14, 10.5), (0.22, 8.2)):
            points.append((12 + r * math.cos(a + da), 12 + r * math.sin(a + da)))
    return 'M' + ' L'.join('%.2f %.2f' % p for p in points) + ' Z'


WIFI = (f'<path {S} d="M2.5 9a14 14 0 0 1 19 0"/><path {S} d="M5.5 12.3a9.5 9.5 0 0 1 13 0"/>'
        f'<path {S} d="M8.6 15.6a5 5 0 0 1 6.8 0"/><circle fill="#000" cx="12" cy="19" r="1.6"/>')

ICONS = {
    'power': f'<path {S} d="M12 3v9"/><path {S} d="M6.3 6.6a8 8 0 1 0 11.4 0"/>',
    'settings': f'<path fill="#000" fill-rule="evenodd" d="{gear_outline()} M12 8.6a3.4 3.4 0 1 0 0.01 0 Z"/>',
    'account_box': '<path fill="#000" fill-rule="evenodd" d="M5 3h14a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2Z M12 6.5a3 3 0 1 0 0.01 0Z M6 18.5c0.8-3 3.2-4.5 6-4.5s5.2 1.5 6 4.5Z"/>',
    'verified_user': '<path fill="#000" fill-rule="evenodd" d="M12 1.5 20 5v6c0 5.2-3.4 9.6-8 11-4.6-1.4-8-5.8-8-11V5Z M7.4 12.2l1.5-1.5 2.1 2.1 4.9-4.9 1.5 1.5-6.4 6.4Z"/>',
    'close': f'<path {S} d="M6 6l12 12M18 6 6 18"/>',
    'backspace': f'<path {S} d="M8 5h12a1 1 0 0 1 1 1v12a1 1 0 0 1-1 1H8l-6-7Z"/><path {S} d="M11 9l6 6M17 9l-6 6"/>',
    'check': f'<path {S} d="M4.5 12.5l5 5 10-10"/>',
    'edit': '<path fill="#000" d="M3 17.3V21h3.7L17.6 10.1l-3.7-3.7Z M20.7 7a1 1 0 0 0 0-1.4l-2.3-2.3a1 1 0 0 0-1.4 0l-1.8 1.8 3.7 3.7Z"/>',
    'wifi': WIFI,
    'wifi_off': WIFI + f'<path {S} d="M3 3l18 18"/>',
    'store': '<path fill="#000" fill-rule="evenodd" d="M4 4h16l1.5 5c0 1.4-1.1 2.5-2.5 2.5S16.5 10.4 16.5 9c0 1.4-1.1 2.5-2.5 2.5h0c-1.1 0-2-1.1-2-2.5 0 1.4-0.9 2.5-2 2.5C8.6 11.5 7.5 10.4 7.5 9 7.5 10.4 6.4 11.5 5 11.5S2.5 10.4 2.5 9Z M4 12.8h2V19h6v-5h2v5h4v-6.2h2V21H4Z"/>',
    'print': '<path fill="#000" fill-rule="evenodd" d="M7 3h10v4H7Z M4 8h16a2 2 0 0 1 2 2v6h-4v5H6v-5H2v-6a2 2 0 0 1 2-2Z M8 14v5h8v-5Z M18 10.2a1 1 0 1 0 0.01 0Z"/>',
    'phone': '<path fill="#000" fill-rule="evenodd" d="M8 1.5h8a2 2 0 0 1 2 2v17a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2v-17a2 2 0 0 1 2-2Z M8 4.5v14h8v-14Z M12 19.5a1 1 0 1 0 0.01 0Z"/>',
}

# The menu screens: layout switch, cart switch and the quantity buttons.
CART = (f'<path {S} d="M2.5 3.5h3l2.4 11h10.6l2-8H7"/><circle fill="#000" cx="9.5" cy="19.5" r="1.6"/>'
        f'<circle fill="#000" cx="17" cy="19.5" r="1.6"/>')
ICONS.update({
    'view_list': f'<path {S} d="M8.5 6h12M8.5 12h12M8.5 18h12"/><circle fill="#000" cx="4" cy="6" r="1.4"/>'
                 '<circle fill="#000" cx="4" cy="12" r="1.4"/><circle fill="#000" cx="4" cy="18" r="1.4"/>',
    'view_grid': f'<path {S} d="M4 4h6v6H4Z M14 4h6v6h-6Z M4 14h6v6H4Z M14 14h6v6h-6Z"/>',
    'cart': CART,
    'cart_off': CART + f'<path {S} d="M3 3l18 18"/>',
    'add': f'<path {S} d="M12 5v14M5 12h14"/>',
    'remove': f'<path {S} d="M5 12h14"/>',
})

os.makedirs(OUT, exist_ok=True)
for name, body in ICONS.items():
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg(body))
