"""The Magellanic Clouds' part of mw1.dat and mw3.dat, from datasrc/milky_way/magellanic_clouds.tsv.

Each Cloud's outline is a closed ring of vertices; its edges are cut into pieces as the band's
are (milky_way.chain_segments). Its seeds are stored as they stand.
Both follow the band's records in the files, in the table's order of the Clouds.
"""

import math

from milky_way import chain_segments, stored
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
    return [segment for outline, _ in clouds.values()
            for segment in chain_segments(outline + outline[:1])]


def cloud_seeds(clouds):
    seeds = [stored(seed) for _, cloud_seeds in clouds.values() for seed in cloud_seeds]
    if any(seed[1] == 0 for seed in seeds):
        raise SystemExit("mw3.dat: a Cloud's seed would be stored with declination 0 (skipped)")
    return seeds
