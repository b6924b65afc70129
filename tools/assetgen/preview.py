"""A tiny software rasteriser that reads the glTF files back and draws them to a PNG, so a model can
be looked at as a player would see it (and so every written file is read once more)."""

import json
import math
import os
import struct

from . import core


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def trs_matrix(t, r, s):
    x, y, z, w = r
    rm = [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
          [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
          [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]
    return [[rm[0][0] * s[0], rm[0][1] * s[1], rm[0][2] * s[2], t[0]],
            [rm[1][0] * s[0], rm[1][1] * s[1], rm[1][2] * s[2], t[1]],
            [rm[2][0] * s[0], rm[2][1] * s[1], rm[2][2] * s[2], t[2]],
            [0, 0, 0, 1]]


def apply(m, p, w=1.0):
    return (m[0][0] * p[0] + m[0][1] * p[1] + m[0][2] * p[2] + m[0][3] * w,
            m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2] + m[1][3] * w,
            m[2][0] * p[0] + m[2][1] * p[1] + m[2][2] * p[2] + m[2][3] * w)


class Model:
    """The triangles of a glTF file in world space, with colours and texture lookups."""

    def __init__(self, path, root_matrix=None, texture_override=None, skip=(), pose=None):
        with open(path, encoding="utf-8") as f:
            self.doc = json.load(f)
        base = os.path.dirname(path)
        with open(os.path.join(base, self.doc["buffers"][0]["uri"]), "rb") as f:
            self.bin = f.read()
        self.base = base
        self.tris = []  # (p0, p1, p2, n0, n1, n2, c0, c1, c2, uv0, uv1, uv2, texture)
        self.textures = {}
        self.override = texture_override or {}
        self.skip = skip
        root = root_matrix or [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
        root = mat_mul(root, [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, -1, 0], [0, 0, 0, 1]])  # glTF -> engine
        self.sampled = self.sample(*pose) if pose else {}
        self.world = {}
        for n in self.doc["scenes"][0]["nodes"]:
            self._place(n, root)
        for n in self.doc["scenes"][0]["nodes"]:
            self._walk(n, root)

    def sample(self, clip, t):
        """Node TRS values of a clip at time t (linear keys, normalised quaternion blend)."""
        out = {}
        for anim in self.doc.get("animations", []):
            if anim["name"] != clip:
                continue
            for ch in anim["channels"]:
                smp = anim["samplers"][ch["sampler"]]
                times = self.accessor(smp["input"])
                values = self.accessor(smp["output"])
                k = 0
                while k + 1 < len(times) and times[k + 1] < t:
                    k += 1
                k1 = min(k + 1, len(times) - 1)
                f = 0.0 if k1 == k else min(1.0, max(0.0, (t - times[k]) / (times[k1] - times[k])))
                v = tuple(values[k][q] + (values[k1][q] - values[k][q]) * f for q in range(len(values[k])))
                if ch["target"]["path"] == "rotation":
                    ln = sum(x * x for x in v) ** 0.5
                    v = tuple(x / ln for x in v)
                out[(ch["target"]["node"], ch["target"]["path"])] = v
        return out

    def _place(self, i, parent):
        n = self.doc["nodes"][i]
        t = self.sampled.get((i, "translation"), n.get("translation", (0, 0, 0)))
        r = self.sampled.get((i, "rotation"), n.get("rotation", (0, 0, 0, 1)))
        sc = self.sampled.get((i, "scale"), n.get("scale", (1, 1, 1)))
        m = mat_mul(parent, trs_matrix(t, r, sc))
        self.world[i] = m
        for c in n.get("children", []):
            self._place(c, m)

    def accessor(self, i):
        acc = self.doc["accessors"][i]
        view = self.doc["bufferViews"][acc["bufferView"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[acc["type"]]
        fmt = {5126: "f", 5125: "I", 5123: "H", 5121: "B"}[acc["componentType"]]
        size = struct.calcsize(fmt)
        data = struct.unpack_from("<%d%s" % (acc["count"] * width, fmt), self.bin, view["byteOffset"])
        if acc.get("normalized"):
            data = [d / 255.0 for d in data]
        if width == 1:
            return list(data)
        return [tuple(data[k * width:(k + 1) * width]) for k in range(acc["count"])]

    def texture(self, mat):
        pbr = self.doc["materials"][mat]["pbrMetallicRoughness"]
        name = self.doc["materials"][mat]["name"]
        uri = None
        if "baseColorTexture" in pbr:
            uri = self.doc["images"][self.doc["textures"][pbr["baseColorTexture"]["index"]]["source"]]["uri"]
        uri = self.override.get(name, uri)
        if not uri:
            return None
        if uri not in self.textures:
            self.textures[uri] = core.read_png(os.path.normpath(os.path.join(self.base, uri)))
        return self.textures[uri]

    def _walk(self, i, parent):
        n = self.doc["nodes"][i]
        if n["name"] in self.skip:
            return
        m = self.world[i]
        if "mesh" in n:
            skin = self.doc["skins"][n["skin"]] if "skin" in n else None
            if skin:
                ibm = self.accessor(skin["inverseBindMatrices"])
                mats = []
                for j, joint in enumerate(skin["joints"]):
                    b = ibm[j]
                    inv = [[b[0], b[4], b[8], b[12]], [b[1], b[5], b[9], b[13]], [b[2], b[6], b[10], b[14]],
                           [0, 0, 0, 1]]
                    mats.append(mat_mul(self.world[joint], inv))
            for prim in self.doc["meshes"][n["mesh"]]["primitives"]:
                a = prim["attributes"]
                if skin:
                    joints = [jt[0] for jt in self.accessor(a["JOINTS_0"])]
                    raw = self.accessor(a["POSITION"])
                    rawn = self.accessor(a["NORMAL"])
                    pos = [apply(mats[joints[k]], raw[k]) for k in range(len(raw))]
                    nrm = [core.norm(apply(mats[joints[k]], rawn[k], 0.0)) for k in range(len(raw))]
                else:
                    pos = [apply(m, p) for p in self.accessor(a["POSITION"])]
                    nrm = [core.norm(apply(m, p, 0.0)) for p in self.accessor(a["NORMAL"])]
                col = self.accessor(a["COLOR_0"]) if "COLOR_0" in a else [(1, 1, 1, 1)] * len(pos)
                uv = self.accessor(a["TEXCOORD_0"]) if "TEXCOORD_0" in a else [(0, 0)] * len(pos)
                mat = self.doc["materials"][prim["material"]]
                factor = mat["pbrMetallicRoughness"]["baseColorFactor"]
                tex = self.texture(prim["material"])
                two = mat.get("doubleSided", False)
                idx = self.accessor(prim["indices"])
                for k in range(0, len(idx), 3):
                    t = idx[k:k + 3]
                    cs = [tuple(col[j][q] * factor[q] for q in range(4)) for j in t]
                    self.tris.append(([pos[j] for j in t], [nrm[j] for j in t], cs, [uv[j] for j in t], tex, two))
        for c in n.get("children", []):
            self._walk(c, m)


class Camera:
    def __init__(self, eye, target, fov=50.0, w=480, h=300):
        self.eye, self.w, self.h = eye, w, h
        self.fwd = core.norm(core.sub(target, eye))
        self.right = core.norm(core.cross((0, 1, 0), self.fwd))
        self.up = core.cross(self.fwd, self.right)
        self.f = (h / 2) / math.tan(math.radians(fov) / 2)

    def project(self, p):
        d = core.sub(p, self.eye)
        z = core.dot(d, self.fwd)
        if z < 0.05:
            return None
        x = core.dot(d, self.right)
        y = core.dot(d, self.up)
        return (self.w / 2 + self.f * x / z, self.h / 2 - self.f * y / z, z)


def render(models, camera, out_path, sky=((0.55, 0.72, 0.9), (0.85, 0.9, 0.95)), light=(0.4, 0.8, -0.45),
           fog=None):
    w, h = camera.w, camera.h
    img = core.Image(w, h)
    for y in range(h):
        c = core.mix(sky[0], sky[1], y / h)
        for x in range(w):
            img.set(x, y, c)
    zbuf = [1e30] * (w * h)
    light = core.norm(light)
    for model in models:
        for tri in model.tris:
            pr = [camera.project(p) for p in tri[0]]
            if None in pr:
                for piece in clip_near(camera, tri):
                    draw_tri(img, zbuf, camera, piece, light, fog)
                continue
            draw_tri(img, zbuf, camera, tri, light, fog, pr)
    img.save(out_path, alpha=False)
    return img


def clip_near(camera, tri, near=0.1):
    """The parts of a triangle in front of the camera's near plane, as triangles."""
    ps, ns, cs, uvs, tex, two = tri
    verts = list(zip(ps, cs, uvs))
    depth = [core.dot(core.sub(p, camera.eye), camera.fwd) - near for p in ps]
    out = []
    for i in range(3):
        a, b = verts[i], verts[(i + 1) % 3]
        da, db = depth[i], depth[(i + 1) % 3]
        if da >= 0:
            out.append(a)
        if (da >= 0) != (db >= 0):
            t = da / (da - db)
            out.append((tuple(a[0][k] + (b[0][k] - a[0][k]) * t for k in range(3)),
                        tuple(a[1][k] + (b[1][k] - a[1][k]) * t for k in range(4)),
                        tuple(a[2][k] + (b[2][k] - a[2][k]) * t for k in range(2))))
    pieces = []
    for k in range(1, len(out) - 1):
        v = (out[0], out[k], out[k + 1])
        pieces.append(([x[0] for x in v], ns, [x[1] for x in v], [x[2] for x in v], tex, two))
    return pieces


def draw_tri(img, zbuf, camera, tri, light, fog, pr=None):
    w, h = camera.w, camera.h
    ps, ns, cs, uvs, tex, two = tri
    if pr is None:
        pr = [camera.project(p) for p in ps]
        if None in pr:
            return
    if True:
        if True:
            (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = pr
            area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
            if abs(area) < 1e-9:
                return
            n = core.norm(core.add(core.add(ns[0], ns[1]), ns[2]))
            d = core.dot(n, light)
            lit = 0.45 + 0.55 * (abs(d) if two else max(0.0, d))
            minx, maxx = max(0, int(min(x0, x1, x2))), min(w - 1, int(max(x0, x1, x2)) + 1)
            miny, maxy = max(0, int(min(y0, y1, y2))), min(h - 1, int(max(y0, y1, y2)) + 1)
            if maxx - minx > w * 8 or maxy - miny > h * 8:
                return
            for py in range(miny, maxy + 1):
                for px in range(minx, maxx + 1):
                    sx, sy = px + 0.5, py + 0.5
                    w0 = ((x1 - sx) * (y2 - sy) - (x2 - sx) * (y1 - sy)) / area
                    w1 = ((x2 - sx) * (y0 - sy) - (x0 - sx) * (y2 - sy)) / area
                    w2 = 1 - w0 - w1
                    if w0 < 0 or w1 < 0 or w2 < 0:
                        continue
                    iz = w0 / z0 + w1 / z1 + w2 / z2
                    z = 1 / iz
                    k = py * w + px
                    if z >= zbuf[k]:
                        continue
                    col = [cs[0][q] * w0 + cs[1][q] * w1 + cs[2][q] * w2 for q in range(4)]
                    if tex is not None:
                        u = (uvs[0][0] * w0 / z0 + uvs[1][0] * w1 / z1 + uvs[2][0] * w2 / z2) * z
                        v = (uvs[0][1] * w0 / z0 + uvs[1][1] * w1 / z1 + uvs[2][1] * w2 / z2) * z
                        t = tex.get(int((u % 1.0) * tex.w), int((v % 1.0) * tex.h))
                        col = [col[q] * t[q] for q in range(4)]
                    if col[3] < 0.3:
                        continue
                    zbuf[k] = z
                    c = (col[0] * lit, col[1] * lit, col[2] * lit, 1.0)
                    if fog:
                        f = core.smoothstep(fog[0], fog[1], z)
                        c = core.mix(c, fog[2] + (1.0,), f)
                    img.set(px, py, c)
