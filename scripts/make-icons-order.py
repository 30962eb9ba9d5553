#!/usr/bin/env python3
"""Draws the icons of the order screen and the cart as 24x24 SVG files into assets/icons, in the
same style as make-icons.py (black on transparent; the controls colour them)."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "icons")
S = 'fill="none" stroke="#000" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
            + body + '</svg>\n')


ICONS = {
    'delete': f'<path {S} d="M4 6h16M9 6V4h6v2M6 6l1 14h10l1-14M10 10v7M14 10v7"/>',
    'lock': f'<path {S} d="M6 11h12v9H6Z M8.5 11V8a3.5 3.5 0 0 1 7 0v3"/><circle fill="#000" cx="12" cy="15.5" r="1.4"/>',
    'cancel': f'<circle {S} cx="12" cy="12" r="9"/><path {S} d="M9 9l6 6M15 9l-6 6"/>',
    'cart': f'<path {S} d="M2.5 4h3l2.2 10.5h10.3l2-7.5H6.6"/><circle fill="#000" cx="9" cy="19" r="1.6"/><circle fill="#000" cx="17" cy="19" r="1.6"/>',
    'menu': f'<path {S} d="M4 6h16M4 12h16M4 18h16"/>',
    'exit': f'<path {S} d="M10 4H5v16h5M14 8l4 4-4 4M18 12H9"/>',
    'scooter': f'<circle {S} cx="6" cy="17" r="2.5"/><circle {S} cx="18" cy="17" r="2.5"/><path {S} d="M8.5 17h7l2-7h-3M17.5 10V6h-3M6 14.5h6"/>',
    'notes': f'<path {S} d="M5 3h10l4 4v14H5Z M15 3v4h4M8 11h8M8 15h8M8 19h5"/>',
    'people': f'<circle {S} cx="9" cy="8" r="3"/><path {S} d="M3.5 19c0.6-3.2 2.8-5 5.5-5s4.9 1.8 5.5 5"/><circle {S} cx="17" cy="9" r="2.3"/><path {S} d="M16.5 13.6c2.2 0.2 3.6 1.8 4 4.4"/>',
    'alarm': f'<circle {S} cx="12" cy="13" r="7"/><path {S} d="M12 9v4l2.5 2M4 5l3-2.5M20 5l-3-2.5"/>',
    'receipt': f'<path {S} d="M6 3h12v18l-2-1.5-2 1.5-2-1.5-2 1.5-2-1.5-2 1.5Z M9 8h6M9 12h6M9 16h3"/>',
    'language': f'<circle {S} cx="12" cy="12" r="9"/><path {S} d="M3 12h18M12 3c2.5 2.6 3.8 5.6 3.8 9s-1.3 6.4-3.8 9c-2.5-2.6-3.8-5.6-3.8-9S9.5 5.6 12 3Z"/>',
    'bell': f'<path {S} d="M6 16V11a6 6 0 0 1 12 0v5l1.5 2h-15Z M10 20.5a2 2 0 0 0 4 0"/>',
    'speaker_phone': f'<path {S} d="M8 9h8v12H8Z M7 5.5a7 7 0 0 1 10 0M9.5 7.5a3.5 3.5 0 0 1 5 0"/><circle fill="#000" cx="12" cy="16" r="2"/>',
    'arrow_drop_down_circle': f'<circle {S} cx="12" cy="12" r="9"/><path fill="#000" d="M7.5 10.5h9L12 15.5Z"/>',
    'drag_handle': f'<path {S} d="M5 10h14M5 14h14"/>',
    'add': f'<path {S} d="M12 5v14M5 12h14"/>',
    'remove': f'<path {S} d="M5 12h14"/>',
    'expand_more': f'<path {S} d="M6 9l6 6 6-6"/>',
    'expand_less': f'<path {S} d="M6 15l6-6 6 6"/>',
}

os.makedirs(OUT, exist_ok=True)
for name, body in ICONS.items():
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg(body))
