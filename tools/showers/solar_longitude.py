"""Solar longitude (ecliptic longitude of the Sun, equinox J2000) for a UT instant.

Meeus, Astronomical Algorithms (2nd ed.), chapter 25, the low-accuracy method: geometric mean
longitude L0 and mean anomaly M of the Sun, the equation of the centre C, the true longitude
L0 + C referred to the mean equinox of date, then reduced to the equinox J2000 with
-0.01397 degrees per year since 2000 (the reduction given in the same chapter). Accuracy about
0.01 degree, far below the uncertainty of a shower maximum given only as a date.
"""

import datetime
import math

J2000 = datetime.datetime(2000, 1, 1, 12, 0)


def julian_centuries(instant):
    """Julian centuries of TT since J2000.0; UT is used for TT (about 65 s apart in 2007)."""
    return (instant - J2000).total_seconds() / 86400.0 / 36525.0


def solar_longitude_j2000(instant):
    """Degrees 0..360 for a naive datetime in UT."""
    t = julian_centuries(instant)
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t
    m = math.radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t)
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * math.sin(m)
         + (0.019993 - 0.000101 * t) * math.sin(2 * m) + 0.000289 * math.sin(3 * m))
    year = 2000.0 + t * 100.0
    return (l0 + c - 0.01397 * (year - 2000.0)) % 360.0


def parse_instant(text):
    """"2007-12-23T01:00" (UT) as a datetime."""
    return datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M")
