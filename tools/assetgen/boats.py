"""The bass boat (Models/Boat/bass_boat, its mesh on the child "Boat"), the six boat textures
(boat/boat_00 .. 05) that paint it, and the rival's boat NPC/NPCBoat with its angler."""

import math
import os

from . import anglers, core
from .core import hexcol

BOAT_NUM = 6
LENGTH, WIDTH, DECK = 4.5, 1.8, 0.4

# Texture regions (256 x 256)
HULL, DECKR, SEAT, CONSOLE, MOTOR, METAL = (0, 0, 1, .5), (0, .5, .5, .75), (.5, .5, .75, .75), \
    (.75, .5, 1, .75), (0, .75, .5, 1), (.5, .75, 1, 1)

PALETTES = [  # hull top, trim, hull low, deck carpet, seat, motor
    ("#c81e1e", "#f0f0f0", "#f4f4f4", "#5a5a60", "#e8e8e8", "#1e1e1e"),
    ("#1e4ab0", "#c8c8d0", "#d8dce4", "#3a4050", "#c8c8d0", "#2a2a2a"),
    ("#1e6a3a", "#e0b830", "#e8e4d0", "#4a5040", "#e0d8b8", "#202020"),
    ("#202024", "#f07818", "#303034", "#3a3a3e", "#f07818", "#f07818"),
    ("#f0f0f0", "#18a0a0", "#e8ecec", "#2a5a5e", "#f0f0f0", "#e8e8e8"),
    ("#f0c818", "#1e1e1e", "#f4e8b0", "#4a4a40", "#1e1e1e", "#1e1e1e"),
]


def c_uv(rect, du=0.5, dv=0.5):
    return (rect[0] + (rect[2] - rect[0]) * du, rect[1] + (rect[3] - rect[1]) * dv)


def boat_texture(k):
    top, trim, low, deck, seat, motor = (hexcol(x) for x in PALETTES[k])
    img = core.Image(256, 256)
    for y in range(256):
        for x in range(256):
            u, v = (x + 0.5) / 256, (y + 0.5) / 256
            if v < 0.5:  # hull side: v 0 at the gunwale, 0.5 at the keel
                h = v / 0.5
                if h < 0.4:
                    c = top
                    # a swoosh that rises toward the bow
                    if abs(h - (0.3 - 0.2 * u)) < 0.035:
                        c = trim
                elif h < 0.46:
                    c = trim
                else:
                    c = low
                if h > 0.9:
                    c = core.shade(low, 0.7)
            elif u < 0.5 and v < 0.75:
                c = core.shade(deck, 0.92 + 0.08 * core.hash_noise(x, y, 3))
            elif u < 0.75 and v < 0.75:
                c = seat
            elif v < 0.75:
                c = core.shade(top, 0.8)
            elif u < 0.5:
                c = motor if abs(v - 0.875) > 0.03 else trim
            else:
                c = (0.62, 0.64, 0.66, 1)
            img.set(x, y, c)
    return img


def hull(m):
    """The hull lofted from stern to bow: gunwale, chine and keel per section."""
    n = 12
    sections = []
    for i in range(n + 1):
        t = i / n  # 0 stern .. 1 bow
        z = -LENGTH / 2 + t * LENGTH
        bow = core.smoothstep(0.55, 1.0, t)
        w = WIDTH / 2 * (1 - 0.92 * bow ** 1.6)
        keel = -0.25 + 0.12 * bow ** 2
        chine_y = -0.08 + 0.1 * bow
        gun = DECK + 0.08 * bow
        sections.append((z, w, keel, chine_y, gun))
    for i in range(n):
        a, b = sections[i], sections[i + 1]
        for side in (-1, 1):
            def pts(s):
                z, w, keel, chine, gun = s
                return [(side * w, gun, z), (side * w * 0.95, chine, z), (0, keel, z)]
            pa, pb = pts(a), pts(b)
            vs = [0.0, 0.4, 1.0]
            for r in range(2):
                p0, p1, q0, q1 = pa[r], pa[r + 1], pb[r], pb[r + 1]
                ua, ub = i / n, (i + 1) / n
                uvs = (c_uv(HULL, ua, vs[r]), c_uv(HULL, ua, vs[r + 1]), c_uv(HULL, ub, vs[r + 1]),
                       c_uv(HULL, ub, vs[r]))
                if side > 0:
                    m.quad(p0, p1, q1, q0, (1, 1, 1, 1), (uvs[0], uvs[1], uvs[2], uvs[3]))
                else:
                    m.quad(p0, q0, q1, p1, (1, 1, 1, 1), (uvs[0], uvs[3], uvs[2], uvs[1]))
        # deck between the gunwales
        za, wa, _, _, ga = a
        zb, wb, _, _, gb = b
        d = c_uv(DECKR)
        m.quad((-wa, ga, za), (-wb, gb, zb), (wb, gb, zb), (wa, ga, za), (1, 1, 1, 1), (d, d, d, d))
    # transom
    z, w, keel, chine, gun = sections[0]
    h = c_uv(HULL, 0.02, 0.2)
    m.quad((w, gun, z), (w * 0.95, chine, z), (-w * 0.95, chine, z), (-w, gun, z), (1, 1, 1, 1), (h, h, h, h))
    m.tri((w * 0.95, chine, z), (0, keel, z), (-w * 0.95, chine, z), (1, 1, 1, 1), (h, h, h))
    # raised casting decks fore and aft, with a rub rail
    dk = c_uv(DECKR, 0.3, 0.3)
    core.box(m, (0, DECK + 0.06, 1.15), (1.3, 0.12, 1.2), (1, 1, 1, 1), uv_rect=(dk[0], dk[1], dk[0], dk[1]))
    core.box(m, (0, DECK + 0.06, -1.7), (1.6, 0.12, 0.9), (1, 1, 1, 1), uv_rect=(dk[0], dk[1], dk[0], dk[1]))


def fittings(m):
    white = (1, 1, 1, 1)

    def box(c, s, rect, du=0.5, dv=0.5):
        uv = c_uv(rect, du, dv)
        core.box(m, c, s, white, uv_rect=(uv[0], uv[1], uv[0], uv[1]))
    # console with a windshield on the right
    box((0.5, DECK + 0.3, 0.05), (0.55, 0.6, 0.6), CONSOLE)
    wind = c_uv(METAL, 0.8, 0.5)
    m.quad((0.22, DECK + 0.6, 0.32), (0.26, DECK + 0.85, 0.2), (0.78, DECK + 0.85, 0.2), (0.78, DECK + 0.6, 0.32),
           (0.7, 0.85, 0.95, 0.7), (wind, wind, wind, wind))
    # steering wheel
    core.cylinder(m, (0.5, DECK + 0.62, -0.2), (0.5, DECK + 0.66, -0.26), 0.14, 0.14, 8, (0.1, 0.1, 0.1, 1))
    # seats: driver, passenger, front and rear pedestal seats
    for (x, z) in ((0.5, -0.55), (-0.5, -0.55), (0, 1.2), (0, -1.75)):
        y0 = DECK + (0.12 if abs(z) > 1 else 0)
        core.cylinder(m, (x, y0, z), (x, y0 + 0.3, z), 0.035, 0.035, 5, (0.6, 0.62, 0.64, 1))
        box((x, y0 + 0.35, z), (0.42, 0.1, 0.4), SEAT)
        box((x, y0 + 0.58, z - 0.19), (0.42, 0.38, 0.08), SEAT)
    # outboard motor on the transom
    box((0, DECK + 0.35, -LENGTH / 2 - 0.25), (0.42, 0.5, 0.5), MOTOR, dv=0.3)
    box((0, DECK + 0.62, -LENGTH / 2 - 0.25), (0.36, 0.08, 0.42), MOTOR, dv=0.875)
    box((0, -0.05, -LENGTH / 2 - 0.32), (0.12, 0.8, 0.14), MOTOR, dv=0.2)
    box((0, -0.42, -LENGTH / 2 - 0.3), (0.06, 0.06, 0.3), METAL)
    # trolling motor at the bow
    core.cylinder(m, (0.25, DECK + 0.1, LENGTH / 2 - 0.35), (0.35, -0.4, LENGTH / 2 - 0.2), 0.02, 0.02, 4,
                  (0.1, 0.1, 0.1, 1))
    core.ellipsoid(m, (0.35, -0.42, LENGTH / 2 - 0.2), (0.05, 0.05, 0.12), (0.1, 0.1, 0.1, 1), sides=5, stacks=3)
    # rails along the gunwale
    for s in (-1, 1):
        core.cylinder(m, (s * 0.86, DECK + 0.1, -1.9), (s * 0.7, DECK + 0.14, 1.2), 0.02, 0.02, 4,
                      (0.72, 0.74, 0.76, 1))


def boat_mesh():
    m = core.Mesh()
    hull(m)
    fittings(m)
    return m


def write_boats(out):
    for k in range(BOAT_NUM):
        boat_texture(k).save(os.path.join(out, "boat", "boat_%02d.png" % k), alpha=False)
    mesh = boat_mesh()
    g = core.Gltf()
    top = g.model_object()
    mat = g.material("boat", texture="../../boat/boat_00.png")
    g.node("Boat", top, g.mesh("Boat", [(mesh, mat)]))
    g.node("BoatTop", top, t=(0, DECK + 0.1, LENGTH / 2 - 0.3))
    g.node("Seat", top, t=(0.5, DECK + 0.4, -0.55))
    g.node("CastingPoint", top, t=(0, DECK + 0.12, 1.15))
    g.write(os.path.join(out, "Models", "Boat", "bass_boat"))
    # the rival boat: the same hull, and the angler under NPCInformation/NonPlayerCharacter
    g = core.Gltf()
    top = g.model_object()
    mat = g.material("boat", texture="../boat/boat_00.png")
    g.node("Boat", top, g.mesh("Boat", [(mesh, mat)]))
    info = g.node("NPCInformation", top)
    npc = g.node("NonPlayerCharacter", info, t=(0, DECK + 0.12, 1.0))
    body = g.node("Body", npc, extras={"controller": anglers.CONTROLLER})
    nodes = anglers.add_body(g, body, "../Texture/Clothes/tarn3_man_body00.png")
    rod = g.node("Rod", nodes["HandR"], t=(0, -0.02, 0.02), r=core.quat_euler(x=-40),
                 extras={"controller": anglers.ROD_CONTROLLER})
    rmat = g.material("rod")
    parent = rod
    for i, mm in enumerate(anglers.rod_mesh()):
        parent = g.node("rod_%02d" % i, parent, g.mesh("rod_%02d" % i, [(mm, rmat)]), t=(0, 0, 0.5 if i else 0))
    g.node("RodBoneTop", parent, t=(0, 0, 0.5))
    g.node("Lure", npc, t=(0, 0, 3.0))
    g.write(os.path.join(out, "NPC", "NPCBoat"))
    # the rival's name label: a plate that faces the camera, with an empty "Text" child for the name
    g = core.Gltf()
    top = g.model_object()
    plate = core.Mesh()
    w, h = 0.8, 0.18
    rows = 3
    for i in range(rows):
        y0 = -h + 2 * h * i / rows
        y1 = -h + 2 * h * (i + 1) / rows
        col = core.mix((0.1, 0.25, 0.45, 0.85), (0.15, 0.4, 0.7, 0.85), i / rows)
        plate.quad((-w, y0, 0), (-w, y1, 0), (w, y1, 0), (w, y0, 0), col)
    pmat = g.material("label", double_sided=True, alpha=True)
    g.node("Plate", top, g.mesh("Plate", [(plate, pmat)]))
    g.node("Text", top, t=(0, 0, -0.01), extras={"component": "Text", "fontSize": 0.22, "color": "#ffffff"})
    g.write(os.path.join(out, "NPC", "ItemEffectText"))
    return mesh.triangle_count()
