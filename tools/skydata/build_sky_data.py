"""Builds the sky reference files of skd/ from d3-celestial's data folder and skyfield's B1875 map.

Usage: build_sky_data.py D3_DATA_DIR CLOUDS_TABLE SKD_DIR
Writes katalog.dat, ki.dat, hranice.dat, suhv.dat, const.txt, mw1.dat, mw3.dat, mttri.dat and
ntri.dat into SKD_DIR and prints a summary. CLOUDS_TABLE is
datasrc/milky_way/magellanic_clouds.tsv, whose Clouds follow the band in mw1.dat and mw3.dat.
"""

import os
import sys

from boundaries import write_boundaries
from constellation_map import ConstellationMap
from figures import write_figures
from labels import write_labels
from lm_areas import build_lm_files
from magellanic_clouds import cloud_seeds, cloud_segments, read_clouds
from milky_way import write_milky_way
from sky_sources import load_json, load_stars
from star_catalogue import write_catalogue

HERE = os.path.dirname(os.path.abspath(__file__))


def main(data_dir, clouds_table, skd):
    os.makedirs(skd, exist_ok=True)
    cmap = ConstellationMap()
    stars = load_stars(data_dir)
    out = lambda name: os.path.join(skd, name)
    records = write_catalogue(stars, load_json(data_dir, "starnames.json"), cmap,
                              out("katalog.dat"), out("ki.dat"))
    print("katalog.dat: %d stars" % len(records))
    print("hranice.dat: %d parallel and %d meridian pieces" % write_boundaries(cmap, out("hranice.dat")))
    print("suhv.dat: %d of %d segments" % tuple(reversed(
        write_figures(load_json(data_dir, "constellations.lines.json"), stars, out("suhv.dat")))))
    moved = write_labels(load_json(data_dir, "constellations.json"), cmap, out("const.txt"))
    print("const.txt: 89 labels, %d moved inside their boundaries" % moved)
    clouds = read_clouds(clouds_table)
    segments, seeds = cloud_segments(clouds), cloud_seeds(clouds)
    band = write_milky_way(load_json(data_dir, "mw.json"), segments, seeds, out("mw1.dat"),
                           out("mw3.dat"))
    print("mw1.dat, mw3.dat: the band %d segments, %d seeds; the Clouds (%s) %d segments,"
          " %d seeds" % (*band, ", ".join(clouds), len(segments), len(seeds)))
    compared, mean, largest, worst = build_lm_files(
        os.path.join(HERE, "lm-areas.tsv"), os.path.join(HERE, "lm-tables-nineplanets.tsv"),
        records, stars, out("mttri.dat"), out("ntri.dat"))
    print("ntri.dat: against the published table (%d entries): mean difference %.2f mag,"
          " largest %.2f mag (area %d, %d stars)" % (compared, mean, largest, *worst))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
