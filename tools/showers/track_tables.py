"""Radiant drift tables resampled from a published radiant track: positions in whole degrees on
given dates, such as the IMO Table 6 of a year ("Radiant positions during the year") or the
radiant table of the IMO's visual meteor database tools.

Days: a track's dates are placed on the calendar of the shower's period (Period.date), so a track
over the year end runs on continuously from December into January. Table 6 prints its first date
as "Jan 0", which is Dec 31 of the year before; a shower over the year end then has both Dec 30
(of the year) and Dec 31 (of the year before) in its track, one day apart in this calendar.

The track as a function of the day: linear between its dates; before its first and after its
last date it goes on along the straight line to the first date at least 5 days inside (so the
one-day step from Dec 30 to Dec 31 does not set the slope of a whole extension).

A track belongs to the shower when, at the maximum date, it passes within 1.5 degrees of the
radiant at maximum (MATCH_LIMIT_DEG).

Resampling: the drift table's positions are 5 days apart and the program interpolates them
linearly (table_at). A position is the track's value on its day, rounded to whole degrees
(halves away from zero). The positions run from the last step on or before the earlier of the
first day of activity and the track's first date to the first step on or after the later of the
last day of activity and the track's last date, so that every track date lies inside the table.
Of the five possible phases of the 5-day steps, the one whose table comes closest to the track
on the track's own dates (the smallest largest distance) is used; a tie goes to the earlier phase
counted from the track's first date (phase 0 puts positions on the Table 6 dates themselves).
Phases whose table the loader could not read as meant (more than 16 positions, a first position
outside the year) are left out. The table must pass every track date within 1 degree
(TRACK_TOLERANCE_DEG), else the builder stops.

A track of one position gives a table of that one position, dated on the track's date.
"""

import datetime
import math

from drift_tables import MAX_POSITIONS, STEP_DAYS, check_table_dates, round_half_away
from tables import TableError

MATCH_LIMIT_DEG = 1.5
TRACK_TOLERANCE_DEG = 1.0
PHASES = range(STEP_DAYS)


def angular_distance(ra1, dec1, ra2, dec2):
    """Great-circle distance of two positions, all in degrees."""
    a1, d1, a2, d2 = map(math.radians, (ra1, dec1, ra2, dec2))
    cos = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, cos))))


class Track:
    """A radiant track: (day, ra, dec) points in day order, day = proleptic ordinal, the right
    ascensions made continuous (a run past 360 degrees goes on above 360)."""

    def __init__(self, period, points, where):
        self.where = where
        placed = sorted((period.date(month, day).toordinal(), ra, dec)
                        for (month, day), ra, dec in points)
        if not placed:
            raise TableError(f"{where}: an empty track")
        if len({p[0] for p in placed}) != len(placed):
            raise TableError(f"{where}: the track has two positions on one day")
        self.points = [placed[0]]
        for day, ra, dec in placed[1:]:
            previous = self.points[-1][1]
            ra += 360 * round((previous - ra) / 360)
            self.points.append((day, ra, dec))

    def dates(self):
        return [datetime.date.fromordinal(p[0]) for p in self.points]

    def at(self, day):
        """(ra, dec) of the track on a day, degrees."""
        p = self.points
        if len(p) == 1:
            return p[0][1], p[0][2]
        if day < p[0][0]:
            a, b = p[0], next((q for q in p if q[0] - p[0][0] >= STEP_DAYS), p[-1])
        elif day > p[-1][0]:
            a, b = p[-1], next((q for q in reversed(p) if p[-1][0] - q[0] >= STEP_DAYS), p[0])
        else:
            i = max(i for i in range(len(p) - 1) if p[i][0] <= day)
            a, b = p[i], p[i + 1]
        f = (day - a[0]) / (b[0] - a[0])
        return a[1] + f * (b[1] - a[1]), a[2] + f * (b[2] - a[2])


def match_distance(track, period, ra, dec):
    """Degrees between the track at the maximum date and the radiant at maximum."""
    return angular_distance(*track.at(period.maximum.toordinal()), ra, dec)


def table_at(first_day, positions, day):
    """The radiant as the program computes it from the table: linear between the two positions
    around the day, the first or last segment extended outside the table."""
    if len(positions) == 1:
        return positions[0]
    d = day - first_day
    k = min(max(math.floor(d / STEP_DAYS), 0), len(positions) - 2)
    f = (d - STEP_DAYS * k) / STEP_DAYS
    (ra0, dec0), (ra1, dec1) = positions[k], positions[k + 1]
    return ra0 + f * (ra1 - ra0), dec0 + f * (dec1 - dec0)


def worst_distance(track, first_day, positions):
    return max(angular_distance(*table_at(first_day, positions, day), ra, dec)
               for day, ra, dec in track.points)


def grid_for_phase(track, period, phase):
    """(first day, positions) of the 5-day steps through the track's first date minus phase."""
    start = min(period.begin.toordinal(), track.points[0][0])
    stop = max(period.end.toordinal(), track.points[-1][0])
    first = track.points[0][0] - phase
    first -= STEP_DAYS * math.ceil((first - start) / STEP_DAYS)
    count = math.ceil((stop - first) / STEP_DAYS) + 1
    days = [first + STEP_DAYS * j for j in range(count)]
    return first, [tuple(round_half_away(v) for v in track.at(day)) for day in days]


def table_problem(period, first_day, positions, where):
    """Why the loader could not read the table as meant, or None."""
    if len(positions) > MAX_POSITIONS:
        return f"{len(positions)} positions, a drift table holds 16"
    if any(not -90 <= dec <= 90 or not 0 <= ra <= 999 for ra, dec in positions):
        return "a position does not fit the columns"
    try:
        check_table_dates(period, datetime.date.fromordinal(first_day), where)
    except TableError as error:
        return str(error)
    return None


def build_from_track(period, code, track):
    """(first position date, [(ra, dec), ...]) resampled from the track."""
    where = track.where
    if code == "SPI":
        raise TableError(f"{where}: the loader changes SPI right ascensions; no SPI track")
    if len(track.points) == 1:
        return track.dates()[0], [tuple(round_half_away(v) for v in track.points[0][1:])]
    grids = [grid_for_phase(track, period, phase) for phase in PHASES]
    problems = [table_problem(period, *grid, where) for grid in grids]
    usable = [grid for grid, problem in zip(grids, problems) if problem is None]
    if not usable:
        raise TableError(f"{where}: no 5-day table fits: {problems[0]}")
    first_day, positions = min(usable, key=lambda grid: worst_distance(track, *grid))
    worst = worst_distance(track, first_day, positions)
    if worst >= TRACK_TOLERANCE_DEG:
        raise TableError(f"{where}: the table misses the track by {worst:.2f} degrees")
    return datetime.date.fromordinal(first_day), positions
