"""The twelve game fish and the small fish: low-poly bodies lofted along z (head at +z), painted from
one shared texture atlas (one strip per kind), in three rigid parts "head", "body" and "body/tail"
under "Model/Root", with the twelve motions of the fish animator as clips."""

import json
import math
import os

from . import core
from .core import hexcol

KINDS = ["LargeMouthBass", "SmallMouthBass", "BlueGill", "CatFish", "Crappie", "StripedBass",
         "RainbowTrout", "Carp", "Pike", "Tilapia", "Walleye", "SnakeHead"]
STRIP_W, STRIP_H = 256, 64
ATLAS = "Texture/Fish/fish_atlas"
BODY_U = 0.9  # the body's texture runs over u 0 .. 0.9 of a strip; the rest is white for fins

# Shape per kind: depth and width as fractions of the length, where the body is deepest (0 tail,
# 1 snout), how blunt the head is, tail kind, dorsal fin span and height, colours and pattern.
SHAPES = {
    "LargeMouthBass": dict(depth=0.27, width=0.15, peak=0.55, snout=0.55, tail="fork", dorsal=(0.28, 0.7, 0.12),
                           back="#4f6a2a", side="#8da04a", belly="#e8e4c0", fin="#6f7f3a", pattern="band",
                           mark="#2b3317", jaw=0.24, eye=0.035, eyecol="#c89a20"),
    "SmallMouthBass": dict(depth=0.26, width=0.15, peak=0.55, snout=0.5, tail="fork", dorsal=(0.28, 0.7, 0.12),
                           back="#5a4322", side="#9a7440", belly="#e0d2a8", fin="#8a6a3a", pattern="bars",
                           mark="#3d2a12", jaw=0.14, eye=0.035, eyecol="#c0301c"),
    "BlueGill": dict(depth=0.52, width=0.14, peak=0.55, snout=0.35, tail="fork", dorsal=(0.25, 0.75, 0.16),
                     back="#2f4e5c", side="#5f8a8a", belly="#f08a2a", fin="#4a6470", pattern="gill",
                     mark="#1c2a34", jaw=0.08, eye=0.045, eyecol="#202020"),
    "CatFish": dict(depth=0.18, width=0.2, peak=0.72, snout=0.85, tail="fork", dorsal=(0.55, 0.68, 0.12),
                    back="#4a4d52", side="#7d8288", belly="#e4e2dc", fin="#5a5d62", pattern="plain",
                    mark="#34363a", jaw=0.12, eye=0.02, eyecol="#101010", flathead=True, whiskers=True),
    "Crappie": dict(depth=0.4, width=0.13, peak=0.55, snout=0.45, tail="fork", dorsal=(0.22, 0.6, 0.2),
                    back="#5f6a4a", side="#c4c8b4", belly="#f0f0e6", fin="#8c9078", pattern="speckle",
                    mark="#2a3222", jaw=0.12, eye=0.045, eyecol="#202020"),
    "StripedBass": dict(depth=0.25, width=0.14, peak=0.55, snout=0.5, tail="fork", dorsal=(0.3, 0.72, 0.1),
                        back="#3c4c5a", side="#d4dade", belly="#f6f6f6", fin="#8a96a0", pattern="stripes",
                        mark="#23282e", jaw=0.14, eye=0.035, eyecol="#202020"),
    "RainbowTrout": dict(depth=0.22, width=0.13, peak=0.55, snout=0.5, tail="square", dorsal=(0.45, 0.62, 0.1),
                         back="#4e6a50", side="#c8d0c0", belly="#f2efe6", fin="#9aa088", pattern="trout",
                         mark="#1e2418", band="#e07890", jaw=0.14, eye=0.03, eyecol="#202020"),
    "Carp": dict(depth=0.3, width=0.17, peak=0.55, snout=0.45, tail="fork", dorsal=(0.25, 0.68, 0.12),
                 back="#6a5a28", side="#c8a44a", belly="#eedca0", fin="#9c7a3a", pattern="scales",
                 mark="#6e5420", jaw=0.08, eye=0.028, eyecol="#c8a040", whiskers=True),
    "Pike": dict(depth=0.15, width=0.11, peak=0.45, snout=0.95, tail="fork", dorsal=(0.12, 0.28, 0.11),
                 back="#2e4a26", side="#6a8a3a", belly="#e8e8c8", fin="#8a7a3a", pattern="pikespots",
                 mark="#e4e4b0", jaw=0.2, eye=0.025, eyecol="#c8b040", duckbill=True),
    "Tilapia": dict(depth=0.42, width=0.15, peak=0.55, snout=0.42, tail="square", dorsal=(0.2, 0.78, 0.12),
                    back="#4a5866", side="#8a9aa6", belly="#d8dce0", fin="#5a6a78", pattern="faintbars",
                    mark="#3c4a56", jaw=0.1, eye=0.035, eyecol="#c0a040"),
    "Walleye": dict(depth=0.2, width=0.13, peak=0.55, snout=0.55, tail="fork", dorsal=(0.3, 0.66, 0.11),
                    back="#6a5a26", side="#b89a4a", belly="#f0e8cc", fin="#9c8a4a", pattern="saddles",
                    mark="#4c3c18", jaw=0.16, eye=0.06, eyecol="#d8c890", glassy=True),
    "SnakeHead": dict(depth=0.15, width=0.13, peak=0.5, snout=0.6, tail="round", dorsal=(0.1, 0.78, 0.08),
                      back="#3c3222", side="#7a6440", belly="#d4c8a4", fin="#4a3c28", pattern="mottle",
                      mark="#241c12", jaw=0.16, eye=0.03, eyecol="#c89020", flathead=True),
}

RINGS = 13
SIDES = 12


def lengths(assets):
    """The middle-class length in metres of each kind, from the fish table (models are authored at it)."""
    with open(os.path.join(assets, "Data", "FishInfoTbl.json"), encoding="utf-8") as f:
        table = json.load(f)["m_FishInfo"]
    return {row["fishName"]: row["averageSize"][2] / 100.0 for row in table}


# --- texture ----------------------------------------------------------------------------------------


def paint_strip(kind, img, oy):
    s = SHAPES[kind]
    back, side, belly, mark = hexcol(s["back"]), hexcol(s["side"]), hexcol(s["belly"]), hexcol(s["mark"])
    seed = KINDS.index(kind) * 31 + 7
    for y in range(STRIP_H):
        v = (y + 0.5) / STRIP_H  # 0 back, 1 belly
        for x in range(STRIP_W):
            u = (x + 0.5) / STRIP_W / BODY_U  # 0 tail .. 1 snout
            if u > 1.0:
                img.set(x, oy + y, (1, 1, 1, 1))
                continue
            c = core.mix(back, side, core.smoothstep(0.05, 0.45, v))
            c = core.mix(c, belly, core.smoothstep(0.55, 0.8, v))
            p = s["pattern"]
            n = core.fbm(x * 0.08, y * 0.08, seed)
            if p == "band":  # dark ragged lateral band
                edge = 0.46 + 0.05 * math.sin(u * 40) + 0.06 * (n - 0.5)
                if abs(v - edge) < 0.07 and 0.08 < u < 0.9:
                    c = core.mix(c, mark, 0.85)
            elif p == "bars":
                if 0.1 < u < 0.85 and v < 0.62 and math.sin(u * 60 + n * 2) > 0.35:
                    c = core.mix(c, mark, 0.7)
            elif p == "gill":
                if 0.15 < u < 0.8 and v < 0.6 and math.sin(u * 45 + n) > 0.5:
                    c = core.mix(c, mark, 0.35)
                if 0.78 < u < 0.84 and 0.35 < v < 0.5:  # dark gill flap
                    c = mark
            elif p == "speckle":
                if v < 0.7 and n > 0.6 and core.hash_noise(x // 3, y // 3, seed) > 0.55:
                    c = core.mix(c, mark, 0.8)
            elif p == "stripes":
                for k in range(6):
                    if abs(v - (0.12 + k * 0.085)) < 0.018 and 0.06 < u < 0.88:
                        c = core.mix(c, mark, 0.9)
            elif p == "trout":
                if abs(v - 0.5) < 0.09:
                    c = core.mix(c, hexcol(s["band"]), 0.75)
                if v < 0.6 and core.hash_noise(x // 4, y // 4, seed) > 0.86:
                    c = mark
            elif p == "scales":
                cx, cy = (x % 12) - 6, (y + (6 if (x // 12) % 2 else 0)) % 12 - 6
                r = math.hypot(cx, cy)
                if 4.5 < r < 6.0 and v < 0.75:
                    c = core.mix(c, mark, 0.55)
            elif p == "pikespots":
                if v < 0.7 and 0.05 < u < 0.85:
                    cx, cy = (x % 10) - 5, ((y + 4 * ((x // 10) % 2)) % 8) - 4
                    if (cx * cx) / 9.0 + (cy * cy) / 2.5 < 1.0:
                        c = core.mix(c, mark, 0.9)
            elif p == "faintbars":
                if 0.1 < u < 0.85 and v < 0.7 and math.sin(u * 48) > 0.6:
                    c = core.mix(c, mark, 0.35)
            elif p == "saddles":
                if v < 0.45 and math.sin(u * 30) > 0.55:
                    c = core.mix(c, mark, 0.75)
                if 0.0 < u < 0.08 and v > 0.6:
                    c = (0.95, 0.95, 0.92, 1)  # white tail tip
            elif p == "mottle":
                if n > 0.52 and v < 0.8:
                    c = core.mix(c, mark, 0.8)
            shadow = 0.92 + 0.08 * core.fbm(x * 0.3, y * 0.3, seed + 3)
            img.set(x, oy + y, core.shade(c, shadow))


def write_atlas(out):
    img = core.Image(STRIP_W, STRIP_H * len(KINDS))
    for k, kind in enumerate(KINDS):
        paint_strip(kind, img, k * STRIP_H)
    img.save(os.path.join(out, ATLAS + ".png"), alpha=False)


def strip_uv(kind, u, v):
    k = KINDS.index(kind)
    return (u * BODY_U, (k * STRIP_H + 1 + v * (STRIP_H - 2)) / (STRIP_H * len(KINDS)))


def white_uv(kind):
    k = KINDS.index(kind)
    return ((BODY_U + 1.0) / 2, (k * STRIP_H + STRIP_H / 2) / (STRIP_H * len(KINDS)))


# --- geometry ---------------------------------------------------------------------------------------


def profile(s, t):
    """Half depth, half width and centre height of the body at t (0 tail root .. 1 snout), in lengths."""
    peak = s["peak"]
    if t < peak:
        f = math.sin(0.5 * math.pi * (t / peak)) ** 0.9
        f = 0.22 + 0.78 * f
    else:
        q = (t - peak) / (1 - peak)
        f = math.cos(0.5 * math.pi * q ** (1.0 + s["snout"])) ** 0.7
        f = max(f, 0.12)
    d = s["depth"] * 0.5 * f
    w = s["width"] * 0.5 * (0.35 + 0.65 * f)
    if s.get("flathead") and t > 0.7:
        d *= 1.0 - 0.45 * (t - 0.7) / 0.3
        w *= 1.0 + 0.3 * (t - 0.7) / 0.3
    if s.get("duckbill") and t > 0.8:
        d *= 0.6
    cy = 0.0
    return d, w, cy


def fish_mesh(kind, L):
    """Three meshes (head, body, tail) in the fish's model space, plus the joint z of head and tail."""
    s = SHAPES[kind]
    z_tail, z_head = -0.5 * L, 0.5 * L
    head_cut, tail_cut = 0.68, 0.34
    parts = {"head": core.Mesh(), "body": core.Mesh(), "tail": core.Mesh()}
    fin = hexcol(s["fin"])
    white = (1, 1, 1, 1)
    wuv = white_uv(kind)

    ts = [0.06 + 0.94 * i / (RINGS - 1) for i in range(RINGS)]
    rings = []
    for t in ts:
        d, w, cy = profile(s, t)
        z = z_tail + t * L
        ring = []
        for j in range(SIDES):
            a = 2 * math.pi * j / SIDES  # 0 at the back, clockwise seen from the snout
            # rounder back, flatter belly
            y = math.cos(a) * d * L * (1.0 if math.cos(a) > 0 else 0.9) + cy * L
            x = math.sin(a) * w * L
            ring.append((x, y, z))
        rings.append(ring)

    def part_of(t):
        return "head" if t >= head_cut else ("tail" if t < tail_cut else "body")

    for i in range(RINGS - 1):
        tm = (ts[i] + ts[i + 1]) / 2
        m = parts[part_of(tm)]
        for j in range(SIDES):
            k = (j + 1) % SIDES

            def uv(ii, jj):
                a = 2 * math.pi * (jj % SIDES) / SIDES
                return strip_uv(kind, ts[ii], abs(((a / math.pi + 1) % 2) - 1))
            m.quad(rings[i][j], rings[i + 1][j], rings[i + 1][k], rings[i][k], white,
                   (uv(i, j), uv(i + 1, j), uv(i + 1, j + 1), uv(i, j + 1)))
    # snout cap
    tip = (0.0, rings[-1][0][1] * 0.2, z_head + 0.015 * L)
    for j in range(SIDES):
        k = (j + 1) % SIDES
        uvt = strip_uv(kind, 1.0, 0.5)
        parts["head"].tri(rings[-1][j], tip, rings[-1][k], white, (uvt, uvt, uvt))
    # tail root cap and caudal fin
    tail = parts["tail"]
    root = rings[0]
    rc = core.centroid(root)
    for j in range(SIDES):
        k = (j + 1) % SIDES
        tail.tri(rc, root[j], root[k], fin)
    zr = root[0][2]
    hd = max(p[1] for p in root)
    span = s["depth"] * L * (0.5 if s["tail"] != "round" else 0.42)
    tl = 0.2 * L
    if s["tail"] == "fork":
        outline = [(0, hd * 0.6, zr), (0, span, zr - tl), (0, span * 0.35, zr - tl * 0.55), (0, 0, zr - tl * 0.45),
                   (0, -span * 0.35, zr - tl * 0.55), (0, -span, zr - tl), (0, -hd * 0.6, zr)]
    elif s["tail"] == "square":
        outline = [(0, hd * 0.6, zr), (0, span * 0.9, zr - tl), (0, 0, zr - tl * 0.92), (0, -span * 0.9, zr - tl),
                   (0, -hd * 0.6, zr)]
    else:
        outline = [(0, hd * 0.6, zr)] + [(0, span * 0.8 * math.cos(a), zr - tl * 0.25 - tl * 0.65 * math.sin(a))
                                         for a in [math.pi * q / 6 for q in range(1, 6)]] + [(0, -hd * 0.6, zr)]
    fan(tail, (0, 0, zr), outline, fin)
    # dorsal fin (split over the parts it spans)
    d0, d1, dh = s["dorsal"]
    fin_along(parts, part_of, s, L, d0, d1, dh, fin, top=True)
    # anal fin
    fin_along(parts, part_of, s, L, 0.2, 0.36, dh * 0.7, fin, top=False)
    # pectoral and pelvic fins
    for side in (-1, 1):
        t = 0.62
        d, w, _ = profile(s, t)
        base = (side * w * L * 0.9, -d * L * 0.25, z_tail + t * L)
        pts = [base, (side * (w * L + 0.09 * L), -d * L * 0.55, base[2] - 0.1 * L),
               (side * (w * L * 0.8), -d * L * 0.2, base[2] - 0.08 * L)]
        two_sided(parts["body"] if t < head_cut else parts["head"], pts, fin)
        t = 0.52
        d, w, _ = profile(s, t)
        base = (side * w * L * 0.5, -d * L * 0.85, z_tail + t * L)
        pts = [base, (side * (w * L * 0.7 + 0.04 * L), -d * L - 0.06 * L, base[2] - 0.09 * L),
               (side * w * L * 0.4, -d * L * 0.9, base[2] - 0.1 * L)]
        two_sided(parts["body"], pts, fin)
    # eyes, mouth, whiskers on the head
    head = parts["head"]
    te = 0.9 if not s.get("duckbill") else 0.8
    d, w, _ = profile(s, te)
    er = s["eye"] * L
    ey = d * L * 0.35
    eyecol = hexcol(s["eyecol"])
    for side in (-1, 1):
        c = (side * w * L * 0.92, ey, z_tail + te * L)
        core.ellipsoid(head, c, (er * 0.5, er, er), eyecol, sides=6, stacks=4)
        core.ellipsoid(head, (c[0] + side * er * 0.35, c[1], c[2] + er * 0.1), (er * 0.25, er * 0.55, er * 0.55),
                       (0.05, 0.05, 0.05, 1), sides=6, stacks=3)
    # mouth: a dark slit along the jaw line
    jaw = s["jaw"] * L
    dm, wm, _ = profile(s, 0.97)
    for side in (-1, 1):
        a = (side * wm * L * 1.02, -dm * L * 0.15, z_head)
        b = (side * (wm * L * 1.02 + 0.01 * L), -dm * L * 0.35, z_head - jaw)
        c2 = (side * wm * L * 1.02, -dm * L * 0.05, z_head - jaw * 0.9)
        two_sided(head, [a, b, c2], (0.12, 0.08, 0.06, 1))
    if s.get("whiskers"):
        long = 0.22 * L if kind == "CatFish" else 0.06 * L
        for side in (-1, 1):
            for k, drop in enumerate((0.0, -0.35) if kind == "CatFish" else (0.0,)):
                root_p = (side * wm * L, -dm * L * 0.2 + drop * dm * L, z_head - 0.01 * L)
                tip_p = (side * (wm * L + long * 0.7), -dm * L * 0.2 + drop * dm * L - long * 0.4,
                         z_head - long * 0.6)
                core.cylinder(head, root_p, tip_p, 0.006 * L, 0.002 * L, 3, hexcol(s["mark"]))
    for m in parts.values():
        for q in range(len(m.uv)):
            if m.uv[q] == (0, 0):
                m.uv[q] = wuv
    z_head_joint = z_tail + head_cut * L
    z_tail_joint = z_tail + tail_cut * L
    return parts, z_head_joint, z_tail_joint


def fan(m, center, outline, col):
    for i in range(len(outline) - 1):
        two_sided(m, [center, outline[i], outline[i + 1]], col)


def two_sided(m, pts, col):
    """A thin part seen from both sides (the fish material is double-sided)."""
    m.tri(pts[0], pts[1], pts[2], col)


def fin_along(parts, part_of, s, L, t0, t1, h, col, top):
    steps = 4
    z_tail = -0.5 * L
    for i in range(steps):
        ta = t0 + (t1 - t0) * i / steps
        tb = t0 + (t1 - t0) * (i + 1) / steps
        da, _, _ = profile(s, ta)
        db, _, _ = profile(s, tb)
        sign = 1 if top else -1
        ha = h * L * (math.sin(math.pi * (0.15 + 0.85 * i / steps)) if top else 0.8 - 0.4 * i / steps)
        hb = h * L * (math.sin(math.pi * (0.15 + 0.85 * (i + 1) / steps)) if top else 0.8 - 0.4 * (i + 1) / steps)
        a0 = (0, sign * da * L * 0.92, z_tail + ta * L)
        b0 = (0, sign * db * L * 0.92, z_tail + tb * L)
        a1 = (0, sign * (da * L + ha), z_tail + ta * L - 0.02 * L)
        b1 = (0, sign * (db * L + hb), z_tail + tb * L - 0.02 * L)
        m = parts[part_of((ta + tb) / 2)]
        m.quad(a0, a1, b1, b0, col)


def offset_mesh(m, dz):
    out = core.Mesh()
    out.extend(m, lambda p, is_n: p if is_n else (p[0], p[1], p[2] - dz))
    return out


# --- clips ------------------------------------------------------------------------------------------


def clip_keys(motion, length):
    """Yaw of head, body and tail, and roll, pitch and lift of Root, over the clip."""
    n = 16
    keys = []
    for i in range(n + 1):
        t = length * i / n
        ph = 2 * math.pi * i / n
        head = body = tail = roll = pitch = lift = 0.0
        if motion.startswith("Swim"):
            amp = {"Swim00": 10, "Swim02": 16, "Swim03": 24}[motion]
            tail = amp * math.sin(ph)
            body = amp * 0.35 * math.sin(ph - 0.8)
            head = -amp * 0.2 * math.sin(ph - 1.2)
        elif motion.startswith("Abare"):
            amp = {"Abare00": 30, "Abare01": 38, "Abare02": 45}[motion]
            tail = amp * math.sin(2 * ph)
            body = amp * 0.5 * math.sin(2 * ph - 0.9)
            head = -amp * 0.45 * math.sin(2 * ph - 1.5)
            roll = 18 * math.sin(ph)
        elif motion.startswith("Jump"):
            q = i / n
            pitch = -55 * math.sin(math.pi * q) * (1 if motion != "Jump02" else 1.2)
            # The leap itself: up out of the water and back, so the fish clears the surface and
            # the fight sees it rise and fall.
            lift = {"Jump00": 1.2, "Jump01": 0.9, "Jump02": 1.5}[motion] * math.sin(math.pi * q)
            tail = 40 * math.sin(6 * math.pi * q) * (1 - q)
            body = 15 * math.sin(6 * math.pi * q - 1) * (1 - q)
            head = -25 * math.sin(6 * math.pi * q - 1.6) * (1 - q)
            roll = (25 if motion == "Jump01" else (-20 if motion == "Jump02" else 10)) * math.sin(math.pi * q)
        elif motion in ("TurnLeft", "TurnRight"):
            q = math.sin(math.pi * i / n)
            sign = -1 if motion == "TurnLeft" else 1
            head = sign * 30 * q
            body = sign * 10 * q
            tail = -sign * 35 * q
        else:  # Landing00: held out of the water, flapping slowly
            tail = 22 * math.sin(ph)
            body = 8 * math.sin(ph - 0.7)
            head = -10 * math.sin(ph - 1.3)
        keys.append((t, head, body, tail, roll, pitch, lift))
    return keys


def motion_lengths(assets):
    with open(os.path.join(assets, "Anim", "Fish.json"), encoding="utf-8") as f:
        doc = json.load(f)
    return [(s["name"], s["length"]) for s in doc["states"]]


def write_fish(out, assets):
    """Writes every kind's model under Fish/ and the shared atlas. Returns the written paths."""
    write_atlas(out)
    lens = lengths(assets)
    motions = motion_lengths(assets)
    written = []
    for kind in KINDS + ["SmallFish"]:
        model_kind = kind if kind != "SmallFish" else "StripedBass"
        L = lens.get(kind, 0.08) if kind != "SmallFish" else 0.08
        parts, zh, zt = fish_mesh(model_kind, L)
        if kind == "SmallFish":
            # a plain silver minnow: the striped bass shape without its stripes
            for m in parts.values():
                m.uv = [white_uv(model_kind)] * len(m.uv)
                m.col = [(0.78, 0.82, 0.84, 1.0) if c == (1, 1, 1, 1) else c for c in m.col]
        g = core.Gltf()
        mat = g.material("fish_" + kind, texture="../" + ATLAS + ".png", double_sided=True)
        model = g.model_object({"controller": "Anim/Fish"})
        root = g.node("Root", model)
        head = g.node("head", root, g.mesh(kind + "_head", [(offset_mesh(parts["head"], zh), mat)]), t=(0, 0, zh))
        body = g.node("body", root, g.mesh(kind + "_body", [(parts["body"], mat)]))
        tail = g.node("tail", body, g.mesh(kind + "_tail", [(offset_mesh(parts["tail"], zt), mat)]), t=(0, 0, zt))
        for name, length in motions:
            keys = clip_keys(name, length)
            times = [k[0] for k in keys]
            g.animation(name, [
                (head, "rotation", times, [core.quat_euler(y=k[1]) for k in keys]),
                (body, "rotation", times, [core.quat_euler(y=k[2]) for k in keys]),
                (tail, "rotation", times, [core.quat_euler(y=k[3]) for k in keys]),
                (root, "rotation", times, [core.quat_euler(x=k[5], z=k[4]) for k in keys]),
                (root, "translation", times, [(0.0, k[6], 0.0) for k in keys]),
            ])
        g.write(os.path.join(out, "Fish", kind))
        written.append("Fish/" + kind)
    return written
