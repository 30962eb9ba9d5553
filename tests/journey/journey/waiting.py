"""Waiting on conditions with a deadline: every wait in the journeys polls a condition until it
holds or its time is up, so a fast machine is never slowed by fixed sleeps and a slow one gets
the whole deadline."""
import os
import time


class JourneyTimeout(AssertionError):
    """A condition did not hold within its deadline."""


POLL_INTERVAL_S = 0.1
# Every deadline is multiplied by this: the sanitizer build starts and runs several times slower.
TIME_SCALE = float(os.environ.get("TABIVO_TEST_TIME_SCALE", "1"))


def wait_until(condition, timeout_s, what):
    """Calls `condition` until it returns a true value and returns that value; raises
    JourneyTimeout naming `what` (and the last error the condition raised) after `timeout_s`."""
    timeout_s *= TIME_SCALE
    deadline = time.monotonic() + timeout_s
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree or the server may be between two states
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise JourneyTimeout(f"timed out after {timeout_s:g} s waiting for {what}{detail}")
        time.sleep(POLL_INTERVAL_S)
