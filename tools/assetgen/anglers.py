"""The angler: one body (Models/Angler/tarn3_pl_body00, the skinned mesh "orj_ctr:tarn3_pl_body00"
on a small skeleton), five face models (Face/tarn3_pl_face00 .. 04: hair, beard and glasses), twenty
face textures and twenty clothes textures, the rod, and the controllers of body, face and rod."""

import math
import os

from . import core
from .core import hexcol

BODY = "tarn3_pl_body00"
FACE_MODELS = ["tarn3_pl_face%02d" % k for k in range(5)]
FACE_NUM = 20
CLOTHES_NUM = 20
CONTROLLER = "Anim/Angler/tarn3_pl"
ROD_CONTROLLER = "Anim/Angler/rod"


def face_model_of(face):
    """The face model a face number wears (the face table's faceUseModel)."""
    return FACE_MODELS[face % len(FACE_MODELS)]


# Skeleton in the standing bind pose: name, parent, world position. No joint is rotated at bind.
SKELETON = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.95, 0)),
    ("Spine", "Hips", (0, 1.12, 0)),
    ("Chest", "Spine", (0, 1.32, 0)),
    ("Neck", "Chest", (0, 1.48, 0)),
    ("Head", "Neck", (0, 1.56, 0)),
    ("UpperArmL", "Chest", (-0.21, 1.42, 0)),
    ("LowerArmL", "UpperArmL", (-0.24, 1.15, 0)),
    ("HandL", "LowerArmL", (-0.25, 0.9, 0)),
    ("UpperArmR", "Chest", (0.21, 1.42, 0)),
    ("LowerArmR", "UpperArmR", (0.24, 1.15, 0)),
    ("HandR", "LowerArmR", (0.25, 0.9, 0)),
    ("UpperLegL", "Hips", (-0.1, 0.92, 0)),
    ("LowerLegL", "UpperLegL", (-0.1, 0.5, 0)),
    ("FootL", "LowerLegL", (-0.1, 0.08, 0)),
    ("UpperLegR", "Hips", (0.1, 0.92, 0)),
    ("LowerLegR", "UpperLegR", (0.1, 0.5, 0)),
    ("FootR", "LowerLegR", (0.1, 0.08, 0)),
]
JOINT = {name: i for i, (name, _, _) in enumerate(SKELETON)}
WORLD = {name: p for name, _, p in SKELETON}
PARENT = {name: par for name, par, _ in SKELETON}


def joint_path(name):
    parts = []
    while name:
        parts.append(name)
        name = PARENT[name]
    return "/".join(reversed(parts))


# Clothes texture (64 x 64): regions as (u0, v0, u1, v1)
CAP, VEST, SHIRT, TROUSERS, BOOTS, SKIN = (0, 0, .25, .25), (.25, 0, .75, .25), (.75, 0, 1, .25), \
    (0, .25, .5, .5), (.5, .25, .75, .5), (.75, .25, 1, .5)
# Face texture (128 x 64): the face wraps over u 0 .. 0.5; hair and beard colour blocks beside it.
HAIR, BEARD, FRAME = (.55, .1, .7, .4), (.8, .1, .95, .4), (.55, .6, .7, .9)


def center(rect):
    return ((rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2)


def part_box(m, joint, c, size, rect):
    uv = center(rect)
    core.box(m, c, size, (1, 1, 1, 1), JOINT[joint], uv_rect=(uv[0], uv[1], uv[0], uv[1]))


def limb(m, joint, a, b, r0, r1, rect, sides=6):
    start = len(m.pos)
    core.cylinder(m, a, b, r0, r1, sides, (1, 1, 1, 1), JOINT[joint])
    uv = center(rect)
    for k in range(start, len(m.pos)):
        m.uv[k] = uv


def body_mesh():
    m = core.Mesh()
    # legs and boots
    for s, side in ((-1, "L"), (1, "R")):
        x = 0.1 * s
        limb(m, "UpperLeg" + side, (x, 0.95, 0), (x, 0.5, 0.0), 0.085, 0.07, TROUSERS)
        limb(m, "LowerLeg" + side, (x, 0.5, 0), (x, 0.14, 0.0), 0.068, 0.06, TROUSERS)
        part_box(m, "Foot" + side, (x, 0.06, 0.04), (0.12, 0.12, 0.28), BOOTS)
        part_box(m, "LowerLeg" + side, (x, 0.2, 0), (0.13, 0.14, 0.14), BOOTS)
    # hips and torso: shirt with a vest over it
    part_box(m, "Hips", (0, 0.97, 0), (0.34, 0.16, 0.2), TROUSERS)
    limb(m, "Spine", (0, 1.02, 0), (0, 1.3, 0), 0.15, 0.16, SHIRT, sides=8)
    limb(m, "Chest", (0, 1.28, 0), (0, 1.47, 0), 0.17, 0.13, SHIRT, sides=8)
    part_box(m, "Spine", (0, 1.16, 0.0), (0.36, 0.3, 0.33), VEST)
    part_box(m, "Chest", (0, 1.37, 0.0), (0.38, 0.2, 0.31), VEST)
    # pockets on the vest front
    for s in (-1, 1):
        part_box(m, "Spine", (0.09 * s, 1.12, 0.17), (0.1, 0.09, 0.02), CAP)
    limb(m, "Neck", (0, 1.46, 0), (0, 1.56, 0), 0.055, 0.05, SKIN)
    # arms: sleeves and hands
    for s, side in ((-1, "L"), (1, "R")):
        limb(m, "UpperArm" + side, (0.21 * s, 1.43, 0), (0.24 * s, 1.15, 0), 0.06, 0.05, SHIRT)
        limb(m, "LowerArm" + side, (0.24 * s, 1.15, 0), (0.25 * s, 0.93, 0), 0.05, 0.042, SHIRT)
        part_box(m, "Hand" + side, (0.25 * s, 0.87, 0.0), (0.07, 0.1, 0.09), SKIN)
    # cap: crown and brim, worn on the head
    start = len(m.pos)
    core.ellipsoid(m, (0, 1.72, 0), (0.115, 0.07, 0.125), (1, 1, 1, 1), sides=8, stacks=4, joint=JOINT["Head"])
    part_box(m, "Head", (0, 1.7, 0.15), (0.2, 0.02, 0.12), CAP)
    for k in range(start, len(m.pos)):
        m.uv[k] = center(CAP)
    return m


def face_mesh(model):
    """A head on the Head joint, with the model's hair, beard and glasses."""
    k = FACE_MODELS.index(model)
    m = core.Mesh()
    c = (0, 1.64, 0.0)
    rx, ry, rz = 0.1, 0.125, 0.11
    sides, stacks = 10, 7
    rings = []
    for i in range(1, stacks):
        t = math.pi * i / stacks
        y = c[1] - ry * math.cos(t)
        r = math.sin(t)
        rings.append([(c[0] + rx * r * math.sin(2 * math.pi * j / sides), y,
                       c[2] + rz * r * math.cos(2 * math.pi * j / sides)) for j in range(sides)])

    def uv(p):
        u = 0.25 + math.atan2(p[0], p[2] - c[2] + 1e-9) / (2 * math.pi) * 0.5
        v = 0.05 + 0.9 * (1 - (p[1] - (c[1] - ry)) / (2 * ry))
        return (u, v)
    white = (1, 1, 1, 1)
    hj = JOINT["Head"]
    for i in range(len(rings) - 1):
        for j in range(sides):
            q = (j + 1) % sides
            a, b, cc, d = rings[i][j], rings[i + 1][j], rings[i + 1][q], rings[i][q]
            uvs = [uv(p) for p in (a, b, cc, d)]
            if abs(uvs[0][0] - uvs[3][0]) > 0.2:  # the seam at the back
                uvs = [(0.0, p[1]) for p in uvs]
            m.quad(a, b, cc, d, white, uvs, hj)
    bottom, top = (c[0], c[1] - ry, c[2]), (c[0], c[1] + ry, c[2])
    for j in range(sides):
        q = (j + 1) % sides
        m.tri(bottom, rings[0][q], rings[0][j], white, (uv(bottom),) * 3, hj)
        m.tri(top, rings[-1][j], rings[-1][q], white, ((0.25, 0.05),) * 3, hj)
    # nose and ears
    core.box(m, (0, 1.63, rz + 0.015), (0.035, 0.05, 0.04), white, hj, uv_rect=(0.25, 0.5, 0.25, 0.5))
    for s in (-1, 1):
        core.box(m, (s * (rx + 0.005), 1.64, 0), (0.02, 0.05, 0.035), white, hj, uv_rect=(0.1, 0.5, 0.1, 0.5))
    hair = center(HAIR)
    hair_rect = (hair[0], hair[1], hair[0], hair[1])
    # hair under the cap: sides and back (long hair for model 3)
    back_len = 0.3 if k == 3 else 0.1
    core.box(m, (0, 1.66 - back_len / 2 + 0.05, -rz * 0.75), (rx * 2.05, back_len, 0.06), white, hj, uv_rect=hair_rect)
    for s in (-1, 1):
        core.box(m, (s * rx * 0.95, 1.68, -0.02), (0.03, 0.08, 0.12), white, hj, uv_rect=hair_rect)
    if k == 3:  # a tied tail
        core.box(m, (0, 1.42, -rz * 0.9), (0.06, 0.16, 0.05), white, hj, uv_rect=hair_rect)
    if k in (2, 4):  # beard
        beard = center(BEARD)
        br = (beard[0], beard[1], beard[0], beard[1])
        core.box(m, (0, 1.55, rz * 0.75), (rx * 1.5, 0.07, 0.06), white, hj, uv_rect=br)
        for s in (-1, 1):
            core.box(m, (s * rx * 0.8, 1.59, rz * 0.45), (0.03, 0.09, 0.08), white, hj, uv_rect=br)
    if k in (1, 4):  # glasses
        frame = center(FRAME)
        fr = (frame[0], frame[1], frame[0], frame[1])
        for s in (-1, 1):
            x = s * 0.042
            z = rz + 0.006
            for (a, b) in (((x - 0.03, 1.68), (x + 0.03, 1.68)), ((x - 0.03, 1.645), (x + 0.03, 1.645))):
                core.box(m, ((a[0] + b[0]) / 2, a[1], z), (0.064, 0.008, 0.008), white, hj, uv_rect=fr)
            for xx in (x - 0.03, x + 0.03):
                core.box(m, (xx, 1.6625, z), (0.008, 0.043, 0.008), white, hj, uv_rect=fr)
        for s in (-1, 1):
            core.box(m, (s * (rx + 0.002), 1.675, 0.04), (0.006, 0.008, 0.14), white, hj, uv_rect=fr)
    return m


# --- textures ---------------------------------------------------------------------------------------

SKINS = ["#f2d2b4", "#e8bc94", "#c99a6e", "#a8764e", "#7a5236", "#f6dcc6", "#d8a880", "#8e6444", "#e4c0a0",
         "#b88660"]
HAIRS = ["#2a1e16", "#5a3a1e", "#8a6a3a", "#c8a060", "#1a1a1a", "#6a4a30", "#9a9a98", "#3a2a20", "#b05a2a",
         "#4a3422"]
EYES = ["#3a2a1a", "#2a4a6a", "#3a5a3a", "#202020"]


def face_texture(f):
    img = core.Image(128, 64)
    skin = hexcol(SKINS[(f * 3) % len(SKINS)])
    hair = hexcol(HAIRS[(f * 7 + f // 5) % len(HAIRS)])
    eye = hexcol(EYES[f % len(EYES)])
    for y in range(64):
        for x in range(128):
            u, v = (x + 0.5) / 128, (y + 0.5) / 64
            c = skin
            if u < 0.5:
                # the face front is at u = 0.25
                du = (u - 0.25) * 2.0 * math.pi * 0.1 / 0.5 * 10  # roughly centimetres across
                yy = v
                c = core.shade(skin, 0.96 + 0.04 * core.value_noise(x * 0.4, y * 0.4, f))
                for s in (-1, 1):
                    ex, ey = 0.25 + s * 0.055, 0.42
                    d = ((u - ex) / 0.022) ** 2 + ((yy - ey) / 0.05) ** 2
                    if d < 1.0:
                        c = (0.98, 0.98, 0.98, 1) if d > 0.35 else eye
                    if abs(yy - 0.33) < 0.02 and abs(u - ex) < 0.03:
                        c = core.shade(hair, 0.9)  # brows
                if abs(u - 0.25) < 0.035 and abs(yy - 0.66) < 0.015:
                    c = (0.62, 0.28, 0.26, 1)  # mouth
                if yy < 0.16:
                    c = hair  # hairline under the cap
                del du
            elif HAIR[0] <= u <= HAIR[2] and HAIR[1] <= v <= HAIR[3]:
                c = core.shade(hair, 0.9 + 0.2 * core.value_noise(x * 0.8, y * 0.3, f + 5))
            elif BEARD[0] <= u <= BEARD[2] and BEARD[1] <= v <= BEARD[3]:
                c = core.shade(hair, 0.8 + 0.15 * core.value_noise(x * 0.8, y * 0.8, f + 9))
            elif FRAME[0] <= u <= FRAME[2] and FRAME[1] <= v <= FRAME[3]:
                c = (0.12, 0.12, 0.14, 1) if f % 2 == 0 else (0.55, 0.25, 0.15, 1)
            img.set(x, y, c)
    return img


CLOTHES = [  # cap, vest, shirt, trousers, boots
    ("#d03a2a", "#3a4a2a", "#e8e4d8", "#3a3a42", "#4a3a2a"), ("#2a5aa8", "#e0d8c0", "#4a6a8a", "#2a2e3a", "#2a2a2a"),
    ("#f0f0ea", "#c85a1e", "#3a3a3a", "#5a5040", "#3a2a1e"), ("#1e1e1e", "#5a6a3a", "#c8b890", "#4a4030", "#5a4a3a"),
    ("#e8c020", "#1e3a6a", "#f0f0f0", "#3a4050", "#2a2a2a"), ("#3a7a3a", "#8a7a5a", "#e0d0b0", "#4a4a3a", "#4a3a2a"),
    ("#8a1e3a", "#2a2a2a", "#b8b8c0", "#2a2a30", "#1e1e1e"), ("#f08a1e", "#2a4a5a", "#e8e8e0", "#3a3a3a", "#3a2a20"),
    ("#5a3a8a", "#c8c0b0", "#5a5a7a", "#3a3a4a", "#2a2a2a"), ("#2a8a8a", "#e8e0d0", "#2a5a6a", "#404850", "#3a3a3a"),
    ("#c8c8c8", "#a83a2a", "#404040", "#2a2a2a", "#1e1e1e"), ("#6a4a2a", "#4a5a2a", "#d8c8a0", "#5a4a30", "#4a3a2a"),
    ("#1e3a1e", "#e8a020", "#2a2a2a", "#303030", "#2a2a2a"), ("#e85a8a", "#f0f0f0", "#8a4a6a", "#3a3a4a", "#4a3a3a"),
    ("#2a2a5a", "#6a8ab0", "#e0e0e8", "#2a3040", "#2a2a2a"), ("#a8a020", "#3a3a2a", "#c8c8a8", "#4a4a30", "#3a3020"),
    ("#f0f0f0", "#1e6ab0", "#f0f0f0", "#1e2a4a", "#f0f0f0"), ("#8a5a2a", "#2a2a2a", "#b87a4a", "#2a2a2a", "#4a2a1e"),
    ("#3ab0e0", "#f0d020", "#2a2a2a", "#3a3a42", "#2a2a2a"), ("#b02020", "#f0f0f0", "#b02020", "#f0f0f0", "#202020"),
]


def clothes_texture(c):
    cap, vest, shirt, trousers, boots = (hexcol(x) for x in CLOTHES[c])
    skin = hexcol(SKINS[(c * 3) % len(SKINS)])
    img = core.Image(64, 64)
    for y in range(64):
        for x in range(64):
            u, v = (x + 0.5) / 64, (y + 0.5) / 64
            if v < 0.25:
                col = cap if u < 0.25 else (vest if u < 0.75 else shirt)
            elif v < 0.5:
                col = trousers if u < 0.5 else (boots if u < 0.75 else skin)
            else:
                col = (0.5, 0.5, 0.5, 1)
            col = core.shade(col, 0.93 + 0.07 * core.value_noise(x * 0.7, y * 0.7, c + 40))
            img.set(x, y, col)
    return img


# --- animation --------------------------------------------------------------------------------------

PARAMS = ["Casting", "IsCast", "IsCastLoop", "IsCastFront", "IsCastBack", "IsCastThrow", "IsRitriave",
          "IsStandRitriave", "FlgRitriaveF", "FlgRitriaveL", "FlgRitriaveR", "FlgRitriaveFU", "FlgRitriaveLU",
          "FlgRitriaveRU", "IsMenuWait"]
DIRECTIONS = ["F", "L", "R", "FU", "LU", "RU"]
HOLD = {"UpperArmR": (-45, 0, 8), "LowerArmR": (-50, 0, 0), "UpperArmL": (-35, 0, -10), "LowerArmL": (-60, 0, 0)}
SIT = {"Hips": (0, 0, 0), "UpperLegL": (-85, 0, 0), "UpperLegR": (-85, 0, 0), "LowerLegL": (80, 0, 0),
       "LowerLegR": (80, 0, 0)}


def pose_at(state, q):
    """Joint Euler angles (x, y, z) and the hips' drop for a state at normalised time q."""
    e = {}
    drop = 0.0
    breathe = math.sin(2 * math.pi * q)
    if state in ("Wait", "StandF", "MenuWait") or state.startswith("Ritriave"):
        e.update(HOLD)
        e["Chest"] = (2 * breathe, 0, 0)
        if state.startswith("Ritriave") or state == "StandF":
            d = state[8:] if state.startswith("Ritriave") else "F"
            yaw = {"F": 0, "L": -35, "R": 35}[d.rstrip("U")]
            up = -25 if d.endswith("U") else 0
            e["Spine"] = (0, yaw * 0.5, 0)
            e["Chest"] = (0, yaw * 0.5, 0)
            e["UpperArmR"] = (-45 + up, 0, 8)
            # the left hand turns the reel
            e["LowerArmL"] = (-60 + 12 * math.sin(2 * math.pi * q * 2), 0, 8 * math.cos(2 * math.pi * q * 2))
    elif state == "boat_sitting":
        e.update(HOLD)
        e.update(SIT)
        e["Chest"] = (3 + 2 * breathe, 0, 0)
        drop = 0.45
    elif state == "DemoWaiting":
        e["UpperArmL"] = (-160, 0, -20 + 15 * math.sin(4 * math.pi * q))
        e["LowerArmL"] = (-20, 0, 0)
        e["UpperArmR"] = (-30, 0, 8)
        e["LowerArmR"] = (-40, 0, 0)
        e.update(SIT)
        drop = 0.45
    elif state == "Casting":
        # 0 .. 0.28 s wind up over the right shoulder, then the forward throw
        wind = core.smoothstep(0.0, 0.28, q) * (1 - core.smoothstep(0.3, 0.55, q))
        throw = core.smoothstep(0.3, 0.55, q)
        e["UpperArmR"] = (-45 - 110 * wind - 20 * throw, 0, 8 + 10 * wind)
        e["LowerArmR"] = (-50 - 40 * wind + 30 * throw, 0, 0)
        e["UpperArmL"] = (-35 - 60 * wind, 0, -10)
        e["LowerArmL"] = (-60, 0, 0)
        e["Spine"] = (8 * throw - 8 * wind, 20 * wind - 10 * throw, 0)
        e["Chest"] = (6 * throw - 6 * wind, 15 * wind - 10 * throw, 0)
    return e, drop


STATES = {  # name: (length s, loop, events)
    "Wait": (2.0, True, []), "boat_sitting": (2.0, True, []), "DemoWaiting": (2.0, True, []),
    "StandF": (1.0, True, []), "MenuWait": (2.0, True, []),
    "Casting": (1.0, False, [(0.45, "AnimatorReceiveLureMove"), (0.9, "AnimatorReceiveCastThrowEnd")]),
}
for _d in DIRECTIONS:
    STATES["Ritriave" + _d] = (1.0, True, [])


def state_keys(state):
    length = STATES[state][0]
    n = 12
    joints = [name for name, _, _ in SKELETON]
    out = {j: [] for j in joints}
    drops = []
    for i in range(n + 1):
        q = i / n
        e, drop = pose_at(state, q)
        for j in joints:
            out[j].append(e.get(j, (0, 0, 0)))
        drops.append(drop)
    times = [length * i / n for i in range(n + 1)]
    return times, out, drops


def controller(with_events):
    states = []
    for name, (length, loop, events) in STATES.items():
        times, keys, drops = state_keys(name)
        curves = []
        for j, values in keys.items():
            for axis, k in (("x", 0), ("y", 1), ("z", 2)):
                vs = [v[k] for v in values]
                if any(abs(x) > 1e-9 for x in vs):
                    curves.append({"path": joint_path(j), "property": "localEulerAngles." + axis,
                                   "keys": [[core.r5(t), core.r5(x)] for t, x in zip(times, vs)]})
        if any(d > 0 for d in drops):
            base = WORLD["Hips"][1]
            curves.append({"path": joint_path("Hips"), "property": "localPosition.y",
                           "keys": [[core.r5(t), core.r5(base - d)] for t, d in zip(times, drops)]})
        s = {"name": name, "length": length, "loop": loop, "curves": curves}
        if with_events and events:
            s["events"] = [{"time": t, "function": f} for t, f in events]
        if name == "Casting":
            s["transitions"] = [{"to": "StandF", "hasExitTime": True, "exitTime": 1.0, "duration": 0.1}]
        if name == "Wait":
            s["transitions"] = [{"to": "Casting", "conditions": [{"parameter": "Casting", "mode": "if"}],
                                 "duration": 0.05}]
        states.append(s)
    any_state = [{"to": "Ritriave" + d, "conditions": [{"parameter": "FlgRitriave" + d, "mode": "if"}],
                  "duration": 0.15, "canTransitionToSelf": False} for d in DIRECTIONS]
    any_state.append({"to": "MenuWait", "conditions": [{"parameter": "IsMenuWait", "mode": "if"}], "duration": 0.2,
                      "canTransitionToSelf": False})
    return {"name": "tarn3_pl", "parameters": [{"name": p, "type": "bool", "default": False} for p in PARAMS],
            "defaultState": "Wait", "states": states, "anyState": any_state}


def add_skeleton(g, parent, clips=True):
    nodes = {}
    for name, par, p in SKELETON:
        pp = WORLD[par] if par else (0, 0, 0)
        nodes[name] = g.node(name, nodes[par] if par else parent, t=core.sub(p, pp))
    return nodes


def add_clips(g, nodes):
    for name in STATES:
        times, keys, drops = state_keys(name)
        channels = []
        for j, values in keys.items():
            if any(any(abs(x) > 1e-9 for x in v) for v in values):
                channels.append((nodes[j], "rotation", times, [core.quat_euler(*v) for v in values]))
        if any(d > 0 for d in drops):
            hips = core.sub(WORLD["Hips"], WORLD["Root"])
            channels.append((nodes["Hips"], "translation", times, [(hips[0], hips[1] - d, hips[2]) for d in drops]))
        g.animation(name, channels)


def add_body(g, parent, texture_uri, with_clips=True):
    """The body's skeleton and skinned mesh under parent; returns the skeleton's nodes."""
    nodes = add_skeleton(g, parent)
    mat = g.material("clothes", texture=texture_uri)
    mesh = g.mesh("orj_ctr:" + BODY, [(body_mesh(), mat)], skinned=True)
    n = g.node("orj_ctr:" + BODY, parent, mesh)
    skin = g.skin(BODY, [nodes[name] for name, _, _ in SKELETON], [p for _, _, p in SKELETON], nodes["Root"])
    g.doc["nodes"][n]["skin"] = skin
    if with_clips:
        add_clips(g, nodes)
    return nodes


def rod_mesh():
    m = core.Mesh()
    segs = [(0.0, 0.5), (0.5, 1.0), (1.0, 1.5), (1.5, 2.0)]
    meshes = []
    for k, (a, b) in enumerate(segs):
        mm = core.Mesh()
        r0 = 0.012 - 0.0025 * k
        core.cylinder(mm, (0, 0, 0), (0, 0, b - a), r0, r0 - 0.002, 5,
                      (0.15, 0.15, 0.18, 1) if k else (0.35, 0.22, 0.12, 1))
        if k == 0:
            core.ellipsoid(mm, (0, -0.04, 0.3), (0.03, 0.035, 0.035), (0.75, 0.75, 0.78, 1), sides=6, stacks=4)
        meshes.append(mm)
    del m
    return meshes


def write_rod(out):
    g = core.Gltf()
    mat = g.material("rod")
    top = g.model_object({"controller": ROD_CONTROLLER})
    parent = top
    names = []
    for k, mm in enumerate(rod_mesh()):
        parent = g.node("rod_%02d" % k, parent, g.mesh("rod_%02d" % k, [(mm, mat)]), t=(0, 0, 0.5 if k else 0))
        names.append(parent)
    g.node("RodBoneTop", parent, t=(0, 0, 0.5))
    bends = {"Wait": [0, 0, 0, 0], "Casting": None}
    ctrl_states = []
    for state, length in (("Wait", 2.0), ("Casting", 1.0)):
        n = 10
        times = [length * i / n for i in range(n + 1)]
        channels = []
        curves = []
        path = ""
        for k, node in enumerate(names):
            path = ("rod_%02d" % k) if not path else path + "/rod_%02d" % k
            if state == "Casting":
                vals = [(-25 * k * math.sin(math.pi * i / n) * (1 if i < n / 2 else -0.6), 0, 0) for i in range(n + 1)]
            else:
                vals = [(2 * k * math.sin(2 * math.pi * i / n), 0, 0) for i in range(n + 1)]
            channels.append((node, "rotation", times, [core.quat_euler(*v) for v in vals]))
            if any(abs(v[0]) > 1e-9 for v in vals):
                curves.append({"path": path, "property": "localEulerAngles.x",
                               "keys": [[core.r5(t), core.r5(v[0])] for t, v in zip(times, vals)]})
        g.animation(state, channels)
        st = {"name": state, "length": length, "loop": state == "Wait", "curves": curves}
        if state == "Wait":
            st["transitions"] = [{"to": "Casting", "conditions": [{"parameter": "Casting", "mode": "if"}]}]
        else:
            st["transitions"] = [{"to": "Wait", "hasExitTime": True, "exitTime": 1.0, "duration": 0.1}]
        ctrl_states.append(st)
    del bends
    g.write(os.path.join(out, "Models", "Angler", "rod"))
    core.write_json(os.path.join(out, ROD_CONTROLLER + ".json"),
                    {"name": "rod", "parameters": [{"name": "Casting", "type": "bool"}], "defaultState": "Wait",
                     "states": ctrl_states}, compact=True)


def write_anglers(out):
    for f in range(FACE_NUM):
        face_texture(f).save(os.path.join(out, "Texture", "Face", "tarn3_man_face%02d.png" % f), alpha=False)
    for c in range(CLOTHES_NUM):
        clothes_texture(c).save(os.path.join(out, "Texture", "Clothes", "tarn3_man_body%02d.png" % c), alpha=False)
    # the body
    g = core.Gltf()
    top = g.model_object({"controller": CONTROLLER})
    add_body(g, top, "../../Texture/Clothes/tarn3_man_body00.png")
    g.write(os.path.join(out, "Models", "Angler", BODY))
    # the face models: the same skeleton, a skinned head
    for model in FACE_MODELS:
        g = core.Gltf()
        top = g.model_object({"controller": CONTROLLER + "_face"})
        nodes = add_skeleton(g, top)
        mat = g.material("face", texture="../Texture/Face/tarn3_man_face00.png")
        n = g.node("orj_ctr:" + model, top, g.mesh("orj_ctr:" + model, [(face_mesh(model), mat)], skinned=True))
        g.doc["nodes"][n]["skin"] = g.skin(model, [nodes[name] for name, _, _ in SKELETON],
                                           [p for _, _, p in SKELETON], nodes["Root"])
        add_clips(g, nodes)
        g.write(os.path.join(out, "Face", model))
    core.write_json(os.path.join(out, CONTROLLER + ".json"), controller(True), compact=True)
    core.write_json(os.path.join(out, CONTROLLER + "_face.json"), controller(False), compact=True)
    write_rod(out)
