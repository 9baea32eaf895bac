"""Shower names as the catalogue files store them: a Greek letter as its two-digit symbol code.

Code n is the n-th letter of the Greek alphabet (01 alpha ... 24 omega). A letter is coded only
when its glyph exists in the stroke font and in the glyph strip; the font keeps codes 21..43 for
letters 1..23 except where a code is a sign (code 32 is the blank, so letter 12, mu, has none),
so the letters with a symbol are 1..11 and 13..23. Other letters stay spelled out.
"""

import re

from tables import TableError

GREEK = ["alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa",
         "lambda", "mu", "nu", "xi", "omicron", "pi", "rho", "sigma", "tau", "upsilon", "phi",
         "chi", "psi", "omega"]
# The letters whose symbol both the glyph strip and the stroke font have: alpha..lambda and
# nu..chi (mu is the stroke font's blank; psi and omega have no stroke glyph).
LETTERS_WITH_GLYPH = set(range(1, 12)) | set(range(13, 23))

# The side panel shows the name from column 2 and the code from column 21, so a shown name
# (a code pair counts as one character) must leave column 21 free and a blank before it.
MAX_SHOWN_LENGTH = 18
MAX_STORED_LENGTH = 20


def encode_name(name, where):
    """The stored name: the first Greek letter word before a hyphen becomes its code."""
    def replace(match):
        number = GREEK.index(match.group(1).lower()) + 1
        return f"{number:02d}" if number in LETTERS_WITH_GLYPH else match.group(1)

    pattern = r"\b(" + "|".join(GREEK) + r")(?=-)"
    stored = re.sub(pattern, replace, name, count=1, flags=re.IGNORECASE)
    pairs = re.findall(r"[012]\d", stored)
    if len(pairs) > 1 or re.search(r"\d", re.sub(r"[012]\d", "", stored, count=1)):
        raise TableError(f"{where}: {name!r}: a name may hold one symbol code and no other digit")
    shown = len(stored) - len(pairs)
    if len(stored) > MAX_STORED_LENGTH or shown > MAX_SHOWN_LENGTH:
        raise TableError(f"{where}: {name!r} is too long for the name columns")
    return stored
