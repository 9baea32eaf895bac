"""hranice.dat: the B1875 constellation boundaries as parallel and meridian pieces.

An edge lies between two neighbouring cells of the boundary grid that belong to different
constellations. Edges that continue each other on the same parallel or meridian are merged into
one piece; pieces stop at 0 h, so right ascensions stay in 0..2 pi. The file holds 806 records
(first value, last value, fixed coordinate; radians): odd records 1..725 parallels
(fixed = declination), each followed by a meridian record (fixed = right ascension); records
727..806 meridians only. Record 760 is the meridian at 11 h from -40 to -35 degrees, which the
chart always puts there; the real edge along 11 h is split at -40 degrees so that this part sits
at 760 and no edge occurs twice. Unused records are padding pieces that draw nothing
(first 1, last 0, fixed 0).
"""

import math
import struct

PAIR_RECORDS = 726
RECORD_COUNT = 806
FIXED_MERIDIAN_RECORD = 760
FIXED_MERIDIAN = (11.0, -40.0, -35.0)  # hours, degrees from, degrees to
PADDING = (1.0, 0.0, 0.0)  # first, last, fixed


def runs(flags):
    """(start, end) index ranges where flags is true, end exclusive."""
    out, start = [], None
    for k, flag in enumerate(flags):
        if flag and start is None:
            start = k
        elif not flag and start is not None:
            out.append((start, k))
            start = None
    if start is not None:
        out.append((start, len(flags)))
    return out


def parallel_pieces(cmap):
    """(dec_deg, ra_from_h, ra_to_h) for every merged piece on a boundary parallel."""
    grid, pieces = cmap.grid, []
    for j in range(grid.shape[1] - 1):
        for start, end in runs(grid[:, j] != grid[:, j + 1]):
            pieces.append((cmap.dec_edges[j + 1], cmap.ra_edges[start], cmap.ra_edges[end]))
    return pieces


def meridian_pieces(cmap):
    """(ra_h, dec_from_deg, dec_to_deg) for every merged piece on a boundary meridian."""
    grid, pieces = cmap.grid, []
    rows = grid.shape[0]
    for i in range(rows):
        east = (i + 1) % rows
        ra = cmap.ra_edges[i + 1] if east else 0.0
        for start, end in runs(grid[i, :] != grid[east, :]):
            pieces.append((ra, cmap.dec_edges[start], cmap.dec_edges[end]))
    return sorted(pieces)


def split_fixed_meridian(meridians):
    """Splits off the piece the chart keeps at record 760; returns (it, other pieces)."""
    ra, low, high = FIXED_MERIDIAN
    for k, (m_ra, m_from, m_to) in enumerate(meridians):
        if m_ra == ra and m_from <= low and high <= m_to:
            rest = meridians[:k] + meridians[k + 1:]
            rest += [p for p in [(ra, m_from, low), (ra, high, m_to)] if p[1] < p[2]]
            return FIXED_MERIDIAN, sorted(rest)
    raise SystemExit("hranice.dat: 11 h from -40 to -35 degrees is not a boundary edge")


def radians_record(kind, piece):
    """(first, last, fixed) in radians for a parallel or meridian piece in hours and degrees."""
    if kind == "parallel":
        dec, ra_from, ra_to = piece
        return (ra_from * math.pi / 12.0, ra_to * math.pi / 12.0, math.radians(dec))
    ra, dec_from, dec_to = piece
    return (math.radians(dec_from), math.radians(dec_to), ra * math.pi / 12.0)


def layout(parallels, fixed, meridians):
    parallel_slots = list(range(1, PAIR_RECORDS, 2))
    meridian_slots = [k for k in list(range(2, PAIR_RECORDS + 1, 2)) +
                      list(range(PAIR_RECORDS + 1, RECORD_COUNT + 1))
                      if k != FIXED_MERIDIAN_RECORD]
    if len(parallels) > len(parallel_slots) or len(meridians) > len(meridian_slots):
        raise SystemExit("hranice.dat: %d parallels, %d meridians do not fit"
                         % (len(parallels), len(meridians)))
    records = {k: PADDING for k in range(1, RECORD_COUNT + 1)}
    records.update(zip(parallel_slots, (radians_record("parallel", p) for p in parallels)))
    records.update(zip(meridian_slots, (radians_record("meridian", p) for p in meridians)))
    records[FIXED_MERIDIAN_RECORD] = radians_record("meridian", fixed)
    return [records[k] for k in range(1, RECORD_COUNT + 1)]


def write_boundaries(cmap, path):
    """Writes hranice.dat; returns (parallel count, meridian count) of real pieces."""
    parallels = sorted(parallel_pieces(cmap))
    fixed, meridians = split_fixed_meridian(meridian_pieces(cmap))
    with open(path, "wb") as out:
        for record in layout(parallels, fixed, meridians):
            out.write(struct.pack("<fff", *record))
    return len(parallels), len(meridians) + 1
