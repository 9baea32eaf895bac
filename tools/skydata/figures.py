"""suhv.dat: 564 constellation figure segments from constellations.lines.json.

The lines file has more segments than the chart holds. Drop rule: repeatedly drop the least
important segment among those whose constellation keeps at least 60 per cent of its segments
and at least four (figures of four segments or fewer stay whole). A segment's importance is the
magnitude of the star the figure loses with it when one of its ends lies on no other segment (a
leaf), otherwise the magnitude of its fainter end; segments whose removal would split their
figure are never dropped, so every figure stays in as many connected pieces as it had (one, or
Serpens' two). The faintest goes first; ties: the later segment in the file. Stars are matched to
the end points within 0.02 degree; an end point without a star counts as magnitude 99.
"""

import math

import numpy as np
from scipy.spatial import cKDTree

from sky_sources import lon_to_ra_deg, unit_vectors

SEGMENT_COUNT = 564
KEEP_FRACTION = 0.6
KEEP_AT_LEAST = 4
MATCH_DEG = 0.02


class Segment:
    def __init__(self, order, constellation, start, end, start_mag, end_mag):
        self.order = order
        self.constellation = constellation
        self.start, self.end = start, end  # (ra_deg, dec_deg)
        self.start_mag, self.end_mag = start_mag, end_mag


def star_magnitude_lookup(stars):
    tree = cKDTree(unit_vectors([s.ra for s in stars], [s.dec for s in stars]))
    mags = [s.mag for s in stars]
    chord = 2.0 * math.sin(math.radians(MATCH_DEG) / 2.0)

    def magnitude(point):
        distance, k = tree.query(unit_vectors(math.radians(point[0]), math.radians(point[1])))
        return mags[k] if distance <= chord else 99.0

    return magnitude


def read_segments(lines_json, stars):
    magnitude = star_magnitude_lookup(stars)
    segments = []
    for feature in lines_json["features"]:
        for line in feature["geometry"]["coordinates"]:
            points = [(lon_to_ra_deg(lon), lat) for lon, lat in line]
            for a, b in zip(points, points[1:]):
                segments.append(Segment(len(segments), feature["id"], a, b,
                                        magnitude(a), magnitude(b)))
    return segments


def leaf_magnitude(segment, figure):
    """Magnitude of the star the figure loses with this segment, or None if it loses none."""
    degree = {}
    for s in figure:
        for end in (s.start, s.end):
            degree[end] = degree.get(end, 0) + 1
    start, end = degree[segment.start], degree[segment.end]
    if start == 1 and end >= 2:
        return segment.start_mag
    if end == 1 and start >= 2:
        return segment.end_mag
    return None


def piece_count(segments):
    """Connected pieces of a figure (end points that coincide are one node)."""
    parent = {}

    def find(node):
        while parent.setdefault(node, node) != node:
            node = parent[node]
        return node

    for s in segments:
        parent[find(s.start)] = find(s.end)
    return len({find(node) for node in parent})


def drop_magnitude(segment, figure):
    """How faint the segment is for the drop rule, or None when dropping it splits the figure."""
    leaf = leaf_magnitude(segment, figure)
    if leaf is not None:
        return leaf
    rest = [s for s in figure if s is not segment]
    if rest and piece_count(rest) == piece_count(figure):
        return max(segment.start_mag, segment.end_mag)
    return None


def select_segments(segments):
    kept = list(segments)
    figures = {}
    for s in segments:
        figures.setdefault(s.constellation, []).append(s)
    floor = {name: max(math.ceil(KEEP_FRACTION * len(f)), min(len(f), KEEP_AT_LEAST))
             for name, f in figures.items()}
    while len(kept) > SEGMENT_COUNT:
        candidates = [(drop_magnitude(s, figures[s.constellation]), s.order, s) for s in kept
                      if len(figures[s.constellation]) > floor[s.constellation]]
        candidates = [c for c in candidates if c[0] is not None]
        if not candidates:
            raise SystemExit("suhv.dat: no segment can be dropped")
        victim = max(candidates, key=lambda c: c[:2])[2]
        kept.remove(victim)
        figures[victim.constellation].remove(victim)
    return kept


def scaled(deg):
    return int(np.round(math.radians(deg) * 10000.0))


def write_figures(lines_json, stars, path):
    """Writes suhv.dat; returns (segments in the source, segments kept)."""
    segments = read_segments(lines_json, stars)
    kept = select_segments(segments)
    with open(path, "w", newline="\n") as out:
        for s in kept:
            out.write("%d, %d, %d, %d\n" % (scaled(s.start[0]), scaled(s.start[1]),
                                            scaled(s.end[0]), scaled(s.end[1])))
    return len(segments), len(kept)
