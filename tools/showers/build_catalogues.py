"""Builds skd/cat2006.tab, skd/cat2007.tab, skd/cat2026.tab and skd/catday.tab from
datasrc/showers/.

Usage: build_catalogues.py DATASRC_DIR OUT_DIR [OUT_DIR ...]

The same bytes go into every OUT_DIR (the data folder and the test fixture data folder). Lines end
in CR LF. Every value must name its source in the table (tables.py), names get their symbol codes
(greek_names.py), and the lines take the fixed columns of tab_format.py. A drift table is
resampled from the shower's radiant track where one passes the radiant at maximum
(track_tables.py; the tracks of NAME.tsv are in NAME-tracks.tsv, and the table's "drift" column
must name the track that is used), else built from the radiant at the maximum and the drift rates
(drift_tables.py).
"""

import os
import sys
from types import SimpleNamespace

import drift_tables
import tab_format
import track_tables
from greek_names import encode_name
from solar_longitude import parse_instant, solar_longitude_j2000
from tables import TableError, check_mark, parse_date, parse_sources, read_table
from track_tables import MATCH_LIMIT_DEG

MAIN_CATALOGUES = [("cat2006", 2006, "2006-visual.tsv"), ("cat2007", 2007, "2007-visual.tsv"),
                   ("cat2026", 2026, "2026/2026-table5-visual.tsv")]
MAX_MAIN_SHOWERS = 40    # catalogue slots 1..40
MAX_DAYTIME_STREAMS = 13  # the activity test looks at slots 41..53 only
# The tracks a drift table may be resampled from, in the order they are tried.
TRACK_ORDER = ("table6", "vmdb")
RATES = "rates"
# Heading fields are read as text items, which a comma would split: none holds one.
RATE_HEADING = ("Radiant positions in 5-day steps built from the radiant at maximum and the drift "
                "rates")
TRACK_HEADING = "Radiant positions in 5-day steps from the IMO radiant tracks or the drift rates"
DRIFT_HEADINGS = [
    "Code  N  day before position 1  then RA and Dec of each position in degrees",
    "Positions 7 to 12 and 13 to 16 follow on continuation lines",
    "Made by tools/showers from datasrc/showers",
]


def number(text, where, what):
    try:
        return float(text)
    except ValueError:
        raise TableError(f"{where}: {what} {text!r} is not a number") from None


def check_computed_longitude(row, sources):
    """A computed solar longitude must equal the computation for its instant, to 0.1 degree."""
    source = sources.get("lambda", "")
    if not source.startswith("computed:"):
        return
    value = round(solar_longitude_j2000(parse_instant(source[len("computed:"):])), 1)
    if abs(value - number(row["lambda"], row["_where"], "lambda")) > 1e-9:
        raise TableError(f"{row['_where']}: lambda {row['lambda']} but {source} gives {value}")


def read_rates(datasrc):
    header, rows = read_table(os.path.join(datasrc, "drift-rates.tsv"))
    rates = {}
    for row in rows:
        parse_sources(row, header, keys=("code",))
        where = row["_where"]
        values = [row["ra_per_5d"], row["dec_per_5d"]]
        rates[row["code"]] = tuple(number(v, where, "rate") if v else 0.0 for v in values)
    return rates


def main_shower(row, header, own_list, year):
    where = row["_where"]
    sources = parse_sources(row, header)
    check_mark(row, sources, own_list)
    check_computed_longitude(row, sources)
    begin = parse_date(row["begin"], where)
    end = parse_date(row["end"], where)
    maximum = parse_date(row["max"], where)
    if begin[2] or end[2]:
        raise TableError(f"{where}: an activity date in parentheses")
    if len(row["code"]) != 3 or row["code"] == "ANT":
        raise TableError(f"{where}: code {row['code']!r} cannot be listed")
    period = drift_tables.Period(year, begin[:2], end[:2], maximum[:2])
    name = encode_name(row["name"], where)
    # The side panel shows the name of a shower listed by the year-end test as stored.
    if period.over_year_end and name != row["name"]:
        raise TableError(f"{where}: a shower over the year end cannot show a symbol code")
    return SimpleNamespace(
        where=where, name=name, code=row["code"], drift=row.get("drift", RATES),
        begin=begin[:2], end=end[:2], maximum=maximum[:2], max_in_parentheses=maximum[2],
        period=period, solar_longitude=row["lambda"].strip("()"), ra=row["ra"], dec=row["dec"],
        v=row["v"], r=row["r"], zhr=row["zhr"])


def read_tracks(path, showers):
    """{(code, track name): Track} from a tracks table, on the calendar of each shower's period."""
    periods = {s.code: s.period for s in showers}
    header, rows = read_table(path)
    points = {}
    for row in rows:
        where = row["_where"]
        parse_sources(row, header, keys=("code", "track"))
        if row["code"] not in periods or row["track"] not in TRACK_ORDER:
            raise TableError(f"{where}: no shower {row['code']!r} or no track {row['track']!r}")
        point = (parse_date(row["date"], where)[:2], number(row["ra"], where, "RA"),
                 number(row["dec"], where, "Dec"))
        points.setdefault((row["code"], row["track"]), []).append(point)
    return {key: track_tables.Track(periods[key[0]], track, f"{path}: {key[0]} {key[1]}")
            for key, track in points.items()}


def chosen_track(s, tracks):
    """(name, track) of the first track that passes the radiant at maximum; (RATES, None) if none
    does."""
    ra, dec = number(s.ra, s.where, "RA"), number(s.dec, s.where, "Dec")
    for name in TRACK_ORDER:
        track = tracks.get((s.code, name))
        if track and track_tables.match_distance(track, s.period, ra, dec) <= MATCH_LIMIT_DEG:
            return name, track
    return RATES, None


def drift_lines(s, tracks, rates):
    name, track = chosen_track(s, tracks)
    if s.drift != name:
        raise TableError(f"{s.where}: drift {s.drift!r}, but the first track to pass the radiant "
                         f"at maximum within {MATCH_LIMIT_DEG} degrees is {name!r}")
    if track:
        first_date, positions = track_tables.build_from_track(s.period, s.code, track)
    else:
        if s.code not in rates:
            raise TableError(f"{s.where}: {s.code} has no row in drift-rates.tsv")
        first_date, positions = drift_tables.build_drift(
            s.period, s.code, number(s.ra, s.where, "RA"), number(s.dec, s.where, "Dec"),
            *rates[s.code], s.where)
    return tab_format.drift_record(s.code, first_date, positions)


def main_catalogue_lines(datasrc, name, year, own_list, rates):
    header, rows = read_table(os.path.join(datasrc, name + ".tsv"))
    if len(rows) > MAX_MAIN_SHOWERS:
        raise TableError(f"{name}.tsv: {len(rows)} showers, the catalogue has room for 40")
    showers = [main_shower(row, header, own_list, year) for row in rows]
    with_tracks = "drift" in header
    tracks = {}
    if with_tracks:
        tracks = read_tracks(os.path.join(datasrc, name + "-tracks.tsv"), showers)
    lines = [tab_format.first_line(len(showers), tab_format.MAIN_HEADING)]
    lines += [tab_format.shower_line(s, s.where) for s in showers]
    lines += [TRACK_HEADING if with_tracks else RATE_HEADING] + DRIFT_HEADINGS
    for s in showers:
        lines += drift_lines(s, tracks, rates)
    return lines


def daytime_lines(datasrc):
    header, rows = read_table(os.path.join(datasrc, "catday.tsv"))
    if len(rows) > MAX_DAYTIME_STREAMS:
        raise TableError(f"catday.tsv: {len(rows)} streams, only 13 can be tested for activity")
    lines = [tab_format.first_line(len(rows), tab_format.DAYTIME_HEADING)]
    for row in rows:
        where = row["_where"]
        check_mark(row, parse_sources(row, header), None)
        stream = SimpleNamespace(
            name=encode_name(row["name"], where), code=row["code"],
            begin=parse_date(row["begin"], where)[:2], end=parse_date(row["end"], where)[:2],
            maximum_text=row["max"], ra=row["ra"], dec=row["dec"])
        lines.append(tab_format.daytime_line(stream, where))
    return lines


def write_crlf(path, lines):
    with open(path, "wb") as stream:
        stream.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__.split("\n\n")[1])
    datasrc, out_dirs = argv[1], argv[2:]
    rates = read_rates(datasrc)
    files = {name + ".tab": main_catalogue_lines(datasrc, name, year, own, rates)
             for name, year, own in MAIN_CATALOGUES}
    files["catday.tab"] = daytime_lines(datasrc)
    for out_dir in out_dirs:
        os.makedirs(out_dir, exist_ok=True)
        for file_name, lines in files.items():
            write_crlf(os.path.join(out_dir, file_name), lines)


if __name__ == "__main__":
    try:
        main(sys.argv)
    except TableError as error:
        sys.exit(f"build_catalogues: {error}")
