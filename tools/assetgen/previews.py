"""Contact sheets of the generated models, drawn by the small rasteriser (preview.py)."""

import os

from . import core, preview


def sheet(paths_cams, out_path, cols=4, w=240, h=160, **kw):
    imgs = []
    for path, cam_fn, opts in paths_cams:
        models = [preview.Model(p, **opts) for p in (path if isinstance(path, list) else [path])]
        tris = [p for m in models for t in m.tris for p in t[0]]
        lo = [min(p[k] for p in tris) for k in range(3)]
        hi = [max(p[k] for p in tris) for k in range(3)]
        cam = cam_fn(lo, hi, w, h)
        imgs.append(preview.render(models, cam, "/tmp/_tarn_preview_cell.png", **kw))
    rows = (len(imgs) + cols - 1) // cols
    big = core.Image(w * cols, h * rows, (0.2, 0.2, 0.2, 1))
    for i, im in enumerate(imgs):
        big.paste(im, (i % cols) * w, (i // cols) * h)
    big.save(out_path, alpha=False)


def side_view(lo, hi, w, h):
    c = [(lo[k] + hi[k]) / 2 for k in range(3)]
    size = max(hi[k] - lo[k] for k in range(3))
    return preview.Camera((c[0] + size * 1.3, c[1] + size * 0.35, c[2] + size * 0.35), c, 40, w, h)


def three_quarter(lo, hi, w, h):
    c = [(lo[k] + hi[k]) / 2 for k in range(3)]
    size = max(hi[k] - lo[k] for k in range(3))
    return preview.Camera((c[0] + size * 1.0, c[1] + size * 0.7, c[2] + size * 1.1), c, 40, w, h)


def front_view(lo, hi, w, h):
    c = [(lo[k] + hi[k]) / 2 for k in range(3)]
    size = max(hi[k] - lo[k] for k in range(3))
    return preview.Camera((c[0] + size * 0.3, c[1] + size * 0.1, c[2] + size * 1.6), c, 40, w, h)


def draw(out, dest, only):
    from . import fish, lures
    os.makedirs(dest, exist_ok=True)
    if not only or "fish" in only:
        sheet([(os.path.join(out, "Fish", k + ".gltf"), side_view, {}) for k in fish.KINDS],
              os.path.join(dest, "fish.png"))
    if not only or "lures" in only:
        sheet([(os.path.join(out, lures.model_path(k) + ".gltf"), side_view, {}) for k in range(10)],
              os.path.join(dest, "lures.png"))
    if not only or "boats" in only:
        sheet([(os.path.join(out, "Models", "Boat", "bass_boat.gltf"), three_quarter,
                {"texture_override": {"boat": "../../boat/boat_%02d.png" % k}}) for k in range(6)] +
              [(os.path.join(out, "NPC", "NPCBoat.gltf"), three_quarter, {})],
              os.path.join(dest, "boats.png"), cols=4)
    if not only or "anglers" in only:
        body = os.path.join(out, "Models", "Angler", "tarn3_pl_body00.gltf")
        cells = []
        for k in range(8):
            face = os.path.join(out, "Face", "tarn3_pl_face%02d.gltf" % (k % 5))
            cells.append(([body, face], front_view,
                          {"texture_override": {"clothes": "../../Texture/Clothes/tarn3_man_body%02d.png" % k,
                                                "face": "../Texture/Face/tarn3_man_face%02d.png" % k}}))
        sheet(cells, os.path.join(dest, "anglers.png"), cols=4, w=200, h=240)
    if not only or "courses" in only:
        from . import courses
        for short in courses.SHORT:
            courses.preview_course(out, short, os.path.join(dest, "course_%s.png" % short))
