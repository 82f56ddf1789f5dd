#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the office files of the import's tests with a real office suite, LibreOffice
# headless, from the lists written below as a person would type them (CSV, HTML, flat
# OpenDocument). The results are committed to fixtures/, so this runs only when a
# fixture is to change, and CI needs no office suite. The pages and XML exports that
# a browser or another program makes are written by hand in fixtures/ itself.
set -euo pipefail
cd "$(dirname "$0")"
out=$(realpath "${1:-fixtures}")  # or a folder of its own, to compare
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"

# soffice with a profile of its own, so that no running office or user setting counts.
convert_to() {  # FORMAT[:FILTER] SOURCE [INPUT-FILTER]
    local args=(-env:UserInstallation="file://$work/profile" --headless --convert-to "$1" --outdir "$work/out")
    [[ $# -ge 3 ]] && args+=(--infilter="$3")
    soffice "${args[@]}" "$2" >/dev/null 2>&1
}
# CSV read as UTF-8 (76), comma-separated (44), fields in double quotes (34).
csv_utf8='CSV:44,34,76,1'

src=$work/src
# ---- Spreadsheets from one table -------------------------------------------------------
printf 'English,Slovak\ndog,pes\ncat,mačka\n"ice cream, vanilla",vanilková zmrzlina\nhorse,kôň\n' >"$src/header.csv"
convert_to xlsx "$src/header.csv" "$csv_utf8"
convert_to ods "$src/header.csv" "$csv_utf8"
mv "$work/out/header.xlsx" "$out/header-row.xlsx"
mv "$work/out/header.ods" "$out/header-row.ods"

# Slovak first, no header: the letters tell the direction.
printf 'mačka,cat\nžaba,frog\nvták,bird\nčervený,red\n' >"$src/slovak-first.csv"
convert_to xlsx "$src/slovak-first.csv" "$csv_utf8"
mv "$work/out/slovak-first.xlsx" "$out/slovak-first.xlsx"

# A teacher's sheet: a title, an empty row, a numbered header and numbered rows.
printf 'Unit 5: At home,,\n,,\nNo.,English,Slovak\n1,kitchen,kuchyňa\n2,bedroom,spálňa\n3,garden,záhrada\n' \
    >"$src/teacher.csv"
convert_to xlsx "$src/teacher.csv" "$csv_utf8"
convert_to xls:"MS Excel 97" "$src/teacher.csv" "$csv_utf8"
mv "$work/out/teacher.xlsx" "$out/teacher-sheet.xlsx"
mv "$work/out/teacher.xls" "$out/teacher-sheet.xls"

# A third column of example sentences, as full as the other two: the header says
# which two hold the words.
printf 'Slovak,English,Example\nvlk,wolf,The wolf howls.\nmedveď,bear,A bear sleeps in winter.\njež,hedgehog,The hedgehog is small.\n' \
    >"$src/examples.csv"
convert_to xlsx "$src/examples.csv" "$csv_utf8"
mv "$work/out/examples.xlsx" "$out/example-column.xlsx"

# The words from column B on, column A left for the pupil's marks.
printf ',English,Slovak\n,spoon,lyžica\n,fork,vidlička\n,knife,nôž\n' >"$src/offset.csv"
convert_to ods "$src/offset.csv" "$csv_utf8"
mv "$work/out/offset.ods" "$out/columns-from-b.ods"

# The pairs in one column, "word - slovo", as pasted from a text.
printf 'dog - pes\ncat - mačka\nmouse - myš\n' >"$src/one-column.csv"
convert_to ods "$src/one-column.csv" 'CSV:9,34,76,1'
mv "$work/out/one-column.ods" "$out/one-column.ods"

# ---- A workbook of several sheets, each with its own header ------------------------------
cat >"$src/units.fods" <<'FODS'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:body><office:spreadsheet>
  <table:table table:name="Unit 1">
   <table:table-row><table:table-cell><text:p>English</text:p></table:table-cell><table:table-cell><text:p>Slovak</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell><text:p>apple</text:p></table:table-cell><table:table-cell><text:p>jablko</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell><text:p>pear</text:p></table:table-cell><table:table-cell><text:p>hruška</text:p></table:table-cell></table:table-row>
  </table:table>
  <table:table table:name="Unit 2">
   <table:table-row><table:table-cell><text:p>slovensky</text:p></table:table-cell><table:table-cell><text:p>anglicky</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell><text:p>stôl</text:p></table:table-cell><table:table-cell><text:p>table</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell><text:p>stolička</text:p></table:table-cell><table:table-cell><text:p>chair</text:p></table:table-cell></table:table-row>
  </table:table>
 </office:spreadsheet></office:body>
</office:document>
FODS
convert_to xlsx "$src/units.fods"
convert_to ods "$src/units.fods"
convert_to xls:"MS Excel 97" "$src/units.fods"
mv "$work/out/units.xlsx" "$out/several-sheets.xlsx"
mv "$work/out/units.ods" "$out/several-sheets.ods"
mv "$work/out/units.xls" "$out/several-sheets.xls"

# ---- Text documents ------------------------------------------------------------------------
cat >"$src/bullets.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Words</title></head><body>
<p>Animals</p>
<ul><li>dog – pes</li><li>cat – mačka</li><li>cow – krava</li></ul>
</body></html>
HTML
convert_to docx:"MS Word 2007 XML" "$src/bullets.html"
convert_to odt "$src/bullets.html"
mv "$work/out/bullets.docx" "$out/bullet-list.docx"
mv "$work/out/bullets.odt" "$out/bullet-list.odt"

cat >"$src/numbered.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Words</title></head><body>
<ol><li>window = okno</li><li>door = dvere</li><li>roof = strecha</li></ol>
</body></html>
HTML
convert_to odt "$src/numbered.html"
convert_to docx:"MS Word 2007 XML" "$src/numbered.html"
mv "$work/out/numbered.odt" "$out/numbered-list.odt"
mv "$work/out/numbered.docx" "$out/numbered-list.docx"

cat >"$src/table.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Words</title></head><body>
<p>Vocabulary test</p>
<table border="1"><tr><th>English</th><th>Slovak</th></tr>
<tr><td>bread</td><td>chlieb</td></tr><tr><td>butter</td><td>maslo</td></tr><tr><td>milk</td><td>mlieko</td></tr></table>
</body></html>
HTML
convert_to docx:"MS Word 2007 XML" "$src/table.html"
convert_to odt "$src/table.html"
mv "$work/out/table.docx" "$out/table.docx"
mv "$work/out/table.odt" "$out/table.odt"

cat >"$src/line-breaks.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Words</title></head><body>
<p>sun - slnko<br>moon - mesiac<br>star - hviezda</p>
</body></html>
HTML
convert_to docx:"MS Word 2007 XML" "$src/line-breaks.html"
mv "$work/out/line-breaks.docx" "$out/line-breaks.docx"

printf 'red - červená\ngreen - zelená\nblue - modrá\n' >"$src/paragraphs.txt"
convert_to odt "$src/paragraphs.txt" 'Text (encoded):UTF8,LF,,'
convert_to docx:"MS Word 2007 XML" "$src/paragraphs.txt" 'Text (encoded):UTF8,LF,,'
mv "$work/out/paragraphs.odt" "$out/paragraphs.odt"
mv "$work/out/paragraphs.docx" "$out/paragraphs.docx"

# ---- A page as an office suite writes it ----------------------------------------------------
convert_to html:"HTML (StarCalc)" "$src/header.csv" "$csv_utf8"
mv "$work/out/header.html" "$out/calc-export.html"
