#!/usr/bin/env python3
"""Writes the fish designer data of every course: fish table, fish settings, fishing-point generation
and size data, water temperatures, fish placements and lake-bottom height fields.

The values are chosen so that every rule of generation can happen and every kind lives somewhere.
Run from the repository root: python3 tools/make_fish_data.py (writes under assets/)."""

import json
import math
import os
import random

KINDS = ["LargeMouthBass", "SmallMouthBass", "BlueGill", "CatFish", "Crappie", "StripedBass",
         "RainbowTrout", "Carp", "Pike", "Tilapia", "Walleye", "SnakeHead"]
COURSES = ["ThunderLake", "CircleLake", "NorthWetland", "LakeAcer", "SouthWetland", "RedRiver"]
# The five kinds each course features (its caught-flag slots); kind indices.
COURSE_KINDS = [[0, 2, 7, 4, 10], [1, 2, 6, 8, 10], [0, 3, 7, 9, 11],
                [0, 2, 4, 5, 9], [0, 2, 3, 9, 11], [1, 6, 4, 8, 10]]
POINTS_PER_COURSE = [30, 26, 34, 22, 36, 28]
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def write(rel, data, compact=False):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=1)
        f.write("\n")


# Weight (g) and length (cm) of a middle-class fish per kind, and how much bigger each class is.
KIND_BASE = {  # kind: (middle weight g, middle length cm)
    0: (1200, 38), 1: (1000, 36), 2: (250, 20), 3: (2200, 55), 4: (400, 26), 5: (2000, 52),
    6: (900, 40), 7: (2600, 55), 8: (1800, 62), 9: (700, 30), 10: (1300, 45), 11: (2400, 60)}
CLASS_WEIGHT = [3.4, 1.9, 1.0, 0.45]  # Monster, Big, Middle, Small
CLASS_LENGTH = [1.45, 1.2, 1.0, 0.72]


def fish_info():
    table = []
    for k, name in enumerate(KINDS):
        w, l = KIND_BASE[k]
        avg_w = [round(w * f) for f in CLASS_WEIGHT]
        table.append({
            "fishName": name,
            "averageWeight": avg_w,
            "weightRange": [round(a * r) for a, r in zip(avg_w, [0.22, 0.18, 0.2, 0.3])],
            "averageSize": [round(l * f, 1) for f in CLASS_LENGTH],
            "sizeRange": [round(l * f * 0.1, 1) for f in CLASS_LENGTH],
            "referenceScale": [1.45, 1.2, 1.0, 0.75],
            "scaleRange": [0.12, 0.1, 0.08, 0.06],
            "coinNum": [round(a / 12) for a in avg_w],
            "fishExp": [round(a / 20) + 5 for a in avg_w],
        })
    return {"m_FishInfo": table}


def fish_settings():
    courses = []
    for c in range(6):
        missions = []
        for m in range(20):
            s = {"m_GeneratedNumberRate": 1.0, "m_IsSurehitGenerated": False, "m_ForeignGeneratedRate": 1.0}
            if m % 5 == 3:  # missions that ask for one kind raise its odds
                s["m_GeneratedNumberRate"] = 1.5
            if m % 10 == 9:
                s["m_GeneratedNumberRate"] = 2.0
                s["m_IsSurehitGenerated"] = True
                s["m_ForeignGeneratedRate"] = 0.5
            missions.append(s)
        courses.append({"m_MissionSetting": missions})
    return {
        "m_FishSizeParameter": {"m_SizeAppearanceRateMinimumLeve": 5,
                                "m_MinimumLevelSizeAppearanceRate": [0.0, 5.0, 35.0, 60.0]},
        "m_FishMissionGeneratedSetting": courses,
        "m_FishEffects": {"isPullInEffects": True, "m_PullInWaitTime": 0.5, "m_PullInFrameNum": 10,
                          "m_PullInZoomVolume": 0.4},
    }


def generation():
    sheets = []
    for c in range(6):
        kinds = COURSE_KINDS[c]
        rows = []
        for s in range(4):
            more = [0, 5, 0, -5][s]  # summer is busier, winter quieter
            rot = kinds[s % 5:] + kinds[:s % 5] if s else kinds
            rows.append({
                "mSpotFishNumProbabilityShallow": [40 - more, 35, 20 + more, 5],
                "mSpotFishNumProbabilityDeep": [25 - more, 30, 30, 15 + more],
                "mSpotFishNumProbabilityOther": [35 - more, 35, 20, 10 + more],
                "mSpotTargetFishKindNum": 5,
                "mSpotFishKindNumProbability": [30, 45, 35],
                "mSpotTargetFishKind": rot,
                "mSpotTargetProbability": [40, 25, 15, 12, 8],
                "mSpotNonTargetFishNumProbabilityShallow": [30, 70, 100],
                "mSpotNonTargetFishNumProbabilityDeep": [25, 65, 100],
                "mSpotNonTargetFishNumProbabilityOther": [35, 75, 100],
                "mSpotNonTargetFishNumProbability": [50, 35, 15],
                "mSpotNonTargetFishNumProbability2": [60, 30, 10],
                "mSpotNonTargetFishKindNum": 5,
                "mSpotNonTargetFishKind": list(reversed(rot)),
                "mSpotNonTargetProbability": [30, 25, 20, 15, 10],
            })
        sheets.append({"list": rows})
    return {"sheets": sheets}


def sizes():
    def column(base):
        out = []
        for k in range(12):
            m, b, mi = base[0] + (k % 3) * 0.5, base[1] + (k % 4), base[2] - (k % 5)
            out += [m, b, mi, round(100 - m - b - mi, 1)]
        return out
    return {"sheets": [{
        "mSpotFishSizeProbabilityShallow": column([2.0, 10.0, 38.0]),
        "mSpotFishSizeProbabilityDeep": column([6.0, 18.0, 40.0]),
        "mSpotFishSizeProbabilityOther": column([4.0, 14.0, 40.0]),
    }]}


def water():
    base = [14, 25, 18, 6, 16]  # spring, summer, autumn, winter, the random season's slot
    offset = [0, -3, 2, 1, 4, -2]
    return {"m_CourseTbl": [{"m_SeasonData": [
        {"m_WaterTemperature": [b + o + 4, b + o, b + o - 4]} for b in base]} for o in offset]}


GRID = 64
CELL = 4.0
HALF = GRID * CELL / 2


def depth_at(c, x, z):
    """Depth in metres (positive) of course c at (x, z): a bowl with ridges, 0.5 m to 15 m."""
    r = math.hypot(x, z) / HALF
    bowl = max(0.0, 1.0 - r * r)
    ridges = 0.5 + 0.5 * math.sin(x * (0.045 + 0.01 * c) + c) * math.cos(z * (0.05 + 0.005 * c) - c)
    d = 0.5 + 14.5 * bowl * (0.55 + 0.45 * ridges)
    return max(0.5, min(15.0, d))


def ground(c):
    heights = []
    for row in range(GRID):
        for col in range(GRID):
            x = -HALF + col * CELL
            z = -HALF + row * CELL
            heights.append(round(-depth_at(c, x, z), 2))
    return {"rows": GRID, "columns": GRID, "cellSize": CELL, "origin": [-HALF, 0.0, -HALF],
            "heights": heights}


# The editor values of the school prefab that every fishing point's schools are made from: slow
# cruising bass-sized fish that keep off the lake bottom and push apart a little.
SCHOOL_PREFAB = {"minSpeed": 0.4, "maxSpeed": 1.2, "childSpeedMultipler": 1.5, "avoidance": True,
                 "pushDistance": 0.5, "autoRandomPosition": True, "updateDivisor": 1,
                 "bubbleEmitEverySecond": 0.5}


def placement(c, rng):
    kinds = COURSE_KINDS[c]
    points = []
    for p in range(POINTS_PER_COURSE[c]):
        ang = rng.uniform(0, 2 * math.pi)
        rad = rng.uniform(10, HALF * 0.85)
        x, z = round(rad * math.cos(ang), 1), round(rad * math.sin(ang), 1)
        d = depth_at(c, x, z)
        depth = "shallow" if d < 3.0 else ("deep" if d > 7.0 else "other")
        schools = []
        for i, k in enumerate(kinds):
            s = {"kind": KINDS[k], "offset": [1.5, 0.0, 1.5]}
            if depth == "deep" and i == 0:
                # The first kind sizes a deep point's groups: 15 × 20 holds three, 12 × 20 two.
                s["spawnSphere"] = 15.0 if p % 2 == 0 else 12.0
                s["spawnSphereDepth"] = 20.0
            s["bubbles"] = (p + i) % 4 == 0
            schools.append(s)
        points.append({"name": "FishPoint%02d" % p, "position": [x, 0.0, z], "depth": depth,
                       "schools": schools})
    return {"name": "Summary", "course": COURSES[c], "schoolPrefab": SCHOOL_PREFAB, "points": points}


# The lesson runs on this course (the title's and the options' tutorial buttons choose it): its fishing
# point rolls the course's kinds, and its lake bottom is the course's.
TUTORIAL_COURSE = 1


def tutorial():
    return {"name": "Summary", "course": COURSES[TUTORIAL_COURSE], "schoolPrefab": SCHOOL_PREFAB, "points": [
        {"name": "TutorialPoint", "position": [0.0, 0.0, 18.0], "depth": "other", "tutorialForcedFish": True,
         "schools": [{"kind": "SmallMouthBass", "offset": [0.0, 0.0, 0.0]}]},
        {"name": "FishPoint01", "position": [-25.0, 0.0, 30.0], "depth": "shallow",
         "schools": [{"kind": KINDS[k]} for k in COURSE_KINDS[TUTORIAL_COURSE]]}]}


def lights():
    fight = [[0.55, 0.62, 0.7, 1.0], [0.5, 0.6, 0.72, 1.0], [0.5, 0.58, 0.5, 1.0],
             [0.6, 0.62, 0.66, 1.0], [0.52, 0.56, 0.46, 1.0], [0.6, 0.55, 0.5, 1.0]]
    return {"m_FishLightParam": {"FishJumpLightColor": [[1.0, 1.0, 1.0, 1.0]] * 6, "FishFightLightColor": fight}}


def life_gauge():
    return {"m_FishLifeGaugeTbl": {"IconChangeTime": 6.0, "IconChangeWaitTime": 1.0, "IsColorAnimation": True,
                                   "ColorChangeSpeed": 2.0}}


def main():
    write("Data/FishInfoTbl.json", fish_info())
    write("Data/FishSettingParameter.json", fish_settings())
    write("Data/InitFishingPointExcelData.json", generation())
    write("Data/InitFishPointFishSize.json", sizes())
    write("Data/WaterTemperatureTbl.json", water())
    write("Data/FishLightTbl.json", lights())
    write("Data/FishLifeGaugeTbl.json", life_gauge())
    for c, name in enumerate(COURSES):
        rng = random.Random(1000 + c)
        write("FishPlacement/%s.json" % name, placement(c, rng))
        write("MapBass/%s.json" % name, ground(c), compact=True)
    write("FishPlacement/Tutorial.json", tutorial())
    write("MapBass/Tutorial.json", ground(TUTORIAL_COURSE), compact=True)


if __name__ == "__main__":
    main()
