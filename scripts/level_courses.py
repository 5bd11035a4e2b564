#!/usr/bin/env python3
"""Lays out the four Level courses of the classic rides and writes their track files.

The second rider's tracker shows its turn indicators by waypoint number (200 waypoints a
lap, evenly spaced from the line), so each Level course is walked from that list of bends:
a bend covers exactly the stretch a rider rides while aiming at the waypoints of its range,
with straights between. The bends' angles are then nudged (a "45" stays 30-60 degrees, a
"90" 70-115, a "180" 150-200; the turns of a loop sum to 360) until the loop closes and no
two parts of the course come closer than their water, margins and land need.

Run from the repository root:  python3 scripts/level_courses.py
It rewrites content/tracks/data/level_1.json ... level_4.json; the results are committed.
"""
import json
import math
import os
import random
import sys

WAYPOINTS = 200
STEPS = 10  # integration steps per waypoint spacing

# (first, last waypoint aimed at, nominal degrees; positive turns right)
BENDS = [
    (12, 21, 45), (28, 30, -90), (33, 34, -45), (41, 44, 90), (47, 51, 90), (54, 55, -45),
    (62, 63, -45), (68, 71, 45), (75, 76, -90), (82, 88, 90), (101, 107, 180),
    (113, 116, -180), (135, 137, -90), (141, 143, -90), (147, 153, 180), (158, 159, 90),
    (161, 162, -45), (168, 177, -90), (189, 199, 180),
]
LIMITS = {45: (30.0, 60.0), 90: (70.0, 115.0), 180: (150.0, 200.0)}

# Each course: its theme (a main track whose water, banks, scenery and sky it takes),
# spacing between waypoints in metres, course width, seed, and how the straights may drift.
COURSES = [
    dict(file="level_1.json", name="Level_1", theme="first.json", spacing=14.5, width=22,
         seed=1, drift=8.0, laps=3,
         description="Lagoon sprint: the ride's own course of hairpins and kinks among the palms."),
    dict(file="level_2.json", name="Level_2", theme="second.json", spacing=15.0, width=23,
         seed=2, drift=12.0, laps=4,
         description="River sprint: the ride's own course through the willows, tight hairpins."),
    dict(file="level_3.json", name="Level_3", theme="three.json", spacing=14.0, width=22,
         seed=3, drift=6.0, laps=2,
         description="Harbour sprint: the ride's own course between the quays at dusk."),
    dict(file="level_4.json", name="Level_4", theme="five.json", spacing=14.5, width=24,
         seed=4, drift=10.0, laps=5,
         description="Night lake sprint: the ride's own course under the moon, long hairpins."),
]
START_WIDTH = 30
MARGIN_CELL = 4.0  # banks.cellSize; the water margin is 1.5 times it
LAND = 4.0  # land between two legs of the course, as the track rules want
SAFETY = 3.0  # metres more than the rules, so the built curve never grazes them


def kind(nominal):
    return abs(nominal)


def straights():
    """Gaps between bends as (first unit, last unit) along the lap, long enough to drift."""
    out = []
    for i, (a, b, _) in enumerate(BENDS):
        na = BENDS[(i + 1) % len(BENDS)][0]
        start, end = b, (na - 1) if na > b else na - 1 + WAYPOINTS
        if end - start >= 6:
            out.append((start + 1, end - 1))
    return out


STRAIGHTS = straights()


def walk(angles, drifts, spacing):
    """Points of the centre line every 1/STEPS of a spacing from the line, and headings."""
    n = WAYPOINTS * STEPS
    turn = [0.0] * n
    for (a, b, _), ang in zip(BENDS, angles):
        lo, hi = (a - 1) * STEPS, b * STEPS
        count = hi - lo
        if b == WAYPOINTS - 1:
            # The last bend leads onto the line with the grid behind it: turn mostly early.
            w = [1.6 - 1.2 * (i + 0.5) / count for i in range(count)]
        else:
            w = [1.0] * count
        total = sum(w)
        for i in range(count):
            turn[(lo + i) % n] += ang * w[i] / total
    for (lo, hi), d in zip(STRAIGHTS, drifts):
        lo2, hi2 = lo * STEPS, hi * STEPS
        for i in range(lo2, hi2):
            turn[i % n] += d / (hi2 - lo2)
    x = z = 0.0
    heading = 0.0
    pts, heads = [], []
    ds = spacing / STEPS
    for i in range(n):
        pts.append((x, z))
        heads.append(heading)
        h = math.radians(heading + 0.5 * turn[i])
        x += math.sin(h) * ds
        z += math.cos(h) * ds
        heading += turn[i]
    return pts, heads, (x, z), heading


def closest_legs(pts, spacing, need):
    """Smallest distance between parts of the course further apart along it than 1.6 need."""
    step = STEPS // 2
    sample = pts[::step]
    m = len(sample)
    du = spacing * step / STEPS
    skip = int(math.ceil(1.6 * need / du))
    worst = 1e9
    for i in range(m):
        xi, zi = sample[i]
        for j in range(i + skip, min(m, m - skip + i + 1)):
            dx, dz = sample[j][0] - xi, sample[j][1] - zi
            d = dx * dx + dz * dz
            if d < worst:
                worst = d
    return math.sqrt(worst)


def cost(angles, drifts, c):
    pts, _, end, heading = walk(angles, drifts, c["spacing"])
    need = c["width"] + 3.0 * MARGIN_CELL + LAND + SAFETY
    gap = closest_legs(pts, c["spacing"], need)
    close = math.hypot(*end) / c["spacing"]
    value = 50.0 * close * close + 2.0 * (heading - 360.0) ** 2
    for (_, _, nominal), ang in zip(BENDS, angles):
        value += 0.02 * ((ang - nominal * (1.1 if nominal > 0 else 0.9)) / 10.0) ** 2
    if gap < need:
        value += 50.0 * ((need - gap) / 5.0) ** 2
    return value, close, gap, need, heading


def tightest(c):
    """The smallest radius the water follows (the track rules), with room for smoothing."""
    return c["width"] / 2 + 1.5 * MARGIN_CELL + 1.0 + 3.0


def limits(bend, c):
    """How far a bend may turn: its class, and no tighter than the water can follow."""
    a, b, nominal = bend
    lo, hi = LIMITS[kind(nominal)]
    peak = 1.6 if b == WAYPOINTS - 1 else 1.0
    hi = min(hi, math.degrees((b - a + 1) * c["spacing"] / tightest(c) / peak))
    if hi < lo:
        sys.exit(f"{c['name']}: waypoints {a}-{b} cannot turn {lo} degrees at this spacing")
    return lo, hi


def clamp_angles(angles, c):
    out = []
    for bend, ang in zip(BENDS, angles):
        nominal = bend[2]
        lo, hi = limits(bend, c)
        s = 1.0 if nominal > 0 else -1.0
        out.append(s * min(max(abs(ang), lo), hi))
    return out


def settle(angles, drifts, c, rnd, rounds, step):
    """Local search from one start: small random nudges, kept when they help."""
    best = cost(angles, drifts, c)
    for it in range(rounds):
        na = list(angles)
        nd = list(drifts)
        for _ in range(rnd.randint(1, 3)):
            if rnd.random() < 0.75 or not nd:
                i = rnd.randrange(len(na))
                na[i] += rnd.gauss(0.0, step)
            else:
                i = rnd.randrange(len(nd))
                nd[i] = min(max(nd[i] + rnd.gauss(0.0, step), -c["drift"]), c["drift"])
        na = clamp_angles(na, c)
        # Keep the loop's turns at 360 by sharing out what is missing.
        miss = 360.0 - sum(na) - sum(nd)
        na = clamp_angles([a + miss / len(na) for a in na], c)
        trial = cost(na, nd, c)
        if trial[0] < best[0]:
            angles, drifts, best = na, nd, trial
        if it % 300 == 299:
            step = max(step * 0.6, 0.3)
    return angles, drifts, best


def solve(c):
    """Many starts anywhere inside the bends' limits; the first clear, closed loop wins."""
    rnd = random.Random(c["seed"])
    found = None
    for start in range(60):
        angles = []
        for bend in BENDS:
            lo, hi = limits(bend, c)
            angles.append((1.0 if bend[2] > 0 else -1.0) * rnd.uniform(lo, hi))
        drifts = [rnd.uniform(-c["drift"], c["drift"]) for _ in STRAIGHTS]
        angles, drifts, best = settle(clamp_angles(angles, c), drifts, c, rnd, 900, 8.0)
        if found is None or best[0] < found[2][0]:
            found = (angles, drifts, best)
        _, close, gap, need, _ = best
        if gap >= need - SAFETY and close * c["spacing"] < 1.0:
            break
    return found


def write(c, angles, drifts):
    theme = json.load(open(os.path.join("content/tracks/data", c["theme"])))
    pts, _, end, _ = walk(angles, drifts, c["spacing"])
    # Spread what is left of the closing gap over the lap so the loop meets itself exactly.
    n = len(pts)
    pts = [(x - end[0] * i / n, z - end[1] * i / n) for i, (x, z) in enumerate(pts)]
    step = STEPS // 2
    points = []
    for i in range(0, n, step):
        # Wide over the line and back over the grid's rows.
        w = START_WIDTH if (i < 2 * STEPS or i > n - 4 * STEPS) else c["width"]
        points.append({"x": round(pts[i][0], 2), "z": round(pts[i][1], 2), "width": w})
    out = {
        "name": c["name"],
        "scene": c["name"],
        "description": c["description"],
        "laps": c["laps"],
        "course": {"navMargin": 3, "points": points},
        "waypoints": {"count": WAYPOINTS, "turnRadius": 80},
    }
    water = dict(theme["water"])
    water["margin"] = 1.5 * MARGIN_CELL
    water.pop("open", None)
    out["water"] = water
    banks = dict(theme["banks"])
    banks["cellSize"] = MARGIN_CELL
    banks["shallows"] = min(banks["shallows"], water["margin"])
    out["banks"] = banks
    out["grid"] = theme["grid"]
    out["ramps"] = []
    # Rows follow any course; single placements stand where the main track has room.
    for key in ("buoys", "rocks", "scenery"):
        out[key] = [p for p in theme.get(key, []) if "row" in p]
    out["environment"] = theme["environment"]
    out["tuning"] = theme["tuning"]
    path = os.path.join("content/tracks/data", c["file"])
    with open(path, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")
    return path


def main():
    wanted = sys.argv[1:]
    for c in COURSES:
        if wanted and c["name"] not in wanted:
            continue
        angles, drifts, (value, close, gap, need, heading) = solve(c)
        path = write(c, angles, drifts)
        print(f"{path}: lap {WAYPOINTS * c['spacing']:.0f} m, misses closing by "
              f"{close * c['spacing']:.1f} m, turns {heading:.1f} deg, legs {gap:.1f} m apart "
              f"(the rules need {need - SAFETY:.1f})")
        print("  bends " + " ".join(f"{a:.0f}" for a in angles))
        if gap < need - SAFETY or close * c["spacing"] > 1.0:
            print("  NOT CLEAR: try another seed or spacing", file=sys.stderr)
            sys.exit(1)


if __name__ == "__main__":
    main()
