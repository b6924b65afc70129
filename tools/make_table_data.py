#!/usr/bin/env python3
"""Writes the designer tables that the game manager holds for the other subsystems: mission unlock
rules, the computer entrants of the tournaments, event rewards and goals, the experience of every
level, boat handling, scenery-boat places, the tutorial's set-up, lure diving frames, lure distance
bands and the fish cameras' fog and colours.

Values are plausible and chosen so that every rule that reads them can happen (every kind of unlock
rule appears on every course, every lure type has its action entries, ...). Deterministic; run from
the repository root: python3 tools/make_table_data.py (writes under assets/Data/)."""

import json
import os
import random

COURSES = ["ThunderLake", "CircleLake", "NorthWetland", "LakeAcer", "SouthWetland", "RedRiver"]
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Data")
BASE_EXP = 15  # the experience rule's step: level L begins at 15 * L * (L - 1) / 2


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def rule(kind, **values):
    r = {"missionType": kind, "courseType": 0, "courseTypeMission": 0, "playerLv": 0, "MissionStarNo": 0,
         "StarNum": 0, "MissionCrearNo": 0, "CrearNum": 0, "MissionReleaseNum": 0, "isAndOr": False,
         "MissionData": [-1] * 5}
    r.update(values)
    return r


def mission_release(c):
    # Mission 0 is open; most open when the one before is cleared; one each waits for a level, for
    # stars, for released missions, for a count of releases and for a set of clears.
    rules = [rule(0)]
    for i in range(1, 20):
        if i == 5:
            rules.append(rule(1, playerLv=3 + 2 * c))
        elif i == 10:
            rules.append(rule(2, MissionStarNo=9, StarNum=2))
        elif i in (11, 12):
            rules.append(rule(4, MissionCrearNo=i - 1, CrearNum=i - 3))
        elif i == 14:
            rules.append(rule(5, MissionReleaseNum=14))
        elif i == 19:
            rules.append(rule(6, isAndOr=(c % 2 == 0), MissionData=[15, 16, 17, 18, -1]))
        else:
            rules.append(rule(3, MissionCrearNo=i - 1, CrearNum=0))
    for i, r in enumerate(rules):
        r["courseType"] = c
        r["courseTypeMission"] = i
    return {"m_MissionInfo": rules}


NPC_NAMES = ["Kenta", "Mika", "Shota", "Yui", "Daichi", "Aoi", "Ren", "Hana", "Sora", "Riku"]
# Average weight (g) and length (cm) of a typical catch of each kind, near the fish table's middles.
KIND_SIZES = [(1400, 40), (1100, 36), (180, 18), (2600, 55), (400, 26), (2200, 52),
              (900, 38), (3000, 58), (2400, 62), (700, 30), (1300, 45), (2000, 60)]


def tournament_npcs(t):
    rng = random.Random(500 + t)
    rows = []
    for k in range(10):
        skill = 0.7 + 0.06 * k  # later entrants catch bigger fish
        fish = []
        for n in range(20):
            if k % 4 == 3 and n >= 18:
                fish.append({"playDataTime": 0, "playDataFishKind": 0, "playDataWeight": -1,
                             "playDataLength": 0, "weightRange": 0, "lengthRange": 0})
                continue
            kind = rng.randrange(12)
            w, l = KIND_SIZES[kind]
            fish.append({"playDataTime": 600 + 30 * n, "playDataFishKind": kind,
                         "playDataWeight": int(w * skill), "playDataLength": int(l * skill),
                         "weightRange": int(w * 0.2), "lengthRange": max(1, int(l * 0.1))})
        rows.append({"mPlayerName": NPC_NAMES[k], "mAvatarFace": (3 * k + t) % 20,
                     "mAvatarBody": (7 * k + 2 * t) % 20, "mAvatarBoat": (k + t) % 6, "mPlayerLv": 5 + 9 * k,
                     "mSubFishNumFlag": k % 3 == 0, "mTournamentNpcFishData": fish})
    return {"m_TournamentNpcData": rows}


# Per event kind: the goals' unit and message type. Kinds count fish, add up weight or length, or
# fill the bingo card (kind 14).
# Each event kind's goals in the unit of its main score (what its counter 00 counts), with the unit
# shown after a goal in the reward list and the goal message the event screens show.
EVENT_UNITS = {"mission": (["回", " missions"], "Mission"), "point": (["pt", " pts"], "Point"),
               "num": (["匹", " fish"], "Num"), "coin": (["枚", " coins"], "Coin"),
               "bingo": (["ライン", " lines"], "Bingo")}
EVENT_GOALS = {"mission": [0, 3, 10, 20, 35, 50], "point": [0, 100, 300, 600, 1000, 1500],
               "num": [0, 5, 15, 30, 50, 80], "rare": [0, 1, 3, 5, 10, 20],
               "coin": [0, 500, 1500, 3000, 5000, 8000], "bingo": [0, 1, 2, 3, 5, 8]}
EVENT_KINDS = [("mission", "mission"), ("point", "point"), ("point", "point"), ("num", "rare"),
               ("num", "num"), ("num", "num"), ("num", "num"), ("num", "num"), ("num", "rare"),
               ("coin", "coin"), ("num", "num"), ("num", "num"), ("num", "num"), ("num", "num"),
               ("bingo", "bingo"), ("num", "num"), ("num", "num")]


def event_info():
    rows = []
    for unit_kind, goal_kind in EVENT_KINDS:
        unit, message = EVENT_UNITS[unit_kind]
        rows.append({"rankReward": [3000, 1500, 800, 400, 100], "personalGoalNum": EVENT_GOALS[goal_kind],
                     "personalReward": [100, 200, 300, 500, 1000], "unitText": unit,
                     "goalMessageType": message})
    return {"m_EventInfo": rows}


def player_exp():
    return {"m_PlayerExpInfo": [{"m_exp": BASE_EXP * lv * (lv - 1) // 2 if lv > 0 else 0} for lv in range(100)]}


def boat_info():
    # The shop's bars draw these: speed 0.4..1.0, acceleration and steering likewise, times a base.
    speed = [1.0, 1.1, 1.2, 1.35, 1.45, 1.6]
    accel = [1.0, 1.15, 1.1, 1.3, 1.5, 1.6]
    steer = [4.5, 5.0, 5.5, 5.2, 6.2, 7.0]  # tenths of a degree per second of yaw: 45 to 70 deg/s
    return {"m_BoatInfo": [{"SpeedParam": s, "AccelParam": a, "SteeringParam": t}
                           for s, a, t in zip(speed, accel, steer)]}


def npc_places():
    courses = []
    for c in range(6):
        rng = random.Random(900 + c)
        points = []
        for p in range(8):
            points.append({"position": [round(rng.uniform(-120, 120), 1), 0.0, round(rng.uniform(-120, 120), 1)],
                           "rotationY": round(rng.uniform(0, 360), 1)})
        courses.append({"points": points})
    return {"m_NpcPlace": courses}


def tutorial_init():
    return {"mTutorialInit": {
        "InitPlayerPosX": 0.0, "InitPlayerPosZ": -20.0, "InitPlayerAnzleY": 0.0,
        "NextStateLength": 3.0, "angle": 10.0, "FingerOffsetX": 30.0, "FingerOffsetY": -40.0,
        "RoutePoint": [[0.0, 0.0, -10.0], [4.0, 0.0, 0.0], [0.0, 0.0, 8.0]],
        "BaseTouchPosX": 150.0, "BaseTouchPosY": 150.0, "TouchPosX": 150.0, "TouchPosY": 230.0,
        "MoveTime": 1.5, "StartLureIconPoint": 0, "LureIconMoveTime": 2.0,
        "AutoMoveCastPointTime": 1.0, "AutoMoveCastPointSpeed": 0.8,
        "ArrowPosition_Handle": [150.0, 260.0], "ArrowPosition_Sonar": [860.0, 420.0],
        "ArrowPosition_FishingButton": [840.0, 120.0], "ArrowPosition_AnalogKey": [150.0, 260.0],
        "ArrowPosition_CastingButton": [840.0, 120.0], "ArrowPosition_ActionButton": [760.0, 200.0],
        "ArrowPosition_ReelButton": [840.0, 120.0], "ArrowPosition_Perfect": [480.0, 330.0],
        "ArrowPosition_HP": [480.0, 480.0], "ArrowPosition_Hook": [480.0, 440.0],
        "ArrowPosition_Rod_Left": [120.0, 200.0], "ArrowPosition_Rod_Right": [840.0, 200.0],
        "ArrowPosition_JumpRod_Left": [120.0, 260.0], "ArrowPosition_JumpRod_Right": [840.0, 260.0],
        "AnalogKeyMoveSave": 0.0,
        # Three heights for each group the tutorial's point can make.
        "FishPointY": [-0.8, -1.1, -1.4, -0.9, -1.2, -1.5, -1.0, -1.3, -1.6],
        "HandleRestriction": 60.0, "HandleRestrictionX": 0.0}}


def lure_diving():
    # Expected dive times (frames at 30 a second) to the frame after which the underwater view takes
    # over: a short dive switches at once, a long one after about a second; the last rows are unused.
    bands = [(0, 15, 5), (15, 30, 10), (30, 45, 15), (45, 60, 20), (60, 90, 25), (90, 120, 30),
             (120, 180, 35), (180, 240, 40), (240, 360, 45), (360, 100000, 50)]
    rows = [{"FlameMinParam": float(a), "FlameMaxParam": float(b), "Flame": float(f)} for a, b, f in bands]
    rows += [{"FlameMinParam": -1.0, "FlameMaxParam": -1.0, "Flame": -1.0}] * (20 - len(rows))
    return {"m_LureFlameInfo": rows}


# The five button actions of each lure type (BassLure.ActionType numbers): a pause-and-reel on button
# 0 for every lure, then the motions its model's animator plays. Lure 2 (the tutorial's) has the twitch
# on button 1, where the tutorial points.
LURE_BUTTONS = [[1, 8, 5, 13, 21], [1, 8, 5, 13, 18], [1, 7, 8, 11, 20], [1, 7, 8, 11, 20], [1, 7, 8, 11, 20],
                [1, 9, 14, 15, 22], [1, 7, 8, 11, 20], [1, 9, 15, 19, 22], [1, 9, 10, 16, 22], [1, 9, 10, 17, 22]]
# The sprite names after "button_action_", by action number (0 is no action).
ACTION_TEXTURES = ["none", "reeling", "stop_go", "slow", "fast", "dog_walk", "skating", "twitch", "jerk",
                   "lift_fall", "bottombumping", "dancing", "diving", "hopping", "search", "wave", "step", "snake",
                   "slalom", "flash", "jigging", "dive", "tornado"]
# Buttons 0 to 2 are there from level 1, button 3 from level 3 and button 4 from level 6.
RELEASE_LEVEL = [1, 1, 1, 3, 6]
# Actions offered by each lure type's buttons; entry 0 of each list is the fallback the notice roll uses.
LURE_ACTIONS = [[0] + b for b in LURE_BUTTONS]


def lure_info():
    lures = []
    for t, buttons in enumerate(LURE_BUTTONS):
        lists = [[] for _ in range(10)]
        for b, action in enumerate(buttons):
            lists[RELEASE_LEVEL[b] - 1].append(action)
        top = t < 2
        # Top-water lures pull fish from farther, the bottom lures appeal harder close by.
        power_init, power_add = (0.9, 0.08) if top else (1.0, 0.1)
        range_init, range_add = (6.0, 0.6) if top else (5.0, 0.5)
        courses = []
        for c in range(6):
            grow = 1.0 + 0.05 * c  # the larger lakes give a little more room
            courses.append({"boxSize": [[round(2.0 * grow + 0.1 * lv, 3), round(1.0 + 0.05 * lv, 3),
                                         round(2.0 * grow + 0.1 * lv, 3)] for lv in range(10)]})
        lures.append({
            "actionNum": len(buttons),
            "m_ActionType": buttons,
            "AppealPower": [round(power_init + power_add * lv, 3) for lv in range(10)],
            "AppealRange": [round(range_init + range_add * lv, 3) for lv in range(10)],
            "AppealData": {"AppealPowerInit": power_init, "AppealRangeInit": range_init,
                           "AppealPowerAdd": power_add, "AppealRangeAdd": range_add,
                           "AppealPowerReinforcementAddDraw": power_add, "AppealRangeReinforcementAddDraw": range_add},
            "ActionTexture": [ACTION_TEXTURES[a] for a in buttons],
            "BoxScaleSize": courses,
            "ActionCommand": [{"m_ReleaseActionType": l} for l in lists],
            # The lure hangs a little below and ahead of the anchor, in the fish's lip.
            "m_FightLurePosOffset": [0.0, -0.01, 0.02],
        })
    return {"m_LureInfo": lures, "m_AddSize": [1.0, 0.5, 1.0], "m_AppealPowerMax": 2.0, "m_AppealRangeMax": 12.0,
            "m_NoticeProbability": [30.0, 20.0, 10.0], "m_NotNoticeRate": 0.9}


def lure_distance():
    rows = []
    for t, actions in enumerate(LURE_ACTIONS):
        entries = []
        for i, a in enumerate(actions):
            wide = 1.0 + 0.1 * i
            entries.append({"ActionType": a, "DistanceRange": [0.0, round(0.35 * wide, 2), round(0.7 * wide, 2),
                                                               round(1.1 * wide, 2)],
                            "AppealHeightRange": 1.0 if t < 2 else 1.5})
        rows.append({"LureType": t, "LureActionType": entries})
    return {"m_LureActionInitTbl": rows}


def camera_settings():
    return {"mCameraSettingParam": {
        "UnderFightCameraFogParam": [18.0, 22.0, 14.0, 20.0, 12.0, 16.0],
        "CastPointCameraFogParam": [90.0, 110.0, 70.0, 100.0, 65.0, 80.0],
        "CastPointCameraFogColor": [[0.55, 0.7, 0.85, 1.0], [0.5, 0.72, 0.9, 1.0], [0.6, 0.68, 0.62, 1.0],
                                    [0.58, 0.7, 0.8, 1.0], [0.62, 0.66, 0.55, 1.0], [0.7, 0.62, 0.55, 1.0]],
        "CastPointFogOnColor": [[0.6, 0.72, 0.82, 1.0], [0.58, 0.75, 0.88, 1.0], [0.62, 0.7, 0.64, 1.0],
                                [0.6, 0.72, 0.8, 1.0], [0.64, 0.68, 0.58, 1.0], [0.72, 0.64, 0.58, 1.0]],
        "UnderFightCameraFogColor": [[0.12, 0.28, 0.3, 1.0], [0.1, 0.3, 0.38, 1.0], [0.16, 0.26, 0.18, 1.0],
                                     [0.12, 0.27, 0.32, 1.0], [0.18, 0.24, 0.14, 1.0], [0.24, 0.2, 0.14, 1.0]],
        "UnderFightFogOnColor": [[0.14, 0.32, 0.34, 1.0], [0.12, 0.34, 0.42, 1.0], [0.18, 0.3, 0.2, 1.0],
                                 [0.14, 0.3, 0.36, 1.0], [0.2, 0.28, 0.16, 1.0], [0.28, 0.24, 0.16, 1.0]]}}


def underwater_fish_fog():
    # Where a fish's own fog begins and is whole, per course: murkier wetlands and the river close in.
    return {"m_StageFishFogStart": [2.0, 2.0, 1.5, 2.5, 1.5, 1.0],
            "m_StageFishFogEnd": [12.0, 12.0, 9.0, 14.0, 9.0, 7.0]}


def main():
    for c, name in enumerate(COURSES):
        write("MissionInfoRelease/%s.json" % name, mission_release(c))
    for t in range(10):
        write("TournamentNpcDataTbl/%02d.json" % t, tournament_npcs(t))
    write("EventInfoTable.json", event_info())
    write("PlayerExpTbl.json", player_exp())
    write("BoatInfoTbl.json", boat_info())
    write("NpcPlaceTable.json", npc_places())
    write("TutorialInitTbl.json", tutorial_init())
    write("LureDivingFlameTbl.json", lure_diving())
    write("LureDistanceRangeTbl.json", lure_distance())
    write("LureInfoTbl.json", lure_info())
    write("CameraSettingParamTbl.json", camera_settings())
    write("UnderWaterTable.json", underwater_fish_fog())


if __name__ == "__main__":
    main()
