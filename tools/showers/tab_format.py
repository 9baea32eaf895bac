"""The fixed-column lines of cat2006.tab, cat2007.tab and catday.tab (columns counted from 1).

Main catalogue shower line, exactly 70 columns: name 1-20, code 21-23, activity period 24-37
(" Mon DD-Mon DD"), 38 "(" when the maximum is a reference date printed in parentheses, maximum
39-44 ("Mon DD"), 45 ")" with it, solar longitude 46-51 with its decimal point in column 49 (the
list viewer draws that point narrow), radiant RA 53-55 and Dec 57-59, v 61-62, r 64-66, ZHR
68-70; the other texts right-aligned in their columns.

Drift record: code 1-3, count 5-6, month 8-10 and day 12-13 of the day BEFORE the first position
(the loader adds one day; day 00 stands for the last day of the previous month), then positions
1..6 from column 16, 9 columns each (RA in 3 columns, Dec 4 columns further); positions 7..12 and
13..16 on continuation lines from column 1. RAs are zero-padded so that no line starts blank.

Daytime stream line, 58 columns: name 1-20, code 21-23, activity 24-36 ("Mon DD-Mon DD"), the
maximum as printed from column 38, radiant RA 52-54 and Dec 56-58.
"""

from tables import MONTHS, TableError

POSITIONS_PER_LINE = 6


def field(text, width, where, what):
    if len(text) > width:
        raise TableError(f"{where}: {what} {text!r} is wider than its {width} columns")
    return text.rjust(width)


def longitude_text(text, where):
    """The solar longitude with its whole degrees in columns 46-48 and the point in 49."""
    whole, point, fraction = text.partition(".")
    if len(whole) > 3 or len(fraction) > 2:
        raise TableError(f"{where}: solar longitude {text!r} does not fit columns 46-51")
    return whole.rjust(3) + (point + fraction).ljust(3)


def date_text(month, day):
    return f"{MONTHS[month - 1]} {day:02d}"


def signed(text):
    """A declination as printed, with a plus sign added to an unsigned positive value."""
    return text if text[:1] in "+-" or float(text) == 0 else "+" + text


def heading(words, width):
    """A heading line with each word starting at its column."""
    line = [" "] * width
    for column, word in words:
        line[column - 1:column - 1 + len(word)] = word
    return "".join(line).rstrip()


# "L" is drawn as the lambda symbol by the list viewer on a file's first line, so no other
# capital L may appear there; neither may a digit among the first 19 characters.
MAIN_HEADING = heading([(1, "Shower"), (25, "Activity"), (39, "Max"), (48, "L"), (53, "RA"),
                        (57, "Dec"), (61, "v"), (64, "r"), (68, "ZHR")], 70)
DAYTIME_HEADING = heading([(1, "Stream"), (24, "Activity"), (38, "Maximum"), (52, "RA"),
                           (56, "Dec")], 58)


def first_line(count, text):
    return f"{count} {text}"


def shower_line(s, where):
    lp, rp = ("(", ")") if s.max_in_parentheses else (" ", " ")
    line = (s.name.ljust(20) + s.code + " " + date_text(*s.begin) + "-" + date_text(*s.end)
            + lp + date_text(*s.maximum) + rp
            + longitude_text(s.solar_longitude, where) + " "
            + field(s.ra, 3, where, "RA") + " " + field(signed(s.dec), 3, where, "Dec") + " "
            + field(s.v, 2, where, "v") + " " + field(s.r, 3, where, "r") + " "
            + field(s.zhr, 3, where, "ZHR"))
    assert len(line) == 70, line
    return line


def position_text(ra, dec):
    return f"{ra:03d} {dec:+03d}"


def drift_record(code, first_date, positions):
    """The record's lines: first line, then continuation lines for positions 7.. and 13..."""
    before = first_date.day - 1
    head = f"{code} {len(positions):2d} {MONTHS[first_date.month - 1]} {before:02d}  "
    texts = [position_text(ra, dec) for ra, dec in positions]
    lines = [head + "  ".join(texts[:POSITIONS_PER_LINE])]
    for start in range(POSITIONS_PER_LINE, len(texts), POSITIONS_PER_LINE):
        lines.append("  ".join(texts[start:start + POSITIONS_PER_LINE]))
    return lines


def daytime_line(s, where):
    line = (s.name.ljust(20) + s.code + date_text(*s.begin) + "-" + date_text(*s.end) + " "
            + s.maximum_text.ljust(14) + field(s.ra, 3, where, "RA") + " "
            + field(signed(s.dec), 3, where, "Dec"))
    if len(line) != 58:
        raise TableError(f"{where}: the maximum {s.maximum_text!r} is wider than columns 38-51")
    return line
