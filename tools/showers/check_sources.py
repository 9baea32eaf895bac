"""Checks the datasrc/showers tables against the IMO source tables they transcribe.

Usage: check_sources.py SOURCES_DIR DATASRC_DIR

For every value of every row, the source named in the row's "sources" column is looked up in
SOURCES_DIR (the folder of 2006-visual.tsv, 2007-visual.tsv, drift-rates.tsv, daytime.tsv and of
2026/ with the 2026 Tables 5 and 6 and the database tools' radiants) and must hold the same
value: numbers equal as numbers, texts equal up to case and hyphens, a date as printed
("(Mar 24)"), or the start of a longer source text ("May 14-May 25 (range ...)"). Computed values
and the choice of drift tracks are checked by the builder; here a shower whose Table 6 track is
not used must have every database-tools position of its code in the tracks table, since the
builder can only try the tracks it is given. Prints the cross-check of the daytime radiants
against the IAU MDC solutions. Exits with status 1 on the first mismatch.
"""

import math
import os
import sys

from tables import MONTHS, TableError, parse_sources, read_table
from track_tables import angular_distance

VISUAL = {"name": "name", "code": "code", "begin": "activity_start", "end": "activity_end",
          "max": "max_date", "lambda": "solar_longitude_deg", "ra": "ra_deg", "dec": "dec_deg",
          "v": "v_inf_km_s", "r": "r", "zhr": "zhr"}
GENERIC = {"name": "designation", "code": "code", "begin": "generic_start",
           "end": "generic_finish", "max": "generic_peak", "ra": "radiantAlpha",
           "dec": "radiantDelta", "v": "speed", "r": "pidx", "zhr": "generic_zhr",
           "ra_per_5d": "driftAlpha", "dec_per_5d": "driftDelta"}
DAYTIME = {"name": "name", "code": "code", "begin": "activity_start", "end": "activity_end",
           "max": "max_date", "ra": "ra_deg", "dec": "dec_deg"}
TABLE5 = {"name": "name", "code": "code", "begin": "act_start", "end": "act_end",
          "max": "max_date", "lambda": "lam", "ra": "ra", "dec": "dec", "v": "v", "r": "r",
          "zhr": "zhr"}
TRACK = {"date": "date", "ra": "ra", "dec": "dec"}
GENERIC_DATE_FIELDS = {"begin", "end", "max"}
TABLE5_FILE = "2026/2026-table5-visual.tsv"
VMDB_FILE = "2026/imo-vmdb-radiants-2019.tsv"
COLUMNS = {"drift-rates.tsv": GENERIC, TABLE5_FILE: TABLE5, "2026/2026-table6-drift.tsv": TRACK,
           VMDB_FILE: TRACK}


def source_rows(sources_dir, file_name):
    return read_table(os.path.join(sources_dir, file_name), encoding="utf-8")[1]


def find_row(rows, key, value, nth, where):
    matches = [row for row in rows if row[key] == value]
    if len(matches) < nth:
        raise TableError(f"{where}: no row {value!r} (number {nth}) in the source")
    return matches[nth - 1]


def lookup(sources_dir, source, where):
    """(source row, column map) for a source reference such as "2007-visual.tsv:MON#2"."""
    file_name, _, ref = source.partition(":")
    rows = source_rows(sources_dir, file_name)
    if file_name == "daytime.tsv":
        source_id, _, name = ref.partition("/")
        rows = [row for row in rows if row["source"] == source_id]
        key = "code" if source_id == "IAU-MDC" else "name"
        return find_row(rows, key, name, 1, where), DAYTIME
    code, _, nth = ref.partition("#")
    return find_row(rows, "code", code, int(nth or 1), where), COLUMNS.get(file_name, VISUAL)


def printed_value(source_row, columns, field):
    """The source's value of a field as the datasrc tables write it."""
    printed = source_row[columns[field]]
    if columns is GENERIC and field in GENERIC_DATE_FIELDS:
        return generic_date(printed)
    in_parentheses = columns is TABLE5 and source_row["max_in_parentheses"] == "yes"
    if in_parentheses and field in ("max", "lambda"):
        return f"({printed})"
    return printed


def normalised(text):
    return " ".join(text.lower().replace("-", " ").split())


def same_value(value, printed):
    try:
        return math.isclose(float(value.strip("()")), float(printed.strip("()")))
    except ValueError:
        a, b = normalised(value), normalised(printed)
        return a == b or b.startswith(a + " ")


def generic_date(text):
    month, day = text.split(".")
    return f"{MONTHS[int(month) - 1]} {day}"


def check_table(sources_dir, path, keys=()):
    header, rows = read_table(path)
    for row in rows:
        for field, source in parse_sources(row, header, keys).items():
            if source.startswith("computed:"):
                continue
            source_row, columns = lookup(sources_dir, source, row["_where"])
            printed = printed_value(source_row, columns, field)
            if not same_value(row[field], printed):
                raise TableError(f"{row['_where']}: {field} {row[field]!r}, {source} has {printed!r}")


def check_vmdb_tracks_complete(sources_dir, datasrc):
    vmdb = source_rows(sources_dir, VMDB_FILE)
    tracks = read_table(os.path.join(datasrc, "cat2026-tracks.tsv"))[1]
    for shower in read_table(os.path.join(datasrc, "cat2026.tsv"))[1]:
        if shower["drift"] == "table6":
            continue
        code = shower["code"]
        given = sum(row["code"] == code and row["track"] == "vmdb" for row in tracks)
        published = sum(row["code"] == code for row in vmdb)
        if given != published:
            raise TableError(f"{shower['_where']}: {code}: {given} of the {published} positions "
                             f"of {VMDB_FILE} are in cat2026-tracks.tsv")


def print_daytime_cross_check(sources_dir, datasrc):
    mdc = [row for row in source_rows(sources_dir, "daytime.tsv") if row["source"] == "IAU-MDC"]
    for stream in read_table(os.path.join(datasrc, "catday.tsv"))[1]:
        solutions = [row for row in mdc if row["code"] == stream["code"] and row["ra_deg"]]
        distances = [angular_distance(float(stream["ra"]), float(stream["dec"]),
                                      float(row["ra_deg"]), float(row["dec_deg"]))
                     for row in solutions]
        nearest = f"{min(distances):.1f} deg" if distances else "no MDC solution"
        print(f"check_sources: {stream['code']} radiant {stream['ra']} {stream['dec']}: "
              f"{len(solutions)} MDC solutions, nearest {nearest}")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    sources_dir, datasrc = argv[1], argv[2]
    for name in ("cat2006.tsv", "cat2007.tsv", "cat2026.tsv", "catday.tsv"):
        check_table(sources_dir, os.path.join(datasrc, name))
    check_table(sources_dir, os.path.join(datasrc, "cat2026-tracks.tsv"), keys=("code", "track"))
    check_vmdb_tracks_complete(sources_dir, datasrc)
    check_table(sources_dir, os.path.join(datasrc, "drift-rates.tsv"), keys=("code",))
    print_daytime_cross_check(sources_dir, datasrc)


if __name__ == "__main__":
    try:
        main(sys.argv)
    except TableError as error:
        sys.exit(f"check_sources: {error}")
