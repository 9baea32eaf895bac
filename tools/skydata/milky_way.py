"""mw1.dat and mw3.dat: the outermost level ("ol1") of mw.json as outline segments and fill seeds.

Outline: every edge of every ring of ol1 (the northern and southern edge of the band and the dark
holes inside it), cut into pieces of at most 2 degrees along the great circle; pieces that round
to zero length are left out. Stored as 16-bit integers: (right ascension - pi) x 10000 and
declination x 10000 (radians).

Seeds: the points of an even grid (rows every 1.2 degrees of declination, half a step off the
poles and the equator, along each row every 1.2 degrees of arc) that lie inside the bright region, at least 0.55 degree from every outline
point, and whose stored declination is not 0. Inside is decided by counting the outline crossings
on the galactic meridian from the point to the north galactic pole, which lies outside the band.
A band piece 3 degrees wide holds a disc of radius 1.5 degrees; its inner disc of radius 1 degree
(at least 0.5 degree from the outline) always holds a grid point. The builder checks this on a
0.25-degree grid of the band and stops if a point 1.5 degrees clear of the outline has no seed
within 1 degree.
"""

import math
import struct

import numpy as np
from scipy.spatial import cKDTree

from sky_sources import lon_to_ra_deg, unit_vectors

MAX_PIECE_DEG = 2.0
SEED_STEP_DEG = 1.2
SEED_CLEARANCE_DEG = 0.55
DENSE_STEP_DEG = 0.05

# Rotation from J2000 equatorial to galactic unit vectors (rows: galactic x, y, z axes).
EQUATORIAL_TO_GALACTIC = np.array([
    [-0.0548755604162154, -0.8734370902348850, -0.4838350155487132],
    [+0.4941094278755837, -0.4448296299600112, +0.7469822444972189],
    [-0.8676661490190047, -0.1980763734312015, +0.4559837761750669],
])


def rings(mw_json):
    outer = next(f for f in mw_json["features"] if f["id"] == "ol1")
    for polygon in outer["geometry"]["coordinates"]:
        for ring in polygon:
            yield [(math.radians(lon_to_ra_deg(lon)), math.radians(lat)) for lon, lat in ring]


def great_circle_points(a, b, count):
    """count + 1 points from a to b (radians) along the great circle, ends included."""
    va, vb = unit_vectors(*a), unit_vectors(*b)
    angle = math.acos(min(1.0, max(-1.0, float(np.dot(va, vb)))))
    points = []
    for k in range(count + 1):
        t = k / count
        if angle < 1e-12:
            v = va
        else:
            v = (math.sin((1 - t) * angle) * va + math.sin(t * angle) * vb) / math.sin(angle)
        points.append((math.atan2(v[1], v[0]) % (2 * math.pi), math.asin(max(-1.0, min(1.0, v[2])))))
    points[0], points[-1] = a, b
    return points, angle


def stored(point):
    ra, dec = point
    return int(np.round((ra - math.pi) * 10000.0)), int(np.round(dec * 10000.0))


def chain_segments(chain):
    """The stored pieces of a chain of points (radians): each edge cut into pieces of at most
    MAX_PIECE_DEG along the great circle, pieces that round to zero length left out."""
    segments = []
    for a, b in zip(chain, chain[1:]):
        angle = great_circle_points(a, b, 1)[1]
        pieces = max(1, math.ceil(math.degrees(angle) / MAX_PIECE_DEG))
        points = great_circle_points(a, b, pieces)[0]
        for p, q in zip(points, points[1:]):
            if stored(p) != stored(q):
                segments.append(stored(p) + stored(q))
    return segments


def outline_segments(mw_json):
    return [segment for ring in rings(mw_json) for segment in chain_segments(ring)]


def galactic(ra, dec):
    v = unit_vectors(ra, dec) @ EQUATORIAL_TO_GALACTIC.T
    return np.degrees(np.arctan2(v[..., 1], v[..., 0])) % 360.0, np.degrees(np.arcsin(v[..., 2]))


def ring_edges_galactic(mw_json):
    """All ring edges as galactic (l1, b1, l2, b2) arrays in degrees."""
    edges = []
    for ring in rings(mw_json):
        l, b = galactic(np.array([p[0] for p in ring]), np.array([p[1] for p in ring]))
        edges.append(np.stack([l[:-1], b[:-1], l[1:], b[1:]], axis=1))
    return np.concatenate(edges)


def crossings_above(lp, bp, edges):
    """Per point, how many edges cross its galactic meridian north of it (half-open in l)."""
    l1, b1, l2, b2 = (column[None, :] for column in edges.T)
    dl = (l2 - l1 + 180.0) % 360.0 - 180.0
    offset = (lp[:, None] - l1) % 360.0
    forward = (dl > 0) & (offset < dl)
    backward = (dl < 0) & (offset >= 360.0 + dl)
    along = np.where(forward, offset, offset - 360.0) / np.where(dl == 0, 1.0, dl)
    b_cross = b1 + along * (b2 - b1)
    return np.count_nonzero((forward | backward) & (b_cross > bp[:, None]), axis=1)


def inside_band(points_l, points_b, edges):
    """True where a galactic point (degrees) lies in the bright region (odd crossing count).

    Edges are short, so each point is tested only against the edges of its 1-degree bin of l.
    """
    l1, l2 = edges[:, 0], edges[:, 2]
    dl = (l2 - l1 + 180.0) % 360.0 - 180.0
    low = np.floor(np.minimum(l1, l1 + dl)).astype(int)
    high = np.floor(np.maximum(l1, l1 + dl)).astype(int)
    by_bin = [[] for _ in range(360)]
    for k, (lo, hi) in enumerate(zip(low, high)):
        for bin_number in range(lo, hi + 1):
            by_bin[bin_number % 360].append(k)
    point_bins = np.floor(points_l).astype(int) % 360
    inside = np.zeros(len(points_l), dtype=bool)
    for bin_number in range(360):
        chosen = np.nonzero(point_bins == bin_number)[0]
        if len(chosen) and by_bin[bin_number]:
            counts = crossings_above(points_l[chosen], points_b[chosen], edges[by_bin[bin_number]])
            inside[chosen] = counts % 2 == 1
    return inside


def dense_outline(mw_json):
    points = []
    for ring in rings(mw_json):
        for a, b in zip(ring, ring[1:]):
            angle = great_circle_points(a, b, 1)[1]
            count = max(1, math.ceil(math.degrees(angle) / DENSE_STEP_DEG))
            points.extend(great_circle_points(a, b, count)[0][:-1])
    return unit_vectors([p[0] for p in points], [p[1] for p in points])


def seed_grid():
    seeds = []
    rows = int(180.0 / SEED_STEP_DEG)
    for row in range(rows):
        dec = -90.0 + (row + 0.5) * SEED_STEP_DEG
        count = max(1, int(360.0 * math.cos(math.radians(dec)) / SEED_STEP_DEG))
        for k in range(count):
            seeds.append((math.radians((k + 0.5) * 360.0 / count), math.radians(dec)))
    return seeds


def fill_seeds(mw_json):
    candidates = seed_grid()
    ra = np.array([c[0] for c in candidates])
    dec = np.array([c[1] for c in candidates])
    tree = cKDTree(dense_outline(mw_json))
    distance, _ = tree.query(unit_vectors(ra, dec))
    clear = distance >= 2.0 * math.sin(math.radians(SEED_CLEARANCE_DEG) / 2.0)
    l, b = galactic(ra[clear], dec[clear])
    inside = inside_band(l, b, ring_edges_galactic(mw_json))
    chosen = [stored(p) for p, ok in zip(np.array(candidates)[clear], inside) if ok]
    return [s for s in chosen if s[1] != 0]


def check_coverage(mw_json, seeds):
    """Stops when a point of the band 1.5 degrees clear of the outline has no seed within 1 degree."""
    step = 0.25
    points = []
    for row in range(int(180.0 / step)):
        dec = -90.0 + (row + 0.5) * step
        count = max(1, int(360.0 * math.cos(math.radians(dec)) / step))
        points.extend((math.radians((k + 0.5) * 360.0 / count), math.radians(dec)) for k in range(count))
    ra = np.array([p[0] for p in points])
    dec = np.array([p[1] for p in points])
    chord = lambda deg: 2.0 * math.sin(math.radians(deg) / 2.0)
    clear = cKDTree(dense_outline(mw_json)).query(unit_vectors(ra, dec))[0] >= chord(1.5)
    l, b = galactic(ra[clear], dec[clear])
    inside = inside_band(l, b, ring_edges_galactic(mw_json))
    seed_ra = np.array([s[0] / 10000.0 + math.pi for s in seeds])
    seed_dec = np.array([s[1] / 10000.0 for s in seeds])
    wide = unit_vectors(ra[clear][inside], dec[clear][inside])
    distance = cKDTree(unit_vectors(seed_ra, seed_dec)).query(wide)[0]
    if np.any(distance > chord(1.0)):
        raise SystemExit("mw3.dat: a part of the band has no seed")


def write_milky_way(mw_json, extra_segments, extra_seeds, mw1_path, mw3_path):
    """Writes mw1.dat and mw3.dat, the band's records followed by the extra ones; returns
    (segment count, seed count) of the band."""
    band_segments = outline_segments(mw_json)
    band_seeds = fill_seeds(mw_json)
    check_coverage(mw_json, band_seeds)
    segments = band_segments + extra_segments
    seeds = band_seeds + extra_seeds
    with open(mw1_path, "wb") as out:
        out.write(struct.pack("<4h", len(segments), 0, 0, 0))
        for segment in segments:
            out.write(struct.pack("<4h", *segment))
    with open(mw3_path, "wb") as out:
        out.write(struct.pack("<2h", len(seeds), 0))
        for seed in seeds:
            out.write(struct.pack("<2h", *seed))
    return len(band_segments), len(band_seeds)
