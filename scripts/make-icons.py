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
    # The kitchen view's marks and title buttons.
    'history': f'<path {S} d="M4.5 12a7.5 7.5 0 1 0 2.2-5.3"/><path {S} d="M3.5 4v4h4"/><path {S} d="M12 8v4.5l3 2"/>',
    'filter_9_plus': f'<path {S} d="M7 3h13a1 1 0 0 1 1 1v13a1 1 0 0 1-1 1H7a1 1 0 0 1-1-1V4a1 1 0 0 1 1-1Z"/><path {S} d="M3 7v13a1 1 0 0 0 1 1h13"/><path {S} d="M12.5 11.5a1.8 1.8 0 1 0 0-.1M14.3 9.7v2.3c0 1.8-1 3-2.8 3"/><path {S} d="M17.5 7v4M15.5 9h4"/>',
    'info': '<path fill="#000" fill-rule="evenodd" d="M12 2a10 10 0 1 0 0.01 0Z M11 10h2v7h-2Z M12 6.3a1.3 1.3 0 1 0 0.01 0Z"/>',
    'timer': f'<path {S} d="M12 21a8 8 0 1 0 0-16 8 8 0 0 0 0 16Z"/><path {S} d="M9.5 2h5M12 9v4l2.5 2M18.5 5.5l1.5-1.5"/>',
    'new_mark': '<path fill="#000" d="M12 1.5l2.4 2.6 3.4-0.9 0.9 3.4 3.4 1-1 3.4 2.4 2.5-2.6 2.4 0.9 3.4-3.4 0.9-1 3.4-3.4-1-2.4 2.6-2.4-2.6-3.4 1-1-3.4-3.4-0.9 0.9-3.4L0.5 12l2.4-2.5-1-3.4 3.4-1 0.9-3.4 3.4 0.9Z"/>',
    'room_service': '<path fill="#000" fill-rule="evenodd" d="M10.5 5h3a1.5 1.5 0 0 1 0 3h-3a1.5 1.5 0 0 1 0-3Z M12 8.5a8.5 8.5 0 0 1 8.5 8.5H3.5A8.5 8.5 0 0 1 12 8.5Z M2 18.5h20V20.5H2Z"/>',
    'description': f'<path {S} d="M6 2.5h8l5 5V20a1.5 1.5 0 0 1-1.5 1.5h-11A1.5 1.5 0 0 1 5 20V4a1.5 1.5 0 0 1 1-1.5Z"/><path {S} d="M14 2.5V7.5h5M8.5 12.5h7M8.5 16.5h7"/>',
    'arrow_back': f'<path {S} d="M20 12H4.5M11 5l-7 7 7 7"/>',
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

# The kitchen's recall: an arrow turning back.
ICONS.update({
    'replay': f'<path {S} d="M9 14 4 9l5-5"/><path {S} d="M4 9h10.5a5.5 5.5 0 0 1 0 11H10"/>',
})

os.makedirs(OUT, exist_ok=True)
for name, body in ICONS.items():
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg(body))
