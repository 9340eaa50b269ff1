#!/usr/bin/env python3
"""Makes typed_numbers.xlsx and typed_numbers.xls: a data workbook as a user types it in a
spreadsheet program (numbers as numbers, a date as a date). Run once with LibreOffice:
    python3 make_typed_workbooks.py OUTDIR
The fixtures are committed; the tests do not need LibreOffice."""
import os
import subprocess
import sys

out = sys.argv[1] if len(sys.argv) > 1 else "."
rows = {}  # row -> {col: (type, value)}


def put(r, c, kind, value):
    rows.setdefault(r, {})[c] = (kind, value)


put(1, 1, "s", "Excel Orvane Data File")
labels = ["Project Code", "Outcrop Code", "Area Name", "Geologist", "Field Date", "Incoding date",
          "Magnetic North", "Latitude", "Longitude", "Outcrop Quality", "Outcrop Stratigraphy",
          "Outcrop Lithology", "Outcrop Structure", "Probable age of movement",
          "Half dieder angle p axis", "Default Input Mode"]
for i, label in enumerate(labels):
    put(3 + i, 1, "s", label)
put(3, 6, "s", "PRJ")
put(4, 6, "f", 120)            # outcrop code typed as a number
put(7, 6, "d", "2024-12-06")   # field date, a date cell
put(8, 6, "d", "2025-01-31")   # incoding date
put(10, 6, "f", 45.25)         # latitude
put(11, 6, "f", -3.5)          # longitude
put(17, 6, "f", 30)            # half-dihedral angle
put(18, 6, "f", 11)            # input mode
# Data rows: Id, format, type, four orientations, sense, confidence, weight, activation,
# striae, subset index, comment.
put(23, 1, "f", 10)
put(24, 1, "f", 120)
put(25, 1, "s", "F-7")
for r, (dip, ddir, pl, az, w) in zip((23, 24, 25), ((62, 96, 56, 58, 2.5), (30, 120, 5, 300, 1),
                                                     (45, 0, 45, 0, 0.125))):
    put(r, 2, "f", 11)
    put(r, 3, "f", 1)
    put(r, 4, "f", dip)
    put(r, 5, "f", ddir)
    put(r, 6, "f", pl)
    put(r, 7, "f", az)
    put(r, 8, "s", "N")
    put(r, 9, "s", "C")
    put(r, 10, "f", w)
    put(r, 11, "f", 2)
    put(r, 12, "f", 2)
    put(r, 13, "f", 1.5)
put(23, 14, "d", "2024-12-06")  # a date typed in the comment column
put(27, 1, "s", "Begin Subset Properties")
put(28, 1, "s", "Index")
put(29, 1, "s", "Set_01")
put(29, 2, "s", "green")
put(29, 3, "f", 65280)
put(29, 4, "f", -1)
put(30, 1, "s", "End Subset Properties")
put(31, 1, "s", "Begin Solution Properties")
put(32, 1, "s", "End Solution Properties")


def cell(kind, value):
    if kind == "s":
        return ('<table:table-cell office:value-type="string"><text:p>%s</text:p>'
                '</table:table-cell>' % value)
    if kind == "f":
        return ('<table:table-cell office:value-type="float" office:value="%s"><text:p>%s'
                '</text:p></table:table-cell>' % (value, value))
    y, m, d = value.split("-")
    return ('<table:table-cell table:style-name="ce1" office:value-type="date" '
            'office:date-value="%s"><text:p>%s/%s/%s</text:p></table:table-cell>'
            % (value, d, m, y))


body = []
last = 0
for r in sorted(rows):
    if r > last + 1:
        body.append('<table:table-row table:number-rows-repeated="%d"><table:table-cell/>'
                    '</table:table-row>' % (r - last - 1))
    cells, col = [], 1
    for c in sorted(rows[r]):
        if c > col:
            cells.append('<table:table-cell table:number-columns-repeated="%d"/>' % (c - col))
        cells.append(cell(*rows[r][c]))
        col = c + 1
    body.append("<table:table-row>%s</table:table-row>" % "".join(cells))
    last = r

fods = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:date-style style:name="N1"><number:day number:style="long"/><number:text>/</number:text>
<number:month number:style="long"/><number:text>/</number:text><number:year number:style="long"/>
</number:date-style>
<style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Data">
%s
</table:table></office:spreadsheet></office:body></office:document>
""" % "\n".join(body)
src = os.path.join(out, "typed_numbers.fods")
with open(src, "w") as f:
    f.write(fods)
for target in ("xlsx", 'xls:MS Excel 97'):
    subprocess.run(["soffice", "--headless", "--convert-to", target, "--outdir", out, src],
                   check=True)
os.remove(src)
