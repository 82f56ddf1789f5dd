#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes html_entity_table.inc: every named character reference of the HTML
standard, from the copy of the WHATWG list that Python's standard library keeps
(html.entities.html5), sorted by name for a binary search. Run it again when the
standard adds names: python3 generate_html_entities.py > html_entity_table.inc"""

import html.entities

HEADER = """\
// SPDX-FileCopyrightText: WHATWG (Apple, Google, Mozilla, Microsoft)
// SPDX-License-Identifier: CC-BY-4.0
//
// The named character references of the HTML Living Standard
// (its list of named characters, as Python keeps it in html.entities.html5), name and one or
// two code points, sorted by name. Made by generate_html_entities.py; do not edit.
"""


def main():
    entries = []
    for name, text in html.entities.html5.items():
        if not name.endswith(";"):
            continue  # the legacy forms without ";" name the same characters
        points = [ord(c) for c in text] + [0]
        entries.append('{"%s", 0x%X, 0x%X}' % (name[:-1], points[0], points[1]))
    entries.sort(key=lambda e: e.split('"')[1].encode())
    print(HEADER)
    for i in range(0, len(entries), 8):
        print("    " + ", ".join(entries[i:i + 8]) + ",")


if __name__ == "__main__":
    main()
