"""Radiant drift tables: radiant positions 5 days apart, built from the radiant at the maximum
and the drift rates (degrees per 5 days).

Position j (j = 0 on the maximum date) lies 5 j days from the maximum at
ra + j * ra_rate, dec + j * dec_rate, rounded to whole degrees (halves away from zero). The
positions cover the activity period: the first lies on or before its first day, the last on or
after its last day. At most 16 are kept; a longer run loses positions at the end farther from the
maximum (the later end on a tie). A shower without a rate gets the one position of its maximum.

The loader places the first position in the year of the clock, so it must lie in the table's
year: for a period within one year the first position is not before Jan 1. A shower whose period
runs over the year end has its table start in December; in January the loader moves that table
back to the year before, so such a period must end in January (check_table_dates).

Right ascensions stay continuous: a run past 360 is written above 360 (ETA reaches 363), except
for code "SPI", whose values the loader turns continuous itself (below 180 it adds 360), so they
are written in 0..359.
"""

import datetime
import math

from tables import TableError

STEP_DAYS = 5
MAX_POSITIONS = 16


def round_half_away(x):
    return int(math.copysign(math.floor(abs(x) + 0.5), x))


class Period:
    """Activity period and maximum of one shower as dates of a continuous calendar."""

    def __init__(self, year, begin, end, maximum):
        self.over_year_end = (end[0], end[1]) < (begin[0], begin[1])
        self.year = year
        self.begin = datetime.date(year, *begin)
        self.end = datetime.date(year + self.over_year_end, *end)
        later = self.over_year_end and (maximum[0], maximum[1]) < (begin[0], begin[1])
        self.maximum = datetime.date(year + later, *maximum)

    def date(self, month, day):
        """A date of the shower's season: over the year end, January to June are the next year."""
        return datetime.date(self.year + (self.over_year_end and month <= 6), month, day)


def check_table_dates(period, first_date, where):
    """The loader reads the first position into the clock's year, and moves the table of a
    period over the year end back one year only in January."""
    if first_date.year != period.year:
        raise TableError(f"{where}: the first drift position falls outside {period.year}")
    if period.over_year_end and period.end.month != 1:
        raise TableError(f"{where}: a drift over the year end must end in January")


def offset_range(period, has_rate, where):
    """(first, last) position numbers j relative to the maximum."""
    if not has_rate:
        return 0, 0
    first = math.floor((period.begin - period.maximum).days / STEP_DAYS)
    last = math.ceil((period.end - period.maximum).days / STEP_DAYS)
    earliest = datetime.date(period.year, 12 if period.over_year_end else 1, 1)
    first = max(first, math.ceil((earliest - period.maximum).days / STEP_DAYS))
    while last - first + 1 > MAX_POSITIONS:
        if abs(last) >= abs(first):
            last -= 1
        else:
            first += 1
    if not first <= 0 <= last:
        raise TableError(f"{where}: the maximum lies outside its own drift table")
    return first, last


def loader_ra(code, ra):
    return ra + 360 if code == "SPI" and ra < 180 else ra


def build_drift(period, code, ra, dec, ra_rate, dec_rate, where):
    """(first position date, [(ra, dec), ...]) in whole degrees, as the file stores them."""
    has_rate = (ra_rate, dec_rate) != (0.0, 0.0)
    first, last = offset_range(period, has_rate, where)
    positions = []
    for j in range(first, last + 1):
        p_ra = round_half_away(ra + j * ra_rate)
        p_dec = round_half_away(dec + j * dec_rate)
        if code == "SPI":
            p_ra %= 360
        if not -90 <= p_dec <= 90 or not -99 <= p_ra <= 999:
            raise TableError(f"{where}: position {p_ra} {p_dec} does not fit the columns")
        positions.append((p_ra, p_dec))
    read_back = [loader_ra(code, p_ra) for p_ra, _ in positions]
    if any(abs(b - a) >= 180 for a, b in zip(read_back, read_back[1:])):
        raise TableError(f"{where}: the right ascensions are not continuous as the loader reads them")
    first_date = period.maximum + datetime.timedelta(days=STEP_DAYS * first)
    check_table_dates(period, first_date, where)
    return first_date, positions
