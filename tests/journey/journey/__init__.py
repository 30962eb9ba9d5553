"""Journeys through Tabivo from the outside: real client processes and the demo POS server,
driven over the accessibility tree."""
