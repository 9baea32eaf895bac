"""katalog.dat and ki.dat: every star of stars.8.json in 162 zones, brightest first in a zone.

Record (52 bytes): right ascension, declination (radians, J2000), visual magnitude as
little-endian singles, then 40 bytes of text fields of 2, 3, 2, 2, 3, 7, 1 and 20 bytes:
  Bayer letter: Greek letters as their two-digit number in the Greek alphabet ("01" alpha ..
      "24" omega), Latin letters as the letter and a blank; blanks when the star has none
  constellation: IAU abbreviation, of the designation where the star has one, otherwise of the
      B1875 boundaries that hold the star (Serpens is "Ser")
  Bayer index: the superscript of the Bayer letter (" 1" for alpha-1), right-aligned, or blanks
  reserved: blanks
  Flamsteed number: right-aligned, or blanks
  HIP number: right-aligned
  reserved: one blank
  proper name: accents dropped, left-aligned, cut at 20 characters, or blanks
"""

import math
import re
import struct
import unicodedata

import numpy as np

GREEK = "αβγδεζηθικλμνξοπρστυφχψω"
GREEK_NAMES = ["alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota",
               "kappa", "lambda", "mu", "nu", "xi", "omicron", "pi", "rho", "sigma", "tau",
               "upsilon", "phi", "chi", "psi", "omega"]
ZONE_COUNT = 162


def zone_of(ra_rad, dec_rad):
    """Zone 1..162 of a position: declination band (20 degrees from -90) x 18 + RA cell + 1."""
    band = min(max(math.floor((math.degrees(dec_rad) + 90.0) / 20.0), 0), 8)
    cell = min(max(math.floor(math.degrees(ra_rad) / 20.0), 0), 17)
    return band * 18 + cell + 1


def split_bayer(bayer):
    """('07', '1') for 'η1', ('b ', '') for 'b', ('', '') for none."""
    match = re.fullmatch(r"([α-ωA-Za-z])(\d?)", bayer or "")
    if not match:
        return "", ""
    letter, index = match.groups()
    code = "%02d" % (GREEK.index(letter) + 1) if letter in GREEK else letter
    return code, index


def ascii_name(name):
    text = unicodedata.normalize("NFKD", name or "")
    return "".join(ch for ch in text if ord(ch) < 128)[:20]


class StarDesignation:
    """Designation of one HIP star from starnames.json."""

    def __init__(self, entry):
        self.bayer_code, self.bayer_index = split_bayer(entry.get("bayer", ""))
        flam = entry.get("flam", "")
        self.flamsteed = flam if flam.isdigit() else ""
        abbr = entry.get("c", "")
        designated = self.bayer_code or self.flamsteed
        self.constellation = abbr if designated and re.fullmatch(r"[A-Z][A-Za-z]{2}", abbr) else ""
        self.name = ascii_name(entry.get("name", ""))


def designations(starnames):
    return {int(hip): StarDesignation(entry) for hip, entry in starnames.items()}


def text_fields(star, designation, boundary_constellation):
    d = designation
    constellation = (d.constellation if d and d.constellation else boundary_constellation)
    fields = [
        (d.bayer_code if d else "").ljust(2),
        constellation.ljust(3),
        (d.bayer_index if d else "").rjust(2),
        "  ",
        (d.flamsteed if d else "").rjust(3),
        str(star.hip).rjust(7),
        " ",
        (d.name if d else "").ljust(20),
    ]
    text = "".join(fields).encode("ascii")
    assert len(text) == 40, text
    return text


def sort_into_zones(stars):
    """Stars grouped by zone (1..162), each zone brightest first, equal magnitudes by HIP."""
    zones = [[] for _ in range(ZONE_COUNT + 1)]
    for star in stars:
        zones[zone_of(star.ra, star.dec)].append(star)
    for zone in zones:
        zone.sort(key=lambda s: (s.mag, s.hip))
    return zones


def write_catalogue(stars, starnames, constellation_map, katalog_path, ki_path):
    """Writes katalog.dat and ki.dat; returns the catalogue records in file order."""
    names = designations(starnames)
    boundary = constellation_map.at_j2000(np.array([s.ra for s in stars]),
                                          np.array([s.dec for s in stars]))
    boundary_of = {s.hip: abbr for s, abbr in zip(stars, boundary)}
    zones = sort_into_zones(stars)
    records = []
    index_lines = []
    with open(katalog_path, "wb") as katalog:
        for zone in zones[1:]:
            index_lines.append("%d, %d\n" % (len(records) + 1, len(zone) + 1))
            for star in zone:
                designation = names.get(star.hip)
                katalog.write(struct.pack("<fff", star.ra32, star.dec32, star.mag32))
                katalog.write(text_fields(star, designation, boundary_of[star.hip]))
                records.append((star, designation, boundary_of[star.hip]))
    with open(ki_path, "w", newline="\n") as ki:
        ki.writelines(index_lines)
    return records
