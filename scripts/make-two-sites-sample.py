#!/usr/bin/env python3
"""Writes examples/two-sites.ovx: about 300 fault-slip data measured at two sites, produced by
two stress tensors (a normal-faulting and a younger strike-slip one), with a few degrees of
measurement scatter. Each fault's slip line is the direction of the resolved shear stress on its
plane (Wallace-Bott), so a separation into subsets recovers the two tensors. Deterministic (fixed
seed): running it again writes the same bytes.
   scripts/make-two-sites-sample.py [output]"""
import math
import random
import sys

rng = random.Random(20261216)


def vec(plunge, azimuth):
    """Unit vector (east, north, up) of a line plunging downward."""
    p, a = math.radians(plunge), math.radians(azimuth)
    return (math.cos(p) * math.sin(a), math.cos(p) * math.cos(a), -math.sin(p))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def add(a, b, k=1.0):
    return tuple(x + k * y for x, y in zip(a, b))


def scale(a, k):
    return tuple(k * x for x in a)


def norm(a):
    n = math.sqrt(dot(a, a))
    return scale(a, 1.0 / n)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def rotate(v, axis, angle):
    """Rodrigues' rotation of v about a unit axis, angle in radians."""
    c, s = math.cos(angle), math.sin(angle)
    return add(add(scale(v, c), cross(axis, v), s), axis, dot(axis, v) * (1 - c))


def tensor(s1, s2, s3, ratio):
    """Compression positive: sigma1 = 1, sigma2 = R, sigma3 = 0."""
    axes = [(vec(*s1), 1.0), (vec(*s2), ratio), (vec(*s3), 0.0)]
    return lambda n: tuple(sum(m * e[i] * dot(e, n) for e, m in axes) for i in range(3))


def orientation(v):
    """Plunge and azimuth of a line given by v or -v, plunging downward."""
    if v[2] > 0:
        v = scale(v, -1)
    plunge = math.degrees(math.asin(max(-1.0, min(1.0, -v[2]))))
    azimuth = math.degrees(math.atan2(v[0], v[1])) % 360.0
    return plunge, azimuth


def random_unit():
    while True:
        v = (rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1))
        if 0.01 < dot(v, v) <= 1:
            return norm(v)


def fault(stress, scatter):
    """A fault plane well oriented for slip under stress, and its slip line and sense."""
    while True:
        n = random_unit()
        if n[2] < 0:
            n = scale(n, -1)  # upward normal: the hanging wall lies on its side
        if n[2] < 0.05:
            continue
        t = stress(n)
        sn = dot(t, n)
        tau = add(t, n, -sn)
        shear = math.sqrt(dot(tau, tau))
        if shear < 0.25 or shear / max(sn, 1e-6) < 0.55:
            continue
        # Measurement scatter: the slip direction turned in the plane by a few degrees.
        h = rotate(norm(scale(tau, -1)), n, math.radians(rng.gauss(0.0, scatter)))
        break
    dip = math.degrees(math.acos(n[2]))
    dip_dir = math.degrees(math.atan2(n[0], n[1])) % 360.0
    strike = vec(0.0, dip_dir - 90.0)
    dip_line = vec(dip, dip_dir)
    pitch = math.degrees(math.acos(min(1.0, abs(dot(h, strike)))))
    if pitch >= 45.0:
        sense = "N" if dot(h, dip_line) > 0 else "I"
    else:
        sense = "D" if dot(h, strike) < 0 else "S"
    plunge, azimuth = orientation(h)
    return dip, dip_dir, plunge, azimuth, sense


def row(ident, subset, data, comment):
    dip, dip_dir, plunge, azimuth, sense = data
    confidence = rng.choice("CCCCPPS")
    cells = [ident, "11", "1", "%02d" % round(dip), "%03d" % (round(dip_dir) % 360),
             "%02d" % round(plunge), "%03d" % (round(azimuth) % 360), sense, confidence, "1,0",
             "2", "2", subset, comment]
    return "\t".join(cells) + "\t" * 33 + "0"


normal = tensor((88, 170), (1, 2), (2, 92), 0.4)       # sigma 1 vertical, extension E-W
strike_slip = tensor((4, 132), (84, 260), (5, 42), 0.5)  # sigma 1 NW-SE, sigma 3 NE-SW

sites = [
    ("1,0", "Les Gets quarry", [(normal, 95, "N"), (strike_slip, 55, "S")]),
    ("2,0", "Taninges road cut", [(normal, 60, "N"), (strike_slip, 95, "S")]),
]
rows = []
ident = 0
for subset, _, groups in sites:
    data = []
    for stress, count, tag in groups:
        data += [(fault(stress, 6.0), tag) for _ in range(count)]
    rng.shuffle(data)
    for d, _ in data:
        ident += 1
        rows.append(row("%03d" % ident, subset, d, ""))

site = [
    ("Project code", "ORV-TWO-SITES"), ("Outcrop code", "GT-01/TN-02"),
    ("Area name", "Giffre valley"), ("Geologist", "A. Martin"), ("Field date", "02/07/2025"),
    ("Incoding date", "15/07/2025"), ("Magnetic North", "0"), ("Latitude", "46.1580"),
    ("Longitude", "6.5850"), ("Outcrop Quality", "good"),
    ("Outcrop Stratigraphy", "Upper Cretaceous"), ("Outcrop Lithology", "limestone"),
    ("Outcrop Structure", "fault zone"), ("Supposed age of movement", "Oligocene to Miocene"),
    ("Half dieder angle p axis", "30"), ("Input mode", "11"),
]

with open("examples/sample.ovx", "rb") as f:
    header = f.read().decode("cp1252").split("\r\n")
# The three title lines of the data grid, as the sample file holds them.
titles = [i for i, line in enumerate(header) if line.startswith(" Id ")][0]
grid_titles = header[titles - 2:titles + 1]

name = sys.argv[1] if len(sys.argv) > 1 else "examples/two-sites.ovx"
out = ["OVX (Tab delimited) Orvane Data File : \t\t\t\t\t" + name.split("/")[-1], ""]
out += [" %s\t\t\t\t\t%s\t" % kv for kv in site]
out += [""] + grid_titles + rows + [""]
out += ["Begin Subset Properties", "Index\tLabel\tColor Code\tSelected"]
for subset, label, _ in sites:
    major = subset.split(",")[0]
    out.append("Set_%02d\t%s\t0\t-1" % (int(major), label))
    for minor in range(10):
        out.append("Subset_%02d,%d\t\t0\t%d" % (int(major), minor, -1 if minor == 0 else 0))
out += ["End Subset Properties", "Begin Solution Properties",
        "Solution name\tMethod\tSigma1\tSigma2\tSigma3\tR\tPsi\tSubsets\tComments\tInit_Data\tProcess_Param",
        "\t" * 10, "End Solution Properties", "Begin Minor Subset Group Properties",
        "Subset\tLabel\tSelected\tColor"]
out += ["%d\t\t0\t0" % k for k in range(10)]
out += ["End Minor Subset Group Properties", ""]
with open(name, "wb") as f:
    f.write("\r\n".join(out).encode("cp1252"))
print("%s: %d data" % (name, len(rows)))
