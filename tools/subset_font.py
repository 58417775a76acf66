#!/usr/bin/python3
"""Makes the cut-down copy of a font face that the program builds in.

    subset_font.py SOURCE.ttf OUTPUT.ttf "Family Name"

The copy keeps every character the face maps outside the private-use areas,
every glyph those need (alternates and ligatures reached through the layout
tables included) and every OpenType layout feature, so that any text a pupil
types shows exactly as with the whole face. It drops what the program never
uses: the TrueType hinting programs and tables (the program draws its text
unhinted), the legacy 'kern' table (the GPOS kerning that HarfBuzz applies
is kept), glyph names and the digital signature. What remains is a seventh
of PT Sans and half of Liberation Serif: less to map and parse when the
program starts.

A changed face may not carry its original name under either licence of the
faces used (the ParaType Free Font License, the SIL Open Font License 1.1),
so the copy gets the family name given, and the original's description goes;
its copyright, trademark and licence records stay.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The name records that name or describe the face; all are replaced.
NAMING_IDS = (1, 3, 4, 6, 10, 16, 17, 18, 21, 22)
PRIVATE_USE = ((0xE000, 0xF8FF), (0xF0000, 0x10FFFF))


def kept_characters(font):
    return sorted(c for c in font.getBestCmap() if not any(lo <= c <= hi for lo, hi in PRIVATE_USE))


def rename(font, family):
    table = font["name"]
    style = table.getDebugName(2) or "Regular"
    table.names = [record for record in table.names if record.nameID not in NAMING_IDS]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = f"{family}-{style}".replace(" ", "")
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        for name_id, text in ((1, family), (2, style), (3, f"{postscript}; cut down for Kalorin"),
                              (4, full), (6, postscript)):
            table.setName(text, name_id, platform, encoding, language)


def main(source, output, family):
    font = TTFont(source)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = False
    options.legacy_kern = False
    options.glyph_names = False
    options.notdef_outline = True
    options.drop_tables += ["DSIG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=kept_characters(font))
    subsetter.subset(font)
    rename(font, family)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
