"""The IAU constellation boundaries for the equinox B1875, as Debian's python3-skyfield ships them.

skyfield/data/constellations.npz holds a grid: a line at every right ascension (hours) and
declination (degrees) that occurs in a boundary, and for every cell the constellation it lies in.
Cell (i, j) covers right ascension (ra_edges[i], ra_edges[i + 1]] and declination
[dec_edges[j], dec_edges[j + 1]), the way skyfield's own lookup searches it.
"""

import math

import numpy as np
from skyfield.api import position_of_radec
from skyfield.functions import load_bundled_npy
from skyfield.timelib import Time, julian_date_of_besselian_epoch


class ConstellationMap:
    def __init__(self):
        arrays = load_bundled_npy("constellations.npz")
        self.sorted_ra = np.asarray(arrays["sorted_ra"], dtype=float)
        self.sorted_dec = np.asarray(arrays["sorted_dec"], dtype=float)
        self.names = [str(name) for name in arrays["indexed_abbreviations"]]
        rows, cols = len(self.sorted_ra) + 1, len(self.sorted_dec) + 1
        self.grid = np.asarray(arrays["radec_to_index"])[:rows, :cols]
        self.ra_edges = np.concatenate([[0.0], self.sorted_ra, [24.0]])
        self.dec_edges = np.concatenate([[-90.0], self.sorted_dec, [90.0]])
        self.epoch = Time(None, julian_date_of_besselian_epoch(1875))

    def cell_index(self, ra_hours, dec_deg):
        i = np.searchsorted(self.sorted_ra, np.asarray(ra_hours) % 24.0)
        j = np.searchsorted(self.sorted_dec, dec_deg, side="right")
        return self.grid[i, j]

    def at_b1875(self, ra_hours, dec_deg):
        """Abbreviations for B1875 positions (hours, degrees)."""
        return [self.names[k] for k in np.atleast_1d(self.cell_index(ra_hours, dec_deg))]

    def to_b1875(self, ra_rad, dec_rad):
        """J2000 positions (radians) to B1875 (hours, degrees), rigorously, as skyfield does it."""
        position = position_of_radec(np.degrees(np.asarray(ra_rad)) / 15.0, np.degrees(dec_rad))
        ra, dec, _ = position.radec(epoch=self.epoch)
        return ra.hours, dec.degrees

    def at_j2000(self, ra_rad, dec_rad):
        ra_hours, dec_deg = self.to_b1875(ra_rad, dec_rad)
        return self.at_b1875(ra_hours, dec_deg)


def first_order_to_b1875(ra, dec):
    """Inverse of the chart's first-order precession from B1875 to J2000 (radians).

    The chart moves a B1875 point by ra' = m + ra + tan(dec) n sin(ra), dec' = n cos(ra) + dec;
    this solves that for (ra, dec) by fixed-point iteration.
    """
    n = 1.25 * 0.009717
    m = 1.25 * 0.022361
    ra0, dec0 = ra, dec
    for _ in range(50):
        ra0 = ra - m - math.tan(dec0) * n * math.sin(ra0)
        dec0 = dec - n * math.cos(ra0)
    return ra0, dec0
