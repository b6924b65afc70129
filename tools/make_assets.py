#!/usr/bin/env python3
"""Writes the game's models, textures and sprite sheets: the six courses (terrain, water, scenery,
grass, skies, minimaps), the boats and rival boat, the angler with its faces and clothes, the twelve
fish, the ten lures with their clips and controllers, the HUD sprites, the shop's sprites and texts, and the controllers of the
pre-outing demo and the HUD's small animations.

Conventions of the model files (glTF 2.0, .gltf + .bin):
- standard glTF: right-handed, front faces counter-clockwise, texture coordinates from the image's
  top-left; the models are authored in the engine's space and the writer mirrors z once, which the
  engine's loader mirrors back;
- a file is one object (named after the file) whose children are the scene's root nodes, so "Root"
  of a lure, "orj_ctr:..." of a face or body, "Boat" of a boat are direct children; the document's
  "extras" name the model's animator controller ("controller": its states, parameters, transitions
  and events; the glTF animations are the clips, named as the states); a node's "extras" may carry
  "tag" ("Water" for the water surface), "layer" ("Ground", "Water"), or for the name label's "Text"
  node "component": "Text";
- the angler body and faces are skinned meshes with every vertex on one joint (rigid parts), so
  they also read right when drawn unskinned in the bind pose;
- texture paths in the files are relative to the file and stay under the asset root.

Python standard library only; the output is the same bytes on every run.

    python3 tools/make_assets.py [--out DIR] [--only FAMILY ...] [--preview DIR] [--check]

--out defaults to the repository's assets/ folder. --preview draws a few of the models to PNGs in
DIR with a small software rasteriser, to look at them as a player would. --check writes everything
to a temporary folder and fails when any file differs from the checked-in one."""

import argparse
import os
import shutil
import struct
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import anglers, boats, courses, fish, hud, lures, previews, shop, stage_anims  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))

FAMILIES = {
    "fish": lambda out: fish.write_fish(out, ASSETS),
    "lures": lambda out: lures.write_lures(out),
    "boats": lambda out: boats.write_boats(out),
    "anglers": lambda out: anglers.write_anglers(out),
    "courses": lambda out: courses.write_courses(out, ASSETS),
    "hud": lambda out: hud.write_hud(out, ASSETS),
    "shop": lambda out: shop.write_shop(out),
    "anims": lambda out: stage_anims.write_stage_anims(out),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=ASSETS)
    parser.add_argument("--only", nargs="*", choices=sorted(FAMILIES))
    parser.add_argument("--preview", metavar="DIR")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if args.check:
        return check(args.only)
    # hud draws the minimaps from the course terrain, so courses come first
    order = ["fish", "lures", "boats", "anglers", "courses", "hud", "shop", "anims"]
    for name in order:
        if args.only and name not in args.only:
            continue
        FAMILIES[name](args.out)
        if not args.check:
            print("wrote", name)
    if args.preview:
        previews.draw(args.out, args.preview, args.only)


def same_pixels(a, b):
    """Two PNGs with the same header and rows (another zlib may pack the same rows differently)."""
    def rows(data):
        pos, header, idat = 8, b"", b""
        while pos + 8 <= len(data):
            n = struct.unpack(">I", data[pos:pos + 4])[0]
            tag = data[pos + 4:pos + 8]
            if tag == b"IHDR":
                header = data[pos + 8:pos + 8 + n]
            elif tag == b"IDAT":
                idat += data[pos + 8:pos + 8 + n]
            pos += 12 + n
        return header, zlib.decompress(idat)
    try:
        return rows(a) == rows(b)
    except (zlib.error, struct.error):
        return False


def check(only):
    temp = tempfile.mkdtemp(prefix="tarn_assets_")
    try:
        for name in ["fish", "lures", "boats", "anglers", "courses", "hud", "shop", "anims"]:
            if not only or name in only:
                FAMILIES[name](temp)
        bad = []
        count = 0
        for folder, _, files in os.walk(temp):
            for f in sorted(files):
                made = os.path.join(folder, f)
                rel = os.path.relpath(made, temp)
                count += 1
                kept = os.path.join(ASSETS, rel)
                if not os.path.exists(kept):
                    bad.append(rel + " (not checked in)")
                    continue
                with open(made, "rb") as a, open(kept, "rb") as b:
                    ours, theirs = a.read(), b.read()
                if ours != theirs and not (rel.endswith(".png") and same_pixels(ours, theirs)):
                    bad.append(rel)
        for rel in sorted(bad):
            print("differs from the generator's output:", rel)
        print("%d files checked, %d differ" % (count, len(bad)))
        return 1 if bad else 0
    finally:
        shutil.rmtree(temp)


if __name__ == "__main__":
    sys.exit(main())
