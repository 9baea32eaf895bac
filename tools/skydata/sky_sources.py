"""Reading the public inputs: the d3-celestial data folder and the small TSV tables."""

import json
import math
import os

import numpy as np


def load_json(data_dir, name):
    with open(os.path.join(data_dir, name), encoding="utf-8") as stream:
        return json.load(stream)


def lon_to_ra_deg(lon):
    """GeoJSON longitude (-180..180) to right ascension in degrees (0..360)."""
    ra = lon % 360.0
    return 0.0 if ra >= 360.0 else ra


class Star:
    """One star of stars.8.json with the single-precision values written to the catalogue."""

    def __init__(self, hip, ra_deg, dec_deg, mag):
        self.hip = hip
        self.ra32 = np.float32(math.radians(ra_deg))
        self.dec32 = np.float32(math.radians(dec_deg))
        self.mag32 = np.float32(mag)

    @property
    def ra(self):
        return float(self.ra32)

    @property
    def dec(self):
        return float(self.dec32)

    @property
    def mag(self):
        return float(self.mag32)


def load_stars(data_dir):
    features = load_json(data_dir, "stars.8.json")["features"]
    stars = []
    for feature in features:
        lon, lat = feature["geometry"]["coordinates"]
        stars.append(Star(int(feature["id"]), lon_to_ra_deg(lon), lat, feature["properties"]["mag"]))
    return stars


def read_tsv(path):
    """Rows of a tab-separated table as dicts; lines starting with '#' are comments."""
    with open(path, encoding="utf-8") as stream:
        lines = [line.rstrip("\n") for line in stream if not line.startswith("#") and line.strip()]
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:]]


def unit_vectors(ra, dec):
    """Unit vectors (N x 3) for arrays of right ascension and declination in radians."""
    ra = np.asarray(ra, dtype=float)
    dec = np.asarray(dec, dtype=float)
    return np.stack([np.cos(dec) * np.cos(ra), np.cos(dec) * np.sin(ra), np.sin(dec)], axis=-1)
