"""The ten lures (Lure/bass_lure00 .. 09, by lure type) with their animator controllers
(Anim/Lure/bass_lureNN): one state per motion name plus "reeling_start", each a clip that moves the
"Root" node (the spinner bait's "null/Root"), with the appeal events at the clips' marked moments."""

import math
import os

from . import core
from .core import hexcol

MOTIONS = ["wait", "twitch", "jerking", "dancing", "dogwalk", "hopping", "posing", "reeling", "lift_fall",
           "search", "wave", "bottom_bump", "step", "snake", "slalom", "flash", "jigging", "dive", "tornado"]
NAMES = ["PencilBait", "DoublesViviShah", "FloatingMinnow", "ShallowCrank", "SuspendMinnow", "SpinnerBait",
         "DeepCrank", "JiggingSpoon", "RubberJig", "CurlyTail"]
FALL = [False, False, False, False, False, True, False, True, True, True]
APPEAL_EVENT = "addAppealPoint"


def model_path(lure):
    return "Lure/bass_lure%02d" % lure


def controller_path(lure):
    return "Anim/Lure/bass_lure%02d" % lure


def root_path(lure):
    return "null/Root" if lure == 5 else "Root"


# --- clips ------------------------------------------------------------------------------------------

# motion: (length s, loop, event times)
CLIPS = {
    "wait": (2.0, True, []), "posing": (2.0, True, []), "reeling": (0.5, True, []),
    "reeling_start": (0.3, False, []),
    "twitch": (0.4, False, [0.1]), "jerking": (0.6, False, [0.15]), "dancing": (1.0, False, [0.2, 0.6]),
    "dogwalk": (0.8, False, [0.2, 0.6]), "hopping": (0.6, False, [0.2]), "lift_fall": (1.6, False, [0.3]),
    "search": (1.2, False, [0.4]), "wave": (1.2, False, [0.3, 0.9]), "bottom_bump": (0.8, False, [0.4]),
    "step": (1.2, False, [0.3, 0.9]), "snake": (1.2, False, [0.6]), "slalom": (1.0, False, [0.25, 0.75]),
    "flash": (0.8, False, [0.2, 0.5]), "jigging": (0.8, False, [0.2]), "dive": (0.8, False, [0.3]),
    "tornado": (1.6, False, [0.4, 1.2]),
}


def root_keys(motion, fall):
    """(time, (x, y, z), (pitch, yaw, roll)) keys of the root bone over the clip."""
    length = CLIPS[motion][0]
    n = 16
    go = -1.0 if fall else 1.0  # fall lures are followed only while their bone moves back along z
    keys = []
    for i in range(n + 1):
        q = i / n
        t = length * q
        s1 = math.sin(math.pi * q)
        x = y = z = 0.0
        pitch = yaw = roll = 0.0
        if motion == "wait":
            y = 0.003 * math.sin(2 * math.pi * q)
        elif motion == "posing":
            y = 0.004 * math.sin(2 * math.pi * q)
            roll = 3 * math.sin(2 * math.pi * q)
        elif motion in ("reeling", "reeling_start"):
            roll = 8 * math.sin(2 * math.pi * q * (2 if motion == "reeling" else 1))
        elif motion == "twitch":
            z = go * 0.08 * core.smoothstep(0, 0.5, q)
            yaw = 20 * s1
        elif motion == "jerking":
            z = go * 0.3 * core.smoothstep(0, 0.6, q)
            pitch = 25 * s1
            y = -0.05 * s1
        elif motion == "dancing":
            z = go * 0.2 * q
            roll = 30 * math.sin(4 * math.pi * q)
        elif motion == "dogwalk":
            z = go * 0.24 * q
            yaw = 35 * math.sin(4 * math.pi * q)
        elif motion == "hopping":
            z = go * 0.15 * core.smoothstep(0, 0.7, q)
            y = 0.04 * s1
            pitch = -30 * s1
        elif motion == "lift_fall":
            z = go * 0.3 * q
            y = 0.35 * math.sin(math.pi * min(1.0, q * 1.2))
            pitch = -25 * math.sin(math.pi * min(1.0, q * 2))
        elif motion == "search":
            z = go * 0.2 * q
            yaw = 40 * math.sin(2 * math.pi * q)
        elif motion == "wave":
            z = go * 0.3 * q
            y = 0.12 * abs(math.sin(2 * math.pi * q))
        elif motion == "bottom_bump":
            z = go * 0.15 * q
            y = 0.06 * s1
        elif motion == "step":
            z = go * 0.3 * q
            y = 0.1 * abs(math.sin(2 * math.pi * q))
            pitch = -15 * abs(math.sin(2 * math.pi * q))
        elif motion == "snake":
            z = go * 0.3 * q
            x = 0.05 * math.sin(4 * math.pi * q)
            yaw = 30 * math.cos(4 * math.pi * q)
        elif motion == "slalom":
            z = go * 0.25 * q
            x = 0.06 * math.sin(2 * math.pi * q)
            yaw = 30 * math.cos(2 * math.pi * q)
        elif motion == "flash":
            z = go * 0.1 * q
            y = 0.15 * s1
            roll = 360 * q
        elif motion == "jigging":
            z = go * 0.15 * q
            y = 0.2 * s1
            pitch = -20 * s1
        elif motion == "dive":
            z = go * 0.3 * core.smoothstep(0, 0.8, q)
            y = -0.15 * s1
            pitch = 30 * s1
        elif motion == "tornado":
            z = go * 0.2 * q
            y = 0.3 * s1
            yaw = 720 * q
        keys.append((t, (x, y, z), (pitch, yaw, roll)))
    return keys


# The lure effects' marked moments, by lure and motion: the top-water lures spray at the surface
# (the dog-walk's and the hop's sprays with their sounds), the double swisher's blades and root
# spray as it is reeled and twitched, and the spoon flashes and trails bubbles.
EFFECT_EVENTS = {
    (0, "twitch"): [(0.1, "callEffectSpray02")], (0, "jerking"): [(0.15, "callEffectSpray02")],
    (0, "dogwalk"): [(0.2, "callEffectSpray03"), (0.6, "callEffectSpray03")],
    (0, "hopping"): [(0.2, "callEffectSpray03")],
    (1, "reeling"): [(0.0625, "DoubleSwisherBone00Spray04"), (0.1875, "DoubleSwisherBone01Spray05"),
                     (0.3125, "DoubleSwisherBone01Spray04"), (0.4375, "DoubleSwisherBone00Spray05")],
    (1, "twitch"): [(0.1, "DoubleSwisherRootSpray06")], (1, "jerking"): [(0.15, "DoubleSwisherRootSpray06")],
    (1, "hopping"): [(0.2, "callEffectSpray03")],
    (7, "flash"): [(0.2, "SpoonFlashEffect"), (0.5, "SpoonFlashEffect")],
    (7, "jigging"): [(0.2, "SpoonFlashEffect"), (0.4, "SpoonBubbleEffect")],
    (7, "lift_fall"): [(0.3, "SpoonFlashEffect"), (1.0, "SpoonBubbleEffect")],
}


def spin_keys(length, turns):
    n = 8
    return [(length * i / n, core.quat_euler(z=360.0 * turns * i / n * (1 if i < n else 1))) for i in range(n + 1)]


def controller(lure):
    """The animator controller: the 19 motion bools, a state per motion (and "reeling_start", which
    leads into "reeling"), and the root curves and appeal events of each clip."""
    fall = FALL[lure]
    params = [{"name": m, "type": "bool", "default": False} for m in MOTIONS]
    states = []
    order = MOTIONS[:7] + ["reeling_start"] + MOTIONS[7:]
    for m in order:
        length, loop, events = CLIPS[m]
        keys = root_keys(m, fall)
        curves = []
        for axis, k in (("x", 0), ("y", 1), ("z", 2)):
            values = [key[1][k] for key in keys]
            if any(abs(v) > 1e-9 for v in values):
                curves.append({"path": root_path(lure), "property": "localPosition." + axis,
                               "keys": [[core.r5(key[0]), core.r5(v)] for key, v in zip(keys, values)]})
        for axis, k in (("x", 0), ("y", 1), ("z", 2)):
            values = [key[2][k] for key in keys]
            if any(abs(v) > 1e-9 for v in values):
                curves.append({"path": root_path(lure), "property": "localEulerAngles." + axis,
                               "keys": [[core.r5(key[0]), core.r5(v)] for key, v in zip(keys, values)]})
        state = {"name": m, "length": length, "loop": loop, "curves": curves}
        marked = [(t, APPEAL_EVENT) for t in events] + EFFECT_EVENTS.get((lure, m), [])
        if marked:
            state["events"] = [{"time": t, "function": f} for t, f in sorted(marked)]
        if m == "reeling_start":
            state["transitions"] = [{"to": "reeling", "hasExitTime": True, "exitTime": 1.0, "duration": 0.05,
                                     "conditions": [{"parameter": "reeling", "mode": "if"}]}]
        elif m != "reeling":
            state["transitions"] = [{"to": "reeling_start", "duration": 0.05,
                                     "conditions": [{"parameter": "reeling", "mode": "if"}]}]
        states.append(state)
    any_state = [{"to": m, "conditions": [{"parameter": m, "mode": "if"}], "duration": 0.05,
                  "canTransitionToSelf": False} for m in MOTIONS if m != "reeling"]
    return {"name": "bass_lure%02d" % lure, "parameters": params, "defaultState": "wait", "states": states,
            "anyState": any_state}


# --- models -----------------------------------------------------------------------------------------

PALETTES = [
    ("#f4f4ee", "#e02828", "#202020"),   # pencil: bone white, red head
    ("#f2c22a", "#2a6a3a", "#d8d8d8"),   # doubles: chartreuse with green back, silver props
    ("#d8dee4", "#2c5ea8", "#202020"),   # floating minnow: silver, blue back
    ("#c8e02a", "#f07820", "#1e2a14"),   # shallow crank: firetiger
    ("#e8c050", "#1e1e1e", "#202020"),   # suspend minnow: gold, black back
    ("#ffffff", "#e8e8e8", "#2a58c8"),   # spinner: silver blades, blue/white skirt
    ("#b8502a", "#5a3018", "#202020"),   # deep crank: crawfish
    ("#e0e4e8", "#c8a040", "#202020"),   # spoon: chrome and gold
    ("#1e1e2a", "#2a4ac8", "#303030"),   # rubber jig: black and blue
    ("#4a6a2a", "#d87a20", "#303030"),   # curly tail: motor oil with pumpkin
]


def lathe(m, length, radius_fn, col_fn, sides=8, rings=8, z0=None, flat_y=1.0):
    z0 = -length / 2 if z0 is None else z0
    pts = []
    for i in range(rings + 1):
        t = i / rings
        r = radius_fn(t)
        pts.append(core.ring_points((0, 0, z0 + t * length), r, r * flat_y, sides, "z", math.pi / 2))
    # ring_points runs counter-clockwise seen from +z; reverse so quads face outwards
    pts = [list(reversed(p)) for p in pts]
    core.loft(m, pts, lambda i, j: col_fn(i / rings, j))


def hook(m, pos, size, col):
    """A small treble hook hanging below the body."""
    x, y, z = pos
    core.cylinder(m, (x, y, z), (x, y - size, z), size * 0.06, size * 0.06, 3, col)
    for a in (0, 120, 240):
        d = core.rot_y((0, 0, size * 0.35), a)
        core.cylinder(m, (x, y - size, z), (x + d[0], y - size * 0.6, z + d[2]), size * 0.05, size * 0.05, 3, col)


def minnow_body(m, length, belly, back, lip, lip_len, fat=0.11, flat=1.0):
    def radius(t):
        return length * fat * max(0.15, math.sin(math.pi * (0.1 + 0.85 * t)) ** 0.7)

    def col(t, j):
        return back if j in (0, 1, 7) else belly
    lathe(m, length, radius, col, flat_y=flat)
    # lip: a clear plate angled down at the nose
    z = length / 2
    w = length * fat * 0.9
    a = (-w, -length * 0.02, z)
    b = (-w * 0.8, -length * 0.02 - lip_len * 0.7, z + lip_len * 0.7)
    c = (w * 0.8, -length * 0.02 - lip_len * 0.7, z + lip_len * 0.7)
    d = (w, -length * 0.02, z)
    m.quad(a, b, c, d, lip)
    # eyes
    for side in (-1, 1):
        core.ellipsoid(m, (side * radius(0.85) * 0.85, length * 0.02, z - length * 0.12),
                       (length * 0.02, length * 0.03, length * 0.03), (0.95, 0.8, 0.1, 1), sides=5, stacks=3)


def build_lure(lure):
    """The parts of a lure: {node name: (parent name, local position, Mesh)}."""
    belly, back, extra = (hexcol(c) for c in PALETTES[lure])
    hookc = (0.25, 0.25, 0.28, 1.0)
    clear = (0.85, 0.9, 0.95, 0.6)
    parts = {}
    body = core.Mesh()
    if lure == 0:  # pencil bait: a slim stick, heavy tail
        L = 0.1
        lathe(body, L, lambda t: L * 0.075 * (0.55 + 0.45 * math.sin(math.pi * (0.05 + 0.9 * t))),
              lambda t, j: back if t > 0.8 else belly)
        hook(body, (0, -L * 0.07, L * 0.15), 0.015, hookc)
        hook(body, (0, -L * 0.05, -L * 0.45), 0.015, hookc)
    elif lure == 1:  # double propeller bait
        L = 0.08
        lathe(body, L, lambda t: L * 0.11 * max(0.3, math.sin(math.pi * (0.05 + 0.9 * t)) ** 0.6),
              lambda t, j: back if j in (0, 1, 7) else belly)
        hook(body, (0, -L * 0.1, 0), 0.014, hookc)
        for name, z in (("prop_front", L * 0.56), ("prop_back", -L * 0.56)):
            prop = core.Mesh()
            for a in (0, 180):
                d = core.rot_z((L * 0.14, 0, 0), a)
                e = core.rot_z((L * 0.14, L * 0.05, 0), a)
                prop.tri((0, 0, 0), d, e, extra)
                prop.tri((0, 0, 0), e, d, extra)
            core.cylinder(prop, (0, 0, -L * 0.04), (0, 0, L * 0.04), L * 0.01, L * 0.01, 4, extra)
            parts[name] = ("Root", (0, 0, z), prop)
    elif lure in (2, 4):  # floating and suspend minnows: slim, small lip
        L = 0.09
        minnow_body(body, L, belly, back, clear, L * 0.12, fat=0.085, flat=1.2)
        hook(body, (0, -L * 0.09, L * 0.12), 0.013, hookc)
        hook(body, (0, -L * 0.07, -L * 0.3), 0.013, hookc)
    elif lure in (3, 6):  # crankbaits: fat, short or long lip
        L = 0.06 if lure == 3 else 0.07
        minnow_body(body, L, belly, back, clear, L * (0.22 if lure == 3 else 0.5), fat=0.22, flat=1.15)
        if lure == 3:  # firetiger bars
            for k in range(3):
                z = -L * 0.25 + k * L * 0.2
                core.box(body, (0, L * 0.12, z), (L * 0.36, L * 0.1, L * 0.05), extra)
        hook(body, (0, -L * 0.2, L * 0.1), 0.013, hookc)
        hook(body, (0, -L * 0.15, -L * 0.35), 0.013, hookc)
    elif lure == 5:  # spinner bait: a wire arm with two blades over a jig head and skirt
        L = 0.1
        head = (0, 0, L * 0.25)
        core.ellipsoid(body, head, (L * 0.07, L * 0.08, L * 0.09), (0.9, 0.9, 0.9, 1), sides=6, stacks=4)
        skirt(body, (0, 0, L * 0.2), L * 0.45, L * 0.08, [extra, (0.95, 0.95, 0.95, 1)])
        core.cylinder(body, head, (0, L * 0.45, -L * 0.1), L * 0.008, L * 0.008, 3, (0.7, 0.7, 0.72, 1))
        core.cylinder(body, (0, L * 0.45, -L * 0.1), (0, L * 0.5, -L * 0.35), L * 0.008, L * 0.008, 3,
                      (0.7, 0.7, 0.72, 1))
        hook(body, (0, -L * 0.02, -L * 0.05), 0.02, hookc)
        for k, (z, sz) in enumerate(((-L * 0.12, 1.0), (-L * 0.35, 1.3))):
            blade = core.Mesh()
            w, h = L * 0.07 * sz, L * 0.16 * sz
            pts = [(0, 0, 0)] + [(w * math.sin(math.pi * q / 6), 0, -h * q / 6) for q in range(7)]
            for q in range(1, len(pts) - 1):
                blade.tri(pts[0], pts[q], pts[q + 1], (0.92, 0.92, 0.95, 1) if k == 0 else (0.95, 0.8, 0.3, 1))
                blade.tri(pts[0], (-pts[q][0], 0, pts[q][2]), (-pts[q + 1][0], 0, pts[q + 1][2]),
                          (0.92, 0.92, 0.95, 1) if k == 0 else (0.95, 0.8, 0.3, 1))
            parts["blade_%d" % k] = ("Root", (0, L * (0.45 if k == 0 else 0.5), z), blade)
    elif lure == 7:  # jigging spoon: a curved metal plate
        L = 0.07
        rows = 6
        for i in range(rows):
            for side in (-1, 1):
                def p(q, s):
                    t = q / rows
                    w = L * 0.18 * math.sin(math.pi * (0.1 + 0.8 * t))
                    return (s * w, -0.15 * L * math.sin(math.pi * t) - abs(s) * 0.02 * L, -L / 2 + t * L)
                a, b, c, d = p(i, 0), p(i + 1, 0), p(i + 1, side), p(i, side)
                col = belly if side < 0 else back
                body.tri(a, b, c, col)
                body.tri(a, c, d, col)
                body.tri(a, c, b, col)
                body.tri(a, d, c, col)
        hook(body, (0, -L * 0.05, -L * 0.55), 0.016, hookc)
    elif lure == 8:  # rubber jig: ball head, flared skirt, weed guard
        L = 0.08
        core.ellipsoid(body, (0, 0, L * 0.3), (L * 0.1, L * 0.11, L * 0.11), back, sides=6, stacks=4)
        core.cylinder(body, (0, L * 0.05, L * 0.3), (0, L * 0.16, L * 0.05), L * 0.006, L * 0.006, 3,
                      (0.6, 0.5, 0.3, 1))
        hook(body, (0, -L * 0.05, -L * 0.1), 0.02, hookc)
        sk = core.Mesh()
        skirt(sk, (0, 0, 0), L * 0.55, L * 0.1, [belly, back])
        parts["skirt"] = ("Root", (0, 0, L * 0.22), sk)
    else:  # curly tail grub on a jig head
        L = 0.08
        core.ellipsoid(body, (0, 0, L * 0.32), (L * 0.07, L * 0.08, L * 0.08), (0.85, 0.85, 0.88, 1), sides=6,
                       stacks=4)
        lathe(body, L * 0.5, lambda t: L * 0.07 * (0.6 + 0.4 * math.sin(math.pi * t)),
              lambda t, j: belly if (int(t * 8) % 2 == 0) else core.shade(belly, 0.8), z0=-L * 0.22)
        tail = core.Mesh()
        prev = None
        for i in range(9):
            a = math.pi * 1.5 * i / 8
            r = L * 0.18 * (1 - i / 12)
            c = (0, -r * math.sin(a) * 0.8, -r * math.cos(a) * 0.3 - L * 0.2 * i / 8)
            if prev:
                tail.quad((-L * 0.005, prev[1], prev[2]), (L * 0.005, prev[1], prev[2]),
                          (L * 0.005, c[1], c[2]), (-L * 0.005, c[1], c[2]), extra)
                tail.quad((0, prev[1] - L * 0.04, prev[2]), (0, prev[1], prev[2]), (0, c[1], c[2]),
                          (0, c[1] - L * 0.04, c[2]), extra)
            prev = c
        parts["tail"] = ("Root", (0, 0, -L * 0.22), tail)
    parts["body"] = ("Root", (0, 0, 0), body)
    return parts


def skirt(m, base, length, radius, cols):
    strands = 10
    for k in range(strands):
        a = 2 * math.pi * k / strands
        d = (math.cos(a), math.sin(a))
        p0 = (base[0] + d[0] * radius * 0.5, base[1] + d[1] * radius * 0.5, base[2])
        p1 = (base[0] + d[0] * radius * 1.6, base[1] + d[1] * radius * 1.6, base[2] - length)
        side = (-d[1] * radius * 0.25, d[0] * radius * 0.25, 0)
        m.quad(core.sub(p0, side), core.sub(p1, side), core.add(p1, side), core.add(p0, side), cols[k % len(cols)])
        m.quad(core.sub(p0, side), core.add(p0, side), core.add(p1, side), core.sub(p1, side), cols[k % len(cols)])


def split_clear(mesh):
    """The mesh's opaque triangles and its see-through ones (a vertex alpha below 1, the minnows' and
    crankbaits' lips) apart: the see-through ones take a blended material, drawn after the opaque."""
    if all(c[3] >= 1.0 for c in mesh.col):
        return mesh, core.Mesh()
    solid, clear = core.Mesh(), core.Mesh()
    for t in range(0, len(mesh.idx), 3):
        tri = mesh.idx[t:t + 3]
        dest = clear if any(mesh.col[i][3] < 1.0 for i in tri) else solid
        for i in tri:
            dest.idx.append(dest.vertex(mesh.pos[i], mesh.nrm[i], mesh.col[i], mesh.uv[i], mesh.joint[i]))
    return solid, clear


def write_lures(out):
    written = []
    for lure in range(10):
        g = core.Gltf()
        mat = g.material("lure_%02d" % lure, double_sided=True)
        clear_mat = None
        top = g.model_object({"controller": controller_path(lure)})
        parent = top
        if lure == 5:
            parent = g.node("null", top)
        root = g.node("Root", parent)
        nodes = {"Root": root}
        parts = build_lure(lure)
        for name in ["body"] + sorted(k for k in parts if k != "body"):
            par, pos, mesh = parts[name]
            solid, clear = split_clear(mesh)
            prims = [(solid, mat)]
            if clear.idx:
                if clear_mat is None:
                    clear_mat = g.material("lure_%02d_clear" % lure, double_sided=True, alpha=True)
                prims.append((clear, clear_mat))
            nodes[name] = g.node(name, nodes[par], g.mesh("bass_lure%02d_%s" % (lure, name), prims), t=pos)
        g.node("camera_root", root, t=(0, 0.25, -0.6))
        fall = FALL[lure]
        for m in MOTIONS[:7] + ["reeling_start"] + MOTIONS[7:]:
            keys = root_keys(m, fall)
            times = [k[0] for k in keys]
            channels = [(root, "translation", times, [k[1] for k in keys]),
                        (root, "rotation", times, [core.quat_euler(x=k[2][0], y=k[2][1], z=k[2][2]) for k in keys])]
            length = CLIPS[m][0]
            moving = m not in ("wait", "posing")
            for name in ("prop_front", "prop_back", "blade_0", "blade_1"):
                if name in nodes and moving:
                    sk = spin_keys(length, 3 if "prop" in name else 4)
                    axis = [(t, q) for t, q in sk]
                    if "blade" in name:
                        axis = [(t, core.quat_euler(z=0, y=0, x=0)) for t, _ in sk]
                        axis = [(t, core.quat_euler(z=360.0 * 4 * i / 8)) for i, (t, _) in enumerate(sk)]
                    channels.append((nodes[name], "rotation", [a[0] for a in axis], [a[1] for a in axis]))
            if "tail" in nodes:
                n = 8
                times_t = [length * i / n for i in range(n + 1)]
                amp = 10 if not moving else 35
                channels.append((nodes["tail"], "rotation", times_t,
                                 [core.quat_euler(x=amp * math.sin(2 * math.pi * 2 * i / n)) for i in range(n + 1)]))
            if "skirt" in nodes:
                n = 8
                times_t = [length * i / n for i in range(n + 1)]
                channels.append((nodes["skirt"], "scale", times_t,
                                 [(1 + 0.15 * math.sin(2 * math.pi * i / n), 1 + 0.15 * math.sin(2 * math.pi * i / n),
                                   1 - 0.1 * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]))
            g.animation(m, channels)
        g.write(os.path.join(out, model_path(lure)))
        core.write_json(os.path.join(out, controller_path(lure) + ".json"), controller(lure), compact=True)
        written.append(model_path(lure))
    return written
