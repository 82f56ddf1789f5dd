#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How fast kvizor-import reads a large workbook: an .xlsx of 10^5 rows (a header, an
# English and a Slovak word on each row, every text a shared string as office suites
# write them), imported RUNS times beside `unzip -p` of the same workbook's sheet and
# shared strings (the inflating alone, no XML read), run for run in turn, so that
# both meet the same load. Prints the median elapsed time of each and their ratio.
# Usage: bench/office_speed.sh KVIZOR-IMPORT [RUNS] [ROWS]   (a Release build: the bench preset)
set -euo pipefail

import=$(realpath "$1")
runs=${2:-9}
rows=${3:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 - "$rows" <<'PY'
import random, sys, zipfile
rows = int(sys.argv[1])
random.seed(7)
sk = "mačka pes dom zmrzlina chlieb ďakujem stolička jedáleň byť okno".split()
en = "cat dog house ice-cream bread thanks chair dining-room be window".split()
strings, index = [], {}
def shared(text):
    if text not in index:
        index[text] = len(strings)
        strings.append(text)
    return index[text]
def escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;")
cells = [f'<row r="1"><c r="A1" t="s"><v>{shared("English")}</v></c><c r="B1" t="s"><v>{shared("Slovak")}</v></c></row>']
for i in range(2, rows + 2):
    english = f"{random.choice(en)}{i}"
    slovak = f"{random.choice(sk)}{i % 97}"
    cells.append(f'<row r="{i}"><c r="A{i}" t="s"><v>{shared(english)}</v></c>'
                 f'<c r="B{i}" t="s"><v>{shared(slovak)}</v></c></row>')
main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
types = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
with zipfile.ZipFile("book.xlsx", "w", zipfile.ZIP_DEFLATED) as book:
    book.writestr("_rels/.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/'
                  f'package/2006/relationships"><Relationship Id="rId1" Type="{types}officeDocument" '
                  'Target="xl/workbook.xml"/></Relationships>')
    book.writestr("xl/workbook.xml", f'<?xml version="1.0"?><workbook xmlns="{main}" xmlns:r="{types[:-1]}">'
                  '<sheets><sheet name="Words" sheetId="1" r:id="rId1"/></sheets></workbook>')
    book.writestr("xl/_rels/workbook.xml.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.'
                  f'openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="{types}worksheet" '
                  f'Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="{types}sharedStrings" '
                  'Target="sharedStrings.xml"/></Relationships>')
    book.writestr("xl/sharedStrings.xml", f'<?xml version="1.0"?><sst xmlns="{main}" count="{len(strings)}">' +
                  "".join(f"<si><t>{escaped(s)}</t></si>" for s in strings) + "</sst>")
    book.writestr("xl/worksheets/sheet1.xml", f'<?xml version="1.0"?><worksheet xmlns="{main}"><sheetData>' +
                  "".join(cells) + "</sheetData></worksheet>")
PY

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
elapsed() {  # COMMAND...: its elapsed seconds
    /usr/bin/time -f "%e" -o time.txt "$@" > /dev/null 2>&1 || true
    tail -n 1 time.txt
}

: > import.times
: > unzip.times
for _ in $(seq "$runs"); do
    elapsed "$import" --force -o slovnik.txt book.xlsx >> import.times
    elapsed sh -c 'unzip -p book.xlsx xl/worksheets/sheet1.xml xl/sharedStrings.xml > /dev/null' >> unzip.times
done
"$import" --force -o slovnik.txt book.xlsx 2> import.err || true
imported=$(median < import.times)
inflated=$(median < unzip.times)
printf 'workbook of %s rows: %s bytes, sheet and strings %s bytes; %s\n' "$rows" "$(stat -c %s book.xlsx)" \
    "$(unzip -p book.xlsx xl/worksheets/sheet1.xml xl/sharedStrings.xml | wc -c)" "$(tail -n 1 import.err)"
printf '%-40s %8s s\n' "kvizor-import, median of $runs" "$imported"
printf '%-40s %8s s\n' "unzip -p of sheet and strings, median" "$inflated"
awk -v a="$imported" -v b="$inflated" 'BEGIN { if (b > 0) printf "ratio %.1f x\n", a / b; else print "ratio: unzip too fast to time" }'
