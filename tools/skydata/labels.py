"""const.txt: 89 constellation labels (Serpens in two parts) from constellations.json.

Each record: "Latin name", "genitive", "abbreviation", right ascension, declination (radians,
J2000). The label point is the one of constellations.json when it lies inside its constellation
at least 0.5 degree from its boundaries; otherwise the nearest point of a 0.25-degree grid around
it with the largest margin, trying 2, 1.5, 1, 0.75 and 0.5 degrees in turn. Inside with a margin
means: the point and a circle of that radius around it, taken back to B1875 both rigorously and
by the inverse of the chart's first-order precession, lie in that constellation (for Serpens, in
that part: Caput west of 17 h B1875, Cauda east of it).
"""

import math

import numpy as np

from constellation_map import first_order_to_b1875
from sky_sources import lon_to_ra_deg
from star_catalogue import ascii_name

MARGINS_DEG = [2.0, 1.5, 1.0, 0.75, 0.5]
SEARCH_DEG = 20.0
STEP_DEG = 0.25
CIRCLE_POINTS = 24


def offset_points(ra, dec, east, north):
    """Points at tangent-plane offsets (radians) from (ra, dec), by the inverse gnomonic map."""
    east, north = np.asarray(east, dtype=float), np.asarray(north, dtype=float)
    rho = np.hypot(east, north)
    c = np.arctan(rho)
    with np.errstate(invalid="ignore", divide="ignore"):
        ratio = np.where(rho > 0, north * np.sin(c) * math.cos(dec) / np.where(rho > 0, rho, 1), 0)
    dec_out = np.arcsin(np.cos(c) * math.sin(dec) + ratio)
    ra_out = ra + np.arctan2(east * np.sin(c),
                             rho * math.cos(dec) * np.cos(c) - north * math.sin(dec) * np.sin(c))
    return ra_out % (2 * math.pi), dec_out


def part_of(abbr, ra_hours):
    if abbr != "Ser":
        return abbr
    return "Ser Caput" if ra_hours % 24.0 < 17.0 else "Ser Cauda"


def regions_at(cmap, ra, dec):
    """Constellation parts of J2000 points, rigorously and by the first-order inverse."""
    ra_h, dec_d = cmap.to_b1875(ra, dec)
    rigorous = [part_of(a, h) for a, h in zip(cmap.at_b1875(ra_h, dec_d), np.atleast_1d(ra_h))]
    first = [first_order_to_b1875(r, d) for r, d in zip(np.atleast_1d(ra), np.atleast_1d(dec))]
    f_h = np.array([math.degrees(r) / 15.0 for r, _ in first]) % 24.0
    f_d = np.array([math.degrees(d) for _, d in first])
    approx = [part_of(a, h) for a, h in zip(cmap.at_b1875(f_h, f_d), f_h)]
    return rigorous + approx


def inside_with_margin(cmap, part, ra, dec, margin_deg):
    angles = np.linspace(0, 2 * math.pi, CIRCLE_POINTS, endpoint=False)
    radius = math.tan(math.radians(margin_deg))
    ring_ra, ring_dec = offset_points(ra, dec, radius * np.cos(angles), radius * np.sin(angles))
    all_ra = np.concatenate([[ra], ring_ra])
    all_dec = np.concatenate([[dec], ring_dec])
    return all(region == part for region in regions_at(cmap, all_ra, all_dec))


def label_point(cmap, part, ra, dec):
    if inside_with_margin(cmap, part, ra, dec, MARGINS_DEG[-1]):
        return ra, dec
    span = math.radians(SEARCH_DEG)
    steps = np.arange(-span, span + 1e-9, math.radians(STEP_DEG))
    east, north = np.meshgrid(np.tan(steps), np.tan(steps))
    order = np.argsort((east ** 2 + north ** 2).ravel(), kind="stable")
    cand_ra, cand_dec = offset_points(ra, dec, east.ravel()[order], north.ravel()[order])
    cores = np.array(regions_at(cmap, cand_ra, cand_dec)).reshape(2, -1)
    near = [k for k in range(len(cand_ra)) if cores[0][k] == part and cores[1][k] == part]
    for margin in MARGINS_DEG:
        for k in near:
            if inside_with_margin(cmap, part, cand_ra[k], cand_dec[k], margin):
                return float(cand_ra[k]), float(cand_dec[k])
    raise SystemExit("const.txt: no label point inside " + part)


def write_labels(constellations_json, cmap, path):
    """Writes const.txt; returns the number of label points moved from the source's point."""
    moved = 0
    lines = []
    for feature in constellations_json["features"]:
        props = feature["properties"]
        lon, lat = feature["geometry"]["coordinates"]
        name = ascii_name(props["name"])
        part = "Ser " + name.split()[-1] if feature["id"] == "Ser" else feature["id"]
        ra0, dec0 = math.radians(lon_to_ra_deg(lon)), math.radians(lat)
        ra, dec = label_point(cmap, part, ra0, dec0)
        moved += (ra, dec) != (ra0, dec0)
        lines.append('"%s", "%s", "%s", %.6f, %.6f\n'
                     % (name, ascii_name(props["gen"]), feature["id"], ra, dec))
    with open(path, "w", newline="\n") as out:
        out.writelines(lines)
    return moved
