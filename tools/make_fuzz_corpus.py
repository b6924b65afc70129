#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora in tests/fuzz/corpus/ from the project's own files.

Seeds are small valid inputs of each kind: the fuzzer mutates them, so it starts inside the formats
instead of guessing their first bytes. Inputs a fuzz run found a fault with are kept beside these as
found-*; this tool leaves those alone. Run it again after a format changes."""
import os
import re
import shutil
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "fuzz", "corpus")


def write(kind, name, data):
    folder = os.path.join(OUT, kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def read(*parts):
    with open(os.path.join(ROOT, *parts), "rb") as f:
        return f.read()


def mp_str(s):
    b = s.encode()
    return (bytes([0xA0 | len(b)]) if len(b) < 32 else bytes([0xDA]) + struct.pack(">H", len(b))) + b


def mp_int(v):
    return bytes([v]) if 0 <= v < 128 else bytes([0xD2]) + struct.pack(">i", v)


def save_fields(header):
    """The field names a record's Fields list reads, in order."""
    text = read("game", "core", "save", header).decode()
    return re.findall(r'\bv\("(\w+)"', text)


def save_seeds():
    records = ["SystemData", "PlayerData", "MissionData", "TournamentData", "EventData", "CourseRelease",
               "NiftyCloudData", "CommonSaveData"]
    for index, record in enumerate(records):
        names = save_fields("SaveData_%s.h" % record)
        # Every field as a small number: some are numbers, the rest are values of the wrong form,
        # which the reader keeps the record through.
        body = bytes([0xDE]) + struct.pack(">H", len(names))
        for n in names:
            body += mp_str(n) + mp_int(1)
        write("save_records", "%d-%s" % (index, record), bytes([index]) + body)
        write("save_records", "%d-%s-empty" % (index, record), bytes([index, 0x80]))
    kinds, courses, slots, days = 13, 6, 5, 7
    size = 3 * kinds * 4 + courses * slots + days * kinds * 8
    write("save_records", "8-FishData", bytes([8]) + bytes(size))


def table_seeds():
    # The order of the tables in fuzz_tables.cpp.
    tables = ["GameSettingParameter.json", "FishInfoTbl.json", "BoatInfoTbl.json", "NPCInfoTbl.json",
              "TournamentNpcDataTbl/00.json", "MissionInfoRelease/ThunderLake.json", "FishLightTbl.json",
              "FishSettingParameter.json", "NpcPlaceTable.json", "CameraSettingParamTbl.json",
              "WaterTemperatureTbl.json", "PlayerExpTbl.json", "LureDistanceRangeTbl.json",
              "InitFishingPointExcelData.json", "NPCMovePosTbl.json", "MissionInfoTbl/ThunderLake.json",
              "TournamentDataTbl.json", "TournamentConditionInfoTbl.json"]
    for index, path in enumerate(tables):
        name = "%02d-%s" % (index, path.replace("/", "-"))
        write("tables", name, bytes([index]) + read("assets", "Data", *path.split("/")))


def other_seeds():
    for name in os.listdir(os.path.join(ROOT, "tests", "fixtures", "scripts")):
        write("input_script", name, read("tests", "fixtures", "scripts", name))
    for name in ["Hierarchy.gltf", "MatrixNode.gltf", "NotJson.gltf", "MissingBuffer.gltf"]:
        write("gltf", name, bytes([0]) + read("tests", "fixtures", "models", name))
    write("gltf", "Embedded.glb", bytes([1]) + read("tests", "fixtures", "models", "Embedded.glb"))
    write("png", "Quadrants.png", read("tests", "fixtures", "models", "Quadrants.png"))


def main():
    for kind in ["save_records", "tables", "input_script", "gltf", "png"]:
        folder = os.path.join(OUT, kind)
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                if not name.startswith("found-"):
                    os.remove(os.path.join(folder, name))
    save_seeds()
    table_seeds()
    other_seeds()
    return 0


if __name__ == "__main__":
    sys.exit(main())
