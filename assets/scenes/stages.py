#!/usr/bin/env python3
"""Writes the five shops, Stage1.scene.json ... Stage5.scene.json, from one layout.

Every stage has the same objects under the same names in the same places; what differs is its
theme sheet (Image/Stage_Img/Obj_stageN), its tune, its eight tubs (its stage record's
iceCreamIndexList), the same eight flavours in its craft popup
(Prefabs/Making/CraftPopup_StageN, made from CraftPopup's twelve) and its tissue box. Positions are world units on the 1920 x 1080 reference
(camera at the origin, orthographic size 5.4: 100 px a unit). Run it and commit its output:

    python3 assets/scenes/stages.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "Resources")
DATA = os.path.join(RESOURCES, "DataTable", "Scene_DT")
MAKING = os.path.join(RESOURCES, "Prefabs", "Making")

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
# whose pictures may rise in front of the wall and a front row. Neighbouring hit areas do not
# touch; everything a child touches keeps clear of the screen's outer 130 px (notches).
BACK, FRONT = -2.1, -4.45          # where the back and the front row stand
TUB_COLUMNS = [1.3, 3.3, 5.3, 7.3]
TUB_ROWS = [-1.5, -3.4]            # the tubs' pivots, back row first
TUB_SCALE = 0.62
LEFT_COLUMNS = [-7.35, -5.4, -3.45]
RACK = (-0.95, -2.45)
SCOOP, PADDLE = (-1.05, 3.6), (0.65, 2.3)
GESTURE_SCOOP = (-5.45, 1.85)
# Served customers leave far enough right that the ice cream they hold is off the screen too.
WAIT, LEAVE = (4.4, -2.6), (12.8, -2.6)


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


def theme(n):
    """The shop's own wall, counter and decorations: behind the customers but the counter."""
    sheet = "Image/Stage_Img/Obj_stage%d" % n
    pre = "Stage%d_" % n
    return [
        sprite(pre + "Wall", sheet, 0, 5.4, -30),
        sprite(pre + "Sign", sheet, 0, 5.4, -20),
        # The lamps hang a little below the top edge, so a finger's room round them stays on
        # the screen, and clear of the syrup bottle and the clock.
        wiggles(sprite(pre + "Lamp", sheet, -2.15, 5.29, -20, [0.8, 0.8]), [2.25, 3.25], [0, -1.5], 601),
        wiggles(sprite(pre + "Lamp (right)", sheet, 2.15, 5.29, -20, [0.8, 0.8]), [2.25, 3.25], [0, -1.5], 602),
        sprite(pre + "Shelf", sheet, 7.3, 3.1, -20),
        sprite(pre + "Plant", sheet, -8.45, 1.46, -20),
        wiggles(sprite(pre + "Poster", sheet, -4.75, 4.08, -20, [0.75, 0.75]), [2.87, 3.47], [0, 0], 604),
        # Above the customers' 0 ... 9: it hides a waiting customer's legs.
        sprite(pre + "Counter", sheet, 0, -5.4, 10),
    ]


def making(n, flavours):
    tubs = []
    for i, flavour in enumerate(flavours):
        row, column = divmod(i, 4)
        tubs.append(placed("Prefabs/Making/Tub_" + flavour, TUB_COLUMNS[column], TUB_ROWS[row],
                           TUB_SCALE))
    corn, cup, pint = LEFT_COLUMNS
    return [
        placed("Prefabs/Making/Shelf_Corn", corn, BACK + 1.39, 1.1),
        placed("Prefabs/Making/Shelf_Cup", cup, BACK + 1.11),
        placed("Prefabs/Making/Shelf_Pint", pint, BACK + 1.44, 1.06),
        placed("Prefabs/Making/IceCreamRack", *RACK),
        {"name": "ScoopOriginPoint", "transform": {"position": list(SCOOP)}},
        {"name": "PaddleOriginPoint", "transform": {"position": list(PADDLE)}},
        placed("Prefabs/Making/Scoop", *SCOOP),
        # The gesture scoop hangs on the wall over the shelves, under the poster.
        placed("Prefabs/Making/GestureScoopStand", *GESTURE_SCOOP, 1.44, rotation=90),
        placed("Prefabs/Making/Paddle", *PADDLE),
        *tubs,
        placed("Prefabs/Making/CandyDispenser", corn, FRONT + 0.99, 1.07),
        placed("Prefabs/Making/StickDispenser", cup, FRONT + 1.0, 1.15),
        placed("Prefabs/Making/SpoonHolder", pint, FRONT + 1.02, 1.07),
        placed("Prefabs/Making/SyrupDispenser", -1.45, -0.05 - 1.45 * 1.34, 1.34),
        {"name": "OpenCraftPopup", "transform": {"position": [0.6, 0.55], "scale": [1.3, 1.3]},
         "components": [
             {"type": "SpriteRenderer",
              "sprite": "Image/InteractionObject_Img/Popup_Img/Obj_popup#Open",
              "sortingOrder": 20},
             {"type": "BoxCollider2D", "size": [1.46, 1.46]},
             {"type": "MakingTableSwitch", "show": [500]}]},
        {"template": "Prefabs/Making/CraftPopup_Stage%d" % n, "id": 500, "active": False},
    ]


def shop(n):
    return [
        {"name": "CustomerWaitTarget", "transform": {"position": list(WAIT)}},
        {"name": "CustomerLeaveTarget", "transform": {"position": list(LEAVE)}},
        # Right of the customer, under its order bubble: clear of the ice cream it holds.
        placed("Prefabs/Shop/Reward_Object", 6.95, 0.42, 1.75, id=20),
        placed("Prefabs/Shop/ChangeCoinPurse_Object", 8.65, -4.2),
        placed("Prefabs/Shop/Clock_Object", 4.1, 3.3),
        placed("Prefabs/Shop/Tissue_Object_%d" % n, -7.2, 2.31),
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
    return {"objects": [managers, cursor, camera, *theme(n), *making(n, flavours), *shop(n)]}


def flavours_of(n):
    record = json.load(open(os.path.join(DATA, "Stage%dData" % n, "Stage%d.json" % n)))
    return [FLAVOURS[i] for i in record["iceCreamIndexList"]]


def main():
    for n in range(1, 6):
        with open(os.path.join(HERE, "Stage%d.scene.json" % n), "w") as out:
            json.dump(stage(n), out, indent=1)
            out.write("\n")
        with open(os.path.join(MAKING, "CraftPopup_Stage%d.prefab.json" % n), "w") as out:
            json.dump(craft_popup(flavours_of(n)), out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
