"""Small building blocks of the asset generators: a PNG writer, a glTF 2.0 writer, a triangle-mesh
builder with flat or smooth shading, and a deterministic random source.

Models are authored in the engine's coordinates: 1 unit = 1 m, y up, z forward, x right (left-handed),
triangles clockwise seen from their front, as the engine's own primitives. The files are standard
glTF (right-handed, front faces counter-clockwise): the writer mirrors z once for everything, and the
engine's loader mirrors it back. Texture coordinates start at the image's top-left corner, as glTF's.
Colours are stored as the engine shows them."""

import json
import math
import os
import struct
import zlib

# --- deterministic random ---------------------------------------------------------------------------


class Rng:
    """A small linear congruential generator: the same seed gives the same numbers on every run."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def random(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def choice(self, seq):
        return seq[int(self.random() * len(seq)) % len(seq)]


def hash_noise(ix, iy, seed):
    """A value in [0, 1) for an integer lattice point."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0


def value_noise(x, y, seed):
    """Smooth noise in [0, 1) from the lattice values."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = hash_noise(ix, iy, seed)
    b = hash_noise(ix + 1, iy, seed)
    c = hash_noise(ix, iy + 1, seed)
    d = hash_noise(ix + 1, iy + 1, seed)
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def fbm(x, y, seed, octaves=4):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * value_noise(x, y, seed + o * 17)
        norm += amp
        amp *= 0.5
        x, y = x * 2.03, y * 2.03
    return total / norm


# --- colours ----------------------------------------------------------------------------------------


def hexcol(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def shade(c, f):
    return (min(1.0, c[0] * f), min(1.0, c[1] * f), min(1.0, c[2] * f), c[3] if len(c) > 3 else 1.0)


def clamp01(v):
    return 0.0 if v < 0 else (1.0 if v > 1 else v)


def smoothstep(e0, e1, x):
    t = clamp01((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


# --- PNG ----------------------------------------------------------------------------------------------


class Image:
    """An RGBA picture as a flat bytearray, drawn to by the generators."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        px = bytes(int(round(clamp01(v) * 255)) for v in (list(fill) + [1.0])[:4])
        self.data = bytearray(px * (w * h))

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.data[i] = int(clamp01(c[0]) * 255 + 0.5)
            self.data[i + 1] = int(clamp01(c[1]) * 255 + 0.5)
            self.data[i + 2] = int(clamp01(c[2]) * 255 + 0.5)
            self.data[i + 3] = int(clamp01(c[3] if len(c) > 3 else 1.0) * 255 + 0.5)

    def get(self, x, y):
        x = min(max(x, 0), self.w - 1)
        y = min(max(y, 0), self.h - 1)
        i = (y * self.w + x) * 4
        d = self.data
        return (d[i] / 255.0, d[i + 1] / 255.0, d[i + 2] / 255.0, d[i + 3] / 255.0)

    def blend(self, x, y, c, a):
        """Paints c over the pixel with coverage a."""
        if not (0 <= x < self.w and 0 <= y < self.h) or a <= 0:
            return
        a = min(1.0, a) * (c[3] if len(c) > 3 else 1.0)
        old = self.get(x, y)
        out_a = a + old[3] * (1 - a)
        if out_a <= 0:
            return
        rgb = [(c[k] * a + old[k] * old[3] * (1 - a)) / out_a for k in range(3)]
        self.set(x, y, (rgb[0], rgb[1], rgb[2], out_a))

    def fill_rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.set(x, y, c)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            row = ((oy + y) * self.w + ox) * 4
            self.data[row:row + other.w * 4] = other.data[y * other.w * 4:(y + 1) * other.w * 4]

    def png_bytes(self, alpha=True):
        raw = bytearray()
        if alpha:
            stride = self.w * 4
            for y in range(self.h):
                raw.append(0)
                raw += self.data[y * stride:(y + 1) * stride]
            colour_type = 6
        else:
            for y in range(self.h):
                raw.append(0)
                row = self.data[y * self.w * 4:(y + 1) * self.w * 4]
                del row[3::4]
                raw += row
            colour_type = 2

        def chunk(tag, body):
            return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, colour_type, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))

    def save(self, path, alpha=None):
        if alpha is None:
            alpha = any(self.data[i] != 255 for i in range(3, len(self.data), 4))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(self.png_bytes(alpha))


def read_png(path):
    """Reads the 8-bit RGB/RGBA PNGs this module writes (filter 0 rows only); for the preview."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w, h, ct = 8, b"", 0, 0, 6
    while pos < len(data):
        n = struct.unpack(">I", data[pos:pos + 4])[0]
        tag = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if tag == b"IHDR":
            w, h, _, ct = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    bpp = 4 if ct == 6 else 3
    img = Image(w, h)
    for y in range(h):
        row = raw[y * (w * bpp + 1) + 1:(y + 1) * (w * bpp + 1)]
        for x in range(w):
            p = row[x * bpp:(x + 1) * bpp]
            img.set(x, y, (p[0] / 255, p[1] / 255, p[2] / 255, (p[3] / 255) if bpp == 4 else 1.0))
    return img


# --- vector maths ----------------------------------------------------------------------------------


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(dot(a, a))
    return (0.0, 1.0, 0.0) if length < 1e-12 else (a[0] / length, a[1] / length, a[2] / length)


def rot_x(p, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c)


def rot_y(p, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c)


def rot_z(p, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2])


def quat_euler(x=0.0, y=0.0, z=0.0):
    """The engine's Euler order (z, then x, then y) as a quaternion (x, y, z, w)."""
    hx, hy, hz = math.radians(x) / 2, math.radians(y) / 2, math.radians(z) / 2
    qx = (math.sin(hx), 0.0, 0.0, math.cos(hx))
    qy = (0.0, math.sin(hy), 0.0, math.cos(hy))
    qz = (0.0, 0.0, math.sin(hz), math.cos(hz))
    return quat_mul(quat_mul(qy, qx), qz)


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


# --- meshes -----------------------------------------------------------------------------------------


class Mesh:
    """Triangles with positions, normals, colours, texture coordinates and (for skins) a joint per
    vertex. `flat` triangles get their own three vertices with the face normal; `smooth` ones share."""

    def __init__(self):
        self.pos, self.nrm, self.col, self.uv, self.joint = [], [], [], [], []
        self.idx = []

    def vertex(self, p, n, c, uv=(0.0, 0.0), joint=0):
        self.pos.append(tuple(p))
        self.nrm.append(tuple(n))
        self.col.append(tuple(c) if len(c) == 4 else (c[0], c[1], c[2], 1.0))
        self.uv.append(tuple(uv))
        self.joint.append(joint)
        return len(self.pos) - 1

    def tri(self, a, b, c, col, uvs=None, joint=0):
        """A flat triangle a, b, c (clockwise seen from its front)."""
        n = norm(cross(sub(b, a), sub(c, a)))
        uvs = uvs or ((0, 0), (0, 0), (0, 0))
        i = self.vertex(a, n, col, uvs[0], joint)
        self.vertex(b, n, col, uvs[1], joint)
        self.vertex(c, n, col, uvs[2], joint)
        self.idx += [i, i + 1, i + 2]

    def quad(self, a, b, c, d, col, uvs=None, joint=0):
        """A flat quad a, b, c, d (clockwise seen from its front)."""
        uvs = uvs or ((0, 0), (0, 1), (1, 1), (1, 0))
        self.tri(a, b, c, col, (uvs[0], uvs[1], uvs[2]), joint)
        self.tri(a, c, d, col, (uvs[0], uvs[2], uvs[3]), joint)

    def extend(self, other, transform=None, joint=None):
        base = len(self.pos)
        for k in range(len(other.pos)):
            p, n = other.pos[k], other.nrm[k]
            if transform:
                p, n = transform(p, False), norm(transform(n, True))
            self.vertex(p, n, other.col[k], other.uv[k], other.joint[k] if joint is None else joint)
        self.idx += [i + base for i in other.idx]

    def triangle_count(self):
        return len(self.idx) // 3

    def bounds(self):
        xs = [p[0] for p in self.pos]
        ys = [p[1] for p in self.pos]
        zs = [p[2] for p in self.pos]
        return (min(xs), min(ys), min(zs)), (max(xs), max(ys), max(zs))


def moved(offset=(0, 0, 0), rx=0.0, ry=0.0, rz=0.0, s=(1, 1, 1)):
    """A transform for Mesh.extend: scale, rotate (z, x, y) and move."""
    def f(p, is_normal):
        if is_normal:
            p = (p[0] / s[0], p[1] / s[1], p[2] / s[2])
        else:
            p = (p[0] * s[0], p[1] * s[1], p[2] * s[2])
        p = rot_y(rot_x(rot_z(p, rz), rx), ry)
        return p if is_normal else add(p, offset)
    return f


def box(m, center, size, col, joint=0, uv_rect=None, top_col=None):
    """An axis-aligned box (flat faces). uv_rect (u0, v0, u1, v1) maps every face into one rectangle."""
    cx, cy, cz = center
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    v = [(cx + sx * hx, cy + sy * hy, cz + sz * hz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    # index = (sx>0)*4 + (sy>0)*2 + (sz>0)
    faces = [(0, 2, 6, 4), (5, 7, 3, 1), (4, 6, 7, 5), (1, 3, 2, 0), (2, 3, 7, 6), (1, 0, 4, 5)]
    uvs = None
    if uv_rect:
        u0, v0, u1, v1 = uv_rect
        uvs = ((u0, v1), (u0, v0), (u1, v0), (u1, v1))
    for k, f in enumerate(faces):
        c = top_col if (top_col and k == 4) else col
        m.quad(v[f[0]], v[f[1]], v[f[2]], v[f[3]], c, uvs, joint)


def ring_points(center, radius_x, radius_y, sides, axis="z", phase=0.0):
    pts = []
    for i in range(sides):
        a = phase + 2 * math.pi * i / sides
        ca, sa = math.cos(a), math.sin(a)
        if axis == "z":
            pts.append((center[0] + radius_x * ca, center[1] + radius_y * sa, center[2]))
        elif axis == "y":
            pts.append((center[0] + radius_x * ca, center[1], center[2] + radius_y * sa))
        else:
            pts.append((center[0], center[1] + radius_y * sa, center[2] + radius_x * ca))
    return pts


def loft(m, rings, col_fn, joint_fn=None, uv_fn=None, cap_start=True, cap_end=True):
    """Joins rings of equal point count (each ring a list of points) with flat quads. col_fn(i, j)
    gives the colour of the quad between ring i and i+1 at side j; uv_fn(i, j) its (u, v) corner."""
    n = len(rings[0])
    for i in range(len(rings) - 1):
        a, b = rings[i], rings[i + 1]
        jt = joint_fn(i) if joint_fn else 0
        for j in range(n):
            k = (j + 1) % n
            uvs = None
            if uv_fn:
                uvs = (uv_fn(i, j), uv_fn(i + 1, j), uv_fn(i + 1, j + 1), uv_fn(i, j + 1))
            m.quad(a[j], b[j], b[k], a[k], col_fn(i, j), uvs, jt)
    if cap_start:
        c = centroid(rings[0])
        jt = joint_fn(0) if joint_fn else 0
        uvc = uv_fn(0, 0) if uv_fn else (0, 0)
        for j in range(n):
            m.tri(c, rings[0][(j + 1) % n], rings[0][j], col_fn(0, j), (uvc, uvc, uvc), jt)
    if cap_end:
        last = len(rings) - 1
        c = centroid(rings[last])
        jt = joint_fn(last - 1) if joint_fn else 0
        uvc = uv_fn(last, 0) if uv_fn else (0, 0)
        for j in range(n):
            m.tri(c, rings[last][j], rings[last][(j + 1) % n], col_fn(last - 1, j), (uvc, uvc, uvc), jt)


def centroid(pts):
    n = float(len(pts))
    return (sum(p[0] for p in pts) / n, sum(p[1] for p in pts) / n, sum(p[2] for p in pts) / n)


def cylinder(m, p0, p1, r0, r1, sides, col, joint=0, cap=True):
    """A frustum from p0 (radius r0) to p1 (radius r1)."""
    axis = norm(sub(p1, p0))
    ref = (0, 1, 0) if abs(axis[1]) < 0.9 else (1, 0, 0)
    u = norm(cross(ref, axis))
    v = cross(axis, u)

    def ring(c, r):
        return [add(c, add(scale(u, r * math.cos(2 * math.pi * i / sides)),
                           scale(v, r * math.sin(2 * math.pi * i / sides)))) for i in range(sides)]
    rings = [ring(p0, r0), ring(p1, r1)]
    loft(m, rings, lambda i, j: col, lambda i: joint, cap_start=cap, cap_end=cap)


def ellipsoid(m, center, radii, col, sides=8, stacks=5, joint=0, col_fn=None):
    rings = []
    for i in range(1, stacks):
        t = math.pi * i / stacks
        y = center[1] - radii[1] * math.cos(t)
        r = math.sin(t)
        rings.append([(center[0] + radii[0] * r * math.cos(2 * math.pi * j / sides), y,
                       center[2] + radii[2] * r * math.sin(2 * math.pi * j / sides)) for j in range(sides)])
    bottom = (center[0], center[1] - radii[1], center[2])
    top = (center[0], center[1] + radii[1], center[2])
    cf = col_fn or (lambda i, j: col)
    loft(m, rings, cf, lambda i: joint, cap_start=False, cap_end=False)
    for j in range(sides):
        k = (j + 1) % sides
        m.tri(bottom, rings[0][j], rings[0][k], cf(0, j), None, joint)
        m.tri(top, rings[-1][k], rings[-1][j], cf(len(rings) - 1, j), None, joint)


# --- glTF -------------------------------------------------------------------------------------------


def r5(v):
    return float("%.5g" % v)


def mirror(p):
    """An engine point or direction in glTF's right-handed space (z mirrored)."""
    return (r5(p[0]), r5(p[1]), r5(-p[2]) + 0.0)


def mirror_rotation(q):
    """An engine rotation (x, y, z, w) in glTF's space: the rotation mirrored in z."""
    return (r5(-q[0]) + 0.0, r5(-q[1]) + 0.0, r5(q[2]), r5(q[3]))


class Gltf:
    """Collects nodes, meshes, materials, textures, skins and animations and writes name.gltf and
    name.bin side by side."""

    def __init__(self, generator="Tarn asset tools"):
        self.doc = {"asset": {"version": "2.0", "generator": generator,
                              "extras": {"coordinates": "engine: y up, z forward, left-handed; no conversion",
                                         "winding": "clockwise front faces"}},
                    "scene": 0, "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "materials": [],
                    "accessors": [], "bufferViews": [], "buffers": []}
        self.bin = bytearray()
        self.material_ids = {}
        self.image_ids = {}

    # buffers
    def _view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        view = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.bin += data
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def _accessor(self, values, kind, comp=5126, target=34962, minmax=False, normalized=False):
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        fmt = {5126: "f", 5125: "I", 5123: "H", 5121: "B"}[comp]
        flat = []
        for v in values:
            if width == 1:
                flat.append(v)
            else:
                flat.extend(v)
        data = struct.pack("<%d%s" % (len(flat), fmt), *flat)
        acc = {"bufferView": self._view(data, target), "componentType": comp, "count": len(values), "type": kind}
        if normalized:
            acc["normalized"] = True
        if minmax:
            acc["min"] = [r5(min(v[k] if width > 1 else v for v in values)) for k in range(width)] if width > 1 else \
                [r5(min(values))]
            acc["max"] = [r5(max(v[k] if width > 1 else v for v in values)) for k in range(width)] if width > 1 else \
                [r5(max(values))]
            if width > 1:
                acc["min"] = [r5(min(v[k] for v in values)) for k in range(width)]
                acc["max"] = [r5(max(v[k] for v in values)) for k in range(width)]
        self.doc["accessors"].append(acc)
        return len(self.doc["accessors"]) - 1

    # materials and textures
    def material(self, name, color=(1, 1, 1, 1), texture=None, double_sided=False, alpha=False, extras=None):
        """texture: a path relative to the .gltf file (a PNG under the asset root)."""
        if name in self.material_ids:
            return self.material_ids[name]
        mat = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": [r5(c) for c in color],
                                                      "metallicFactor": 0.0, "roughnessFactor": 0.9}}
        if texture:
            if texture not in self.image_ids:
                self.doc.setdefault("images", []).append({"uri": texture})
                self.doc.setdefault("samplers", [{"magFilter": 9729, "minFilter": 9987,
                                                  "wrapS": 10497, "wrapT": 10497}])
                self.doc.setdefault("textures", []).append({"source": len(self.doc["images"]) - 1, "sampler": 0})
                self.image_ids[texture] = len(self.doc["textures"]) - 1
            mat["pbrMetallicRoughness"]["baseColorTexture"] = {"index": self.image_ids[texture]}
        if double_sided:
            mat["doubleSided"] = True
        if alpha:
            mat["alphaMode"] = "BLEND"
        if extras:
            mat["extras"] = extras
        self.doc["materials"].append(mat)
        self.material_ids[name] = len(self.doc["materials"]) - 1
        return self.material_ids[name]

    def mesh(self, name, parts, skinned=False, uv=True):
        """parts: list of (Mesh, material index). Returns the mesh index."""
        prims = []
        for m, mat in parts:
            if not m.idx:
                continue
            attrs = {"POSITION": self._accessor([mirror(p) for p in m.pos], "VEC3", minmax=True),
                     "NORMAL": self._accessor([mirror(n) for n in m.nrm], "VEC3"),
                     "COLOR_0": self._accessor([tuple(int(round(clamp01(x) * 255)) for x in c) for c in m.col],
                                               "VEC4", comp=5121, normalized=True)}
            if uv:
                attrs["TEXCOORD_0"] = self._accessor([tuple(r5(x) for x in t) for t in m.uv], "VEC2")
            if skinned:
                attrs["JOINTS_0"] = self._accessor([(j, 0, 0, 0) for j in m.joint], "VEC4", comp=5121)
                attrs["WEIGHTS_0"] = self._accessor([(1.0, 0.0, 0.0, 0.0) for _ in m.joint], "VEC4")
            comp = 5123 if len(m.pos) < 65536 else 5125
            # mirroring turns each triangle inside out; swapping two corners turns it back
            idx = []
            for k in range(0, len(m.idx), 3):
                idx += [m.idx[k], m.idx[k + 2], m.idx[k + 1]]
            prim = {"attributes": attrs, "indices": self._accessor(idx, "SCALAR", comp=comp, target=34963),
                    "material": mat, "mode": 4}
            prims.append(prim)
        self.doc["meshes"].append({"name": name, "primitives": prims})
        return len(self.doc["meshes"]) - 1

    def model_object(self, extras=None):
        """The object the file instantiates as: its children are the scene's root nodes (pass the
        returned None as their parent); extras such as its controller go on the document."""
        if extras:
            self.doc["extras"] = extras
        return None

    def node(self, name, parent=None, mesh=None, t=None, r=None, s=None, extras=None):
        n = {"name": name}
        if mesh is not None:
            n["mesh"] = mesh
        if t is not None and any(abs(x) > 1e-9 for x in t):
            n["translation"] = list(mirror(t))
        if r is not None and (abs(r[3] - 1) > 1e-9 or any(abs(x) > 1e-9 for x in r[:3])):
            n["rotation"] = list(mirror_rotation(r))
        if s is not None and any(abs(x - 1) > 1e-9 for x in s):
            n["scale"] = [r5(x) for x in s]
        if extras:
            n["extras"] = extras
        self.doc["nodes"].append(n)
        idx = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(idx)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(idx)
        return idx

    def skin(self, name, joints, joint_world_positions, skeleton_root):
        """A rigid skin: the bind pose has no rotation, so each inverse bind matrix only moves back."""
        mats = []
        for p in joint_world_positions:
            q = mirror(p)
            mats.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, r5(-q[0]), r5(-q[1]), r5(-q[2]), 1))
        acc = self._accessor(mats, "MAT4", target=None)
        self.doc.setdefault("skins", []).append({"name": name, "joints": joints, "skeleton": skeleton_root,
                                                 "inverseBindMatrices": acc})
        return len(self.doc["skins"]) - 1

    def animation(self, name, channels):
        """channels: list of (node, path, times, values); path translation/rotation/scale."""
        anim = {"name": name, "channels": [], "samplers": []}
        for node, path, times, values in channels:
            kind = "VEC4" if path == "rotation" else "VEC3"
            inp = self._accessor([r5(t) for t in times], "SCALAR", target=None, minmax=True)
            if path == "rotation":
                values = [mirror_rotation(v) for v in values]
            elif path == "translation":
                values = [mirror(v) for v in values]
            out = self._accessor([tuple(r5(x) for x in v) for v in values], kind, target=None)
            anim["samplers"].append({"input": inp, "output": out, "interpolation": "LINEAR"})
            anim["channels"].append({"sampler": len(anim["samplers"]) - 1, "target": {"node": node, "path": path}})
        self.doc.setdefault("animations", []).append(anim)

    def write(self, path_without_ext):
        base = os.path.basename(path_without_ext)
        os.makedirs(os.path.dirname(path_without_ext), exist_ok=True)
        while len(self.bin) % 4:
            self.bin.append(0)
        self.doc["buffers"] = [{"uri": base + ".bin", "byteLength": len(self.bin)}]
        if not self.doc["materials"]:
            del self.doc["materials"]
        with open(path_without_ext + ".bin", "wb") as f:
            f.write(bytes(self.bin))
        with open(path_without_ext + ".gltf", "w", encoding="utf-8") as f:
            json.dump(self.doc, f, separators=(",", ":"))
            f.write("\n")
        return len(self.bin)


def write_json(path, data, compact=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"), ensure_ascii=False)
        else:
            json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")
