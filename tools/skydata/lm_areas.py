"""mttri.dat and ntri.dat: the 30 IMO limiting-magnitude areas and their star-count tables.

Corners: each designation of lm-areas.tsv ("chi Dra", "23 UMa") is looked up in the catalogue
records (Bayer letter or Flamsteed number, and constellation); where a letter has numbered
components (alpha-1, alpha-2) the brightest is taken. A quadrangle's corners are put in order
around the edge, starting at the first published corner and turning the way the published order
first turns; a triangle repeats its third corner.

Counts: the stars of the catalogue inside the area (edges are great circles; the corner stars and
stars on the edges count) sorted by magnitude; entry (t, n) = 100 x the magnitude of the n-th
brightest, rounded to an integer, for n = 1..40; 0 where the area has fewer than n stars, for
n = 0 and for the row t = 0. Memory image: 0xFD, segment 0, offset 0, length 2542, then the 31 x 41
16-bit integers with t varying fastest.
"""

import math
import struct

import numpy as np

from star_catalogue import GREEK, GREEK_NAMES, split_bayer
from sky_sources import read_tsv, unit_vectors

AREA_COUNT = 30
MAX_COUNT = 40
EDGE_TOLERANCE = 1e-9


def parse_designation(text):
    """('07', '', 'Dra') style key parts: (bayer code, flamsteed, constellation)."""
    first, constellation = text.split()
    if first.isdigit():
        return "", first, constellation
    return split_bayer(GREEK[GREEK_NAMES.index(first.lower())])[0], "", constellation


def find_corner(records, text):
    bayer, flamsteed, constellation = parse_designation(text)
    matches = [star for star, d, _ in records
               if d and d.constellation == constellation and
               ((bayer and d.bayer_code == bayer) or (flamsteed and d.flamsteed == flamsteed))]
    if not matches:
        raise SystemExit("mttri.dat: no catalogue star for " + text)
    return min(matches, key=lambda s: (s.mag, s.hip))


def tangent_plane(centre, vectors):
    """Gnomonic coordinates of unit vectors around a centre vector (great circles -> lines)."""
    east = np.cross([0.0, 0.0, 1.0], centre)
    east /= np.linalg.norm(east)
    north = np.cross(centre, east)
    depth = vectors @ centre
    return np.stack([(vectors @ east) / depth, (vectors @ north) / depth], axis=-1), depth


def order_around_edge(corners):
    """Corner order 1..4 around the centre, starting at corner 1, in the sense 1 -> 2 turns."""
    vectors = unit_vectors([c.ra for c in corners], [c.dec for c in corners])
    centre = vectors.sum(axis=0)
    centre /= np.linalg.norm(centre)
    plane, _ = tangent_plane(centre, vectors)
    angles = np.arctan2(plane[:, 1], plane[:, 0])
    turn = (angles - angles[0]) % (2 * math.pi)
    sense = 1.0 if turn[1] < math.pi else -1.0
    key = [(sense * t) % (2 * math.pi) for t in turn]
    return [corners[k] for k in sorted(range(len(corners)), key=lambda k: key[k])]


def area_corners(rows, records):
    areas = []
    for row in rows:
        names = [row["corner%d" % k] for k in range(1, 5) if row.get("corner%d" % k, "").strip()]
        corners = [find_corner(records, name) for name in names]
        corners = order_around_edge(corners) if len(corners) == 4 else corners + [corners[2]]
        areas.append(corners)
    return areas


def stars_inside(corners, stars, star_vectors):
    polygon = unit_vectors([c.ra for c in corners], [c.dec for c in corners])
    if np.allclose(polygon[3], polygon[2]):
        polygon = polygon[:3]
    centre = polygon.sum(axis=0)
    centre /= np.linalg.norm(centre)
    corner_plane, _ = tangent_plane(centre, polygon)
    plane, depth = tangent_plane(centre, star_vectors)
    inside = depth > 0.5
    signs = []
    for k in range(len(corner_plane)):
        a, b = corner_plane[k], corner_plane[(k + 1) % len(corner_plane)]
        signs.append((b[0] - a[0]) * (plane[:, 1] - a[1]) - (b[1] - a[1]) * (plane[:, 0] - a[0]))
    signs = np.array(signs)
    x, y = corner_plane[:, 0], corner_plane[:, 1]
    orientation = 1.0 if np.sum(x * np.roll(y, -1) - np.roll(x, -1) * y) > 0 else -1.0
    inside &= np.all(orientation * signs >= -EDGE_TOLERANCE, axis=0)
    chosen = [stars[k] for k in np.nonzero(inside)[0]]
    for corner in corners:
        if corner not in chosen:
            chosen.append(corner)
    return sorted(chosen, key=lambda s: (s.mag, s.hip))


def count_table(areas, stars):
    star_vectors = unit_vectors([s.ra for s in stars], [s.dec for s in stars])
    table = np.zeros((MAX_COUNT + 1, AREA_COUNT + 1), dtype=np.int16)
    for t, corners in enumerate(areas, start=1):
        inside = stars_inside(corners, stars, star_vectors)
        for n, star in enumerate(inside[:MAX_COUNT], start=1):
            table[n, t] = int(np.round(star.mag * 100.0))
    return table


def write_areas(areas, path):
    with open(path, "w", newline="\n") as out:
        for corners in areas:
            out.write(", ".join("%.6f, %.6f" % (c.ra, c.dec) for c in corners) + "\n")


def write_counts(table, path):
    data = table.astype("<i2").tobytes()
    with open(path, "wb") as out:
        out.write(struct.pack("<BHHH", 0xFD, 0, 0, len(data)))
        out.write(data)


def compare_with_published(table, published_rows):
    """(rows compared, mean |difference|, largest |difference|, worst (area, count)) in magnitudes."""
    diffs = []
    for row in published_rows:
        t, n, lm = int(row["area"]), int(row["count"]), float(row["lm"])
        if n <= MAX_COUNT and table[n, t] != 0:
            diffs.append((abs(table[n, t] / 100.0 - lm), t, n))
    worst = max(diffs)
    return len(diffs), sum(d for d, _, _ in diffs) / len(diffs), worst[0], worst[1:]


def build_lm_files(area_tsv, published_tsv, records, stars, mttri_path, ntri_path):
    areas = area_corners(read_tsv(area_tsv), records)
    write_areas(areas, mttri_path)
    table = count_table(areas, stars)
    write_counts(table, ntri_path)
    return compare_with_published(table, read_tsv(published_tsv))
