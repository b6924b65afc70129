"""Controllers of the pre-outing demo and of the HUD's small animations: the states the code plays by
name and the events their clips send (sounds and the end of the demo, end-of-animation messages)."""

import math
import os

from . import core

DEMO = "Anim/Demo/DemoAnime"
DEMO_LENGTH = 8.0


def keys(length, fn, n=16):
    return [[core.r5(length * i / n), core.r5(fn(i / n))] for i in range(n + 1)]


def curve(path, prop, length, fn, n=16):
    return {"path": path, "property": prop, "keys": keys(length, fn, n)}


def demo():
    """The demo rig's three boats (children "DemoPlayer0" .. "2") leave for the course; the clip
    starts the motor, keeps it running, stops it and ends the demo."""
    states = []
    for rivals in range(3):
        curves = []
        for k in range(rivals + 1):
            side = (0.0, -6.0, 6.0)[k]
            lag = 0.6 * k
            curves.append(curve("DemoPlayer%d" % k, "localPosition.z", DEMO_LENGTH,
                                lambda q, lag=lag: 70.0 * core.smoothstep(0.08 + lag / DEMO_LENGTH, 1.0, q) ** 1.3))
            curves.append(curve("DemoPlayer%d" % k, "localPosition.x", DEMO_LENGTH, lambda q, side=side: side))
            curves.append(curve("DemoPlayer%d" % k, "localEulerAngles.x", DEMO_LENGTH,
                                lambda q: -4.0 * core.smoothstep(0.1, 0.3, q)))
        events = [{"time": 0.3, "function": "callPlaySe", "arg": "seBoatstart"},
                  {"time": 1.0, "function": "callPlaySe", "arg": "seBoatmove"},
                  {"time": DEMO_LENGTH - 0.5, "function": "callStopSe", "arg": "seBoatmove"},
                  {"time": DEMO_LENGTH - 0.05, "function": "callDemoEnd"}]
        states.append({"name": "Demo_NpcNum_%02d" % rivals, "length": DEMO_LENGTH, "loop": False, "curves": curves,
                       "events": events})
    return {"name": "DemoAnime", "defaultState": "Demo_NpcNum_00", "states": states}


def one_shot(name, state, length, event, curves):
    s = {"name": state, "length": length, "loop": False, "curves": curves}
    if event:
        s["events"] = [{"time": core.r5(length - 0.02), "function": event}]
    return {"name": name, "defaultState": state, "states": [s]}


def pop(path, length):
    return [curve(path, "localScale." + a, length,
                  lambda q: 1.2 * math.sin(math.pi * min(1.0, q / 0.6) * 0.5) if q < 0.6 else 1.2 - 0.2 * (q - 0.6) / 0.4)
            for a in ("x", "y")]


HUD = {
    # on the arrow's parent, which the lesson places: the child "Arrow" bounces there
    "Anim/Hud/TutorialArrow": {
        "name": "TutorialArrow", "defaultState": "default", "states": [
            {"name": "default", "length": 0.8, "loop": True,
             "curves": [curve("Arrow", "localPosition.y", 0.8, lambda q: 12 * abs(math.sin(math.pi * q)))]},
            {"name": "sonar", "length": 0.8, "loop": True,
             "curves": [curve("Arrow", "localPosition.x", 0.8, lambda q: -12 * abs(math.sin(math.pi * q)))]}]},
    # the hook icon sets its local position on every frame, in every state
    "Anim/Hud/HookIcon": {
        "name": "HookIcon", "defaultState": "NoMotion",
        "parameters": [{"name": n, "type": "bool"} for n in ("NoMotion", "Yure00", "Yure01")],
        "states": [
            {"name": "NoMotion", "length": 1.0, "loop": True,
             "curves": [curve("", "localPosition.x", 1.0, lambda q: 0.0, 2),
                        curve("", "localPosition.y", 1.0, lambda q: 0.0, 2)]},
            {"name": "Yure00", "length": 0.3, "loop": True,
             "curves": [curve("", "localPosition.x", 0.3, lambda q: 4 * math.sin(2 * math.pi * q), 8),
                        curve("", "localPosition.y", 0.3, lambda q: 0.0, 2)]},
            {"name": "Yure01", "length": 0.2, "loop": True,
             "curves": [curve("", "localPosition.x", 0.2, lambda q: 9 * math.sin(2 * math.pi * q), 8),
                        curve("", "localPosition.y", 0.2, lambda q: 3 * math.sin(4 * math.pi * q), 8)]}],
        "anyState": [{"to": n, "conditions": [{"parameter": n, "mode": "if"}], "canTransitionToSelf": False}
                     for n in ("NoMotion", "Yure00", "Yure01")]},
    "Anim/Hud/LevelUp": one_shot("LevelUp", "PopAnimation", 0.5, None, pop("", 0.5)),
    "Anim/Hud/ResultPanel": one_shot("ResultPanel", "Open", 0.5, "startMissionClear", pop("", 0.5)),
    "Anim/Hud/HudScale": one_shot("HudScale", "ScaleAnimation", 0.6, "endScaleAnimation", pop("", 0.6)),
    "Anim/Hud/FishOnMessage": one_shot("FishOnMessage", "FishOn", 1.5, "endFishOnMessage", pop("", 1.5)),
    "Anim/Hud/HookOffMessage": one_shot("HookOffMessage", "HookOff", 1.5, "endHookOffMessage", pop("", 1.5)),
    "Anim/Hud/Banner": one_shot("Banner", "Banner", 2.0, "EndAnime",
                                [curve("", "localPosition.x", 2.0,
                                       lambda q: 960 * (1 - core.smoothstep(0, 0.25, q)) -
                                       960 * core.smoothstep(0.75, 1.0, q))]),
    "Anim/Hud/GameStart": one_shot("GameStart", "GameStart", 1.2, "EndGameStartAnimation", pop("", 1.2)),
}


def write_stage_anims(out):
    core.write_json(os.path.join(out, DEMO + ".json"), demo(), compact=True)
    for path, doc in HUD.items():
        core.write_json(os.path.join(out, path + ".json"), doc)
    return [DEMO] + list(HUD)
