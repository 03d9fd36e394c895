#!/usr/bin/env python3
"""The web page's fonts: DejaVu Sans and its bold cut, cut down to the glyphs the game can
show. A phone downloads them with the game, and the whole faces are over half of it.

Kept: every character the game's content and code hold (labels, formats, messages), and,
as the fallback for text that could hold others (a message naming a file, numbers in any
format), the whole of Basic Latin, Latin-1 and Latin Extended-A (the letters of Europe's
Latin-script languages), the common punctuation, the euro and the minus sign. Hinting
stays, so the letters are drawn as on the desktop.

    subset_fonts.py OUT_DIR FONT... --scan DIR...
Writes OUT_DIR/<font name> for each font; fails with the reason if a font or fontTools
(Debian's python3-fonttools) is missing.
"""
import argparse
import logging
import pathlib
import sys

FALLBACK_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC),
                   (0x2212, 0x2212)]
SCANNED = {'.json', '.cpp', '.h'}


def characters_in(folders):
    found = set()
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob('*')):
            if path.suffix in SCANNED and path.is_file():
                found.update(ord(c) for c in path.read_text(encoding='utf-8') if ord(c) > 0x7E)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('out_dir')
    parser.add_argument('fonts', nargs='+')
    parser.add_argument('--scan', nargs='+', default=[], help='folders whose text the game shows')
    args = parser.parse_args()
    try:
        from fontTools import subset
    except ImportError:
        sys.exit('subset_fonts.py: no fontTools in ' + sys.executable + ' (Debian: python3-fonttools)')
    # Tables it has no rule for (FontForge's time stamp) are dropped, as they should be.
    logging.getLogger('fontTools').setLevel(logging.ERROR)
    wanted = characters_in(args.scan)
    for first, last in FALLBACK_RANGES:
        wanted.update(range(first, last + 1))
    out = pathlib.Path(args.out_dir)
    out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    for font_path in args.fonts:
        try:
            font = subset.load_font(font_path, options)
        except OSError as error:
            sys.exit(f'subset_fonts.py: {font_path}: {error}')
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(wanted))
        subsetter.subset(font)
        subset.save_font(font, str(out / pathlib.Path(font_path).name), options)


if __name__ == '__main__':
    main()
