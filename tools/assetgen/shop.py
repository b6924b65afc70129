"""The shop's sprites: the collection Sprites/Shop (category icons, list panels and rows, buttons and
labels in Japanese and English, price tags, appeal bars, the lure, face, clothes and boat icons, and
the outing's lure equip window), with a picture of every sprite in one atlas,
Texture/Shop/shop_atlas.png, indexed by Texture/Shop/shop_atlas.json, drawn as the HUD's are; and the
shop's texts under Text/jp and Text/en (goods names and descriptions, lure names, the bought note)."""

import math
import os

from . import anglers, boats, core, hud, lures
from .core import hexcol

BLUE, BLUE_N, ORANGE, GREEN, WHITE, GREY, INK = "#2f6fb5", "#5a5f66", "#e8a020", "#27ae60", "#ffffff", "#9aa0a6", \
    "#202020"
ATLAS = "Texture/Shop/shop_atlas"

# Buttons and labels that carry words: (name, size, fill, Japanese, English).
WORDED = [
    ("button_try", (100, 88), BLUE, "試着", "TRY ON"),
    ("button_use", (100, 88), GREEN, "使う", "USE"),
    ("button_purchase", (110, 88), ORANGE, "購入", "BUY"),
    ("label_using", (100, 88), BLUE_N, "使用中", "IN USE"),
    ("button_test_drive", (170, 88), BLUE, "試乗", "TEST DRIVE"),
    ("button_equip", (170, 88), GREEN, "装備", "EQUIP"),
    ("label_equipped", (170, 88), BLUE_N, "装備中", "EQUIPPED"),
    ("button_lure_buy", (110, 88), ORANGE, "購入", "BUY"),
    ("button_lure_strength", (110, 88), GREEN, "強化", "UPGRADE"),
    ("button_lure_max", (110, 88), BLUE_N, "最大", "MAX"),
    ("button_upgrade", (160, 88), GREEN, "強化する", "UPGRADE"),
    ("button_cancel", (160, 88), BLUE_N, "やめる", "CANCEL"),
    ("button_no", (160, 88), BLUE_N, "いいえ", "NO"),
]
CATEGORIES = ["item", "boat", "lure", "k_face", "k_body"]

FACE_NAMES_EN = ["Sunny", "Ranger", "Pro", "Captain", "Rookie", "Scout", "Veteran", "Skipper", "Guide", "Drifter",
                 "Hunter", "Caster", "Angler", "Tracker", "Sailor", "Champion", "Rover", "Pilot", "Legend", "Ace"]
FACE_NAMES_JP = ["サニー", "レンジャー", "プロ", "キャプテン", "ルーキー", "スカウト", "ベテラン", "スキッパー", "ガイド",
                 "ドリフター", "ハンター", "キャスター", "アングラー", "トラッカー", "セーラー", "チャンピオン", "ローバー",
                 "パイロット", "レジェンド", "エース"]
CLOTHES_NAMES_EN = ["Red Cap", "Blue Marine", "Sunset", "Forest", "Yellow Star", "Green Field", "Wine", "Orange Flash",
                    "Purple Dusk", "Teal Wave", "Silver Fox", "Khaki", "Night Green", "Pink Bloom", "Navy",
                    "Olive", "Tournament White", "Brown Bear", "Sky Blue", "Racing Red"]
CLOTHES_NAMES_JP = ["レッドキャップ", "ブルーマリン", "サンセット", "フォレスト", "イエロースター", "グリーンフィールド",
                    "ワイン", "オレンジフラッシュ", "パープルダスク", "ティールウェーブ", "シルバーフォックス", "カーキ",
                    "ナイトグリーン", "ピンクブルーム", "ネイビー", "オリーブ", "トーナメントホワイト", "ブラウンベア",
                    "スカイブルー", "レーシングレッド"]
BOAT_NAMES_EN = ["Red Runner", "Blue Arrow", "Green Wake", "Black Flame", "White Tide", "Gold Rush"]
BOAT_NAMES_JP = ["レッドランナー", "ブルーアロー", "グリーンウェイク", "ブラックフレイム", "ホワイトタイド", "ゴールドラッシュ"]
LURE_NAMES_JP = ["ペンシルベイト", "ダブルスイッシャー", "フローティングミノー", "シャロークランク", "サスペンドミノー",
                 "スピナーベイト", "ディープクランク", "ジギングスプーン", "ラバージグ", "カーリーテール"]
LURE_NAMES_EN = ["Pencil Bait", "Double Swisher", "Floating Minnow", "Shallow Crank", "Suspend Minnow",
                 "Spinner Bait", "Deep Crank", "Jigging Spoon", "Rubber Jig", "Curly Tail"]
# The item windows of the outing show these too, so they describe what each item does there.
ITEM_DESCRIPTIONS_EN = [
    "Doubles your lure's appeal to the\nkind you choose; they never shy away.",
    "Your lure's appeal reaches farther.",
    'Follow the fish you aim at and\ncast right in front of it.',
    'The sonar shows more fish.',
    'The sonar marks big fish\nand monsters.',
    'Marks the 10 nearest fish of the\nkind you choose on the map.',
    "The reel's timing is easier\nto hit in the fight.",
    'A stronger rod: fish tire faster.',
    "Reeling lowers the line's\ntension more.",
    'The outing lasts longer.',
]
ITEM_DESCRIPTIONS_JP = [
    '選んだ魚種へのアピールが2倍になり、\nアピールしすぎても逃げません。',
    'ルアーのアピールが届く範囲が\n広がります。',
    '狙った魚を追いかけて、\nその魚の前にキャストできます。',
    'ソナーに映る魚が増えます。',
    'ソナーで大物とモンスターを\n見分けられます。',
    '選んだ魚種の近くの10匹を\nマップに表示します。',
    'ファイト中のリールのタイミングが\n取りやすくなります。',
    'ロッドのパワーが上がり、\n魚が早く弱ります。',
    'リールを巻いたときに\nテンションが下がりやすくなります。',
    '釣りの時間が長くなります',
]


def shop_sprites():
    """Every shop sprite the screens look up by name: (name, size, look)."""
    s = []

    def add(name, size, **look):
        s.append((name, size, look))
    for cat in CATEGORIES:
        add("button_shop_%s_on" % cat, (96, 88), fill=ORANGE, border=WHITE, borderWidth=4, corner=20)
        add("button_shop_%s_off" % cat, (96, 88), fill=BLUE_N, border=GREY, borderWidth=3, corner=20)
    add("shop_list_panel", (480, 440), fill="#0e2236d8", border=WHITE, borderWidth=4, corner=24)
    add("shop_row", (440, 100), fill="#f4f1e8", border="#c8c0a8", borderWidth=2, corner=14)
    add("shop_row_half", (214, 124), fill="#f4f1e8", border="#c8c0a8", borderWidth=2, corner=14)
    add("shop_row_boat", (440, 164), fill="#f4f1e8", border="#c8c0a8", borderWidth=2, corner=14)
    add("shop_price_tag", (118, 30), fill="#fff8d8", border="#d8b848", borderWidth=2, corner=10)
    add("shop_bar_main", (10, 14), fill="#e8a020")
    add("shop_bar_next", (10, 14), fill="#7ad07a")
    add("shop_bar_end", (6, 14), fill="#ffffff", border="#a87810", borderWidth=1, corner=3)
    # The boat dialog's bars: a dark track the length of a full bar, and a fill the bar scales.
    add("shop_boat_bar_back", (206, 20), fill="#0a1a2a", border="#5a6a7a", borderWidth=2, corner=6)
    add("shop_boat_bar", (200, 14), fill="#e8a020")
    add("label_level_up", (240, 48), fill="#e8a020", border=WHITE, borderWidth=3, corner=22, label="LEVEL UP!",
        labelColor=WHITE)
    for name, size, fill, jp, en in WORDED:
        add(name + "_jp", size, fill=fill, border=WHITE, borderWidth=3, corner=18, label=jp, labelColor=WHITE)
        add(name + "_en", size, fill=fill, border=WHITE, borderWidth=3, corner=18, label=en, labelColor=WHITE)
    for k in range(10):
        add("lure_icon%02d" % k, (80, 80), fill="#dfe9f2", border=WHITE, borderWidth=3, corner=16)
        add("lure_icon%02d_lock" % k, (80, 80), fill="#6a6f76", border=GREY, borderWidth=3, corner=16)
    for k in range(6):
        add("boat_icon%02d" % k, (200, 120), fill="#bfe0f0", border=WHITE, borderWidth=3, corner=16)
    for k in range(20):
        add("icon_l_character%03d" % k, (80, 80), fill="#bfe0f0", border=WHITE, borderWidth=3, corner=16)
        add("icon_l_character_shop_body%03d" % k, (80, 80), fill="#bfe0f0", border=WHITE, borderWidth=3, corner=16)
    # The outing's lure equip window.
    add("lure_equip_lock", (80, 80), fill="#00000000", border=GREY, borderWidth=4, corner=16)
    add("lure_equip_buy", (80, 80), fill="#00000000", border=ORANGE, borderWidth=4, corner=16)
    for r in range(5):
        add("lure_equip_%02d" % r, (184, 96), fill="#1e3a6ad0", border=WHITE, borderWidth=3, corner=18)
        add("lure_equip_%02d_lock" % r, (184, 96), fill="#3a3e44d0", border=GREY, borderWidth=3, corner=18)
    add("lure_equip_cursor", (88, 88), fill="#00000000", border="#ffd700", borderWidth=5, corner=18)
    add("frame_lure_equip_push", (64, 120), fill=BLUE, border=WHITE, borderWidth=3, corner=16, glyph="◀",
        labelColor=WHITE)
    add("frame_lure_equip_back", (64, 120), fill=ORANGE, border=WHITE, borderWidth=3, corner=16, glyph="▶",
        labelColor=WHITE)
    add("lure_equip_panel", (250, 540), fill="#0e2236e0", border=WHITE, borderWidth=4, corner=20)
    return s


def ellipse(img, cx, cy, rx, ry, col, a=1.0):
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                img.blend(x, y, col, a)


def lure_shape(img, w, h, k, grey):
    body, back, extra = (hexcol(c) for c in lures.PALETTES[k])
    if grey:
        body, back, extra = ((0.6, 0.6, 0.62, 1), (0.45, 0.45, 0.48, 1), (0.3, 0.3, 0.32, 1))
    cx, cy = w / 2, h / 2
    slim = k in (0, 2, 4)
    fat = k in (3, 6)
    rx, ry = (w * 0.36, h * 0.12) if slim else ((w * 0.3, h * 0.22) if fat else (w * 0.3, h * 0.16))
    if k == 5:  # spinner: wire arm with a blade and a skirt
        hud.polygon(img, 0, 0, [(w * 0.2, h * 0.7), (w * 0.55, h * 0.25), (w * 0.58, h * 0.28), (w * 0.24, h * 0.72)],
                    (0.8, 0.8, 0.8, 1))
        ellipse(img, w * 0.62, h * 0.24, w * 0.12, h * 0.07, body)
        ellipse(img, w * 0.3, h * 0.68, w * 0.14, h * 0.1, extra)
        return
    if k == 7:  # spoon: a curved metal leaf
        ellipse(img, cx, cy, w * 0.32, h * 0.14, body)
        ellipse(img, cx + w * 0.05, cy - h * 0.03, w * 0.2, h * 0.06, back, 0.6)
        return
    if k in (8, 9):  # jig and grub: a head and a skirt or curly tail
        ellipse(img, w * 0.32, cy, w * 0.12, h * 0.12, back)
        for t in range(12):
            a = t / 11.0
            x = w * (0.42 + 0.32 * a)
            y = cy + (math.sin(a * 6.0) * h * 0.12 if k == 9 else (t % 3 - 1) * h * 0.06)
            ellipse(img, x, y, w * 0.05, h * 0.06, body)
        return
    ellipse(img, cx, cy, rx, ry, body)
    ellipse(img, cx, cy - ry * 0.45, rx * 0.9, ry * 0.45, back)
    ellipse(img, cx - rx * 0.65, cy - ry * 0.2, 3, 3, (0.1, 0.1, 0.1, 1))
    if k in (2, 3, 4, 6):  # the lip: short for shallow runners, long for the deep crank
        length = w * (0.2 if k == 6 else 0.1)
        hud.polygon(img, 0, 0, [(cx - rx, cy), (cx - rx - length, cy + h * 0.12), (cx - rx - length + 4, cy + h * 0.16),
                                (cx - rx + 3, cy + 3)], (0.85, 0.92, 0.95, 0.9))
    if k == 1:  # propellers at both ends
        for px in (cx - rx - 4, cx + rx + 4):
            ellipse(img, px, cy, 3, h * 0.14, extra)


def face_icon(img, w, h, f):
    skin = hexcol(anglers.SKINS[(f * 3) % len(anglers.SKINS)])
    hair = hexcol(anglers.HAIRS[(f * 7 + f // 5) % len(anglers.HAIRS)])
    eye = hexcol(anglers.EYES[f % len(anglers.EYES)])
    cx, cy = w / 2, h * 0.56
    ellipse(img, cx, cy, w * 0.3, h * 0.32, skin)
    ellipse(img, cx, h * 0.3, w * 0.33, h * 0.14, hair)  # hair under the cap
    hud.rounded(img, int(w * 0.18), int(h * 0.12), int(w * 0.64), int(h * 0.16), 6, hexcol("#c83a2a"))
    for s in (-1, 1):
        ellipse(img, cx + s * w * 0.11, cy, 3.2, 3.6, eye)
    hud.rounded(img, int(cx - 7), int(cy + h * 0.14), 14, 4, 2, (0.62, 0.28, 0.26, 1))
    if f % 4 == 1:  # a beard
        ellipse(img, cx, cy + h * 0.22, w * 0.2, h * 0.09, hair)
    if f % 5 == 2:  # glasses
        for s in (-1, 1):
            for y in range(int(cy - 6), int(cy + 7)):
                for x in range(int(cx + s * w * 0.11 - 8), int(cx + s * w * 0.11 + 9)):
                    d = math.hypot(x + 0.5 - (cx + s * w * 0.11), y + 0.5 - cy)
                    if 5.5 < d < 7.5:
                        img.blend(x, y, (0.1, 0.1, 0.12, 1), 1)


def clothes_icon(img, w, h, c):
    cap, vest, shirt, trousers, _boots = (hexcol(x) for x in anglers.CLOTHES[c])
    # shirt sleeves, the vest over it, trousers below, the cap above
    hud.polygon(img, 0, 0, [(w * 0.12, h * 0.4), (w * 0.3, h * 0.26), (w * 0.7, h * 0.26), (w * 0.88, h * 0.4),
                            (w * 0.8, h * 0.5), (w * 0.7, h * 0.44), (w * 0.7, h * 0.7), (w * 0.3, h * 0.7),
                            (w * 0.3, h * 0.44), (w * 0.2, h * 0.5)], shirt)
    hud.rounded(img, int(w * 0.32), int(h * 0.28), int(w * 0.36), int(h * 0.42), 4, vest)
    hud.rounded(img, int(w * 0.3), int(h * 0.7), int(w * 0.4), int(h * 0.18), 3, trousers)
    hud.rounded(img, int(w * 0.34), int(h * 0.08), int(w * 0.32), int(h * 0.14), 6, cap)


def boat_icon(img, w, h, k):
    top, trim, low, _deck, seat, motor = (hexcol(x) for x in boats.PALETTES[k])
    water = hexcol("#3a7ab0")
    for y in range(int(h * 0.72), h - 4):
        for x in range(4, w - 4):
            img.blend(x, y, water, 0.8)
    hud.polygon(img, 0, 0, [(w * 0.08, h * 0.5), (w * 0.86, h * 0.5), (w * 0.8, h * 0.74), (w * 0.2, h * 0.74)], low)
    hud.polygon(img, 0, 0, [(w * 0.06, h * 0.44), (w * 0.88, h * 0.44), (w * 0.86, h * 0.54), (w * 0.1, h * 0.56)], top)
    hud.rounded(img, int(w * 0.1), int(h * 0.52), int(w * 0.74), 4, 2, trim)
    hud.rounded(img, int(w * 0.5), int(h * 0.3), int(w * 0.1), int(h * 0.14), 3, seat)
    hud.rounded(img, int(w * 0.86), int(h * 0.34), int(w * 0.07), int(h * 0.34), 4, motor)


def category_icon(img, w, h, cat):
    white = (1, 1, 1, 1)
    if cat == "item":  # a small box with a ribbon
        hud.rounded(img, int(w * 0.28), int(h * 0.32), int(w * 0.44), int(h * 0.4), 6, white)
        hud.rounded(img, int(w * 0.47), int(h * 0.32), int(w * 0.06), int(h * 0.4), 2, hexcol("#c83a2a"))
        hud.rounded(img, int(w * 0.28), int(h * 0.44), int(w * 0.44), int(h * 0.06), 2, hexcol("#c83a2a"))
    elif cat == "boat":
        hud.polygon(img, 0, 0, [(w * 0.18, h * 0.48), (w * 0.82, h * 0.48), (w * 0.72, h * 0.68), (w * 0.28, h * 0.68)],
                    white)
        hud.rounded(img, int(w * 0.74), int(h * 0.32), int(w * 0.08), int(h * 0.22), 3, white)
    elif cat == "lure":
        ellipse(img, w * 0.5, h * 0.5, w * 0.26, h * 0.12, white)
        hud.polygon(img, 0, 0, [(w * 0.76, h * 0.5), (w * 0.88, h * 0.38), (w * 0.88, h * 0.62)], white)
    elif cat == "k_face":
        ellipse(img, w * 0.5, h * 0.54, w * 0.2, h * 0.22, white)
        hud.rounded(img, int(w * 0.3), int(h * 0.22), int(w * 0.4), int(h * 0.12), 5, white)
    else:  # clothes: a shirt
        hud.polygon(img, 0, 0, [(w * 0.22, h * 0.38), (w * 0.36, h * 0.26), (w * 0.64, h * 0.26), (w * 0.78, h * 0.38),
                                (w * 0.7, h * 0.46), (w * 0.64, h * 0.42), (w * 0.64, h * 0.74), (w * 0.36, h * 0.74),
                                (w * 0.36, h * 0.42), (w * 0.3, h * 0.46)], white)


def picture(name, size, look):
    img = hud.picture(name, size, look, [])
    w, h = size
    if name.startswith("button_shop_"):
        category_icon(img, w, h, name[len("button_shop_"):].rsplit("_", 1)[0])
    elif name.startswith("lure_icon"):
        lure_shape(img, w, h, int(name[9:11]), name.endswith("_lock"))
        if name.endswith("_lock"):  # a padlock over the greyed lure
            hud.rounded(img, int(w * 0.36), int(h * 0.5), int(w * 0.28), int(h * 0.24), 4, hexcol("#e8c020"))
            for y in range(int(h * 0.32), int(h * 0.52)):
                for x in range(int(w * 0.38), int(w * 0.62)):
                    d = math.hypot(x + 0.5 - w * 0.5, y + 0.5 - h * 0.5)
                    if w * 0.08 < d < w * 0.12 and y < h * 0.5:
                        img.blend(x, y, hexcol("#e8c020"), 1)
    elif name.startswith("boat_icon"):
        boat_icon(img, w, h, int(name[9:11]))
    elif name.startswith("icon_l_character_shop_body"):
        clothes_icon(img, w, h, int(name[-3:]))
    elif name.startswith("icon_l_character"):
        face_icon(img, w, h, int(name[-3:]))
    elif name in ("frame_lure_equip_push", "frame_lure_equip_back"):
        # The tab's arrow points the way the window will go: out to the left, back to the right.
        cx, cy, r = w / 2, h / 2, w * 0.26
        tip = -1 if name.endswith("push") else 1
        hud.polygon(img, 0, 0, [(cx - tip * r * 0.7, cy - r), (cx - tip * r * 0.7, cy + r), (cx + tip * r, cy)],
                    (1, 1, 1, 1))
    elif name == "lure_equip_buy":
        hud.rounded(img, int(w * 0.25), int(h * 0.55), int(w * 0.5), int(h * 0.3), 6, hexcol(ORANGE))
        hud.draw_text(img, "BUY", w / 2, h * 0.7, 2, (1, 1, 1, 1))
    return img


def atlas_look(name, look, rect):
    if name.startswith(("shop_bar_", "shop_boat_bar")):
        return None  # the bars stretch: drawn as plain boxes they keep their colour at any length
    label = look.get("label", "")
    if label and any(ch.upper() not in hud.FONT for ch in label):
        return None  # Japanese words are drawn by the game's font over the plain shape
    return {"texture": ATLAS, "rect": rect, "fill": "#ffffff"}


def write_texts(out):
    def put(lang, rel, text):
        path = os.path.join(out, "Text", lang, rel + ".txt")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    for k in range(20):
        put("jp", "shop/face_icon_%02d" % k, FACE_NAMES_JP[k])
        put("en", "shop/face_icon_%02d" % k, FACE_NAMES_EN[k])
        put("jp", "shop/face_description_%02d" % k, "%sの顔です" % FACE_NAMES_JP[k])
        put("en", "shop/face_description_%02d" % k, "The look of %s." % FACE_NAMES_EN[k].lower())
        put("jp", "shop/clothes_%02d" % k, CLOTHES_NAMES_JP[k])
        put("en", "shop/clothes_%02d" % k, CLOTHES_NAMES_EN[k])
        put("jp", "shop/clothes_description_%02d" % k, "%sの服です" % CLOTHES_NAMES_JP[k])
        put("en", "shop/clothes_description_%02d" % k, "The %s outfit." % CLOTHES_NAMES_EN[k].lower())
    for k in range(6):
        put("jp", "shop/boat_name_%02d" % k, BOAT_NAMES_JP[k])
        put("en", "shop/boat_name_%02d" % k, BOAT_NAMES_EN[k])
    for k in range(10):
        put("jp", "common/lure_name_%02d" % k, LURE_NAMES_JP[k])
        put("en", "common/lure_name_%02d" % k, LURE_NAMES_EN[k])
        put("jp", "common/item_description_%02d" % k, ITEM_DESCRIPTIONS_JP[k])
        put("en", "common/item_description_%02d" % k, ITEM_DESCRIPTIONS_EN[k])
    put("jp", "shop/bought", "購入しました！")
    put("en", "shop/bought", "Bought!")


def write_shop(out):
    sprites = shop_sprites()
    names = [n for n, _, _ in sprites]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        raise ValueError("shop sprites listed twice: " + ", ".join(twice))
    places, aw, ah = hud.pack([(n, s[0], s[1]) for n, s, _ in sprites])
    entries = []
    for name, size, look in sprites:
        e = {"name": name, "size": list(size)}
        e.update(atlas_look(name, look, [places[name][0], places[name][1], size[0], size[1]]) or look)
        entries.append(e)
    os.makedirs(os.path.join(out, "Sprites"), exist_ok=True)
    import json
    with open(os.path.join(out, "Sprites", "Shop.json"), "w", encoding="utf-8") as f:
        f.write('{\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in entries))
        f.write("\n  ]\n}\n")
    atlas = core.Image(aw, ah)
    index = {}
    for name, size, look in sprites:
        px, py = places[name]
        atlas.paste(picture(name, size, look), px, py)
        index[name] = {"rect": [px, py, size[0], size[1]],
                       "uv": [core.r5(px / aw), core.r5(py / ah), core.r5((px + size[0]) / aw),
                              core.r5((py + size[1]) / ah)]}
    os.makedirs(os.path.join(out, "Texture", "Shop"), exist_ok=True)
    atlas.save(os.path.join(out, "Texture", "Shop", "shop_atlas.png"), alpha=True)
    core.write_json(os.path.join(out, "Texture", "Shop", "shop_atlas.json"),
                    {"texture": ATLAS, "size": [aw, ah], "sprites": {k: index[k] for k in sorted(index)}})
    write_texts(out)
    return names
