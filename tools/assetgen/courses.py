"""The six courses: terrain (the lake bottom of MapBass/<course>.json inside, shores, islands and
hills outside), the water surface (tagged "Water"), scenery (trees, rocks, reeds, a pier, lily pads,
a bridge and weir), the grass object placed at the grass point, the two skies of each course and the
sky dome they are drawn on."""

import json
import math
import os

from . import core
from .core import hexcol

COURSES = ["ThunderLake", "CircleLake", "NorthWetland", "LakeAcer", "SouthWetland", "RedRiver"]
SHORT = ["tl", "cl", "nw", "la", "sw", "rr"]
GRASS_POINT = (93.17319, -8.178783, -58.72451)
GRASS_RADIUS = 50.0  # the outing shows grass within this distance of the angler
EXTENT = 330.0  # half size of the terrain square
GRID = 140

STYLE = {
    "tl": dict(grass="#5a7a3a", bank="#8a8070", rock="#6a6a6e", deep="#2a3a4a", shallow="#7a7a62", hills=26,
               water="#2c4a6a", trees=["pine", "pine", "pine_dark"], rocks=60, reeds=20, shore=(150, 22, 3)),
    "cl": dict(grass="#6a9a3a", bank="#a89a70", rock="#8a867a", deep="#3a5a50", shallow="#a89e72", hills=16,
               water="#3a7a8a", trees=["broad", "broad", "pine"], rocks=20, reeds=30, shore=(128, 6, 1)),
    "nw": dict(grass="#7a8a52", bank="#7a7256", rock="#7a7a72", deep="#3a4a42", shallow="#6e6a52", hills=5,
               water="#4a6a6a", trees=["pine", "dead"], rocks=12, reeds=260, shore=(140, 18, 5)),
    "la": dict(grass="#8a8a3a", bank="#9a7a52", rock="#8a7e70", deep="#3a4a3e", shallow="#8a6a42", hills=20,
               water="#3a6a6a", trees=["maple_red", "maple_orange", "maple_red", "pine"], rocks=24, reeds=24,
               shore=(135, 14, 4)),
    "sw": dict(grass="#4e7a2a", bank="#6a5a3a", rock="#6e6a5a", deep="#3a3e2a", shallow="#6a5e3a", hills=6,
               water="#4a5a3a", trees=["broad_dark", "broad", "broad_dark"], rocks=10, reeds=200,
               shore=(160, 24, 6)),
    "rr": dict(grass="#7a8a3a", bank="#b0583a", rock="#9a5a42", deep="#4a3a2e", shallow="#c08a5a", hills=14,
               water="#6a6a4a", trees=["broad", "pine"], rocks=30, reeds=30, shore=(126, 8, 2)),
}


class Course:
    def __init__(self, c, assets):
        self.c = c
        self.short = SHORT[c]
        self.style = STYLE[self.short]
        with open(os.path.join(assets, "MapBass", COURSES[c] + ".json"), encoding="utf-8") as f:
            hf = json.load(f)
        self.rows, self.cols, self.cell = hf["rows"], hf["columns"], hf["cellSize"]
        self.origin = hf["origin"]
        self.heights = hf["heights"]
        with open(os.path.join(assets, "FishPlacement", COURSES[c] + ".json"), encoding="utf-8") as f:
            self.points = [(p["position"][0], p["position"][2]) for p in json.load(f)["points"]]
        with open(os.path.join(assets, "Data", "SettingBoatParamPositionTbl.json"), encoding="utf-8") as f:
            rows = json.load(f)["m_SettingBoatParamPosition"]
        keep = []
        for r in rows:
            keep.append((r["TitleBoatPos"][0], r["TitleBoatPos"][2]))
            keep.append((r["CameraPos"][0], r["CameraPos"][2]))
            keep += [(n["BoatPos"][0], n["BoatPos"][2]) for n in r["NpcData"]]
        self.keep_clear = keep + [(GRASS_POINT[0], GRASS_POINT[2]), (0.0, 0.0)]
        self.rng = core.Rng(500 + c)
        base, amp, lobes = self.style["shore"]
        self.shore_base, self.shore_amp, self.shore_lobes = base, amp, lobes
        self.shore_phase = self.rng.uniform(0, 6.28)
        self.islands = self.place_islands()

    # --- shape ---------------------------------------------------------------------------------
    def bottom(self, x, z):
        """The lake-bottom height field, bilinear; the edge value outside it."""
        fx = (x - self.origin[0]) / self.cell
        fz = (z - self.origin[2]) / self.cell
        fx = min(max(fx, 0.0), self.cols - 1.001)
        fz = min(max(fz, 0.0), self.rows - 1.001)
        ix, iz = int(fx), int(fz)
        tx, tz = fx - ix, fz - iz
        h = self.heights
        a = h[iz * self.cols + ix]
        b = h[iz * self.cols + ix + 1]
        c = h[(iz + 1) * self.cols + ix]
        d = h[(iz + 1) * self.cols + ix + 1]
        return (a * (1 - tx) + b * tx) * (1 - tz) + (c * (1 - tx) + d * tx) * tz

    def shore_radius(self, theta):
        r = self.shore_base + self.shore_amp * (0.5 + 0.5 * math.sin(self.shore_lobes * theta + self.shore_phase))
        r += 6 * math.sin(7 * theta + 1.3 * self.c) + 3 * math.sin(13 * theta + self.c)
        return max(r, 122.0)  # every fishing point (and its schools) stays in open water

    def water_distance(self, x, z):
        """Signed distance to the shoreline, negative on the water."""
        r = math.hypot(x, z)
        d = r - self.shore_radius(math.atan2(z, x))
        if self.short == "rr":  # the river runs through along x
            mz = 30 * math.sin(x / 70.0 + 0.6)
            half = 34 + 8 * math.sin(x / 45.0)
            d = min(d, abs(z - mz) - half)
        return d

    def place_islands(self):
        count = {"tl": 3, "cl": 1, "nw": 6, "la": 2, "sw": 7, "rr": 3}[self.short]
        size = {"tl": (9, 16), "cl": (9, 12), "nw": (4, 8), "la": (6, 10), "sw": (4, 9), "rr": (6, 12)}[self.short]
        islands = []
        tries = 0
        while len(islands) < count and tries < 4000:
            tries += 1
            x, z = self.rng.uniform(-115, 115), self.rng.uniform(-115, 115)
            rad = self.rng.uniform(*size)
            if self.short == "rr":  # sandbars in the river channel
                x = self.rng.uniform(-280, 280)
                if abs(x) < 150:
                    continue
                z = 30 * math.sin(x / 70.0 + 0.6) + self.rng.uniform(-8, 8)
            clear = min([math.hypot(x - px, z - pz) for px, pz in self.points + self.keep_clear] + [1e9])
            if clear < rad + 14:
                continue
            if any(math.hypot(x - ix, z - iz) < rad + ir + 10 for ix, iz, ir, _ in islands):
                continue
            if self.short != "rr" and math.hypot(x, z) + rad > self.shore_radius(math.atan2(z, x)) - 8:
                continue
            top = {"tl": 4.0, "cl": 3.0, "nw": 0.5, "la": 2.0, "sw": 0.6, "rr": 0.35}[self.short]
            islands.append((x, z, rad, top))
        return islands

    def height(self, x, z):
        d = self.water_distance(x, z)
        s = self.style
        if d < 0:
            h = max(self.bottom(x, z), 0.3 * d)
            if self.short == "rr" and math.hypot(x, z) > 128:
                h = min(h, max(-3.0 - 0.5 * math.sin(x / 30.0), 0.3 * d))
        else:
            bank = 1.4 * core.smoothstep(0, 6, d) if self.short not in ("nw", "sw") else 0.5 * core.smoothstep(0, 8, d)
            if self.short == "rr":
                bank = 2.5 * core.smoothstep(0, 5, d)  # steep clay banks
            hill = s["hills"] * core.smoothstep(10, 120, d) * (0.4 + 0.6 * core.fbm(x / 90.0, z / 90.0, 11 + self.c))
            if self.short == "tl":  # rocky points: bumps near the shore
                hill += 5 * core.smoothstep(2, 20, d) * max(0.0, core.fbm(x / 25.0, z / 25.0, 7) - 0.45) * 4
            h = 0.05 + bank + hill + 0.4 * core.fbm(x / 12.0, z / 12.0, 3 + self.c)
        for ix, iz, rad, top in self.islands:
            q = math.hypot(x - ix, z - iz) / rad
            if q < 1.6:
                h = max(h, top * (1 - q * q) + (0.3 * core.fbm(x / 5.0, z / 5.0, 9) if q < 1 else 0))
        return h

    def colour(self, x, z, h, slope):
        s = self.style
        if h < -0.15:
            c = core.mix(hexcol(s["shallow"]), hexcol(s["deep"]), core.smoothstep(0.2, 8.0, -h))
            if self.short == "la" and -h < 2.0 and core.hash_noise(int(x), int(z), 5) > 0.8:
                c = hexcol("#c8581e")  # leaves in the shallows
        elif h < 0.35:
            c = hexcol(s["bank"])
        else:
            g = hexcol(s["grass"])
            c = core.shade(g, 0.85 + 0.3 * core.fbm(x / 20.0, z / 20.0, 21))
            if slope > 0.7 or (self.short == "tl" and h > 6 and slope > 0.35):
                c = hexcol(s["rock"])
            if self.short == "rr" and h < 2.2:
                c = hexcol(s["bank"])
        return c

    # --- meshes --------------------------------------------------------------------------------
    def terrain_mesh(self):
        m = core.Mesh()
        n = GRID
        coords = [EXTENT * (0.6 * s + 0.4 * s ** 3) for s in [-1 + 2 * i / n for i in range(n + 1)]]
        hs = [[self.height(x, z) for x in coords] for z in coords]
        for j, z in enumerate(coords):
            for i, x in enumerate(coords):
                i0, i1 = max(0, i - 1), min(n, i + 1)
                j0, j1 = max(0, j - 1), min(n, j + 1)
                dx = (hs[j][i1] - hs[j][i0]) / (coords[i1] - coords[i0])
                dz = (hs[j1][i] - hs[j0][i]) / (coords[j1] - coords[j0])
                nrm = core.norm((-dx, 1.0, -dz))
                slope = math.hypot(dx, dz)
                m.vertex((x, hs[j][i], z), nrm, self.colour(x, z, hs[j][i], slope))
        for j in range(n):
            for i in range(n):
                a = j * (n + 1) + i
                b, c, d = a + (n + 1), a + (n + 1) + 1, a + 1
                # (x, z) grid: a -> b goes +z, clockwise seen from above
                m.idx += [a, b, c, a, c, d]
        return m

    def water_mesh(self):
        m = core.Mesh()
        n = 24
        col = (1, 1, 1, 1)
        for j in range(n):
            for i in range(n):
                x0, x1 = -EXTENT + 2 * EXTENT * i / n, -EXTENT + 2 * EXTENT * (i + 1) / n
                z0, z1 = -EXTENT + 2 * EXTENT * j / n, -EXTENT + 2 * EXTENT * (j + 1) / n
                uv = lambda x, z: (x / 12.0, z / 12.0)  # noqa: E731
                m.quad((x0, 0, z0), (x0, 0, z1), (x1, 0, z1), (x1, 0, z0), col,
                       (uv(x0, z0), uv(x0, z1), uv(x1, z1), uv(x1, z0)))
        return m


# --- scenery meshes ---------------------------------------------------------------------------------


def tree_mesh(kind):
    m = core.Mesh()
    trunk = (0.36, 0.25, 0.16, 1)
    if kind.startswith("pine"):
        green = hexcol("#2a4a2a" if kind == "pine_dark" else "#3a5a32")
        core.cylinder(m, (0, 0, 0), (0, 2.0, 0), 0.25, 0.18, 5, trunk)
        for k, (y, r, hh) in enumerate(((1.5, 2.4, 3.2), (3.6, 1.9, 2.8), (5.6, 1.3, 2.6))):
            core.cylinder(m, (0, y, 0), (0, y + hh, 0), r, 0.05, 7, core.shade(green, 1.0 + 0.08 * k))
    elif kind == "dead":
        core.cylinder(m, (0, 0, 0), (0, 4.5, 0), 0.2, 0.08, 5, (0.45, 0.42, 0.38, 1))
        core.cylinder(m, (0, 2.5, 0), (1.2, 3.6, 0.2), 0.08, 0.03, 4, (0.45, 0.42, 0.38, 1))
        core.cylinder(m, (0, 3.0, 0), (-0.9, 4.0, -0.4), 0.07, 0.03, 4, (0.45, 0.42, 0.38, 1))
    else:
        leaf = {"broad": "#4a7a2e", "broad_dark": "#36602a", "maple_red": "#c0361e",
                "maple_orange": "#e07a1e"}[kind]
        core.cylinder(m, (0, 0, 0), (0, 2.6, 0), 0.22, 0.16, 5, trunk)
        g = hexcol(leaf)
        for (dx, dy, dz, r) in ((0, 3.6, 0, 1.9), (0.9, 3.0, 0.4, 1.3), (-0.8, 3.1, -0.5, 1.3), (0.2, 4.6, -0.2, 1.2)):
            core.ellipsoid(m, (dx, dy, dz), (r, r * 0.85, r), g, sides=6, stacks=4,
                           col_fn=lambda i, j, g=g: core.shade(g, 0.85 + 0.1 * i))
    return m


def rock_mesh(seed, col):
    m = core.Mesh()
    rng = core.Rng(seed)
    core.ellipsoid(m, (0, 0.3, 0), (1.3, 0.9, 1.1), col, sides=6, stacks=4,
                   col_fn=lambda i, j: core.shade(col, 0.8 + 0.4 * rng.random()))
    for k in range(len(m.pos)):
        p = m.pos[k]
        m.pos[k] = (p[0] * (0.85 + 0.3 * core.hash_noise(int(p[0] * 10), int(p[2] * 10), seed)), p[1], p[2])
    return m


def reeds_mesh(col):
    m = core.Mesh()
    rng = core.Rng(77)
    for k in range(16):
        x, z = rng.uniform(-1.4, 1.4), rng.uniform(-1.4, 1.4)
        h = rng.uniform(1.4, 2.4)
        lean = rng.uniform(-0.3, 0.3)
        a, b, c = (x - 0.09, -0.3, z), (x + lean, h, z + lean * 0.5), (x + 0.09, -0.3, z)
        m.tri(a, b, c, col)
        m.tri((x, -0.3, z - 0.09), (x + lean, h, z + lean * 0.5), (x, -0.3, z + 0.09), core.shade(col, 0.85))
        # the brown head of a cattail
        core.cylinder(m, (x + lean * 0.8, h * 0.8, z + lean * 0.4), (x + lean * 0.9, h * 0.92, z + lean * 0.45), 0.05,
                      0.05, 4, (0.42, 0.28, 0.16, 1), cap=True)
    return m


def grass_mesh(col):
    m = core.Mesh()
    rng = core.Rng(91)
    for k in range(10):
        x, z = rng.uniform(-2.5, 2.5), rng.uniform(-2.5, 2.5)
        for q in range(3):
            a = rng.uniform(0, 6.28)
            h = rng.uniform(0.35, 0.7)
            dx, dz = 0.12 * math.cos(a), 0.12 * math.sin(a)
            tip = (x + 0.2 * math.cos(a + 1.5), h, z + 0.2 * math.sin(a + 1.5))
            m.tri((x - dx, 0, z - dz), tip, (x + dx, 0, z + dz), core.shade(col, 0.9 + 0.2 * rng.random()))
    return m


def lily_mesh():
    m = core.Mesh()
    rng = core.Rng(33)
    for k in range(6):
        x, z, r = rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(0.25, 0.45)
        pts = [(x + r * math.cos(2 * math.pi * q / 8), 0.02, z + r * math.sin(2 * math.pi * q / 8)) for q in range(7)]
        for q in range(len(pts) - 1):
            m.tri((x, 0.02, z), pts[q + 1], pts[q], (0.3, 0.55, 0.22, 1))
        if k % 3 == 0:
            core.ellipsoid(m, (x, 0.08, z), (0.1, 0.06, 0.1), (0.95, 0.85, 0.9, 1), sides=5, stacks=3)
    return m


def pier_mesh():
    m = core.Mesh()
    wood = (0.55, 0.4, 0.26, 1)
    for k in range(12):
        core.box(m, (0, 0.7, k * 0.9), (2.2, 0.08, 0.8), core.shade(wood, 0.9 + 0.1 * (k % 2)))
    for k in range(0, 12, 3):
        for s in (-1, 1):
            core.cylinder(m, (s * 1.0, -2.0, k * 0.9), (s * 1.0, 1.2, k * 0.9), 0.1, 0.1, 5, core.shade(wood, 0.7))
    return m


def bridge_mesh():
    m = core.Mesh()
    stone = (0.62, 0.58, 0.52, 1)
    core.box(m, (0, 4.5, 0), (6, 0.6, 110), stone)
    for s in (-1, 1):
        core.box(m, (s * 2.8, 5.2, 0), (0.3, 0.8, 110), core.shade(stone, 0.9))
    for z in (-30, 0, 30):
        core.box(m, (0, 1.0, z), (4, 8, 3), core.shade(stone, 0.85))
    return m


def weir_mesh():
    m = core.Mesh()
    core.box(m, (0, -0.2, 0), (3, 0.8, 110), (0.55, 0.55, 0.5, 1))
    for k in range(11):
        core.box(m, (1.6, -0.05, -50 + k * 10), (0.3, 0.4, 6), (0.8, 0.85, 0.9, 1))
    return m


# --- writing ---------------------------------------------------------------------------------------


def ripple_texture():
    img = core.Image(128, 128)
    for y in range(128):
        for x in range(128):
            n = core.fbm(x / 16.0, y / 16.0, 4, octaves=3)
            # tile: blend the noise with its wrapped copies
            n2 = core.fbm((x + 128) / 16.0, y / 16.0, 4, octaves=3)
            n3 = core.fbm(x / 16.0, (y + 128) / 16.0, 4, octaves=3)
            n4 = core.fbm((x + 128) / 16.0, (y + 128) / 16.0, 4, octaves=3)
            tx, ty = x / 128.0, y / 128.0
            v = (n * (1 - tx) + n2 * tx) * (1 - ty) + (n3 * (1 - tx) + n4 * tx) * ty
            band = 0.5 + 0.5 * math.sin(v * 18)
            c = 0.82 + 0.18 * band
            img.set(x, y, (c, c, min(1.0, c + 0.04), 1))
    return img


def sky_texture(c, look):
    """512 x 128: u runs around the horizon, v from the zenith (0) to a little below the horizon (1)."""
    short = SHORT[c]
    day = {"tl": ("#2e62b0", "#a8c8e8"), "cl": ("#3a82d8", "#cce4f6"), "nw": ("#6a88a8", "#d0dae0"),
           "la": ("#3a70c0", "#f0d8b0"), "sw": ("#4a7ab8", "#e0e4d0"), "rr": ("#3a78c8", "#f0dcc0")}[short]
    cloudy = {"tl": ("#4a5666", "#9aa2aa"), "cl": ("#7a8490", "#c4c8cc"), "nw": ("#7a8286", "#b8bcbc"),
              "la": ("#6a6a72", "#c0b8ae"), "sw": ("#6a726a", "#b4b8a8"), "rr": ("#6e6a6a", "#c0b4a8")}[short]
    top, horizon = (hexcol(x) for x in (day if look == 0 else cloudy))
    cover = {"tl": 0.52, "cl": 0.66, "nw": 0.5, "la": 0.6, "sw": 0.55, "rr": 0.62}[short] if look == 0 else 0.35
    w, h = 512, 128
    cw, ch = 128, 32
    coarse = [[core.fbm(x / 12.0, y / 6.0, 100 + c * 7 + look, octaves=4) for x in range(cw + 1)]
              for y in range(ch + 1)]
    img = core.Image(w, h)
    for y in range(h):
        v = (y + 0.5) / h
        elev = 1.0 - v / 0.9  # 1 at the zenith, 0 at the horizon
        base = core.mix(top, horizon, core.clamp01(1 - elev) ** 1.6) if elev > 0 else horizon
        for x in range(w):
            fx, fy = x * cw / w, y * ch / h
            ix, iy = int(fx), int(fy)
            tx, ty = fx - ix, fy - iy
            ixn = (ix + 1) % cw
            n = ((coarse[iy][ix] * (1 - tx) + coarse[iy][ixn] * tx) * (1 - ty) +
                 (coarse[iy + 1][ix] * (1 - tx) + coarse[iy + 1][ixn] * tx) * ty)
            k = core.smoothstep(cover, cover + 0.12, n) * core.smoothstep(-0.05, 0.25, elev)
            cloud = (0.97, 0.97, 0.98, 1) if look == 0 else core.shade(horizon, 0.92 + 0.2 * n)
            col = core.mix(base, core.shade(cloud, 0.9 + 0.1 * elev), k * (0.9 if look == 0 else 0.7))
            img.set(x, y, col)
    return img


def sky_dome():
    m = core.Mesh()
    n, rings = 24, 8
    r = 900.0
    for j in range(rings):
        e0 = 90 - 100 * j / rings
        e1 = 90 - 100 * (j + 1) / rings
        for i in range(n):
            a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n

            def p(a, e):
                ce = math.cos(math.radians(e))
                return (r * ce * math.sin(a), r * math.sin(math.radians(e)), r * ce * math.cos(a))

            def uv(a, e):
                return (a / (2 * math.pi), (90 - e) / 100)
            # seen from inside
            m.quad(p(a0, e0), p(a1, e0), p(a1, e1), p(a0, e1), (1, 1, 1, 1),
                   (uv(a0, e0), uv(a1, e0), uv(a1, e1), uv(a0, e1)))
    return m


# The course map's scale per course (x, z), as the minimap cursor uses it: a boat x metres out moves the
# cursor (map width / 960) x rate x metres, so the map spans 960 / rate metres across and 540 / rate
# metres from top to bottom (the interface's native 960 x 540).
MAP_ADJUST_RATE = [(1.4, 0.69), (1.8, 1.0), (1.45, 0.85), (1.0, 0.67), (2.0, 0.75), (1.5, 0.8)]


def minimap_image(course, size=128):
    img = core.Image(size, size)
    rx, rz = MAP_ADJUST_RATE[course.c]
    half_x, half_z = 960.0 / rx / 2, 540.0 / rz / 2
    for y in range(size):
        for x in range(size):
            wx = -half_x + 2 * half_x * (x + 0.5) / size
            wz = half_z - 2 * half_z * (y + 0.5) / size
            h = course.height(wx, wz)
            if h < 0:
                c = core.mix((0.45, 0.75, 0.9, 1), (0.12, 0.35, 0.62, 1), core.smoothstep(0, 10, -h))
            else:
                c = core.mix((0.55, 0.72, 0.4, 1), (0.42, 0.52, 0.3, 1), core.smoothstep(0, 15, h))
            img.set(x, y, c)
    return img


def scatter_scenery(course):
    """Instances of the scenery meshes: (mesh key, position, yaw, scale)."""
    rng = core.Rng(900 + course.c)
    s = course.style
    out = []
    # trees on land, denser near the shore
    count = {"tl": 220, "cl": 240, "nw": 60, "la": 240, "sw": 220, "rr": 150}[course.short]
    tries = 0
    while count > 0 and tries < 20000:
        tries += 1
        x, z = rng.uniform(-250, 250), rng.uniform(-250, 250)
        d = course.water_distance(x, z)
        if d < 6 or d > 90 or rng.random() > 1.2 - d / 90:
            continue
        h = course.height(x, z)
        out.append(("tree_" + rng.choice(s["trees"]), (x, h - 0.2, z), rng.uniform(0, 360), rng.uniform(0.8, 1.4)))
        count -= 1
    # trees on the bigger islands
    for ix, iz, rad, top in course.islands:
        if top > 1.0:
            for k in range(int(rad / 2)):
                a, r = rng.uniform(0, 6.28), rng.uniform(0, rad * 0.6)
                x, z = ix + r * math.cos(a), iz + r * math.sin(a)
                out.append(("tree_" + rng.choice(s["trees"]), (x, course.height(x, z) - 0.2, z),
                            rng.uniform(0, 360), rng.uniform(0.8, 1.2)))
    # rocks along the shore (points of ThunderLake), some in the water
    count, tries = s["rocks"], 0
    while count > 0 and tries < 20000:
        tries += 1
        x, z = rng.uniform(-200, 200), rng.uniform(-200, 200)
        d = course.water_distance(x, z)
        if not (-4 < d < 12):
            continue
        if min(math.hypot(x - px, z - pz) for px, pz in course.points) < 10:
            continue
        out.append(("rock", (x, course.height(x, z) - 0.3, z), rng.uniform(0, 360), rng.uniform(0.5, 1.6)))
        count -= 1
    # reeds in the shallows
    count, tries = s["reeds"], 0
    while count > 0 and tries < 30000:
        tries += 1
        x, z = rng.uniform(-200, 200), rng.uniform(-200, 200)
        d = course.water_distance(x, z)
        near_island = any(abs(math.hypot(x - ix, z - iz) - rad) < 3 for ix, iz, rad, _ in course.islands)
        # the wetlands have reed beds out in their shallow water as well
        marsh = course.short in ("nw", "sw") and -45 < d < 0 and course.bottom(x, z) > -6.0
        if not (-7 < d < 1.5 or near_island or marsh):
            continue
        if min(math.hypot(x - px, z - pz) for px, pz in course.points) < 8:
            continue
        out.append(("reeds", (x, min(0.0, max(course.height(x, z), -0.3)), z), rng.uniform(0, 360), rng.uniform(0.8, 1.3)))
        count -= 1
    if course.short == "sw":
        count, tries = 40, 0
        while count > 0 and tries < 20000:
            tries += 1
            x, z = rng.uniform(-140, 140), rng.uniform(-140, 140)
            d = course.water_distance(x, z)
            if not (-25 < d < -3):
                continue
            out.append(("lily", (x, 0.0, z), rng.uniform(0, 360), 1.0))
            count -= 1
    # a wooden pier reaching out from the shore
    theta = {"tl": 2.6, "cl": 3.6, "nw": 2.2, "la": 3.0, "sw": 2.8, "rr": 1.9}[course.short]
    r = course.shore_radius(theta)
    px, pz = (r + 6) * math.cos(theta), (r + 6) * math.sin(theta)
    yaw = math.degrees(math.atan2(-px, -pz))
    out.append(("pier", (px, 0.0, pz), yaw, 1.0))
    if course.short == "rr":
        out.append(("bridge", (235.0, 0.0, 30 * math.sin(235 / 70.0 + 0.6)), 0.0, 1.0))
        out.append(("weir", (-240.0, 0.0, 30 * math.sin(-240 / 70.0 + 0.6)), 0.0, 1.0))
    return out


def grass_children(course):
    """Grass clumps along every shore, as positions relative to the grass point."""
    rng = core.Rng(700 + course.c)
    out = []
    step = 3.0 * math.pi / 180 * 2
    theta = 0.0
    while theta < 2 * math.pi:
        r = course.shore_radius(theta)
        for ring in (2.5, 7.0):
            rr = r + ring + rng.uniform(-1, 1)
            x, z = rr * math.cos(theta), rr * math.sin(theta)
            if course.water_distance(x, z) < 0.5:
                continue
            out.append((x, course.height(x, z), z))
        theta += step
    for ix, iz, rad, top in course.islands:
        for k in range(max(3, int(rad))):
            a = 2 * math.pi * k / max(3, int(rad))
            x, z = ix + rad * 0.75 * math.cos(a), iz + rad * 0.75 * math.sin(a)
            if course.height(x, z) > 0.05:
                out.append((x, course.height(x, z), z))
    return [(p[0] - GRASS_POINT[0], p[1] - GRASS_POINT[1], p[2] - GRASS_POINT[2]) for p in out]


def write_courses(out, assets):
    ripple_texture().save(os.path.join(out, "Texture", "Water", "water_ripple.png"), alpha=False)
    g = core.Gltf()
    top = g.model_object({"unlit": True})
    mat = g.material("sky", texture="../../Texture/Sky/tl_sky_00.png", extras={"unlit": True, "fog": False})
    g.node("Sky", top, g.mesh("SkyDome", [(sky_dome(), mat)], ))
    g.write(os.path.join(out, "Models", "Sky", "SkyDome"))
    minimaps = []
    for c, short in enumerate(SHORT):
        for look in (0, 1):
            sky_texture(c, look).save(os.path.join(out, "Texture", "Sky", "%s_sky_%02d.png" % (short, look)),
                                      alpha=False)
        course = Course(c, assets)
        minimaps.append(minimap_image(course))
        g = core.Gltf()
        root = g.model_object({"course": COURSES[c]})
        tmat = g.material("terrain_" + short)
        g.node("Terrain", root, g.mesh("Terrain_" + short, [(course.terrain_mesh(), tmat)], uv=False),
               extras={"layer": "Ground"})
        wcol = hexcol(course.style["water"], 0.78)
        wmat = g.material("water_" + short, color=wcol, texture="../Texture/Water/water_ripple.png", alpha=True,
                          extras={"waveSpeed": [0.02, 0.0, 0.0, 0.01] if short == "rr" else [0.004, 0.003, 0.0, 0.0]})
        g.node("Water", root, g.mesh("Water_" + short, [(course.water_mesh(), wmat)]),
               extras={"tag": "Water", "layer": "Water"})
        smat = g.material("scenery_" + short, double_sided=True)
        meshes = {}
        scenery = g.node("Scenery", root)
        groups = {}
        for key, pos, yaw, sc in scatter_scenery(course):
            if key not in meshes:
                if key.startswith("tree_"):
                    mm = tree_mesh(key[5:])
                elif key == "rock":
                    mm = rock_mesh(c, hexcol(course.style["rock"]))
                elif key == "reeds":
                    mm = reeds_mesh(hexcol("#6a8a3a") if short != "la" else hexcol("#9a8a3a"))
                elif key == "lily":
                    mm = lily_mesh()
                elif key == "pier":
                    mm = pier_mesh()
                elif key == "bridge":
                    mm = bridge_mesh()
                else:
                    mm = weir_mesh()
                meshes[key] = g.mesh(key + "_" + short, [(mm, smat)])
                groups[key] = g.node(key[0].upper() + key[1:], scenery)
            g.node("%s_%03d" % (key, len(g.doc["nodes"][groups[key]].get("children", []))), groups[key],
                   meshes[key], t=pos, r=core.quat_euler(y=yaw), s=(sc, sc, sc))
        g.write(os.path.join(out, "MapBass", short))
        # the grass object: placed by the outing at the grass point; each direct child is one clump
        g = core.Gltf()
        name = "obj_map_%s_kusa" % short
        top = g.model_object({"placedAt": list(GRASS_POINT), "showRadius": GRASS_RADIUS})
        gmat = g.material("grass_" + short, double_sided=True)
        gm = g.mesh("kusa_" + short, [(grass_mesh(core.shade(hexcol(course.style["grass"]), 1.15)), gmat)])
        for k, p in enumerate(grass_children(course)):
            g.node("kusa_%03d" % k, top, gm, t=p, r=core.quat_euler(y=(k * 47) % 360))
        g.write(os.path.join(out, "MapBass", name))
    return minimaps


def preview_course(out, short, path):
    from . import preview
    c = SHORT.index(short)
    models = [preview.Model(os.path.join(out, "MapBass", short + ".gltf"))]
    grass = os.path.join(out, "MapBass", "obj_map_%s_kusa.gltf" % short)
    gp = GRASS_POINT
    models.append(preview.Model(grass, root_matrix=[[1, 0, 0, gp[0]], [0, 1, 0, gp[1]], [0, 0, 1, gp[2]],
                                                    [0, 0, 0, 1]]))
    sky = core.read_png(os.path.join(out, "Texture", "Sky", "%s_sky_00.png" % short))
    horizon = sky.get(10, 110)[:3]
    zen = sky.get(10, 40)[:3]
    cam = preview.Camera((0, 5, -60), (40, 0, 60), 60, 480, 270)
    preview.render(models, cam, path, sky=(zen, horizon), fog=(60, 260, horizon))
    del c
