#!/usr/bin/env python3
"""Writes the mission screens' texts in both languages: each mission's description from its row of
the course's mission table (the goal, its kind and its rivals), the time slots and the lure limits.

Deterministic; run from the repository root after the tables change:
python3 tools/make_mission_texts.py (writes under assets/Text/jp/mission/ and assets/Text/en/mission/)."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
COURSES = ["ThunderLake", "CircleLake", "NorthWetland", "LakeAcer", "SouthWetland", "RedRiver"]
CODES = ["tl", "cl", "nw", "la", "sw", "rr"]
ANY = 14
TIME_ZONES = {"jp": ["早朝", "朝", "昼", "夕方", "ランダム"], "en": ["Dawn", "Morning", "Noon", "Evening", "Random"]}
LURE_LIMITS = {
    "jp": ["トップ限定", "シャロー限定", "ミドル限定", "ディープ限定", "ボトム限定", "制限なし"],
    "en": ["Top lures only", "Shallow lures only", "Middle lures only", "Deep lures only", "Bottom lures only",
           "Any lure"],
}


def fish_name(lang, kind):
    if kind == ANY:
        return "魚" if lang == "jp" else "fish"
    with open(os.path.join(ROOT, "Text", lang, "common", "fish_name_%02d.txt" % kind), encoding="utf-8") as f:
        return f.read().strip()


def weight(lang, grams, pounds):
    if lang == "jp":
        return "%gkg" % (grams / 1000.0) if grams >= 1000 else "%dg" % grams
    lbs = pounds if pounds > 0 else grams / 453.592
    return "%.2f lbs" % lbs


def describe(lang, row):
    kind = fish_name(lang, row["targetFishName"])
    n = row["necessaryFishNum"]
    goal = row["conditionType"]
    rivals = len(row["npcDataNum"])
    gross = weight(lang, row["fishGrossWeight"], row["fishGrossWeightLbs"] or row["drawLbs"])
    each = weight(lang, row["necessaryFishWeight"], row["necessaryFishWeightLbs"])
    if lang == "jp":
        vs = "ライバル%d人" % rivals
        texts = {
            0: "%sを%d匹釣り上げよう！" % (kind, n),
            1: "%d種類の魚を釣り上げよう！" % n,
            2: "%sを合計%s釣り上げよう！" % (kind, gross),
            3: "%s以上の%sを%d匹釣り上げよう！" % (each, kind, n),
            4: "%sより多くの%sを釣ろう！" % (vs, kind),
            5: "%sより重い%sを釣ろう！合計の重さで勝負！" % (vs, kind),
            6: "%sより長い%sを釣ろう！" % (vs, kind),
            7: "%sより先に%sを%d匹釣ろう！" % (vs, kind, n),
            8: "%sより先に%sを合計%s釣ろう！" % (vs, kind, gross),
            9: "%sより先に%dcm以上の%sを釣ろう！" % (vs, row["necessaryFishLength"], kind),
        }
    else:
        vs = "your rival" if rivals == 1 else "%d rivals" % rivals
        texts = {
            0: "Land %d %s!" % (n, kind),
            1: "Land %d different kinds of fish!" % n,
            2: "Land %s of %s in all!" % (gross, kind),
            3: "Land %d %s of %s or more!" % (n, kind, each),
            4: "Catch more %s than %s!" % (kind, vs),
            5: "Outweigh %s: the heaviest total of %s wins!" % (vs, kind),
            6: "Land a longer %s than %s!" % (kind, vs),
            7: "Race %s: land %d %s first!" % (vs, n, kind),
            8: "Race %s: land %s of %s first!" % (vs, gross, kind),
            9: "Race %s: land a %s of %d cm or more first!" % (vs, kind, row["necessaryFishLength"]),
        }
    return texts.get(goal, texts[0])


def write(lang, name, text):
    folder = os.path.join(ROOT, "Text", lang, "mission")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for lang in ("jp", "en"):
        for i, text in enumerate(TIME_ZONES[lang]):
            write(lang, "time_zone_%02d" % i, text)
        for i, text in enumerate(LURE_LIMITS[lang]):
            write(lang, "lure_limit_%02d" % i, text)
        for course, code in zip(COURSES, CODES):
            with open(os.path.join(ROOT, "Data", "MissionInfoTbl", course + ".json"), encoding="utf-8") as f:
                rows = json.load(f)["m_MissionInfo"]
            for m, row in enumerate(rows):
                write(lang, "%s_mission_%02d" % (code, m), describe(lang, row))


if __name__ == "__main__":
    main()
