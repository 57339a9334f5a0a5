"""The fishing book's one hundred fish: twenty species, each in five varieties.

Shared by the fish icons (tools/art_items_fish.py) and the design-data writer
(tools/fish_design.py), so the pictures, the catalogue items and the book always name the
same fish. A fish's item code is 7100 plus its place in FISH; the first five are the fish of
the first saved games and keep their codes and saved names.

A variety is where the fish bites and how it looks: the plain, spotted and golden fish of
the home island's shore, the dune fish of the desert region and the frost fish of the snow
peaks. A species fixes the body (shape, size, fins, tail, markings) and its own colours; a
variety recolours or marks it.
"""
from dataclasses import dataclass

FIRST_CODE = 7100

# Dishes of the fish oven: (code, item name, icon, English name, Thai name, English
# description, Thai description, rarity, value, effect). The effect is (bonus type, amount,
# seconds) or ("RestoreHP", health).
DISHES = [
    (70, "GrilledFish", "item/dish/grilled_fish", "Grilled Fish", "ปลาย่าง",
     "A fish grilled over wood. Restores 22 health.", "ปลาย่างบนเตาฟืน ฟื้นพลังชีวิต 22", "Common", 12,
     ("RestoreHP", 22)),
    (71, "FishSkewer", "item/dish/fish_skewer", "Fish Skewer", "ปลาเสียบไม้",
     "Fish and vegetables on a stick. Restores 26 health.", "ปลากับผักเสียบไม้ ฟื้นพลังชีวิต 26", "Common", 14,
     ("RestoreHP", 26)),
    (72, "FishSoup", "item/dish/fish_soup", "Fish Soup", "ซุปปลา",
     "A warm bowl of fish soup. Restores 38 health.", "ซุปปลาร้อน ๆ หนึ่งชาม ฟื้นพลังชีวิต 38", "Uncommon", 20,
     ("RestoreHP", 38)),
    (73, "Sushi", "item/dish/sushi", "Sushi", "ซูชิ",
     "Raw fish on rice. Quickens melee attacks for a while.", "ปลาดิบบนข้าว ทำให้โจมตีระยะประชิดเร็วขึ้นชั่วครู่",
     "Rare", 34, ("MeleeAttackSpeed", 3, 150)),
    (74, "FishPie", "item/dish/fish_pie", "Fish Pie", "พายปลา",
     "A baked pie full of fish. Strengthens melee attacks for a while.",
     "พายอบไส้ปลา เพิ่มพลังโจมตีระยะประชิดชั่วครู่", "Uncommon", 28, ("MeleeAttackPower", 3, 180)),
    (75, "FishAndChips", "item/dish/fish_and_chips", "Fish and Chips", "ปลาทอดกับมันฝรั่ง",
     "Battered fish with chips. Restores 45 health.", "ปลาชุบแป้งทอดกับมันฝรั่ง ฟื้นพลังชีวิต 45", "Uncommon", 24,
     ("RestoreHP", 45)),
    (76, "SmokedFish", "item/dish/smoked_fish", "Smoked Fish", "ปลารมควัน",
     "Fish smoked slowly. Steadies the aim of ranged attacks for a while.",
     "ปลารมควันอย่างช้า ๆ เพิ่มพลังโจมตีระยะไกลชั่วครู่", "Uncommon", 26, ("RangeAttackPower", 3, 180)),
    (77, "FriedFillet", "item/dish/fried_fillet", "Fried Fillet", "เนื้อปลาทอด",
     "A golden fried fillet. Quickens ranged attacks for a while.",
     "เนื้อปลาทอดสีทอง ทำให้โจมตีระยะไกลเร็วขึ้นชั่วครู่", "Uncommon", 26, ("RangeAttackSpeed", 3, 150)),
    (78, "SalmonSteak", "item/dish/salmon_steak", "Salmon Steak", "สเต๊กปลาแซลมอน",
     "A thick salmon steak. Restores 60 health.", "สเต๊กปลาแซลมอนชิ้นหนา ฟื้นพลังชีวิต 60", "Rare", 40,
     ("RestoreHP", 60)),
]


@dataclass(frozen=True)
class Species:
    key: str            # the item and saved name's stem ("Carp")
    icon: str           # the icon's stem ("carp"); a hand-drawn icon of that name is used for the plain fish
    english: str
    thai: str           # without the leading "ปลา", which every Thai fish name starts with
    shape: str          # "torpedo", "oval", "tall", "long", "flat", "ball"
    length: int         # body length in pixels (without the tail)
    height: int         # body height in pixels
    tail: str           # "fork", "fan", "round", "point"
    dorsal: str         # "none", "low", "tall", "spiky", "sail"
    body: str           # palette characters: back, belly, fins, markings
    belly: str
    fins: str
    marks: str
    pattern: str        # "plain", "bars", "stripe", "spots", "belly"
    tier: int           # 0 common .. 3 rare: lifts rarity and value
    dishes: tuple       # item names of DISHES this fish cooks into; empty: not cookable


SPECIES = [
    Species("Carp", "carp", "Carp", "คาร์ป", "oval", 10, 7, "fan", "low", "Y", "u", "O", "O", "belly", 0,
            ("GrilledFish", "FishSoup")),
    Species("Perch", "perch", "Perch", "เพิร์ช", "oval", 10, 6, "fork", "spiky", "e", "a", "o", "E", "bars", 0,
            ("GrilledFish", "FriedFillet")),
    Species("Trout", "trout", "Trout", "เทราต์", "torpedo", 11, 5, "fan", "low", "v", "a", "V", "k", "spots", 0,
            ("GrilledFish", "SmokedFish")),
    Species("Salmon", "salmon", "Salmon", "แซลมอน", "torpedo", 12, 5, "fork", "low", "i", "w", "I", "I", "belly", 1,
            ("SalmonSteak", "Sushi", "SmokedFish")),
    Species("Pufferfish", "pufferfish", "Pufferfish", "ปักเป้า", "ball", 9, 9, "round", "spiky", "y", "w", "Y",
            "Y", "spots", 1, ()),
    Species("Sardine", "sardine", "Sardine", "ซาร์ดีน", "torpedo", 9, 4, "fork", "none", "t", "9", "T", "8", "stripe",
            0, ("GrilledFish", "FishSkewer")),
    Species("Catfish", "catfish", "Catfish", "ดุก", "long", 12, 4, "round", "low", "G", "l", "K", "g", "belly", 0,
            ("FriedFillet", "FishSoup")),
    Species("Clownfish", "clownfish", "Clownfish", "การ์ตูน", "oval", 8, 6, "round", "low", "o", "o", "k", "W",
            "bars", 1, ()),
    Species("Angelfish", "angelfish", "Angelfish", "เทวดา", "tall", 7, 9, "fan", "tall", "w", "W", "l", "K", "bars",
            2, ()),
    Species("Swordfish", "swordfish", "Swordfish", "กระโทงดาบ", "torpedo", 11, 5, "fork", "sail", "j", "9", "J",
            "J", "belly", 3, ("SalmonSteak", "Sushi", "FishSkewer")),
    Species("Eel", "eel", "Eel", "ไหล", "long", 13, 3, "point", "none", "f", "y", "F", "F", "belly", 1,
            ("SmokedFish", "FishSkewer")),
    Species("Tuna", "tuna", "Tuna", "ทูน่า", "torpedo", 12, 6, "fork", "low", "J", "8", "j", "y", "stripe", 2,
            ("Sushi", "FishSkewer", "GrilledFish")),
    Species("Pike", "pike", "Pike", "ไพค์", "long", 13, 4, "fan", "low", "E", "a", "f", "a", "spots", 1,
            ("FriedFillet", "FishPie")),
    Species("Flounder", "flounder", "Flounder", "ตาเดียว", "flat", 10, 8, "round", "none", "A", "a", "d", "x",
            "spots", 1, ("FriedFillet", "FishAndChips")),
    Species("Koi", "koi", "Koi", "คาร์ปแฟนซี", "oval", 10, 6, "fan", "low", "W", "w", "o", "r", "spots", 2, ()),
    Species("Bass", "bass", "Bass", "กะพง", "oval", 11, 6, "fan", "spiky", "E", "a", "f", "F", "stripe", 0,
            ("GrilledFish", "FishAndChips", "FishPie")),
    Species("Anglerfish", "anglerfish", "Anglerfish", "ตกเบ็ด", "ball", 10, 8, "round", "spiky", "P", "p", "P", "p",
            "belly", 3, ("FishSoup", "FishPie")),
    Species("Mackerel", "mackerel", "Mackerel", "ทู", "torpedo", 11, 5, "fork", "low", "q", "9", "Q", "Q", "bars", 0,
            ("GrilledFish", "SmokedFish", "FishAndChips")),
    Species("Snapper", "snapper", "Snapper", "กะพงแดง", "oval", 11, 7, "fork", "spiky", "r", "i", "R", "i",
            "belly", 2, ("GrilledFish", "FishPie", "FishAndChips")),
    Species("Grouper", "grouper", "Grouper", "เก๋า", "oval", 12, 7, "round", "low", "x", "d", "X", "n", "spots", 2,
            ("FishSoup", "FishAndChips", "FriedFillet")),
]


@dataclass(frozen=True)
class Variety:
    key: str        # prefix of the item name ("" for the plain fish)
    icon: str       # prefix of the icon name
    english: str    # "{}" is the species' English name
    thai: str       # "{}" is the species' Thai name, after "ปลา"
    region: str     # where it bites: HomeShore, Desert, SnowPeaks
    recolour: str   # palette swap of the species' colours ("" keeps them)
    pattern: str    # markings it adds ("" keeps the species' own)
    step: int       # added to the species' tier


VARIETIES = [
    Variety("", "", "{}", "{}", "HomeShore", "", "", 0),
    Variety("Spotted", "spotted_", "Spotted {}", "{}ลายจุด", "HomeShore", "", "spots", 1),
    Variety("Golden", "golden_", "Golden {}", "{}ทอง", "HomeShore", "Yy yW uW OY eY EY fO FO vY VO iy Io tY TO "
            "jy JY qy QY GY lW gO KO wy AY ax do xO XO rY RO Wy 9W 8y Py po nY", "", 3),
    Variety("Dune", "dune_", "Dune {}", "{}ทะเลทราย", "Desert", "YO uA OX eA EO fx Fx vd Vx iO IR tA Td jA Jd qA "
            "Qd GA lA gd Kx wa Wa 9a 8d PR pO yo rO RX na", "", 2),
    Variety("Frost", "frost_", "Frost {}", "{}น้ำแข็ง", "SnowPeaks", "YB ub OJ eb EB fj Fj vB Vj ib IB tB Tj jB "
            "Jj qB Qj Gl lW gj Kj wb Ww 9b 8B Pj pB yb ob rB Rj xj Xj dl Aw aW nl", "", 2),
]

RARITIES = ["Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"]
REGION_THAI = {"HomeShore": "ชายฝั่งเกาะบ้าน", "Desert": "แหล่งน้ำในทะเลทราย", "SnowPeaks": "ทะเลสาบบนยอดเขาหิมะ"}
REGION_ENGLISH = {"HomeShore": "the home island's shore", "Desert": "the desert's waters",
                  "SnowPeaks": "the lakes of the snow peaks"}


@dataclass(frozen=True)
class Fish:
    code: int
    species: Species
    variety: Variety

    @property
    def item_name(self):
        return self.variety.key + self.species.key

    @property
    def saved_name(self):
        return "Fish_" + self.item_name

    @property
    def icon_name(self):
        return self.variety.icon + self.species.icon

    @property
    def english(self):
        return self.variety.english.format(self.species.english)

    @property
    def thai(self):
        return "ปลา" + self.variety.thai.format(self.species.thai)

    @property
    def rarity(self):
        return RARITIES[min(len(RARITIES) - 1, 1 + self.species.tier + self.variety.step // 2)]

    @property
    def value(self):
        return 4 + 3 * self.species.tier + 4 * self.variety.step + self.species.length // 3

    @property
    def description(self):
        where = REGION_ENGLISH[self.variety.region]
        cook = "It can be cooked in the fish oven." if self.species.dishes else "It is not for eating."
        return f"A {self.english.lower()} from {where}. {cook}"

    @property
    def thai_description(self):
        cook = "นำไปปรุงที่เตาอบปลาได้" if self.species.dishes else "ปลาชนิดนี้กินไม่ได้"
        return f"{self.thai}จาก{REGION_THAI[self.variety.region]} {cook}"


def all_fish():
    """The hundred fish in book order: variety by variety, each over the twenty species."""
    fish = []
    for variety in VARIETIES:
        for species in SPECIES:
            fish.append(Fish(FIRST_CODE + len(fish), species, variety))
    return fish
