"""Reading the datasrc/showers tables and checking that every value names its source.

A table is a tab-separated file: comment lines starting with "#", one header line, then rows.
The "sources" column lists "fields=source" entries separated by ";"; "*" stands for every other
non-empty field of the row. Every non-empty value field must be named exactly once. The "mark"
column must agree with the sources used (see expected_mark). The "drift" column of a catalogue
says where its drift table comes from; the builder checks it (build_catalogues.py).
"""

import re

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

# Source files that mark a row, in the order their tokens appear in the mark column.
MARK_TOKENS = [
    ("2007-visual.tsv", "from-2007"),
    ("drift-rates.tsv", "generic"),
    ("computed", "computed"),
    ("daytime.tsv:KRONK-MSO", "kronk"),
    ("daytime.tsv:IAU-MDC", "mdc"),
]

NOT_VALUES = {"mark", "sources", "notes", "drift"}


class TableError(Exception):
    """A datasrc table that cannot be built from; the text names the file and row."""


def read_table(path, encoding="ascii"):
    """(header, rows): rows are dicts with an added "_where" ("path: line N"). The datasrc tables
    are ASCII; the source tables may hold UTF-8 (the rows as printed)."""
    header, rows = None, []
    with open(path, encoding=encoding, newline="\n") as stream:
        for number, line in enumerate(stream, start=1):
            line = line.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            if len(cells) > len(header):
                raise TableError(f"{path}: line {number}: more cells than the header")
            row = dict(zip(header, cells + [""] * (len(header) - len(cells))))
            row["_where"] = f"{path}: line {number}"
            rows.append(row)
    if header is None:
        raise TableError(f"{path}: no header line")
    return header, rows


def value_fields(header, keys=()):
    return [name for name in header if name not in NOT_VALUES and name not in keys]


def parse_sources(row, header, keys=()):
    """{field: source} for every non-empty value field (key fields only name the row); raises
    TableError when one is unnamed, named twice, or named while empty."""
    filled = [f for f in value_fields(header, keys) if row[f] != ""]
    named, default = {}, None
    text = row["sources"].strip()
    if text in ("", "none"):
        entries = []
    else:
        entries = [entry.strip() for entry in text.split(";")]
    for entry in entries:
        if "=" not in entry:
            raise TableError(f"{row['_where']}: source entry without '=': {entry!r}")
        fields, source = (part.strip() for part in entry.split("=", 1))
        if fields == "*":
            default = source
            continue
        for field in fields.split(","):
            field = field.strip()
            if field not in filled:
                raise TableError(f"{row['_where']}: source names {field!r}, which is empty")
            if field in named:
                raise TableError(f"{row['_where']}: {field!r} named twice")
            named[field] = source
    for field in filled:
        if field not in named:
            if default is None:
                raise TableError(f"{row['_where']}: no source for {field!r}")
            named[field] = default
    return named


def expected_mark(sources, own_list):
    """The mark a row must carry: the tokens of the sources other than the table's own list."""
    tokens = []
    for prefix, token in MARK_TOKENS:
        if prefix == own_list:
            continue
        if any(source.startswith(prefix) for source in sources.values()) and token not in tokens:
            tokens.append(token)
    return "+".join(tokens) if tokens else "list"


def check_mark(row, sources, own_list):
    mark = expected_mark(sources, own_list)
    if row["mark"] != mark:
        raise TableError(f"{row['_where']}: mark {row['mark']!r}, the sources say {mark!r}")


def parse_date(text, where):
    """"Mon DD" or "(Mon DD)" as (month 1..12, day, in_parentheses)."""
    match = re.fullmatch(r"(\()?([A-Z][a-z]{2}) (\d\d)(\))?", text)
    if not match or match.group(2) not in MONTHS or bool(match.group(1)) != bool(match.group(4)):
        raise TableError(f"{where}: not a date 'Mon DD': {text!r}")
    return MONTHS.index(match.group(2)) + 1, int(match.group(3)), bool(match.group(1))
