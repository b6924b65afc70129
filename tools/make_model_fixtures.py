#!/usr/bin/env python3
"""Writes the small glTF models and pictures the engine's model and texture tests load, into
tests/fixtures/models. Deterministic: the same bytes on every run. Standard library only."""
import base64
import json
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "models")


def png(width, height, rows):
    """rows: top row first, each a list of (r, g, b, a)."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, fmt, values, comps, kind, component, target=None, minmax=False):
        while len(self.data) % 4:
            self.data.append(0)
        offset = len(self.data)
        flat = [v for item in values for v in (item if isinstance(item, (list, tuple)) else [item])]
        self.data += struct.pack("<%d%s" % (len(flat), fmt), *flat)
        view = {"buffer": 0, "byteOffset": offset, "byteLength": len(self.data) - offset}
        if target:
            view["target"] = target
        self.views.append(view)
        acc = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(values), "type": kind}
        if minmax:
            cols = list(zip(*[v if isinstance(v, (list, tuple)) else [v] for v in values]))
            acc["min"] = [min(c) for c in cols]
            acc["max"] = [max(c) for c in cols]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    def vec3(self, values, target=34962):
        return self.add("f", values, 3, "VEC3", 5126, target, minmax=True)

    def vec2(self, values):
        return self.add("f", values, 2, "VEC2", 5126, 34962)

    def vec4(self, values, target=None):
        return self.add("f", values, 4, "VEC4", 5126, target)

    def scalars(self, values):
        return self.add("f", values, 1, "SCALAR", 5126, None, minmax=True)

    def indices(self, values):
        return self.add("H", values, 1, "SCALAR", 5123, 34963)


def write(name, doc, buf, bin_name=None):
    if buf is not None:
        bin_name = bin_name or name + ".bin"
        doc["buffers"] = [{"uri": bin_name, "byteLength": len(buf.data)}]
        doc["bufferViews"] = buf.views
        doc["accessors"] = buf.accessors
        with open(os.path.join(OUT, bin_name), "wb") as f:
            f.write(bytes(buf.data))
    doc["asset"] = {"version": "2.0", "generator": "tools/make_model_fixtures.py"}
    with open(os.path.join(OUT, name + ".gltf"), "w") as f:
        json.dump(doc, f, indent=1, sort_keys=True)
        f.write("\n")


S45 = math.sqrt(0.5)


def hierarchy():
    """Body (moved and turned) with a textured triangle on its child Fin, and a Root node, with
    a clip "Swim": Root slides 4 along +z over 2 s (linear), Fin snaps a quarter turn about x at 1 s
    (step)."""
    b = Buffer()
    pos = b.vec3([(0, 0, 0), (1, 0, 0), (0, 1, 0)])
    nrm = b.vec3([(0, 0, 1)] * 3)
    uv = b.vec2([(0, 1), (1, 1), (0, 0)])
    col = b.vec4([(1, 1, 1, 1), (0.5, 0.5, 0.5, 1), (0, 0, 0, 1)], target=34962)
    idx = b.indices([0, 1, 2])
    t_swim = b.scalars([0.0, 2.0])
    v_swim = b.vec3([(0, 0, 0), (0, 0, 4)], target=None)
    t_snap = b.scalars([0.0, 1.0])
    v_snap = b.vec4([(0, 0, 0, 1), (S45, 0, 0, S45)])
    doc = {
        "scene": 0,
        "scenes": [{"nodes": [0, 2]}],
        "nodes": [
            {"name": "Body", "translation": [1, 2, 3], "rotation": [0, S45, 0, S45], "children": [1]},
            {"name": "Fin", "translation": [0, 0, 1], "mesh": 0},
            {"name": "Root"},
        ],
        "meshes": [{"name": "FinMesh", "primitives": [{
            "attributes": {"POSITION": pos, "NORMAL": nrm, "TEXCOORD_0": uv, "COLOR_0": col},
            "indices": idx, "material": 0}]}],
        "materials": [{"name": "Red", "pbrMetallicRoughness": {
            "baseColorFactor": [1, 0, 0, 1], "baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}],
        "images": [{"uri": "Quadrants.png"}],
        "animations": [{"name": "Swim", "samplers": [
            {"input": t_swim, "output": v_swim, "interpolation": "LINEAR"},
            {"input": t_snap, "output": v_snap, "interpolation": "STEP"}],
            "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                         {"sampler": 1, "target": {"node": 1, "path": "rotation"}}]}],
    }
    write("Hierarchy", doc, b)


def quad(name="TexturedQuad", material=None, image="Quadrants.png"):
    """A 2 x 2 square facing the viewer, the picture upright on it."""
    b = Buffer()
    pos = b.vec3([(-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0)])
    nrm = b.vec3([(0, 0, 1)] * 4)
    uv = b.vec2([(0, 1), (1, 1), (1, 0), (0, 0)])
    idx = b.indices([0, 1, 2, 0, 2, 3])
    doc = {
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Quad", "mesh": 0}],
        "meshes": [{"name": "QuadMesh", "primitives": [{
            "attributes": {"POSITION": pos, "NORMAL": nrm, "TEXCOORD_0": uv}, "indices": idx, "material": 0}]}],
        "materials": [material or {"name": "Picture", "pbrMetallicRoughness": {
            "baseColorFactor": [1, 1, 1, 1], "baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}],
        "images": [{"uri": image}],
    }
    write(name, doc, b)


def missing_picture():
    """The textured square naming a picture that is not there."""
    quad("MissingPicture", image="NoSuchPicture.png")


def embedded():
    """The textured square as one binary file (.glb), its picture inside the buffer."""
    b = Buffer()
    pos = b.vec3([(-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0)])
    uv = b.vec2([(0, 1), (1, 1), (1, 0), (0, 0)])
    idx = b.indices([0, 1, 2, 0, 2, 3])
    while len(b.data) % 4:
        b.data.append(0)
    picture = quadrants()
    b.views.append({"buffer": 0, "byteOffset": len(b.data), "byteLength": len(picture)})
    b.data += picture
    while len(b.data) % 4:
        b.data.append(0)
    doc = {
        "asset": {"version": "2.0", "generator": "tools/make_model_fixtures.py"},
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Quad", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": pos, "TEXCOORD_0": uv}, "indices": idx,
                                    "material": 0}]}],
        "materials": [{"name": "Inside", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}],
        "images": [{"bufferView": len(b.views) - 1, "mimeType": "image/png"}],
        "buffers": [{"byteLength": len(b.data)}],
        "bufferViews": b.views,
        "accessors": b.accessors,
    }
    text = json.dumps(doc, sort_keys=True).encode()
    while len(text) % 4:
        text += b" "
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(b.data), 0x004E4942) + bytes(b.data)
    with open(os.path.join(OUT, "Embedded.glb"), "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


def quadrants():
    # Top row red, green; bottom row blue, white.
    return png(2, 2, [[(255, 0, 0, 255), (0, 255, 0, 255)], [(0, 0, 255, 255), (255, 255, 255, 255)]])


def matrix_node():
    """One node placed by a matrix: scale 2, a quarter turn about z, moved to (4, 5, 6)."""
    # Column-major: x axis -> (0, 2, 0), y axis -> (-2, 0, 0), z axis -> (0, 0, 2).
    doc = {"nodes": [{"name": "Placed", "matrix": [0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 4, 5, 6, 1]}],
           "scenes": [{"nodes": [0]}]}
    write("MatrixNode", doc, None)


def faulty():
    # Not JSON at all.
    with open(os.path.join(OUT, "NotJson.gltf"), "w") as f:
        f.write("{ this is not a model\n")
    # An index past the three vertices.
    b = Buffer()
    pos = b.vec3([(0, 0, 0), (1, 0, 0), (0, 1, 0)])
    idx = b.indices([0, 1, 7])
    write("IndexPastEnd", {"scenes": [{"nodes": [0]}], "nodes": [{"name": "A", "mesh": 0}],
                           "meshes": [{"primitives": [{"attributes": {"POSITION": pos}, "indices": idx}]}]}, b)
    # An accessor that claims more elements than any buffer holds: the size sums would wrap.
    b = Buffer()
    pos = b.vec3([(0, 0, 0), (1, 0, 0), (0, 1, 0)])
    b.accessors[pos]["count"] = 1537228672809129302  # 12 bytes each: past 2^64
    write("HugeCount", {"scenes": [{"nodes": [0]}], "nodes": [{"name": "A", "mesh": 0}],
                        "meshes": [{"primitives": [{"attributes": {"POSITION": pos}}]}]}, b)
    # A buffer file that is not there.
    b = Buffer()
    pos = b.vec3([(0, 0, 0), (1, 0, 0), (0, 1, 0)])
    doc = {"scenes": [{"nodes": [0]}], "nodes": [{"name": "A", "mesh": 0}],
           "meshes": [{"primitives": [{"attributes": {"POSITION": pos}}]}]}
    doc["buffers"] = [{"uri": "NoSuchFile.bin", "byteLength": len(b.data)}]
    doc["bufferViews"] = b.views
    doc["accessors"] = b.accessors
    doc["asset"] = {"version": "2.0"}
    with open(os.path.join(OUT, "MissingBuffer.gltf"), "w") as f:
        json.dump(doc, f, indent=1, sort_keys=True)
        f.write("\n")
    # A buffer that climbs out of its asset folder (the tests make models/Escape the root): a readable
    # file there, IndexPastEnd.bin, whose first bytes are the same three positions.
    doc["buffers"] = [{"uri": "../IndexPastEnd.bin", "byteLength": 42}]
    os.makedirs(os.path.join(OUT, "Escape"), exist_ok=True)
    with open(os.path.join(OUT, "Escape", "OutsideBuffer.gltf"), "w") as f:
        json.dump(doc, f, indent=1, sort_keys=True)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "Quadrants.png"), "wb") as f:
        f.write(quadrants())
    hierarchy()
    quad()
    missing_picture()
    embedded()
    matrix_node()
    faulty()


if __name__ == "__main__":
    main()
