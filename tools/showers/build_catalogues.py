"""Builds skd/cat2006.tab, skd/cat2007.tab and skd/catday.tab from datasrc/showers/.

Usage: build_catalogues.py DATASRC_DIR OUT_DIR [OUT_DIR ...]

The same bytes go into every OUT_DIR (the data folder and the test fixture data folder). Lines end
in CR LF. Every value must name its source in the table (tables.py), names get their symbol codes
(greek_names.py), drift tables are built from the radiant at the maximum and the drift rates
(drift_tables.py), and the lines take the fixed columns of tab_format.py.
"""

import os
import sys
from types import SimpleNamespace

import drift_tables
import tab_format
from greek_names import encode_name
from solar_longitude import parse_instant, solar_longitude_j2000
from tables import TableError, check_mark, parse_date, parse_sources, read_table

MAIN_CATALOGUES = [("cat2006", 2006, "2006-visual.tsv"), ("cat2007", 2007, "2007-visual.tsv")]
MAX_MAIN_SHOWERS = 40    # catalogue slots 1..40
MAX_DAYTIME_STREAMS = 13  # the activity test looks at slots 41..53 only
DRIFT_HEADINGS = [
    "Radiant positions in 5-day steps built from the radiant at maximum and the drift rates",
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
    return SimpleNamespace(
        where=where, name=encode_name(row["name"], where), code=row["code"],
        begin=begin[:2], end=end[:2], maximum=maximum[:2], max_in_parentheses=maximum[2],
        period=drift_tables.Period(year, begin[:2], end[:2], maximum[:2]),
        solar_longitude=row["lambda"].strip("()"), ra=row["ra"], dec=row["dec"], v=row["v"],
        r=row["r"], zhr=row["zhr"])


def main_catalogue_lines(datasrc, name, year, own_list, rates):
    header, rows = read_table(os.path.join(datasrc, name + ".tsv"))
    if len(rows) > MAX_MAIN_SHOWERS:
        raise TableError(f"{name}.tsv: {len(rows)} showers, the catalogue has room for 40")
    showers = [main_shower(row, header, own_list, year) for row in rows]
    lines = [tab_format.first_line(len(showers), tab_format.MAIN_HEADING)]
    lines += [tab_format.shower_line(s, s.where) for s in showers]
    lines += DRIFT_HEADINGS
    for s in showers:
        if s.code not in rates:
            raise TableError(f"{s.where}: {s.code} has no row in drift-rates.tsv")
        first_date, positions = drift_tables.build_drift(
            s.period, s.code, number(s.ra, s.where, "RA"), number(s.dec, s.where, "Dec"),
            *rates[s.code], s.where)
        lines += tab_format.drift_record(s.code, first_date, positions)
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
