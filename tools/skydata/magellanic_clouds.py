"""The Magellanic Clouds' part of mw1.dat and mw3.dat, from datasrc/milky_way/magellanic_clouds.tsv.

Each Cloud's outline is a closed ring of vertices; its edges are cut into pieces of at most
MAX_PIECE_DEG along the great circle, as the band's are. Its seeds are stored as they stand.
Both follow the band's records in the files, in the table's order of the Clouds.
"""

import math

from milky_way import MAX_PIECE_DEG, great_circle_points, stored
from sky_sources import read_tsv


def read_clouds(path):
    """{cloud: (outline vertices, seeds)} in radians, in the table's order."""
    clouds = {}
    for row in read_tsv(path):
        outline, seeds = clouds.setdefault(row["cloud"], ([], []))
        point = (math.radians(float(row["ra_deg"])), math.radians(float(row["dec_deg"])))
        {"outline": outline, "seed": seeds}[row["kind"]].append(point)
    return clouds


def cloud_segments(clouds):
    segments = []
    for outline, _ in clouds.values():
        for a, b in zip(outline, outline[1:] + outline[:1]):
            angle = great_circle_points(a, b, 1)[1]
            pieces = max(1, math.ceil(math.degrees(angle) / MAX_PIECE_DEG))
            points = great_circle_points(a, b, pieces)[0]
            for p, q in zip(points, points[1:]):
                if stored(p) != stored(q):
                    segments.append(stored(p) + stored(q))
    return segments


def cloud_seeds(clouds):
    seeds = [stored(seed) for _, cloud_seeds in clouds.values() for seed in cloud_seeds]
    if any(seed[1] == 0 for seed in seeds):
        raise SystemExit("mw3.dat: a Cloud's seed would be stored with declination 0 (skipped)")
    return seeds
