"""Which screens this build has. A journey step that needs a screen not listed here is skipped
with the reason "screen not built yet"; add a screen's name once it lands (or run the journeys
with --all-screens to try every step)."""

BUILT_SCREENS = {
    "start page",
    "PIN dialog",
    "settings dialog",
    "table map",
    "order screen",
    "menu",
    "item details",
    "cart",
    "kitchen view",
}

# Every screen a step may name, so a misspelt need is caught instead of skipping forever.
KNOWN_SCREENS = set(BUILT_SCREENS)


def missing(needs, all_screens=False):
    unknown = set(needs) - KNOWN_SCREENS
    if unknown:
        raise ValueError(f"unknown screens {sorted(unknown)}")
    return [] if all_screens else [s for s in needs if s not in BUILT_SCREENS]
