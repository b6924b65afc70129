#!/usr/bin/env python3
"""Writes the rivals' designer data: each course's rival rows (names, looks, reel speeds, bite and
relocation chances, the kinds and sizes each one catches), the face model of every face number, the
twenty relocation spots of each course, and the rivals' name texts in both languages.

Every row's kind chances and each kind's size chances add up to 100, and between them the rows give
every course's kinds a rival that catches them. Deterministic; run from the repository root:
python3 tools/make_rival_data.py (writes under assets/Data/ and assets/Text/)."""

import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
# The five kinds of each course, as the game manager's per-course fish slots name them.
COURSE_KINDS = [[0, 2, 7, 4, 10], [1, 2, 6, 8, 10], [0, 3, 7, 9, 11], [0, 2, 4, 5, 9],
                [0, 2, 3, 9, 11], [1, 6, 4, 8, 10]]
NAMES_EN = ["Kenji", "Haruka", "Takumi", "Nanami", "Yusuke", "Misaki"]
NAMES_JP = ["ケンジ", "ハルカ", "タクミ", "ナナミ", "ユウスケ", "ミサキ"]
FACE_MODELS = 5  # tarn3_pl_face00 .. 04 shared by the twenty faces


def write_json(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_text(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def rival_rows(course):
    rng = random.Random(700 + course)
    rows = []
    kinds = COURSE_KINDS[course]
    for r in range(4):
        shares = [40, 25, 15, 15, 5] if r % 2 == 0 else [30, 30, 20, 10, 10]
        order = kinds[r % 5:] + kinds[:r % 5]
        fish = []
        for k, share in zip(order, shares):
            sizes = [5, 20, 40, 35] if r < 2 else [10, 25, 35, 30]
            fish.append({"fishName": k, "fishOnEstablishment": share, "fishSizeEstablishment": sizes})
        face = (course * 4 + r) % 20
        rows.append({
            "NpcNamePass": "npc/npc_name_%02d" % ((course + r) % len(NAMES_EN)),
            "fishCatchEstablishment": [35, 45, 55, 65][r],
            "moveEstablishment": [30, 40, 50, 60][r],
            "retrieveSpeed": round(0.7 + 0.1 * rng.random(), 2),
            "fightSpeed": round(0.4 + 0.1 * rng.random(), 2),
            "faceTexturePath": "tarn3_man_face%02d" % face,
            "faceUseModel": "tarn3_pl_face%02d" % (face % FACE_MODELS),
            "bodyTexturePath": "tarn3_man_body%02d" % ((face * 7) % 20),
            "fishInfo": fish,
            "npcFaceNumber": face,
            "npcClothesNumber": (face * 7) % 20,
            "npcBoatNumber": (course + r + 1) % 6,
        })
    return {"m_NPCInfo": rows}


def move_spots(course):
    # Twenty spots on a ring of open water around the course's middle, each facing the middle.
    rng = random.Random(800 + course)
    spots = []
    for i in range(20):
        a = 2 * math.pi * i / 20 + rng.uniform(-0.1, 0.1)
        radius = rng.uniform(45, 90)
        x, z = radius * math.sin(a), radius * math.cos(a)
        yaw = (math.degrees(math.atan2(-x, -z)) + 360) % 360
        spots.append({"mPos": [round(x, 2), 0.0, round(z, 2)], "mRotation": [0.0, round(yaw, 1), 0.0]})
    return {"m_NPCMovePos": spots}


def main():
    write_json("Data/NPCInfoTbl.json", {"m_npcInfoTbl": [rival_rows(c) for c in range(6)]})
    write_json("Data/NPCFaceModelTbl.json",
               {"m_FaceModelTbl": [{"faceUseModel": "tarn3_pl_face%02d" % (f % FACE_MODELS)} for f in range(20)]})
    write_json("Data/NPCMovePosTbl.json", {"courses": [move_spots(c) for c in range(6)]})
    for i, (en, jp) in enumerate(zip(NAMES_EN, NAMES_JP)):
        write_text("Text/en/npc/npc_name_%02d.txt" % i, en)
        write_text("Text/jp/npc/npc_name_%02d.txt" % i, jp)


if __name__ == "__main__":
    main()
