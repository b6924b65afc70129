"""The outing HUD's sprites: the collection Sprites/Hud (names and simple looks, beside the hand-made
Sprites/Common), and a picture of every HUD sprite in one atlas, Texture/Hud/hud_atlas.png, indexed by
Texture/Hud/hud_atlas.json (name -> pixel rectangle and uv rectangle)."""

import json
import math
import os

from . import anglers, core, courses
from . import fish as fishgen
from .core import hexcol

ACTION_TEX = ["reeling", "stop_go", "slow", "fast", "dog_walk", "skating", "twitch", "jerk", "lift_fall",
              "bottombumping", "dancing", "diving", "hopping", "search", "wave", "step", "snake", "slalom", "flash",
              "jigging", "dive", "tornado"]
ACTION_LABEL = {"reeling": "REEL", "stop_go": "STOP&GO", "slow": "SLOW", "fast": "FAST", "dog_walk": "DOG WALK",
                "skating": "SKATE", "twitch": "TWITCH", "jerk": "JERK", "lift_fall": "LIFT&FALL",
                "bottombumping": "BUMP", "dancing": "DANCE", "diving": "DIVING", "hopping": "HOP",
                "search": "SEARCH", "wave": "WAVE", "step": "STEP", "snake": "SNAKE", "slalom": "SLALOM",
                "flash": "FLASH", "jigging": "JIG", "dive": "DIVE", "tornado": "TORNADO", "pose": "POSE",
                "none": ""}
SIZES = ["monster", "big", "middle", "small"]
SIZE_COLOURS = {"monster": "#c8202a", "big": "#e88a10", "middle": "#2a8ad0", "small": "#4aa84a"}

BLUE, BLUE_N, WHITE, GREY, INK = "#2f6fb5", "#5a5f66", "#ffffff", "#9aa0a6", "#202020"


def hud_sprites():
    """Every HUD sprite the outing looks up by name: (name, size, look)."""
    s = []

    def add(name, size, **look):
        s.append((name, size, look))
    for t in ACTION_TEX + ["pose"]:
        add("button_action_" + t, (112, 112), fill=BLUE, border=WHITE, borderWidth=3, corner=20,
            label=ACTION_LABEL[t], labelColor=WHITE)
        add("button_action_" + t + "_n", (112, 112), fill=BLUE_N, border=GREY, borderWidth=3, corner=20,
            label=ACTION_LABEL[t], labelColor="#c8ccd0")
    add("button_action_none", (112, 112), fill="#00000000", border=GREY, borderWidth=2, corner=20)
    add("button_action_exclamation", (48, 48), fill="#e8b820", border=WHITE, borderWidth=2, corner=24, glyph="!",
        labelColor=INK)
    add("button_action_lock", (48, 48), fill=BLUE_N, border=WHITE, borderWidth=2, corner=8, glyph="🔒",
        labelColor=WHITE)
    for d in range(10):
        add("num_a_%d" % d, (28, 40), fill="#00000000", label=str(d), labelColor=WHITE)
    add("num_a_m", (28, 40), fill="#00000000", label="m", labelColor=WHITE)
    add("num_a_ft", (40, 40), fill="#00000000", label="ft", labelColor=WHITE)
    add("icon_coin", (40, 40), fill="#f0c020", border="#a87810", borderWidth=3, corner=20)  # a gold coin
    arrows = {"left": "◀", "right": "▶", "up": "▲"}
    for side in ("left", "right", "up"):
        for k, (fill, border) in enumerate((("#5a5f66", GREY), ("#2f6fb5", WHITE), ("#e8a020", WHITE))):
            add("button_rod_%s_%02d" % (side, k), (120, 120), fill=fill, border=border, borderWidth=4, corner=60,
                glyph=arrows[side], labelColor=WHITE)
    for side in ("left", "right"):
        for k, fill in ((1, "#2f6fb5"), (2, "#e8a020")):
            add("button_rod_%s_under_%02d" % (side, k), (120, 60), fill=fill, border=WHITE, borderWidth=4, corner=30,
                glyph="▼", labelColor=WHITE)
    for grade, col in (("perfect", "#ffd700"), ("great", "#ff8c1a"), ("good", "#3cb4ff"), ("bad", "#a0a0a0"),
                       ("miss", "#8a8aa0")):
        add("e_action_" + grade, (200, 60), fill="#00000000", label=grade.upper() + "!", labelColor=col)
    add("button_tc_target", (96, 96), fill="#c8202a", border=WHITE, borderWidth=3, corner=48, glyph="◎",
        labelColor=WHITE)
    add("button_tc_target_n", (96, 96), fill=BLUE_N, border=GREY, borderWidth=3, corner=48, glyph="◎",
        labelColor="#c8ccd0")
    add("button_tc_cancel", (96, 96), fill=BLUE_N, border=WHITE, borderWidth=3, corner=48, glyph="✕",
        labelColor=WHITE)
    for size in SIZES:
        add("g_fishsize_" + size, (160, 48), fill=SIZE_COLOURS[size], border=WHITE, borderWidth=3, corner=24,
            label=size.upper(), labelColor=WHITE)
    for k, col in enumerate(("#3cc850", "#e8d020", "#f08a1a", "#e02828")):
        add("g_fish_hp_gage_icon%02d" % k, (56, 56), fill=col, border=WHITE, borderWidth=3, corner=28, glyph="🐟",
            labelColor=INK)
    for k in range(6):
        add("g_map%02d" % k, (256, 256), fill="#3a7ab0", border=WHITE, borderWidth=3, corner=12,
            label=courses.COURSES[k], labelColor=WHITE)
    for k in range(5):
        add("icon_fishanime%02d" % k, (64, 64), fill="#00000000", glyph="🐟", labelColor="#ffffff")
    for size in SIZES:
        add("icon_fishanime_" + size, (64, 64), fill=SIZE_COLOURS[size], border=WHITE, borderWidth=2, corner=32,
            glyph="🐟", labelColor=WHITE)
    # The catch list's fish icons, one per kind in the kinds' order, in the kind's side colour.
    for k, kind in enumerate(fishgen.KINDS + ["SmallFish"]):
        body = fishgen.SHAPES[kind]["side"] if kind in fishgen.SHAPES else "#9aa0a6"
        add("fish_icon_%02d" % k, (96, 64), fill="#00000000", body=body)
    # The mission HUD: the standings board's row plates (the player's in orange), the face and clothes
    # icons of a participant beyond the menus' twenty, and the solo panel's kind icons. The place
    # digits and the other icons are the menus' pictures.
    add("list_line", (250, 52), fill="#0e2440c8", border=WHITE, borderWidth=2, corner=16)
    add("list_line_pl", (250, 52), fill="#c86a10d8", border=WHITE, borderWidth=3, corner=16)
    n = 20
    cap = anglers.CLOTHES[n % len(anglers.CLOTHES)][0]
    vest = anglers.CLOTHES[n % len(anglers.CLOTHES)][1]
    add("icon_character%03d" % n, (34, 34), fill=anglers.SKINS[n % len(anglers.SKINS)], border=INK,
        borderWidth=2, corner=17)
    add("icon_character_body%03d" % n, (48, 48), fill=vest, border=cap, borderWidth=4, corner=12)
    for k, kind in enumerate(fishgen.KINDS + ["SmallFish"]):
        body = fishgen.SHAPES[kind]["side"] if kind in fishgen.SHAPES else "#9aa0a6"
        add("fish_icon_lb_%02d" % k, (64, 44), fill="#00000060", corner=16, body=body)
    # A caught-kind slot of a course that has not yet seen its kind.
    add("fish_icon_none", (96, 64), fill="#3a4a5a", border="#c8ccd0", borderWidth=3, corner=16, glyph="?",
        labelColor="#c8ccd0")
    for name in ("tu_title_01", "tu_title_02", "tu_title_03"):
        for lang, label in (("jp", {"tu_title_01": "キャスティング", "tu_title_02": "ルアーアクション",
                                    "tu_title_03": "ファイト"}[name]),
                            ("en", {"tu_title_01": "CASTING", "tu_title_02": "LURE ACTION", "tu_title_03": "FIGHT"}[name])):
            add(name + "_" + lang, (360, 64), fill="#1e3a6ae0", border=WHITE, borderWidth=3, corner=16, label=label,
                labelColor=WHITE)
    add("gude_veteran", (96, 96), fill="#e8d8b0", border="#6a4a2a", borderWidth=3, corner=48, glyph="👴",
        labelColor=INK)
    add("g_casting_area", (256, 256), fill="#ffffff20", border="#ffffffa0", borderWidth=3, corner=128)
    add("g_steering", (200, 200), fill="#00000040", border=WHITE, borderWidth=4, corner=100, glyph="✥",
        labelColor=WHITE)
    add("button_weighin_jp", (220, 80), fill="#e8a020", border=WHITE, borderWidth=3, corner=24, label="検量",
        labelColor=WHITE)
    add("button_weighin_en", (220, 80), fill="#e8a020", border=WHITE, borderWidth=3, corner=24, label="WEIGH-IN",
        labelColor=WHITE)
    add("fish_name_common_00_en", (320, 64), fill="#1e3a6ae0", border=WHITE, borderWidth=2, corner=12,
        label="Largemouth Bass", labelColor=WHITE)
    # retrieve, fight controls and gauges
    add("g_gauge_bar", (240, 18), fill=WHITE, corner=4)
    add("g_gauge_black", (240, 18), fill="#101418e0", corner=4)
    add("g_gauge_frame", (252, 30), fill="#00000000", border=WHITE, borderWidth=3, corner=8)
    add("g_hook", (14, 34), fill="#e8a020", border=WHITE, borderWidth=2, corner=5)
    add("g_dont_reel", (150, 44), fill="#c8202ae0", border=WHITE, borderWidth=3, corner=12, label="DON'T REEL",
        labelColor=WHITE)
    add("g_appeal_segment", (22, 16), fill=WHITE, corner=3)
    for k in range(4):
        add("g_reeling_area_%02d" % k, (36, 36), fill="#00000000", border="#60e0ff", borderWidth=4, corner=6)
        add("g_reeling_area_red_%02d" % k, (36, 36), fill="#00000000", border="#ff5040", borderWidth=4, corner=6)
    # the retrieve stick uses the stick sprites of the angler's block below
    add("button_reel", (140, 140), fill="#2f6fb5", border=WHITE, borderWidth=4, corner=70, label="REEL",
        labelColor=WHITE)
    add("g_sonar", (220, 220), fill="#0a2a3ac0", border="#7ad0ff", borderWidth=3, corner=110)
    add("g_sonar_boat", (24, 32), fill=WHITE, corner=6, glyph="▲", labelColor=INK)
    add("g_sonar_icon00", (24, 24), fill="#7ae0ff", border="#0a2a3a", borderWidth=2, corner=12)
    add("g_sonar_icon01", (32, 32), fill="#ff5040", border=WHITE, borderWidth=2, corner=16)
    # The boat's course-map cursor, the fish-on and hook-off messages and the retry offer.
    add("g_boat_cursor", (24, 24), fill="#e02828", border=WHITE, borderWidth=2, corner=4, glyph="▲", labelColor=WHITE)
    add("e_message_fishon", (480, 120), fill="#00000000", label="FISH ON!", labelColor="#ffd700")
    add("e_message_hookoff", (480, 120), fill="#00000000", label="HOOK OFF...", labelColor="#e8e8f0")
    add("g_hookoff_reward", (520, 300), fill="#1e3a6af0", border=WHITE, borderWidth=4, corner=24,
        label="RETRY?", labelColor=WHITE)
    add("button_reward_watch", (200, 72), fill="#e8a020", border=WHITE, borderWidth=3, corner=24, label="WATCH",
        labelColor=WHITE)
    add("button_reward_no", (200, 72), fill=BLUE_N, border=WHITE, borderWidth=3, corner=24, label="NO",
        labelColor=WHITE)
    # The catch result, the end banners and the catch list.
    add("g_landing_back", (620, 380), fill="#0e2440d8", border=WHITE, borderWidth=4, corner=24)
    add("g_new_record", (200, 48), fill="#e02828", border=WHITE, borderWidth=3, corner=24, label="NEW RECORD",
        labelColor=WHITE)
    add("button_next", (200, 72), fill=BLUE, border=WHITE, borderWidth=3, corner=24, label="NEXT", labelColor=WHITE)
    add("button_share", (200, 72), fill="#e8a020", border=WHITE, borderWidth=3, corner=24, label="SHARE",
        labelColor=WHITE)
    add("g_levelup_back", (360, 160), fill="#e8a020f0", border=WHITE, borderWidth=4, corner=24, label="LEVEL UP",
        labelColor=WHITE)
    add("g_release_notice", (420, 48), fill="#5a5f66e0", border=WHITE, borderWidth=2, corner=16, label="RELEASE",
        labelColor=WHITE)
    add("g_time_up", (480, 120), fill="#c8202ae0", border=WHITE, borderWidth=4, corner=24, label="TIME UP",
        labelColor=WHITE)
    add("g_fishing_end", (480, 120), fill="#2f6fb5e0", border=WHITE, borderWidth=4, corner=24, label="FISHING END",
        labelColor=WHITE)
    add("g_fishlog_back", (880, 460), fill="#0e2440e0", border=WHITE, borderWidth=4, corner=20)
    add("button_ok", (160, 64), fill=BLUE, border=WHITE, borderWidth=3, corner=24, label="OK", labelColor=WHITE)
    add("button_back", (160, 64), fill=BLUE_N, border=WHITE, borderWidth=3, corner=24, label="BACK",
        labelColor=WHITE)
    add("button_quit", (160, 64), fill="#c8202a", border=WHITE, borderWidth=3, corner=24, label="QUIT",
        labelColor=WHITE)
    # the stick, the cast button, the side steps and the stand / sit toggle
    add("g_analog_pad", (256, 256), fill="#00000030", border="#ffffff80", borderWidth=3, corner=128)
    add("g_analog_key", (96, 96), fill="#ffffffd0", border=BLUE, borderWidth=4, corner=48)
    for k, (fill, border) in enumerate(((BLUE_N, GREY), (BLUE, WHITE), ("#e8a020", WHITE))):
        add("button_casting_%02d" % k, (150, 150), fill=fill, border=border, borderWidth=4, corner=75,
            label="CAST", labelColor=WHITE)
    add("button_move_left_00", (96, 96), fill=BLUE, border=WHITE, borderWidth=3, corner=48, glyph="◀",
        labelColor=WHITE)
    add("button_move_right_00", (96, 96), fill=BLUE, border=WHITE, borderWidth=3, corner=48, glyph="▶",
        labelColor=WHITE)
    add("button_standup_00", (150, 80), fill="#e8a020", border=WHITE, borderWidth=3, corner=24, label="STAND",
        labelColor=WHITE)
    add("button_sitdown_00", (150, 80), fill=BLUE_N, border=WHITE, borderWidth=3, corner=24, label="SIT",
        labelColor=WHITE)
    # the pre-outing demo: skip the cinematic, or in the course preview go back to the menu
    add("button_demo_skip", (200, 72), fill="#00000060", border=WHITE, borderWidth=3, corner=24, label="SKIP ▶▶",
        labelColor=WHITE)
    add("button_demo_menu", (200, 72), fill=BLUE_N, border=WHITE, borderWidth=3, corner=24, label="MENU",
        labelColor=WHITE)
    # the first outing's lesson: text windows, the pointing arrow and finger, the skip and its question
    add("tu_window", (820, 150), fill="#0e2440e8", border=WHITE, borderWidth=4, corner=20)
    add("tu_filter", (64, 64), fill="#00000030")
    add("tu_arrow", (64, 64), fill="#00000000", glyph="▼", labelColor="#ffd700")
    add("tu_arrow_up", (64, 64), fill="#00000000", glyph="▲", labelColor="#ffd700")
    add("tu_arrow_left", (64, 64), fill="#00000000", glyph="◀", labelColor="#ffd700")
    add("tu_finger", (64, 64), fill="#ffffffc0", border="#e8a020", borderWidth=3, corner=32, glyph="●",
        labelColor="#e8a020")
    add("tu_instruction_frame", (560, 56), fill="#e8a020e0", border=WHITE, borderWidth=3, corner=20)
    add("button_skip", (140, 56), fill=BLUE_N, border=WHITE, borderWidth=3, corner=20, label="SKIP",
        labelColor=WHITE)
    add("tu_skip_confirm", (520, 240), fill="#0e2440f0", border=WHITE, borderWidth=4, corner=24, label="SKIP?",
        labelColor=WHITE)
    add("button_yes", (160, 64), fill=BLUE, border=WHITE, borderWidth=3, corner=24, label="YES", labelColor=WHITE)
    add("button_no", (160, 64), fill=BLUE_N, border=WHITE, borderWidth=3, corner=24, label="NO", labelColor=WHITE)
    # the second view's frame (the cast-point view in its corner) and its full-screen switch
    add("g_camera_frame", (270, 174), fill="#00000000", border=WHITE, borderWidth=3, corner=6)
    add("button_camera_full", (88, 40), fill=BLUE, border=WHITE, borderWidth=3, corner=12, label="FULL",
        labelColor=WHITE)
    add("button_camera_small", (88, 40), fill=BLUE, border=WHITE, borderWidth=3, corner=12, label="BACK",
        labelColor=WHITE)
    # the in-game items: the HUD's item button, the item window's frames (the items' large icons are
    # the menus'), the small windows' buttons, the active-item row's small icons and the end banner
    item_short = ["APL", "WIDE", "TGT", "SNR", "HPS", "MAP", "PRO", "PWR", "HOOK", "TIME"]
    item_fill = "#e8a020"
    add("button_item", (120, 88), fill="#e8a020", border=WHITE, borderWidth=3, corner=24, label="ITEM",
        labelColor=WHITE)
    for n in range(10):
        add("item_icon_s_%02d" % n, (48, 48), fill=item_fill, border=WHITE, borderWidth=2, corner=12,
            label=item_short[n], labelColor=WHITE)
    add("button_item_a", (150, 150), fill="#1e3a6ae0", border=WHITE, borderWidth=3, corner=20)
    add("button_item_c_jp", (150, 150), fill="#5a5f66e0", border="#ffd700", borderWidth=4, corner=20,
        label="使用中", labelColor="#ffd700")
    add("button_item_c_en", (150, 150), fill="#5a5f66e0", border="#ffd700", borderWidth=4, corner=20,
        label="IN USE", labelColor="#ffd700")
    add("g_item_window", (900, 470), fill="#0e2440f0", border=WHITE, borderWidth=4, corner=24)
    add("g_item_dialog", (560, 330), fill="#0e2440f8", border=WHITE, borderWidth=4, corner=24)
    add("g_item_time_back", (120, 34), fill="#000000b0", corner=12)
    add("g_item_time_black", (96, 96), fill="#00000070", corner=20)
    add("g_item_lock", (150, 150), fill="#202020a0", border=GREY, borderWidth=3, corner=20, glyph="🔒",
        labelColor=WHITE)
    # "use" and "cancel" are the shop's pictures.
    for name, jp, en, fill in (("buy", "買う", "BUY", "#e8a020"),):
        add("button_%s_jp" % name, (180, 88), fill=fill, border=WHITE, borderWidth=3, corner=24, label=jp,
            labelColor=WHITE)
        add("button_%s_en" % name, (180, 88), fill=fill, border=WHITE, borderWidth=3, corner=24, label=en,
            labelColor=WHITE)
    add("button_fish_a", (200, 96), fill=BLUE, border=WHITE, borderWidth=3, corner=20)
    add("button_fish_c", (200, 96), fill="#3a3f46c0", border=GREY, borderWidth=3, corner=20)
    add("g_item_effect_end", (560, 72), fill="#c8202ae0", border=WHITE, borderWidth=3, corner=24)
    return s


# --- atlas pictures ---------------------------------------------------------------------------------


def rounded(img, x0, y0, w, h, r, fill, border=None, bw=0.0):
    for y in range(h):
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            qx = max(r - px, 0, px - (w - r))
            qy = max(r - py, 0, py - (h - r))
            d = math.hypot(qx, qy) - r  # < 0 inside
            inside = core.clamp01(0.5 - d)
            if inside <= 0:
                continue
            c = fill
            if border and d > -bw:
                c = border
            elif border and d > -bw - 1:
                c = core.mix(border, fill, core.clamp01(-bw - d))
            img.blend(x0 + x, y0 + y, c, inside)


def polygon(img, x0, y0, pts, col):
    ys = [p[1] for p in pts]
    for y in range(int(min(ys)), int(max(ys)) + 1):
        xs = []
        for i in range(len(pts)):
            a, b = pts[i], pts[(i + 1) % len(pts)]
            if (a[1] <= y + 0.5 < b[1]) or (b[1] <= y + 0.5 < a[1]):
                xs.append(a[0] + (y + 0.5 - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
        xs.sort()
        for k in range(0, len(xs) - 1, 2):
            for x in range(int(round(xs[k])), int(round(xs[k + 1]))):
                img.blend(x0 + x, y0 + y, col, 1.0)


def fish_shape(img, x0, y0, w, h, col, eye=True):
    cx, cy = w * 0.45, h * 0.5
    rx, ry = w * 0.32, h * 0.24
    for y in range(h):
        for x in range(w):
            d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
            if d < 1.0:
                img.blend(x0 + x, y0 + y, col, core.clamp01((1 - d) * rx * 0.5))
    polygon(img, x0, y0, [(w * 0.16, cy), (w * 0.02, cy - ry * 1.1), (w * 0.02, cy + ry * 1.1)], col)
    if eye:
        ex, ey = cx + rx * 0.55, cy - ry * 0.25
        for y in range(h):
            for x in range(w):
                if math.hypot(x + 0.5 - ex, y + 0.5 - ey) < max(1.5, w * 0.04):
                    img.blend(x0 + x, y0 + y, (0.1, 0.1, 0.1, 1), 1.0)


def picture(name, size, look, minimaps):
    w, h = size
    img = core.Image(w, h)
    fill = look.get("fill", "#ffffff")
    fc = hexcol(fill[:7], int(fill[7:9], 16) / 255.0 if len(fill) > 7 else 1.0)
    border = look.get("border")
    bc = hexcol(border[:7], int(border[7:9], 16) / 255.0 if len(border) > 7 else 1.0) if border else None
    r = min(look.get("corner", 0), w / 2, h / 2)
    rounded(img, 0, 0, w, h, r, fc, bc, look.get("borderWidth", 0))
    white = (1, 1, 1, 1)
    label = look.get("label", "")
    if label and not name.startswith("g_map"):
        lc = look.get("labelColor", "#ffffff")
        col = hexcol(lc[:7])
        big = max(1, min(h // 10, 6))
        if name.startswith("g_fishsize_"):
            draw_text(img, label, w / 2 + h / 3, h / 2, big, col, w - h - 8)
        else:
            draw_text(img, label, w / 2, h / 2, big, col, w - 12)
    if name.startswith("g_map"):
        mm = minimaps[int(name[5:])]
        for y in range(h - 12):
            for x in range(w - 12):
                img.set(6 + x, 6 + y, mm.get(x * mm.w // (w - 12), y * mm.h // (h - 12)))
    elif "fishanime" in name or "hp_gage" in name:
        col = white if "fishanime" in name else (0.15, 0.15, 0.15, 1)
        if name[-2:].isdigit() and "fishanime" in name:  # swimming frames: the tail swings
            k = int(name[-2:])
            fish_shape(img, int(4 * math.sin(k * 1.2)), 0, w, h, col)
        else:
            fish_shape(img, w // 8, h // 8, w * 3 // 4, h * 3 // 4, col)
    elif name.startswith("fish_icon_") and "body" in look:
        fish_shape(img, w // 8, h // 8, w * 3 // 4, h * 3 // 4, hexcol(look["body"]))
    elif name.startswith("g_fishsize_"):
        fish_shape(img, 6, 4, h, h - 8, white)
    elif name.startswith(("button_rod_", "button_move_")):  # arrows of the rod and side-step buttons
        cx, cy, s = w / 2, h / 2, min(w, h) * 0.28
        if "under" in name:
            pts = [(cx - s, cy - s * 0.5), (cx + s, cy - s * 0.5), (cx, cy + s * 0.6)]
        elif "left" in name:
            pts = [(cx + s * 0.6, cy - s), (cx + s * 0.6, cy + s), (cx - s, cy)]
        elif "right" in name:
            pts = [(cx - s * 0.6, cy - s), (cx - s * 0.6, cy + s), (cx + s, cy)]
        else:
            pts = [(cx - s, cy + s * 0.6), (cx + s, cy + s * 0.6), (cx, cy - s)]
        polygon(img, 0, 0, pts, white)
    elif name == "tu_arrow":  # the lesson's pointer: a gold triangle, tip down
        polygon(img, 0, 0, [(w * 0.12, h * 0.15), (w * 0.88, h * 0.15), (w * 0.5, h * 0.9)], hexcol("#ffd700"))
    elif name == "tu_arrow_up":  # the same pointer turned over, for a parent mirrored upside down
        polygon(img, 0, 0, [(w * 0.12, h * 0.85), (w * 0.88, h * 0.85), (w * 0.5, h * 0.1)], hexcol("#ffd700"))
    elif name == "tu_arrow_left":  # the same pointer on its side, for a gauge with no room above or below
        polygon(img, 0, 0, [(w * 0.85, h * 0.12), (w * 0.85, h * 0.88), (w * 0.1, h * 0.5)], hexcol("#ffd700"))
    elif name == "tu_finger":  # a fingertip ring
        polygon(img, 0, 0, [(w * 0.4, h * 0.1), (w * 0.6, h * 0.1), (w * 0.6, h * 0.6), (w * 0.4, h * 0.6)],
                hexcol("#e8a020"))
    elif name.startswith("button_tc_"):
        cx, cy = w / 2, h / 2
        for y in range(h):
            for x in range(w):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if "cancel" in name:
                    if (abs((x - cx) - (y - cy)) < 4 or abs((x - cx) + (y - cy)) < 4) and d < w * 0.28:
                        img.blend(x, y, white, 1)
                elif abs(d - w * 0.25) < 3 or d < 5 or (abs(x - cx) < 2 or abs(y - cy) < 2) and d < w * 0.36:
                    img.blend(x, y, white, 1)
    elif name == "gude_veteran":
        cx, cy = w / 2, h * 0.55
        for y in range(h):
            for x in range(w):
                d = ((x + 0.5 - cx) / (w * 0.26)) ** 2 + ((y + 0.5 - cy) / (h * 0.3)) ** 2
                if d < 1:
                    img.blend(x, y, hexcol("#d8a880"), 1)
                if d < 1 and y > cy + h * 0.08:
                    img.blend(x, y, hexcol("#e8e8e8"), 1)  # white beard
        rounded(img, int(w * 0.22), int(h * 0.14), int(w * 0.56), int(h * 0.2), 8, hexcol("#3a6a3a"))
        rounded(img, int(w * 0.5), int(h * 0.28), int(w * 0.32), int(h * 0.06), 3, hexcol("#2a4a2a"))
        for s in (-1, 1):
            rounded(img, int(cx + s * w * 0.1 - 3), int(cy - 4), 6, 6, 3, (0.1, 0.1, 0.1, 1))
    elif name == "g_steering":
        cx, cy = w / 2, h / 2
        for y in range(h):
            for x in range(w):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if abs(d - w * 0.36) < 5 or d < w * 0.1:
                    img.blend(x, y, white, 1)
                if (abs(x - cx) < 4 or abs(y - cy) < 4) and d < w * 0.36:
                    img.blend(x, y, white, 0.8)
    elif name.startswith("g_sonar") and name == "g_sonar":
        cx, cy = w / 2, h / 2
        for y in range(h):
            for x in range(w):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if any(abs(d - w * q) < 1.2 for q in (0.15, 0.3, 0.45)) and d < w / 2 - 3:
                    img.blend(x, y, hexcol("#7ad0ff"), 0.7)
    return img


def pack(items):
    """Shelf packing in name order: items (name, w, h) -> {name: (x, y)}, atlas width and height."""
    width = 1024
    x = y = shelf = 0
    out = {}
    for name, w, h in sorted(items, key=lambda t: (-t[2], t[0])):
        if x + w + 2 > width:
            x, y, shelf = 0, y + shelf + 2, 0
        out[name] = (x, y)
        x += w + 2
        shelf = max(shelf, h)
    return out, width, y + shelf


# Sprites can show a part of a picture ("texture" and "rect" in pixels from its top-left corner,
# tinted by "fill", with the label and glyph drawn over it). The sprite kit reads them: True
# writes every sprite whose picture carries its whole look (Japanese labels are not drawn into the
# atlas) as its atlas rectangle.
ATLAS_LOOKS = True


def atlas_look(name, look, rect):
    label = look.get("label", "")
    if label and any(ch.upper() not in FONT for ch in label) and not name.startswith("g_map"):
        return None
    return {"texture": "Texture/Hud/hud_atlas", "rect": rect, "fill": "#ffffff"}


def write_hud(out, assets):
    with open(os.path.join(assets, "Sprites", "Common.json"), encoding="utf-8") as f:
        common = {s["name"] for s in json.load(f)["sprites"]}
    sprites = hud_sprites()
    names = [n for n, _, _ in sprites]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:  # one name, two looks: the collection and the atlas would disagree on which is meant
        raise ValueError("HUD sprites listed twice: " + ", ".join(twice))
    places, aw, ah = pack([(n, s[0], s[1]) for n, s, _ in sprites])
    entries = []
    for name, size, look in sprites:
        if name in common:
            continue  # the hand-made collection already has it
        e = {"name": name, "size": list(size)}
        picture_look = atlas_look(name, look, [places[name][0], places[name][1], size[0], size[1]])
        e.update(picture_look if ATLAS_LOOKS and picture_look else look)
        entries.append(e)
    os.makedirs(os.path.join(out, "Sprites"), exist_ok=True)
    with open(os.path.join(out, "Sprites", "Hud.json"), "w", encoding="utf-8") as f:
        f.write('{\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in entries))
        f.write("\n  ]\n}\n")
    # atlas
    minimaps = [courses.minimap_image(courses.Course(c, assets)) for c in range(6)]
    atlas = core.Image(aw, ah)
    index = {}
    for name, size, look in sprites:
        px, py = places[name]
        atlas.paste(picture(name, size, look, minimaps), px, py)
        index[name] = {"rect": [px, py, size[0], size[1]],
                       "uv": [core.r5(px / aw), core.r5(py / ah), core.r5((px + size[0]) / aw),
                              core.r5((py + size[1]) / ah)]}
    atlas.save(os.path.join(out, "Texture", "Hud", "hud_atlas.png"), alpha=True)
    core.write_json(os.path.join(out, "Texture", "Hud", "hud_atlas.json"),
                    {"texture": "Texture/Hud/hud_atlas", "size": [aw, ah],
                     "sprites": {k: index[k] for k in sorted(index)}})
    return [n for n, _, _ in sprites]


# --- a 5 x 7 pixel font for the Latin labels drawn into the atlas -----------------------------------

FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11100 10010 10001 10001 10001 10010 11100",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "&": "01100 10010 10100 01000 10101 10010 01101", "-": "00000 00000 00000 11111 00000 00000 00000",
    "!": "00100 00100 00100 00100 00100 00000 00100", ".": "00000 00000 00000 00000 00000 01100 01100",
    " ": "00000 00000 00000 00000 00000 00000 00000",
}


def text_width(text, px):
    return len(text) * 6 * px - px


def draw_text(img, text, cx, cy, px, col, max_w=None):
    """Centred text in the pixel font, px image pixels per font pixel (smaller when it would not fit)."""
    text = text.upper()
    if any(ch not in FONT for ch in text):
        return False
    while max_w and px > 1 and text_width(text, px) > max_w:
        px -= 1
    x0 = int(cx - text_width(text, px) / 2)
    y0 = int(cy - 7 * px / 2)
    for k, ch in enumerate(text):
        rows = FONT[ch].split()
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "1":
                    for dy in range(px):
                        for dx in range(px):
                            img.blend(x0 + k * 6 * px + c * px + dx, y0 + r * px + dy, col, 1.0)
    return True
