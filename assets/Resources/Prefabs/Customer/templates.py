#!/usr/bin/env python3
"""Writes the five customer templates (Customer_N.prefab.json beside this file) from the drawn
characters' parts in tests/fixtures/customers/scenes/CustomerLineup.scene.json, adding the
shop's behaviours: the pawn on the root, the serving area tagged "IceCream_Sell" with its
mover, the order bubble and the reaction sounds. Run it again when the characters change:

    python3 assets/Resources/Prefabs/Customer/templates.py
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[3]
LINEUP = ROOT / "tests/fixtures/customers/scenes/CustomerLineup.scene.json"

MENU = "Image/menu_img/Obj_menu_container#"
BUBBLE = "Image/Customer_Img/Obj_customer#Bubble"
SPAWN = [11.8, -2.6]  # the leaving place: customers come in from the right
SPEED = 4.5
# How much higher than the others each character stands behind the counter, so that its chin
# clears the back row of tubs (their tops at y -0.9 on the shop floor); it walks in and out
# level at that height. The smallest ones stand tallest; the legs stay behind the counter.
LIFT = {"1": 0.4, "2": 0.0, "3": 0.6, "4": 0.0, "5": 0.9}
# An effect a reaction switches on plays the reaction's sound.
SOUNDS = {"Heart_3": "customer_giggle", "Heart_1": "customer_yay", "Cloud": "customer_sulk",
          "Gem": "customer_wow", "Flame": "customer_hot", "Rainbow": "customer_rainbow"}


def find(o, name):
    if o.get("name") == name:
        return o
    for c in o.get("children", []):
        r = find(c, name)
        if r:
            return r
    return None


def local_of(o, name, at=(0.0, 0.0)):
    """The position of `name` relative to `o`'s own origin."""
    p = o.get("transform", {}).get("position", [0, 0]) if at is not None else [0, 0]
    here = (at[0] + p[0], at[1] + p[1])
    if o.get("name") == name:
        return here
    for c in o.get("children", []):
        r = local_of(c, name, here)
        if r:
            return r
    return None


def add_sounds(o):
    if o.get("name") in SOUNDS:
        o["components"] = o.get("components", []) + [
            {"type": "AudioClipData", "clip_Name": SOUNDS[o["name"]]},
            {"type": "PlayTriggerSound_OnEnable"}]
    for c in o.get("children", []):
        add_sounds(c)


def bubble(at):
    pieces = [{"name": "Spoon%d" % i, "id": 16 + i, "active": False,
               "components": [{"type": "SpriteRenderer", "sprite": MENU + "Spoon",
                               "sortingLayer": "Upside_Object", "sortingOrder": 1}]}
              for i in range(3)]
    pieces.append({"name": "Container", "components": [
        {"type": "SpriteRenderer", "id": 12, "sortingLayer": "Upside_Object", "sortingOrder": 2}]})
    # The pint's middle scoop goes to 4, between the others.
    pieces += [{"name": "Scoop%d" % i, "components": [
        {"type": "SpriteRenderer", "id": 13 + i, "sortingLayer": "Upside_Object",
         "sortingOrder": 5 if i == 2 else 3}]} for i in range(3)]
    order = {"name": "Order", "transform": {"position": [0, -0.05], "scale": [1.0, 1.0]},
             "components": [
                 {"type": "DrawOrderObject", "id": 11,
                  "containerSprites": [MENU + "Corn", MENU + "Cup", MENU + "Pint"],
                  "container_SpriteRenderer": 12, "iceCream_SpriteRenderers": [13, 14, 15],
                  "spoon_GameObject": [16, 17, 18]},
                 {"type": "InGameOrderPosData"}],
             "children": pieces}
    return {"name": "OrderBox", "id": 10, "active": False, "transform": {"position": at},
            "components": [{"type": "SpriteRenderer", "sprite": BUBBLE,
                            "sortingLayer": "Upside_Object", "sortingOrder": 0}],
            "children": [order]}


def template(character):
    n = character["name"].split("_")[1]
    root = json.loads(json.dumps(character))
    spawn = [SPAWN[0], round(SPAWN[1] + LIFT[n], 3)]
    root.update({"tag": "Customer", "id": 1, "transform": {"position": spawn}})
    find(root, "Sprite")["id"] = 2
    socket = find(root, "IceCream_Socket")
    socket["id"] = 3
    for c in socket["components"]:
        if c["type"] == "SpriteRenderer":
            c["sortingLayer"] = "Upside_Object"
    add_sounds(root)
    root["components"] = [
        {"type": "Animator", "id": 5, "controller": "Customer_" + n},
        {"type": "CustomerBase", "id": 4, "customerData_Index": n, "animator": 5,
         "iceCream_Socket": 3, "customerSprite_GameObject": 2}]

    # The bubble's tail points at the head from above right, clear of the clock and high enough
    # to leave room under it for the coin; the serving area covers the body.
    start = {k: v for k, v in root.items() if k != "transform"}
    head = local_of(start, "Head")
    tops = [local_of(start, c["name"])[1] for c in find(start, "Head").get("children", [])
            if c["name"] in ("Ear_F", "Ear_B", "Bun_F", "Bun_B")]
    top = max(tops) if tops else head[1] + 0.9
    height = round(top + 0.3, 2)
    serving = {"name": "BuyArea", "tag": "IceCream_Sell", "components": [
        {"type": "BuyObject", "orderBox": 10, "customerBase": 4, "HeartSound": 20},
        {"type": "CustomerObject", "drawOrderObject": 11},
        {"type": "AudioClipData", "id": 20, "clip_Name": "heart"},
        {"type": "SetPosition_Object", "thisGameObject": 1, "speed": SPEED, "isXPos_Only": True},
        {"type": "BoxCollider2D", "size": [2.2, height], "offset": [0, round(height / 2, 2)]}]}
    at = [round(head[0] + 0.25 + 2.06, 3), round(top + 0.2 + 1.47, 3)]
    root["children"] = [serving] + root.get("children", []) + [bubble(at)]
    return n, root


def main():
    lineup = json.loads(LINEUP.read_text())
    for character in lineup["objects"]:
        if not character["name"].startswith("Customer_"):
            continue
        n, root = template(character)
        (HERE / ("Customer_%s.prefab.json" % n)).write_text(json.dumps(root) + "\n")


if __name__ == "__main__":
    main()
