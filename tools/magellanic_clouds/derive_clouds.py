"""Derives the outlines and fill seeds of the Large and Small Magellanic Clouds once, from the
photographs of Debian's stellarium-data and the catalogued places and sizes of d3-celestial,
into the table datasrc/milky_way/magellanic_clouds.tsv that tools/skydata builds skd/ from.

Usage: derive_clouds.py NEBULAE_DIR PACKAGE_VERSION D3_DATA_DIR TABLE
  NEBULAE_DIR      stellarium-data's nebulae/default folder (textures.json and the pictures)
  PACKAGE_VERSION  the installed stellarium-data's version, written into the table
  D3_DATA_DIR      the data folder of d3-celestial 0.7.35
  TABLE            the table to write
"""

import json
import math
import os
import sys

import numpy as np

from cloud_pictures import (Mosaic, from_tangent, pictures_named, read_textures,
                            registration_offsets, to_tangent)
import isophotes

GRID_STEP_DEG = 0.02
# The catalogued places and sizes: d3-celestial's DSO list to magnitude 6.
DSO_FILE = "dsos.6.json"
# Bright compact objects of the pictures that are not part of a Cloud's glow: the globular
# clusters of this list brighter than FOREGROUND_MAG (in the SMC's picture NGC 104, 47 Tucanae,
# and NGC 362). Each is replaced out to its catalogued major diameter from its centre, which
# holds its glow in the pictures.
FOREGROUND_FILE = "dsos.14.json"
FOREGROUND_MAG = 8.0
# The registration check: catalogued stars of stars.8.json to this magnitude on the pictures.
REGISTRATION_MAG = 7.0
REGISTRATION_LIMIT_DEG = 0.02
REGISTRATION_MIN_STARS = 5


class Cloud:
    def __init__(self, code, desig, name, pictures, credit):
        self.code, self.desig, self.name = code, desig, name
        self.pictures, self.credit = pictures, credit


CLOUDS = [
    Cloud("LMC", "LMC", "Large Magellanic Cloud", r"lmc_\d\d\.png",
          "lmc_01.png .. lmc_16.png, ESO/R. Gendler and Sun Shuwei, CC BY 4.0"
          " (the package's CREDITS.md, 4.95)"),
    # smc-ha.png, the SMC in hydrogen-alpha light, shows its gas, not its starlight: not used.
    Cloud("SMC", "SMC", "Small Magellanic Cloud", r"smc29-\d\.png",
          "smc29-1.png .. smc29-4.png, Albert Van Donkelaar, under the package's GPL-2+"
          " (debian/copyright, Graphics 4.22)"),
]


def load_features(data_dir, name):
    with open(os.path.join(data_dir, name), encoding="utf-8") as stream:
        return json.load(stream)["features"]


def place(feature):
    lon, lat = feature["geometry"]["coordinates"]
    return lon % 360.0, lat


def catalogued(features, desig):
    feature = next(f for f in features if f["properties"]["desig"] == desig)
    major, minor = (float(v) / 60.0 for v in feature["properties"]["dim"].split("x"))
    return feature, place(feature), (major, minor)


def half_width(tiles, ra0, dec0):
    corners = [corner for tile in tiles for corner in tile["worldCoords"][0]]
    xi, eta = to_tangent([c[0] for c in corners], [c[1] for c in corners], ra0, dec0)
    return math.ceil(max(np.abs(xi).max(), np.abs(eta).max()) + isophotes.EDGE_MARGIN_DEG)


def on_mosaic(mosaic, ra, dec):
    xi, eta = (np.array([float(v)]) for v in to_tangent(ra, dec, mosaic.ra0, mosaic.dec0))
    return not np.isnan(xi).any() and not np.isnan(mosaic.sample(xi, eta)).any()


def foreground(mosaic, features):
    chosen = []
    for f in features:
        props = f["properties"]
        ra, dec = place(f)
        if props["type"] != "gc" or float(props["mag"]) >= FOREGROUND_MAG:
            continue
        if not on_mosaic(mosaic, ra, dec):
            continue
        diameter = max(float(v) for v in str(props["dim"]).split("x")) / 60.0
        xi, eta = (float(v) for v in to_tangent(ra, dec, mosaic.ra0, mosaic.dec0))
        chosen.append((f["id"], (xi, eta, diameter)))
    return chosen


def derive(cloud, textures, folder, dsos, clusters, stars):
    feature, (ra0, dec0), size = catalogued(dsos, cloud.desig)
    tiles = pictures_named(textures, cloud.pictures)
    mosaic = Mosaic(folder, tiles, ra0, dec0, half_width(tiles, ra0, dec0), GRID_STEP_DEG)
    offsets = registration_offsets(mosaic, stars, REGISTRATION_MAG)
    if len(offsets) < REGISTRATION_MIN_STARS or np.median(offsets) > REGISTRATION_LIMIT_DEG:
        raise SystemExit("%s: the pictures do not lie on their stars (%d stars, median %.3f deg)"
                         % (cloud.code, len(offsets), np.median(offsets) if offsets else -1))
    masked = foreground(mosaic, clusters)
    glow, covered = isophotes.light(mosaic, [m[1] for m in masked])
    level, region = isophotes.best_level(glow, covered, mosaic, size)
    polygon = isophotes.outline(glow, mosaic, level, region)
    ring = list(polygon.exterior.coords)[:-1]
    seeds = isophotes.seeds(polygon)
    centre = polygon.centroid
    notes = [
        "%s (%s): catalogued %s %s at RA %.4f, Dec %.4f, size %s arcmin" % (
            cloud.code, cloud.name, DSO_FILE, feature["id"], ra0, dec0,
            feature["properties"]["dim"]),
        "  pictures: %s" % cloud.credit,
        "  placed on their stars: %d stars to magnitude %.0f, median offset %.4f deg" % (
            len(offsets), REGISTRATION_MAG, float(np.median(offsets))),
        "  left out as foreground: %s" % (", ".join(m[0] for m in masked) or "none"),
        "  isophote at brightness %.1f of 255: extent %.2f x %.2f deg along its axes (position"
        " angle %.0f), catalogued %.2f x %.2f; area %.1f square deg; centre %.2f deg from the"
        " catalogued place" % (level, region.major, region.minor, region.position_angle,
                               size[0], size[1], region.area, math.hypot(centre.x, centre.y)),
        "  %d outline vertices, %d seeds" % (len(ring), len(seeds)),
    ]
    rows = [(cloud.code, "outline", *sky(p, ra0, dec0)) for p in ring]
    rows += [(cloud.code, "seed", *sky(p, ra0, dec0)) for p in seeds]
    return notes, rows


def sky(point, ra0, dec0):
    ra, dec = from_tangent(point[0], point[1], ra0, dec0)
    return "%.4f" % float(ra), "%.4f" % float(dec)


def main(nebulae, package_version, d3_data, table):
    textures = read_textures(os.path.join(nebulae, "textures.json"))
    dsos = load_features(d3_data, DSO_FILE)
    clusters = load_features(d3_data, FOREGROUND_FILE)
    stars = [(*place(f), f["properties"]["mag"]) for f in load_features(d3_data, "stars.8.json")]
    notes, rows = [], []
    for cloud in CLOUDS:
        cloud_notes, cloud_rows = derive(cloud, textures, nebulae, dsos, clusters, stars)
        notes += cloud_notes
        rows += cloud_rows
    header = [
        "The Large and Small Magellanic Clouds as patches of the Milky Way: each outline a closed",
        "ring of vertices (the last joins the first), then fill seeds well inside it; J2000",
        "degrees. Written by tools/magellanic_clouds/derive_clouds.py (see its README); not edited",
        "by hand. tools/skydata appends them to mw1.dat and mw3.dat.",
        "Sources:",
        "- Debian package stellarium-data %s, folder /usr/share/stellarium/nebulae/default:" % (
            package_version),
        "  textures.json (the sky places of each picture's corners) and the pictures below",
        "- npm package d3-celestial 0.7.35 (BSD-3-Clause, Olaf Frohn): data/%s (places and" % (
            DSO_FILE),
        "  sizes), data/%s (foreground clusters), data/stars.8.json (registration check)" % (
            FOREGROUND_FILE),
    ]
    with open(table, "w", encoding="utf-8") as out:
        for line in header + notes:
            out.write("# " + line + "\n")
        out.write("cloud\tkind\tra_deg\tdec_deg\n")
        for row in rows:
            out.write("\t".join(row) + "\n")
    for line in notes:
        print(line)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
