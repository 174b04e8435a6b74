#!/usr/bin/env python3
"""Writes the five shops, Stage1.scene.json ... Stage5.scene.json.

Every stage has the same objects under the same names; each stands them in its own arrangement
(LAYOUTS), so the five shops feel like five places. What else differs is its theme sheet
(Image/Stage_Img/Obj_stageN), its tune, its eight tubs (its stage record's iceCreamIndexList),
the same eight flavours in its craft popup (Prefabs/Making/CraftPopup_StageN, made from
CraftPopup's twelve) and its tissue box. Positions are world units on the 1920 x 1080 reference
(camera at the origin, orthographic size 5.4: 100 px a unit). Run it and commit its output:

    python3 assets/scenes/stages.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "Resources")
DATA = os.path.join(RESOURCES, "DataTable", "Scene_DT")
MAKING = os.path.join(RESOURCES, "Prefabs", "Making")
SHOP = os.path.join(RESOURCES, "Prefabs", "Shop")

FLAVOURS = ["Straw", "Mango", "Mint", "Choco", "GreenTea", "Sherbet", "Vanilla", "Cheese",
            "Cherry", "Jew", "Spicy", "Rainbow"]
TUNES = {1: "Good_Starts", 2: "stage_bgm2", 3: "stage_bgm3", 4: "stage_bgm4", 5: "stage_bgm5"}
EFFECT_CLIPS = ["ending", "pick_container", "drop_rack", "scoop_up_1", "scoop_up_2",
                "scoop_up_3", "tool_pick", "tool_rest", "spoon", "topping_drop", "heart",
                "customer_giggle", "customer_yay", "customer_sulk", "customer_wow",
                "customer_hot", "customer_rainbow", "coin_collect", "purse_clear", "clock",
                "tissue", "button_click", "popup_open", "prop_boing", "tool_nope"]
CUSTOMERS = ["Prefabs/Customer/Customer_%d" % n for n in range(1, 6)]

# The worktop runs from the counter's far edge (y -1.4) to its front edge (y -4.0): a back row
# whose pictures may rise in front of the wall and a front row; the shop's badge hangs on the
# counter's front under the rack. Neighbouring hit areas do not touch; everything a child
# touches keeps clear of the screen's outer 130 px at the sides and 40 px at the bottom.
EDGE_X = 8.29
# How wide each thing on the worktop is to a finger (its hit area), at the scales placed below;
# the rack's is its plate, which the container stands on.
WIDTHS = {"corn": 1.88, "cup": 2.01, "pint": 1.83, "candy": 1.82, "stick": 1.84, "spoon": 1.82,
          "tub": 1.96, "badge": 1.84, "rack": 2.65}
# How far below each one's pivot its hit area reaches, so a row's things stand on one line.
BELOW = {"corn": 1.5, "cup": 1.22, "pint": 1.55, "candy": 1.07, "stick": 1.21, "spoon": 1.12}
ROW_FOOT = {"back": -2.22, "front": -4.99}   # where the rows' hit areas begin
TUB_SCALE = 0.606
TUB_Y = {"back": -2.05, "front": -3.87}   # the tubs' pivots: the rows' hit areas just clear
BADGE_Y = -4.07
RACK_Y, RACK_SCALE = -1.55, 0.85       # the plate's top; the rack's foot stands over the badge
PURSE_SCALE = 0.91
# Served customers leave far enough right that the ice cream they hold is off the screen too.
LEAVE = (12.8, -2.6)
CUSTOMER_Y = -2.6

# Each shop's arrangement. "back" and "front" list the worktop's rows left to right ("gap" takes
# the row's spare room, else it is shared out evenly; "back_foot" lifts the back row where it
# stands behind the tall cone stacks); the badge hangs under the rack. The rest
# stands on the wall, on the window sill or on the back of the counter: where customers wait and
# where their coin lands (clear of the ice cream they hold and under their bubble), the lamps,
# the plant, the tissue box, the coin purse, the syrup bottle (its pivot), the gesture scoop
# (with its turn), the popup button, the poster, the clock, the sign, where the scoop and the
# paddle hang, and the wall shelf.
LAYOUTS = {
    # The cone stand: cones and toppings by the window, the rack in the middle with the badge
    # under it, the tubs on the right under the customers, the tissue box behind them.
    1: {"back": ["corn", "cup", "pint", "rack", "gap", "tub", "tub", "tub", "tub"],
        "front": ["candy", "stick", "spoon", "badge", "tub", "tub", "tub", "tub"], "wait": 5.1,
        "coin": (1.3, 0.0), "lamps": (2.5, -5.3), "plant": (-7.2, 1.46), "tissue": (7.2, -0.406),
        "purse": (-5.3, 1.314), "syrup": (-3.4, 0.9), "gesture": (-1.7, 2.3, 90),
        "popup": (4.4, 4.4), "poster": (-1.5, 4.305), "clock": (0.5, 4.3), "sign": -7.7,
        "scoop": (-3.75, 2.05), "paddle": (1.8, 2.3), "shelf": (7.3, 3.1)},
    # The strawberry parlour: the rack by the window, the cones and toppings beside it, the tubs
    # on the right.
    2: {"back": ["rack", "corn", "cup", "pint", "gap", "tub", "tub", "tub", "tub"],
        "front": ["badge", "candy", "stick", "spoon", "gap", "tub", "tub", "tub", "tub"],
        "wait": 5.1, "coin": (1.3, 0.0), "lamps": (-3.4, -1.02), "plant": (-7.3, 1.46),
        "tissue": (7.2, -0.406), "purse": (-2.8, 1.314), "syrup": (-5.3, 0.9),
        "gesture": (2.4, 4.4, 90), "popup": (0.9, 2.2), "poster": (0.8, 4.3), "clock": (2.9, 2.4),
        "sign": -7.7, "scoop": (-1.5, 2.43), "paddle": (-5.4, 1.9), "shelf": (7.3, 3.1)},
    # The mint gem house: the tubs on the left with the customers, the rack in the middle, the
    # cones and toppings on the right under the window.
    3: {"back": ["tub", "tub", "tub", "tub", "gap", "rack", "pint", "cup", "corn"],
        "front": ["tub", "tub", "tub", "tub", "badge", "spoon", "stick", "candy"], "wait": -6.0,
        "coin": (-3.45, 0.2), "lamps": (-5.4, 5.3), "plant": (7.3, 1.46),
        "tissue": (-1.2, -0.406), "purse": (5.4, 1.304), "syrup": (-0.7, 0.9),
        "gesture": (1.2, 4.7, 0), "popup": (3.4, 4.4), "poster": (-7.3, 4.3), "clock": (3.3, 2.4),
        "sign": 7.7, "scoop": (-1.3, 2.05), "paddle": (0.5, 1.35), "shelf": (-3.7, 3.1)},
    # The chocolate and chilli shop: the tubs on the left, the toppings behind the cones on the
    # right and the rack in the far corner, under the window.
    4: {"back": ["tub", "tub", "tub", "tub", "gap", "spoon", "stick", "candy", "rack"],
        "front": ["tub", "tub", "tub", "tub", "gap", "pint", "cup", "corn", "badge"],
        "back_foot": -1.88, "wait": -6.5, "coin": (-3.95, 0.42), "lamps": (-1.3, 3.4),
        "plant": (7.3, 1.46), "tissue": (-1.7, -0.406), "purse": (2.8, 1.624),
        "syrup": (0.9, -1.0), "gesture": (5.3, 4.7, 0), "popup": (1.5, 4.4),
        "poster": (-7.3, 4.3), "clock": (-1.1, 1.7), "sign": 7.7, "scoop": (4.1, 1.8),
        "paddle": (-8.3, 2.75), "shelf": (-4.2, 3.1)},
    # The rainbow tower: the toppings behind the cones by the window, the tubs in the middle
    # with the customers, the rack in the far right corner.
    5: {"back": ["candy", "stick", "spoon", "gap", "tub", "tub", "tub", "tub", "rack"],
        "front": ["corn", "cup", "pint", "gap", "tub", "tub", "tub", "tub", "badge"],
        "back_foot": -1.88, "wait": 2.7, "coin": (4.55, 0.2), "lamps": (-3.4, 7.39),
        "plant": (-7.3, 1.46), "tissue": (-3.2, 1.32), "purse": (-0.3, -0.282),
        "syrup": (-5.3, 0.9), "gesture": (0.3, 4.4, 90), "popup": (-1.4, 4.4),
        "poster": (-1.2, 2.3), "clock": (0.8, 2.4), "sign": -7.8, "scoop": (-2.4, 0.25),
        "paddle": (6.4, 1.45), "shelf": (7.3, 3.1)},
}


def packed(names, widths=WIDTHS, x0=-EDGE_X, x1=EDGE_X):
    """Centres along a row from x0 to x1, in order; spare room goes to the gaps."""
    things = [n for n in names if n != "gap"]
    spare = (x1 - x0) - sum(widths[n] for n in things) - 0.01 * (len(things) - 1)
    if spare < 0:
        raise SystemExit("a row is %.2f too wide: %s" % (-spare, names))
    gaps = names.count("gap")
    between = 0.01 + (0 if gaps else spare / max(1, len(things) - 1))
    x, centres = x0, []
    for i, name in enumerate(names):
        if name == "gap":
            x += spare / gaps
            continue
        centres.append((name, x + widths[name] / 2))
        x += widths[name] + between
    return centres


# The craft popup's flavour buttons: two rows of four on the panel's wall, clear of the order
# card and the close button on the right, of the large tub below and of a full cone on the stand.
POPUP_COLUMNS = [-4.9, -2.45, 0.0, 2.45]
POPUP_ROWS = [3.55, 1.35]
POPUP_BUTTON_SCALE = 0.72


def craft_popup(flavours):
    """The craft popup offering the stage's flavours; the large tub shows the first."""
    popup = json.load(open(os.path.join(MAKING, "CraftPopup.prefab.json")))
    buttons = {c["name"]: c for c in popup["children"] if c["name"].startswith("Popup_")}
    others = [c for c in popup["children"] if not c["name"].startswith("Popup_")]
    chosen = []
    for i, flavour in enumerate(flavours):
        row, column = divmod(i, 4)
        button = buttons["Popup_" + flavour]
        button["transform"] = {"position": [POPUP_COLUMNS[column], POPUP_ROWS[row]],
                               "scale": [POPUP_BUTTON_SCALE, POPUP_BUTTON_SCALE]}
        chosen.append(button)
    card = others.index(next(c for c in others if c["name"] == "OrderCard"))
    popup["children"] = others[:card] + chosen + others[card:]
    tub = next(c for c in others if c["name"] == "MainIceCream")
    for part, suffix in (("Bucket", "_tub"), ("Ice", "_surface")):
        renderer = next(c for c in tub["children"] if c["name"] == part)["components"][0]
        renderer["sprite"] = renderer["sprite"].split("#")[0] + "#" + flavours[0] + suffix
    return popup


def coin_purse(x, y):
    """The purse standing at (x, y): its clear hops it up from there, not to another shop's spot."""
    purse = json.load(open(os.path.join(SHOP, "ChangeCoinPurse_Object.prefab.json")))
    purse["transform"] = {"position": [round(x, 3), round(y, 3)], "scale": [PURSE_SCALE, PURSE_SCALE]}
    mover = next(c for c in purse["components"] if c["type"] == "SetPositionSmooth_Object")
    mover["target_Position"] = [round(x, 3), round(y + 0.5, 3), 0]
    return purse


def placed(template, x, y, scale=None, rotation=None, **extra):
    transform = {"position": [round(x, 3), round(y, 3)]}
    if scale:
        transform["scale"] = [scale, scale]
    if rotation:
        transform["rotation"] = rotation
    return dict({"template": template, "transform": transform}, **extra)


def sprite(name, sheet, x, y, order, scale=None):
    transform = {"position": [x, y]}
    if scale:
        transform["scale"] = scale
    return {"name": name, "transform": transform,
            "components": [{"type": "SpriteRenderer", "sprite": sheet + "#" + name.split(" ")[0],
                            "sortingOrder": order}]}


def wiggles(prop, box, offset, sound_id):
    """A decoration a child pokes: it wiggles with a soft boing (its box in its own units)."""
    prop["components"] += [
        {"type": "BoxCollider2D", "size": box, "offset": offset},
        {"type": "AudioClipData", "id": sound_id, "clip_Name": "prop_boing"},
        {"type": "Wiggle_Object", "sound": sound_id}]
    return prop


def theme(n, layout):
    """The shop's own wall, counter and decorations: behind the customers but the counter."""
    sheet = "Image/Stage_Img/Obj_stage%d" % n
    pre = "Stage%d_" % n
    left, right = layout["lamps"]
    return [
        sprite(pre + "Wall", sheet, 0, 5.4, -30),
        sprite(pre + "Sign", sheet, layout["sign"], 5.4, -20),
        # The lamps hang a little below the top edge, so a finger's room round them stays on
        # the screen.
        wiggles(sprite(pre + "Lamp", sheet, left, 5.29, -20, [0.8, 0.8]), [2.25, 3.25], [0, -1.5], 601),
        wiggles(sprite(pre + "Lamp (right)", sheet, right, 5.29, -20, [0.8, 0.8]), [2.25, 3.25], [0, -1.5], 602),
        sprite(pre + "Shelf", sheet, *layout["shelf"], -20),
        wiggles(sprite(pre + "Plant", sheet, *layout["plant"], -20), [1.96, 2.76], [0, 1.222], 603),
        wiggles(sprite(pre + "Poster", sheet, *layout["poster"], -20, [0.62, 0.62]), [2.95, 3.53], [0, 0], 604),
        # Above the customers' 0 ... 9: it hides a waiting customer's legs.
        sprite(pre + "Counter", sheet, 0, -5.4, 10),
        wiggles(sprite(pre + "Badge", sheet, layout["badge"], BADGE_Y, 12), [1.84, 1.84], [0, 0], 605),
    ]


def worktop(layout):
    """Where each thing on the worktop stands: its name, its tubs numbered in the row order."""
    spots, tubs = {}, 0
    for row in ("back", "front"):
        for name, x in packed(layout[row]):
            if name == "tub":
                spots["tub%d" % tubs] = (x, TUB_Y[row])
                tubs += 1
            else:
                foot = layout.get("back_foot", ROW_FOOT["back"]) if row == "back" else ROW_FOOT[row]
                spots[name] = (x, round(foot + BELOW.get(name, 0), 3))
    assert tubs == 8, "a shop has eight tubs"
    return spots


def making(n, flavours, layout, spots):
    tubs = [placed("Prefabs/Making/Tub_" + flavour, *spots["tub%d" % i], TUB_SCALE)
            for i, flavour in enumerate(flavours)]
    scoop, paddle = layout["scoop"], layout["paddle"]
    gx, gy, turn = layout["gesture"]
    sx, sy = layout["syrup"]
    return [
        placed("Prefabs/Making/Shelf_Corn", *spots["corn"], 1.1),
        placed("Prefabs/Making/Shelf_Cup", *spots["cup"]),
        placed("Prefabs/Making/Shelf_Pint", *spots["pint"], 1.06),
        placed("Prefabs/Making/IceCreamRack", spots["rack"][0], RACK_Y, RACK_SCALE),
        {"name": "ScoopOriginPoint", "transform": {"position": list(scoop)}},
        {"name": "PaddleOriginPoint", "transform": {"position": list(paddle)}},
        placed("Prefabs/Making/Scoop", *scoop),
        placed("Prefabs/Making/GestureScoopStand", gx, gy, 1.44, rotation=turn),
        placed("Prefabs/Making/Paddle", *paddle),
        *tubs,
        placed("Prefabs/Making/CandyDispenser", *spots["candy"], 1.07),
        placed("Prefabs/Making/StickDispenser", *spots["stick"], 1.15),
        placed("Prefabs/Making/SpoonHolder", *spots["spoon"], 1.07),
        placed("Prefabs/Making/SyrupDispenser", sx, sy, 1.235),
        {"name": "OpenCraftPopup", "transform": {"position": list(layout["popup"]),
                                                 "scale": [1.3, 1.3]},
         "components": [
             {"type": "SpriteRenderer",
              "sprite": "Image/InteractionObject_Img/Popup_Img/Obj_popup#Open",
              "sortingOrder": 20},
             {"type": "BoxCollider2D", "size": [1.46, 1.46]},
             {"type": "MakingTableSwitch", "show": [500]}]},
        {"template": "Prefabs/Making/CraftPopup_Stage%d" % n, "id": 500, "active": False},
    ]


def shop(n, layout, spots):
    wait = layout["wait"]
    return [
        {"name": "CustomerWaitTarget", "transform": {"position": [wait, CUSTOMER_Y]}},
        {"name": "CustomerLeaveTarget", "transform": {"position": list(LEAVE)}},
        placed("Prefabs/Shop/Reward_Object", *layout["coin"], 1.75, id=20),
        {"template": "Prefabs/Shop/CoinPurse_Stage%d" % n},
        placed("Prefabs/Shop/Clock_Object", *layout["clock"]),
        placed("Prefabs/Shop/Tissue_Object_%d" % n, *layout["tissue"]),
        {"template": "Prefabs/Shop/StageClearPopup"},
        {"template": "Prefabs/Shop/GuideHand"},
    ]


def stage(n):
    flavours = flavours_of(n)
    clips = ["audio/" + TUNES[n]] + ["audio/" + c for c in EFFECT_CLIPS]
    managers = {
        "name": "GameManager",
        "components": [
            {"type": "TaviGameInstance"}, {"type": "DataManager"},
            {"type": "SoundManager", "soundObject": 10, "audioClips": clips},
            {"type": "CoroutineManager"}, {"type": "ObjectManager"}, {"type": "InputManager"},
            {"type": "CustomerManager", "AllCustomerPrefabs": CUSTOMERS, "reward_Object": 20,
             "defaultspawnTimer": 4},
            {"type": "SceneInstanceManager"}],
        "children": [{"id": 10, "name": "Sound"}]}
    camera = {"name": "Main Camera", "tag": "MainCamera",
              "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographicSize": 5.4,
                              "backgroundColor": "#fdf1d6"},
                             {"type": "FitReferenceFrame"}]}
    cursor = {"name": "InputCursor", "tag": "InputCursor",
              "components": [{"type": "CursorObject"}]}
    layout = LAYOUTS[n]
    spots = worktop(layout)
    layout = dict(layout, badge=spots["badge"][0])
    return {"objects": [managers, cursor, camera, *theme(n, layout),
                        *making(n, flavours, layout, spots), *shop(n, layout, spots)]}


def flavours_of(n):
    record = json.load(open(os.path.join(DATA, "Stage%dData" % n, "Stage%d.json" % n)))
    return [FLAVOURS[i] for i in record["iceCreamIndexList"]]


def main():
    for n in LAYOUTS:
        with open(os.path.join(HERE, "Stage%d.scene.json" % n), "w") as out:
            json.dump(stage(n), out, indent=1)
            out.write("\n")
        with open(os.path.join(MAKING, "CraftPopup_Stage%d.prefab.json" % n), "w") as out:
            json.dump(craft_popup(flavours_of(n)), out, indent=1)
            out.write("\n")
        with open(os.path.join(SHOP, "CoinPurse_Stage%d.prefab.json" % n), "w") as out:
            json.dump(coin_purse(*LAYOUTS[n]["purse"]), out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
