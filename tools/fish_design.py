"""Writes the fishing book's design data from tools/fish_family.py, in place:

- data/design/items.json: fishItemsList (the hundred fish) and the fish dishes at the end of
  foodItemsList; every other list stays as it is;
- data/design/fish.json: the book's fish (saved name, item, name key, pictures, where it
  bites) and its pages of ten;
- data/locale/English.json and Thai.json: the fish's and dishes' names and descriptions, and
  the texts of the book and the fish oven.

Run from the repo root after changing the family: python3 tools/fish_design.py
"""
import json
import os

from fish_family import DISHES, all_fish

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FISH_PER_PAGE = 10

PAGE_TITLES = {  # variety key -> (text key, English, Thai)
    "": ("Fishing.Page.Shore", "Fish of the home shore", "ปลาริมชายฝั่งเกาะบ้าน"),
    "Spotted": ("Fishing.Page.Spotted", "Spotted fish of the shore", "ปลาลายจุดริมชายฝั่ง"),
    "Golden": ("Fishing.Page.Golden", "Golden fish of the shore", "ปลาทองริมชายฝั่ง"),
    "Dune": ("Fishing.Page.Desert", "Fish of the desert waters", "ปลาแห่งแหล่งน้ำทะเลทราย"),
    "Frost": ("Fishing.Page.Snow", "Fish of the snow peaks", "ปลาแห่งยอดเขาหิมะ"),
}

# Texts of the fishing book and the fish oven: key -> (English, Thai).
TEXTS = {
    "Fishing.FishFound": ("Fish found", "ปลาที่พบ"),
    "Fishing.Page.Page": ("Page", "หน้า"),
    "Fishing.Book.Button": ("Fish book", "สมุดปลา"),
    "Fishing.Book.Back": ("Back", "ย้อนกลับ"),
    "Fishing.Book.Next": ("Next", "ถัดไป"),
    "Fishing.Book.KeyHint": ("B opens and closes the fishing book. A shadow is a fish not caught yet.",
                             "กด B เพื่อเปิดและปิดสมุดปลา เงาดำคือปลาที่ยังจับไม่ได้"),
    "FishOven.Title": ("Fish oven", "เตาอบปลา"),
    "FishOven.Open": ("Cook", "ปรุงอาหาร"),
    "FishOven.PickAFish": ("Pick a fish", "เลือกปลา"),
    "FishOven.PickARecipe": ("Pick a recipe", "เลือกสูตรอาหาร"),
    "FishOven.YourFish": ("Fish in your bag", "ปลาในกระเป๋า"),
    "FishOven.Recipes": ("Recipes", "สูตรอาหาร"),
    "FishOven.Wood": ("Wood", "ไม้"),
    "FishOven.Cook": ("Cook", "ปรุง"),
    "FishOven.Help": ("Help", "วิธีใช้"),
    "FishOven.HelpText": ("Pick a fish from your bag, then one of the recipes it lights up, and press Cook. "
                          "Cooking takes 15 seconds and burns one piece of wood; the window stays open "
                          "until the dish is done.",
                          "เลือกปลาจากกระเป๋า แล้วเลือกสูตรอาหารที่สว่างขึ้น จากนั้นกดปรุง การปรุงใช้เวลา 15 "
                          "วินาทีและใช้ไม้หนึ่งชิ้น หน้าต่างจะเปิดค้างไว้จนกว่าอาหารจะเสร็จ"),
    "Alerts.YouAreTooFarAway": ("You are too far away.", "คุณอยู่ไกลเกินไป"),
    "Alerts.NoWood": ("You need wood to cook.", "คุณต้องมีไม้เพื่อปรุงอาหาร"),
    "Alerts.CantCloseWindow": ("You can't close this window now.", "ยังปิดหน้าต่างนี้ไม่ได้ในตอนนี้"),
    "Alerts.Created": ("created", "สร้างเสร็จแล้ว"),
    "Alerts.ThisRecipeIsAlreadyPicked": ("This recipe is already picked.", "เลือกสูตรนี้ไว้แล้ว"),
    "Alerts.PickAFishToCookFirst": ("Pick a fish to cook first.", "เลือกปลาที่จะปรุงก่อน"),
    "Alerts.PickAValidRecipe": ("This fish can't be cooked that way.", "ปลาตัวนี้ปรุงเป็นเมนูนี้ไม่ได้"),
    "Alerts.PickARecipe": ("Pick a recipe.", "เลือกสูตรอาหาร"),
    "ItemInspect.ItemCurValue": ("Value", "ราคา"),
}


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return json.load(f)


def write(path, document, ascii_only):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        f.write(json.dumps(document, indent=2, ensure_ascii=ascii_only) + "\n")


def set_text(table, key, text):
    node = table
    parts = key.split(".")
    for part in parts[:-1]:
        node = node.setdefault(part, {})
    node[parts[-1]] = text


def fish_item(fish):
    item = {
        "itemCode": fish.code,
        "itemName": fish.item_name,
        "itemDescription": fish.description,
        "itemType": "Material",
        "itemRarity": fish.rarity,
        "icon": "item/fish/" + fish.icon_name,
        "localNameKey": f"Items.{fish.item_name}.Name",
        "localDescKey": f"Items.{fish.item_name}.Desc",
        "itemValue": fish.value,
    }
    if fish.species.dishes:
        codes = {name: code for code, name, *_ in DISHES}
        item["isCookableFish"] = True
        item["possibleFoodItemCode"] = [codes[name] for name in fish.species.dishes]
    return item


def dish_item(dish):
    code, name, icon, _, _, description, _, rarity, value, effect = dish
    item = {
        "itemCode": code, "itemName": name, "itemDescription": description, "itemType": "Food",
        "itemRarity": rarity, "icon": icon, "localNameKey": f"Items.{name}.Name",
        "localDescKey": f"Items.{name}.Desc", "itemValue": value, "levelReq": 0,
        "consumableBonusType": effect[0],
    }
    if effect[0] == "RestoreHP":
        item["itemHP"] = effect[1]
    else:
        item["bonusValue"], item["bonusDuration"] = effect[1], effect[2]
    return item


def main():
    fish = all_fish()
    items = read("data/design/items.json")
    items["fishItemsList"] = [fish_item(f) for f in fish]
    dish_codes = {d[0] for d in DISHES}
    items["foodItemsList"] = [i for i in items["foodItemsList"] if i["itemCode"] not in dish_codes]
    items["foodItemsList"] += [dish_item(d) for d in DISHES]
    write("data/design/items.json", items, True)

    book = {"fish": [], "pages": []}
    for f in fish:
        book["fish"].append({
            "fishName": f.saved_name, "itemCode": f.code, "fishNameLocalKey": f"Items.{f.item_name}.Name",
            "fishFoundSprite": "item/fish/" + f.icon_name, "fishNotFoundSprite": "item/fish_shadow/" + f.icon_name,
            "region": f.variety.region})
    for start in range(0, len(fish), FISH_PER_PAGE):
        page = fish[start:start + FISH_PER_PAGE]
        book["pages"].append({"pageNameLocalKey": PAGE_TITLES[page[0].variety.key][0],
                              "pageNum": start // FISH_PER_PAGE + 1,
                              "fish": [f.saved_name for f in page]})
    write("data/design/fish.json", book, True)

    for path, column in (("data/locale/English.json", 0), ("data/locale/Thai.json", 1)):
        table = read(path)
        for f in fish:
            set_text(table, f"Items.{f.item_name}.Name", f.thai if column else f.english)
            set_text(table, f"Items.{f.item_name}.Desc", f.thai_description if column else f.description)
        for code, name, icon, english, thai, description, thai_description, *_ in DISHES:
            set_text(table, f"Items.{name}.Name", thai if column else english)
            set_text(table, f"Items.{name}.Desc", thai_description if column else description)
        for key, english, thai in PAGE_TITLES.values():
            set_text(table, key, thai if column else english)
        for key, texts in TEXTS.items():
            set_text(table, key, texts[column])
        write(path, table, column == 0)


if __name__ == "__main__":
    main()
