/*
 * Defines the game's enumerations and, for each one, a compile-time table pairing members with
 * their text. The three lookup helpers at the end are templates over the enumeration type: they
 * read the matching EnumTraits table and never the enum declaration itself, so a member missing
 * from its table has no name, cannot be read back and is not counted. Adding, renaming or removing
 * a member therefore means editing the enum, its table and the table's array size together.
 * Nothing here holds mutable state or needs set-up, so the helpers can be called in any order and
 * inside constant expressions.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// The game's closed vocabularies. Every enumeration is stored as a 32-bit integer with the
// values below; member names double as text in saved-game keys and localization keys, so
// they are spelled exactly, capitals and underscores included. `EnumName(value)` gives that
// text and `EnumFromName<E>(text)` reads it back.

namespace game {

/// Kind of an item definition; decides which inventory slot row takes it.
enum class ItemType : int32_t {
    // Numbers are written out so that inserting or reordering lines cannot silently shift a value
    // already stored as an integer. A new member takes the next free number at the end. Zero is a
    // real member here, so a value-initialised ItemType is Potion, not an empty state.
    Potion = 0,
    Food = 1,
    MeleeWeapon = 2,
    RangeWeapon = 3,
    Armor = 4,
    Coin = 5,
    Stone = 6,
    Wood = 7,
    Key = 8,
    Material = 9,
};

/// Rarity of an item; sets the inspect panel's rarity text and colour.
enum class ItemRarity : int32_t {
    Poor = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Artifact = 6,
    // None is an ordinary member with its own table row, so EnumCount<ItemRarity>() is 8 although
    // only seven members are actual rarities. Loops over the count reach it unless they stop at 7.
    None = 7,
};

/// The five character stats.
enum class StatType : int32_t {
    // The first four stats run in the same order as CrystalType, so those numbers agree:
    // RangeAttackPower and YellowRangeAttackPower are both 2. Armor, 4, has no crystal
    // counterpart.
    MeleeAttackPower = 0,
    MeleeAttackSpeed = 1,
    RangeAttackPower = 2,
    RangeAttackSpeed = 3,
    Armor = 4,
};

/// Effect of a food or potion item and of a running consumable bonus.
enum class ConsumableBonusType : int32_t {
    // RestoreHP takes zero, which pushes the four attack bonuses one above their StatType numbers:
    // MeleeAttackSpeed is 2 here but 1 in StatType. Casting the integer straight from one type to
    // the other picks the wrong stat, so convert by name or subtract one, and only for values 1 to
    // 4.
    RestoreHP = 0,
    MeleeAttackPower = 1,
    MeleeAttackSpeed = 2,
    RangeAttackPower = 3,
    RangeAttackSpeed = 4,
    SellPriceBonus = 5,
    BuyPriceBonus = 6,
    None = 7,
};

/// Enchanting crystal and the stat it raises.
enum class CrystalType : int32_t {
    // The member name carries both the colour and the stat, so its text does not equal the
    // StatType name. EnumFromName<StatType>("PurpleMeleeAttackPower") gives nullopt; only the
    // numbers line up between the two types.
    PurpleMeleeAttackPower = 0,
    BlueMeleeAttackSpeed = 1,
    YellowRangeAttackPower = 2,
    GreenRangeAttackSpeed = 3,
};

/// The one active relic and the activity it improves.
enum class RelicType : int32_t {
    Movement_Speed = 0,
    Watering_Can = 1,
    Crops_Produce = 2,
    Animals_Produce = 3,
    Greenhouse_Produce = 4,
    Wood_Produce = 5,
    Stone_Produce = 6,
    // The "no relic" member is last, not zero, so a RelicType that must start empty has to be set
    // to NONE explicitly; value-initialising it gives Movement_Speed. It is spelled in capitals
    // here, while ItemRarity, ConsumableBonusType and CraftingType use None, and lookups by text
    // respect that difference.
    NONE = 7,
};

/// Which slot set an inventory slot belongs to.
enum class InventoryType : int32_t {
    // Both numbers match the TabType members for the same screens, 0 and 1, but the first name
    // differs: MainInventory here, Inventory there. Text from one type therefore does not read
    // back as the other for that member.
    MainInventory = 0,
    ChestStorage = 1,
};

/// Source of a loot drop.
enum class LootType : int32_t {
    Monster = 0,
    Chest = 1,
    Breakable = 2,
};

/// Level band of a loot group.
enum class LootGroupLevelRange : int32_t {
    // The number is one less than the word: One is 0 and Ten is 9. Code that starts from a band
    // counted from 1 must subtract one before casting, otherwise band 10 becomes the value 10,
    // which has no member.
    One = 0,
    Two = 1,
    Three = 2,
    Four = 3,
    Five = 4,
    Six = 5,
    Seven = 6,
    Eight = 7,
    Nine = 8,
    Ten = 9,
};

/// When a dropped loot object may be picked up.
enum class PickUpType : int32_t {
    IMMEDIATELY = 0,
    NEVER = 1,
    // The gate is not ordered by delay: NEVER, 1, sits between IMMEDIATELY and AFTER. Test for
    // equality with a member, since a comparison such as greater than zero would mix NEVER with
    // AFTER.
    AFTER = 2,
};

/// What a resource object or producer yields.
enum class ResourceType : int32_t {
    // Wood and Stone also exist in ItemType, with other numbers: Wood is 0 here and 7 there, Stone
    // is 1 here and 6 there. The two share text, not integers.
    Wood = 0,
    Stone = 1,
    Butter = 2,
    Cheese = 3,
    Milk = 4,
    Mozarella = 5,
    // Stone_Dungeon is a separate member from Stone, so a check for Stone alone does not cover it.
    Stone_Dungeon = 6,
};

/// Quest-only resource drop.
enum class ResourceQuestLoot : int32_t {
    MysticalWood = 0,
};

/// Breakable scenery kind; picks its hit sound.
enum class BreakebleType : int32_t {
    Pot = 0,
    Box = 1,
    Grass = 2,
};

/// Scenery that wobbles when walked through; picks its sound.
enum class NudgeItemType : int32_t {
    Bush = 0,
    Bones = 1,
    Water = 2,
    // NONE is the value that stands for no kind, and it must be assigned on purpose, because zero
    // means Bush.
    NONE = 3,
};

/// The four playable classes.
enum class ClassType : int32_t {
    BeastMaster = 0,
    Swashbuckler = 1,
    Sorcerer = 2,
    Bard = 3,
};

/// The three combat skills.
enum class SkillType : int32_t {
    // Melee comes first here, but TalentsSectorType below puts Range at 0 and Melee at 1. Casting
    // between the two swaps the attack kinds. PlayerSkillSoundType does use this order, so 0, 1
    // and 2 mean the same skill in both.
    MeleeAttack = 0,
    RangeAttack = 1,
    Dash = 2,
};

/// The three talent trees.
enum class TalentsSectorType : int32_t {
    Range = 0,
    Melee = 1,
    General = 2,
};

/// Talent tiers and the character level that opens each.
enum class TalentTier : int32_t {
    // The number is a tier index, not a level. Level45 converts to 1, so the level itself, 45, has
    // to come from a separate mapping and not from ToInt.
    Level15 = 0,
    Level45 = 1,
    Level75 = 2,
};

/// Permanent bonuses unlocked by quests and professions.
enum class PassiveBuffType : int32_t {
    ArmoryQuestUnlock = 0,
    PotionQuestUnlock = 1,
    TavernQuestUnlock = 2,
    FishingHutQuestUnlock = 3,
    GeneralStoreQuestUnlock = 4,
    // The four profession unlocks, 5 to 8, run Brewing, Crafting, Cooking, Fishing, whereas
    // ProfessionType runs Crafting, Fishing, Brewing, Cooking. Adding 5 to a profession number
    // gives the wrong buff for some of them: Crafting, 0, would land on BrewingProfUnlock.
    BrewingProfUnlock = 5,
    CraftingProfUnlock = 6,
    CookingProfUnlock = 7,
    FishingProfUnlock = 8,
    FishCollectUnlock = 9,
};

/// The four professions.
enum class ProfessionType : int32_t {
    Crafting = 0,
    Fishing = 1,
    Brewing = 2,
    Cooking = 3,
};

/// Crafting station kind.
enum class CraftingType : int32_t {
    // Station numbers differ from profession numbers after the first: BrewingCauldron is 1 while
    // Brewing is 2, and Cooking is 2 while the Cooking profession is 3. There is no station for
    // Fishing, so a mapping between the two types has to be written out case by case.
    CraftingTable = 0,
    BrewingCauldron = 1,
    Cooking = 2,
    None = 3,
};

/// The fox companion's abilities.
enum class FoxSkill : int32_t {
    // Values 0 to 4 follow the order of the first five ConsumableBonusType members, heal first and
    // then the four attack bonuses. The agreement ends there: NONE is 5 here, and 5 in the other
    // type is SellPriceBonus.
    Heal = 0,
    MeleeAP = 1,
    MeleeAS = 2,
    RangeAP = 3,
    RangeAS = 4,
    NONE = 5,
};

/// The direction the player faces water when fishing.
enum class FishingDirectionType : int32_t {
    // There is no member for facing left, and the numbers part from Directions at 2: FishingRight
    // is 2, while Directions::Left is 2 and Directions::Right is 3. A cast from Directions would
    // turn left into right.
    FishingUp = 0,
    FishingDown = 1,
    FishingRight = 2,
};

/// A facing direction.
enum class Directions : int32_t {
    // Opposites sit in pairs, 0 with 1 and 2 with 3, so flipping the lowest bit reverses a
    // direction: Left, 2, becomes 3, Right. NONE must be kept out of such arithmetic, since 4
    // becomes 5, which is no member.
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    NONE = 4,
};

/// The enemy species; the kill tracker counts per member.
enum class EnemyName : int32_t {
    // Numbers run from 0 to 22 without gaps, so ToInt can index an array sized by
    // EnumCount<EnemyName>(), which is 23. Keep a new species contiguous at the end to preserve
    // that.
    Efreet = 0,
    Imp = 1,
    Gog = 2,
    Demon = 3,
    Bat = 4,
    Skeleton = 5,
    Vampire = 6,
    Lich = 7,
    DeathKnight = 8,
    Satyr = 9,
    Owlbear = 10,
    Beast = 11,
    Pixie = 12,
    Beholder = 13,
    Lizard = 14,
    Medusa = 15,
    Serpent = 16,
    Slime = 17,
    AnubisWarrior = 18,
    Bulette = 19,
    Djinn = 20,
    Mummy = 21,
    Worm = 22,
};

/// Dungeon trap kind.
enum class TrapType : int32_t {
    Arrow = 0,
    Fire = 1,
    Poison = 2,
};

/// What a quest stage asks for.
enum class QuestType : int32_t {
    Collecting = 0,
    Kills = 1,
    Destination = 2,
};

/// What a quest stage grants.
enum class QuestRewardType : int32_t {
    Coins = 0,
    Item = 1,
    Upgrade = 2,
};

/// Which of a resident's six wanted items is handed in.
enum class ReputationTypes : int32_t {
    // The wanted things come in pairs, so dividing the number by two gives the kind and the
    // remainder gives first or second. TokenOne is 4: 4 / 2 is 2, the third kind, and 4 % 2 is 0,
    // the first of it. NONE, 6, has to be excluded first.
    FavFoodOne = 0,
    FavFoodTwo = 1,
    FavItemOne = 2,
    FavItemTwo = 3,
    TokenOne = 4,
    TokenTwo = 5,
    NONE = 6,
};

/// The tutorials, each shown once.
enum class TutorialType : int32_t {
    StartGame = 0,
    Dungeon = 1,
    Inventory = 2,
    Vendors = 3,
    ResourceObject = 4,
    Fishing = 5,
    Skills = 6,
    // The tab tutorials are spelled with a small "tab", so "LoreTab" is not found by EnumFromName.
    // They also share neither text nor number with TabType: Loretab is 7 here and Lore is 7 there
    // by coincidence, but Craftingtab is 8 while Crafting is 4.
    Loretab = 7,
    Craftingtab = 8,
    Questingtab = 9,
    Fishbook = 10,
    Talentstab = 11,
    Playertab = 12,
    Campfire = 13,
};

/// Whether a tutorial waits for a player action.
enum class TutorialActionOrNot : int32_t {
    IncludesAction = 0,
    JustDialogue = 1,
};

/// Topic of an information scroll.
enum class ScrollType : int32_t {
    GreenHouse = 0,
    Animals = 1,
    SellItem = 2,
    BuyItem = 3,
};

/// Topic of a book.
enum class BookType : int32_t {
    Farming = 0,
};

/// The game's full-screen tabs.
enum class TabType : int32_t {
    Inventory = 0,
    ChestStorage = 1,
    PlayerStats = 2,
    FishingBook = 3,
    Crafting = 4,
    Talents = 5,
    QuestsTrack = 6,
    Lore = 7,
    Map = 8,
    Reputation = 9,
    Relic = 10,
};

/// Style of a floating text over the player.
enum class FloatingTextType : int32_t {
    ReduceHP = 0,
    XP = 1,
    QuestComplete = 2,
    RestoreHP = 3,
    ConsumableBonus = 4,
    GainSkillPoint = 5,
};

/// Ambient particle set of the current zone.
enum class ZoneParticles : int32_t {
    // This order differs from MusicLocation, where Dungeon is 1 and Desert is 2. A cast between
    // the two swaps those zones, and House exists only here, which also puts Snowpeaks at 4
    // instead of 3.
    Island = 0,
    Desert = 1,
    Dungeon = 2,
    House = 3,
    Snowpeaks = 4,
};

/// Which sound a living decoration plays when its particles trigger.
enum class EnvironmentParticlesType : int32_t {
    Bat = 0,
};

/// Which region's music and ambience play.
enum class MusicLocation : int32_t {
    Island = 0,
    Dungeon = 1,
    Desert = 2,
    Snowpeaks = 3,
};

/// Music or ambience layer.
enum class MusicType : int32_t {
    Music = 0,
    Ambience = 1,
};

/// Player skill sound.
enum class PlayerSkillSoundType : int32_t {
    Melee = 0,
    Range = 1,
    Dash = 2,
};

/// Enemy sound.
enum class EnemySoundType : int32_t {
    Hurt = 0,
    Attack = 1,
    Death = 2,
};

/// Farm animal sound.
enum class PetSoundType : int32_t {
    Pig = 0,
    Wolf = 1,
    Chicken = 2,
    Cow = 3,
    Goat = 4,
};

/// The build platform, which selects touch or keyboard/gamepad controls and layouts.
enum class Platform : int32_t {
    // A value-initialised Platform is PC, so a platform that was never set behaves as a desktop
    // one.
    PC = 0,
    Android = 1,
    iOS = 2,
};

/// Colour of an NPC patrol path marker in the editor.
enum class GizmosColor : int32_t {
    Yellow = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Magenta = 4,
    Cyan = 5,
};

/// The effect granted by one talent.
enum class TalentBonusType : int32_t {
    // Members are laid out by tree, then tier, three to a tier. Dividing by 9 gives the
    // TalentsSectorType number, and the remainder divided by 3 gives the tier index.
    // UnlockHeal_MeleeTier2 is 14: 14 / 9 is 1, Melee, with remainder 5, and 5 / 3 is 1, the
    // second tier. Inserting a member in the middle would break this layout as well as the stored
    // numbers.
    UnlockIceShard_RangeTier1 = 0,
    UnlockFireball_RangeTier1 = 1,
    UnlockDagger_RangeTier1 = 2,
    UnlockAP_RangeTier2 = 3,
    UnlockKB_RangeTier2 = 4,
    UnlockHeal_RangeTier2 = 5,
    UnlockAS_RangeTier3 = 6,
    UnlockProjSpeed_RangeTier3 = 7,
    UnlockMovementSpeed_RangeTier3 = 8,
    UnlockAP_MeleeTier1 = 9,
    UnlockAS_MeleeTier1 = 10,
    UnlockKB_MeleeTier1 = 11,
    UnlockSlow_MeleeTier2 = 12,
    UnlockDot_MeleeTier2 = 13,
    UnlockHeal_MeleeTier2 = 14,
    UnlockExtraXPChance_MeleeTier3 = 15,
    UnlockExtraLootChanceEnemy_MeleeTier3 = 16,
    UnlockExtraLootChanceObjects_MeleeTier3 = 17,
    UnlockExtraCoin_GeneralTier1 = 18,
    UnlockImpBuyPrice_GeneralTier1 = 19,
    UnlockImpSellPrice_GeneralTier1 = 20,
    UnlockImpConsumablesCD_GeneralTier2 = 21,
    UnlockImpRestoreFoodHP_GeneralTier2 = 22,
    UnlockImpRestorePotionHP_GeneralTier2 = 23,
    UnlockReduceDashCD_GeneralTier3 = 24,
    UnlockDashHeal_GeneralTier3 = 25,
    UnlockDashSpeed_GeneralTier3 = 26,
};

/// The members of each enumeration in declaration order, with their names.
template <typename E>
struct EnumTraits;

// The primary template is only declared, so using a lookup helper with an enumeration that has no
// specialization stops the build instead of failing at run time. A new enumeration needs a block
// like this one before its first use with the helpers.
template <>
struct EnumTraits<ItemType> {
    // The array size is written by hand. Too many rows will not compile, but too few do: the
    // leftover slots become the member numbered 0 with an empty name, so EnumCount is too high and
    // EnumFromName("") would return that member. The outer braces open the std::array and the
    // inner ones its built-in array; without both, the nested pairs do not initialise correctly.
    // Being static constexpr, the table is implicitly inline and can live in a header.
    static constexpr std::array<std::pair<ItemType, std::string_view>, 10> members{{
        {ItemType::Potion, "Potion"},
        {ItemType::Food, "Food"},
        {ItemType::MeleeWeapon, "MeleeWeapon"},
        {ItemType::RangeWeapon, "RangeWeapon"},
        {ItemType::Armor, "Armor"},
        {ItemType::Coin, "Coin"},
        {ItemType::Stone, "Stone"},
        {ItemType::Wood, "Wood"},
        {ItemType::Key, "Key"},
        {ItemType::Material, "Material"},
    }};
};

template <>
struct EnumTraits<ItemRarity> {
    static constexpr std::array<std::pair<ItemRarity, std::string_view>, 8> members{{
        {ItemRarity::Poor, "Poor"},
        {ItemRarity::Common, "Common"},
        {ItemRarity::Uncommon, "Uncommon"},
        {ItemRarity::Rare, "Rare"},
        {ItemRarity::Epic, "Epic"},
        {ItemRarity::Legendary, "Legendary"},
        {ItemRarity::Artifact, "Artifact"},
        {ItemRarity::None, "None"},
    }};
};

template <>
struct EnumTraits<StatType> {
    static constexpr std::array<std::pair<StatType, std::string_view>, 5> members{{
        {StatType::MeleeAttackPower, "MeleeAttackPower"},
        {StatType::MeleeAttackSpeed, "MeleeAttackSpeed"},
        {StatType::RangeAttackPower, "RangeAttackPower"},
        {StatType::RangeAttackSpeed, "RangeAttackSpeed"},
        {StatType::Armor, "Armor"},
    }};
};

template <>
struct EnumTraits<ConsumableBonusType> {
    static constexpr std::array<std::pair<ConsumableBonusType, std::string_view>, 8> members{{
        {ConsumableBonusType::RestoreHP, "RestoreHP"},
        {ConsumableBonusType::MeleeAttackPower, "MeleeAttackPower"},
        {ConsumableBonusType::MeleeAttackSpeed, "MeleeAttackSpeed"},
        {ConsumableBonusType::RangeAttackPower, "RangeAttackPower"},
        {ConsumableBonusType::RangeAttackSpeed, "RangeAttackSpeed"},
        {ConsumableBonusType::SellPriceBonus, "SellPriceBonus"},
        {ConsumableBonusType::BuyPriceBonus, "BuyPriceBonus"},
        {ConsumableBonusType::None, "None"},
    }};
};

template <>
struct EnumTraits<CrystalType> {
    static constexpr std::array<std::pair<CrystalType, std::string_view>, 4> members{{
        {CrystalType::PurpleMeleeAttackPower, "PurpleMeleeAttackPower"},
        {CrystalType::BlueMeleeAttackSpeed, "BlueMeleeAttackSpeed"},
        {CrystalType::YellowRangeAttackPower, "YellowRangeAttackPower"},
        {CrystalType::GreenRangeAttackSpeed, "GreenRangeAttackSpeed"},
    }};
};

template <>
struct EnumTraits<RelicType> {
    // Underscores are part of the text, so "MovementSpeed" does not match "Movement_Speed".
    static constexpr std::array<std::pair<RelicType, std::string_view>, 8> members{{
        {RelicType::Movement_Speed, "Movement_Speed"},
        {RelicType::Watering_Can, "Watering_Can"},
        {RelicType::Crops_Produce, "Crops_Produce"},
        {RelicType::Animals_Produce, "Animals_Produce"},
        {RelicType::Greenhouse_Produce, "Greenhouse_Produce"},
        {RelicType::Wood_Produce, "Wood_Produce"},
        {RelicType::Stone_Produce, "Stone_Produce"},
        {RelicType::NONE, "NONE"},
    }};
};

template <>
struct EnumTraits<InventoryType> {
    static constexpr std::array<std::pair<InventoryType, std::string_view>, 2> members{{
        {InventoryType::MainInventory, "MainInventory"},
        {InventoryType::ChestStorage, "ChestStorage"},
    }};
};

template <>
struct EnumTraits<LootType> {
    static constexpr std::array<std::pair<LootType, std::string_view>, 3> members{{
        {LootType::Monster, "Monster"},
        {LootType::Chest, "Chest"},
        {LootType::Breakable, "Breakable"},
    }};
};

template <>
struct EnumTraits<LootGroupLevelRange> {
    static constexpr std::array<std::pair<LootGroupLevelRange, std::string_view>, 10> members{{
        {LootGroupLevelRange::One, "One"},
        {LootGroupLevelRange::Two, "Two"},
        {LootGroupLevelRange::Three, "Three"},
        {LootGroupLevelRange::Four, "Four"},
        {LootGroupLevelRange::Five, "Five"},
        {LootGroupLevelRange::Six, "Six"},
        {LootGroupLevelRange::Seven, "Seven"},
        {LootGroupLevelRange::Eight, "Eight"},
        {LootGroupLevelRange::Nine, "Nine"},
        {LootGroupLevelRange::Ten, "Ten"},
    }};
};

template <>
struct EnumTraits<PickUpType> {
    static constexpr std::array<std::pair<PickUpType, std::string_view>, 3> members{{
        {PickUpType::IMMEDIATELY, "IMMEDIATELY"},
        {PickUpType::NEVER, "NEVER"},
        {PickUpType::AFTER, "AFTER"},
    }};
};

template <>
struct EnumTraits<ResourceType> {
    // The text must match what is already written elsewhere letter for letter, "Mozarella"
    // included, because lookup tries no alternative spellings. Changing a string here makes text
    // stored under the old one unreadable.
    static constexpr std::array<std::pair<ResourceType, std::string_view>, 7> members{{
        {ResourceType::Wood, "Wood"},
        {ResourceType::Stone, "Stone"},
        {ResourceType::Butter, "Butter"},
        {ResourceType::Cheese, "Cheese"},
        {ResourceType::Milk, "Milk"},
        {ResourceType::Mozarella, "Mozarella"},
        {ResourceType::Stone_Dungeon, "Stone_Dungeon"},
    }};
};

template <>
struct EnumTraits<ResourceQuestLoot> {
    static constexpr std::array<std::pair<ResourceQuestLoot, std::string_view>, 1> members{{
        {ResourceQuestLoot::MysticalWood, "MysticalWood"},
    }};
};

template <>
struct EnumTraits<BreakebleType> {
    static constexpr std::array<std::pair<BreakebleType, std::string_view>, 3> members{{
        {BreakebleType::Pot, "Pot"},
        {BreakebleType::Box, "Box"},
        {BreakebleType::Grass, "Grass"},
    }};
};

template <>
struct EnumTraits<NudgeItemType> {
    static constexpr std::array<std::pair<NudgeItemType, std::string_view>, 4> members{{
        {NudgeItemType::Bush, "Bush"},
        {NudgeItemType::Bones, "Bones"},
        {NudgeItemType::Water, "Water"},
        {NudgeItemType::NONE, "NONE"},
    }};
};

template <>
struct EnumTraits<ClassType> {
    static constexpr std::array<std::pair<ClassType, std::string_view>, 4> members{{
        {ClassType::BeastMaster, "BeastMaster"},
        {ClassType::Swashbuckler, "Swashbuckler"},
        {ClassType::Sorcerer, "Sorcerer"},
        {ClassType::Bard, "Bard"},
    }};
};

template <>
struct EnumTraits<SkillType> {
    static constexpr std::array<std::pair<SkillType, std::string_view>, 3> members{{
        {SkillType::MeleeAttack, "MeleeAttack"},
        {SkillType::RangeAttack, "RangeAttack"},
        {SkillType::Dash, "Dash"},
    }};
};

template <>
struct EnumTraits<TalentsSectorType> {
    static constexpr std::array<std::pair<TalentsSectorType, std::string_view>, 3> members{{
        {TalentsSectorType::Range, "Range"},
        {TalentsSectorType::Melee, "Melee"},
        {TalentsSectorType::General, "General"},
    }};
};

template <>
struct EnumTraits<TalentTier> {
    static constexpr std::array<std::pair<TalentTier, std::string_view>, 3> members{{
        {TalentTier::Level15, "Level15"},
        {TalentTier::Level45, "Level45"},
        {TalentTier::Level75, "Level75"},
    }};
};

template <>
struct EnumTraits<PassiveBuffType> {
    static constexpr std::array<std::pair<PassiveBuffType, std::string_view>, 10> members{{
        {PassiveBuffType::ArmoryQuestUnlock, "ArmoryQuestUnlock"},
        {PassiveBuffType::PotionQuestUnlock, "PotionQuestUnlock"},
        {PassiveBuffType::TavernQuestUnlock, "TavernQuestUnlock"},
        {PassiveBuffType::FishingHutQuestUnlock, "FishingHutQuestUnlock"},
        {PassiveBuffType::GeneralStoreQuestUnlock, "GeneralStoreQuestUnlock"},
        {PassiveBuffType::BrewingProfUnlock, "BrewingProfUnlock"},
        {PassiveBuffType::CraftingProfUnlock, "CraftingProfUnlock"},
        {PassiveBuffType::CookingProfUnlock, "CookingProfUnlock"},
        {PassiveBuffType::FishingProfUnlock, "FishingProfUnlock"},
        {PassiveBuffType::FishCollectUnlock, "FishCollectUnlock"},
    }};
};

template <>
struct EnumTraits<ProfessionType> {
    static constexpr std::array<std::pair<ProfessionType, std::string_view>, 4> members{{
        {ProfessionType::Crafting, "Crafting"},
        {ProfessionType::Fishing, "Fishing"},
        {ProfessionType::Brewing, "Brewing"},
        {ProfessionType::Cooking, "Cooking"},
    }};
};

template <>
struct EnumTraits<CraftingType> {
    static constexpr std::array<std::pair<CraftingType, std::string_view>, 4> members{{
        {CraftingType::CraftingTable, "CraftingTable"},
        {CraftingType::BrewingCauldron, "BrewingCauldron"},
        {CraftingType::Cooking, "Cooking"},
        {CraftingType::None, "None"},
    }};
};

template <>
struct EnumTraits<FoxSkill> {
    static constexpr std::array<std::pair<FoxSkill, std::string_view>, 6> members{{
        {FoxSkill::Heal, "Heal"},
        {FoxSkill::MeleeAP, "MeleeAP"},
        {FoxSkill::MeleeAS, "MeleeAS"},
        {FoxSkill::RangeAP, "RangeAP"},
        {FoxSkill::RangeAS, "RangeAS"},
        {FoxSkill::NONE, "NONE"},
    }};
};

template <>
struct EnumTraits<FishingDirectionType> {
    static constexpr std::array<std::pair<FishingDirectionType, std::string_view>, 3> members{{
        {FishingDirectionType::FishingUp, "FishingUp"},
        {FishingDirectionType::FishingDown, "FishingDown"},
        {FishingDirectionType::FishingRight, "FishingRight"},
    }};
};

template <>
struct EnumTraits<Directions> {
    static constexpr std::array<std::pair<Directions, std::string_view>, 5> members{{
        {Directions::Up, "Up"},
        {Directions::Down, "Down"},
        {Directions::Left, "Left"},
        {Directions::Right, "Right"},
        {Directions::NONE, "NONE"},
    }};
};

template <>
struct EnumTraits<EnemyName> {
    // Row order does not affect lookups, which compare the member or the text, not the position.
    // Keeping declaration order still matters to code that walks the table or indexes it by
    // number.
    static constexpr std::array<std::pair<EnemyName, std::string_view>, 23> members{{
        {EnemyName::Efreet, "Efreet"},
        {EnemyName::Imp, "Imp"},
        {EnemyName::Gog, "Gog"},
        {EnemyName::Demon, "Demon"},
        {EnemyName::Bat, "Bat"},
        {EnemyName::Skeleton, "Skeleton"},
        {EnemyName::Vampire, "Vampire"},
        {EnemyName::Lich, "Lich"},
        {EnemyName::DeathKnight, "DeathKnight"},
        {EnemyName::Satyr, "Satyr"},
        {EnemyName::Owlbear, "Owlbear"},
        {EnemyName::Beast, "Beast"},
        {EnemyName::Pixie, "Pixie"},
        {EnemyName::Beholder, "Beholder"},
        {EnemyName::Lizard, "Lizard"},
        {EnemyName::Medusa, "Medusa"},
        {EnemyName::Serpent, "Serpent"},
        {EnemyName::Slime, "Slime"},
        {EnemyName::AnubisWarrior, "AnubisWarrior"},
        {EnemyName::Bulette, "Bulette"},
        {EnemyName::Djinn, "Djinn"},
        {EnemyName::Mummy, "Mummy"},
        {EnemyName::Worm, "Worm"},
    }};
};

template <>
struct EnumTraits<TrapType> {
    static constexpr std::array<std::pair<TrapType, std::string_view>, 3> members{{
        {TrapType::Arrow, "Arrow"},
        {TrapType::Fire, "Fire"},
        {TrapType::Poison, "Poison"},
    }};
};

template <>
struct EnumTraits<QuestType> {
    static constexpr std::array<std::pair<QuestType, std::string_view>, 3> members{{
        {QuestType::Collecting, "Collecting"},
        {QuestType::Kills, "Kills"},
        {QuestType::Destination, "Destination"},
    }};
};

template <>
struct EnumTraits<QuestRewardType> {
    static constexpr std::array<std::pair<QuestRewardType, std::string_view>, 3> members{{
        {QuestRewardType::Coins, "Coins"},
        {QuestRewardType::Item, "Item"},
        {QuestRewardType::Upgrade, "Upgrade"},
    }};
};

template <>
struct EnumTraits<ReputationTypes> {
    static constexpr std::array<std::pair<ReputationTypes, std::string_view>, 7> members{{
        {ReputationTypes::FavFoodOne, "FavFoodOne"},
        {ReputationTypes::FavFoodTwo, "FavFoodTwo"},
        {ReputationTypes::FavItemOne, "FavItemOne"},
        {ReputationTypes::FavItemTwo, "FavItemTwo"},
        {ReputationTypes::TokenOne, "TokenOne"},
        {ReputationTypes::TokenTwo, "TokenTwo"},
        {ReputationTypes::NONE, "NONE"},
    }};
};

template <>
struct EnumTraits<TutorialType> {
    // Some texts also occur in other tables, such as "Dungeon" and "Inventory". The type given to
    // EnumFromName decides which table is searched, so the same text can yield members of
    // unrelated types.
    static constexpr std::array<std::pair<TutorialType, std::string_view>, 14> members{{
        {TutorialType::StartGame, "StartGame"},
        {TutorialType::Dungeon, "Dungeon"},
        {TutorialType::Inventory, "Inventory"},
        {TutorialType::Vendors, "Vendors"},
        {TutorialType::ResourceObject, "ResourceObject"},
        {TutorialType::Fishing, "Fishing"},
        {TutorialType::Skills, "Skills"},
        {TutorialType::Loretab, "Loretab"},
        {TutorialType::Craftingtab, "Craftingtab"},
        {TutorialType::Questingtab, "Questingtab"},
        {TutorialType::Fishbook, "Fishbook"},
        {TutorialType::Talentstab, "Talentstab"},
        {TutorialType::Playertab, "Playertab"},
        {TutorialType::Campfire, "Campfire"},
    }};
};

template <>
struct EnumTraits<TutorialActionOrNot> {
    static constexpr std::array<std::pair<TutorialActionOrNot, std::string_view>, 2> members{{
        {TutorialActionOrNot::IncludesAction, "IncludesAction"},
        {TutorialActionOrNot::JustDialogue, "JustDialogue"},
    }};
};

template <>
struct EnumTraits<ScrollType> {
    static constexpr std::array<std::pair<ScrollType, std::string_view>, 4> members{{
        {ScrollType::GreenHouse, "GreenHouse"},
        {ScrollType::Animals, "Animals"},
        {ScrollType::SellItem, "SellItem"},
        {ScrollType::BuyItem, "BuyItem"},
    }};
};

template <>
struct EnumTraits<BookType> {
    static constexpr std::array<std::pair<BookType, std::string_view>, 1> members{{
        {BookType::Farming, "Farming"},
    }};
};

template <>
struct EnumTraits<TabType> {
    static constexpr std::array<std::pair<TabType, std::string_view>, 11> members{{
        {TabType::Inventory, "Inventory"},
        {TabType::ChestStorage, "ChestStorage"},
        {TabType::PlayerStats, "PlayerStats"},
        {TabType::FishingBook, "FishingBook"},
        {TabType::Crafting, "Crafting"},
        {TabType::Talents, "Talents"},
        {TabType::QuestsTrack, "QuestsTrack"},
        {TabType::Lore, "Lore"},
        {TabType::Map, "Map"},
        {TabType::Reputation, "Reputation"},
        {TabType::Relic, "Relic"},
    }};
};

template <>
struct EnumTraits<FloatingTextType> {
    static constexpr std::array<std::pair<FloatingTextType, std::string_view>, 6> members{{
        {FloatingTextType::ReduceHP, "ReduceHP"},
        {FloatingTextType::XP, "XP"},
        {FloatingTextType::QuestComplete, "QuestComplete"},
        {FloatingTextType::RestoreHP, "RestoreHP"},
        {FloatingTextType::ConsumableBonus, "ConsumableBonus"},
        {FloatingTextType::GainSkillPoint, "GainSkillPoint"},
    }};
};

template <>
struct EnumTraits<ZoneParticles> {
    static constexpr std::array<std::pair<ZoneParticles, std::string_view>, 5> members{{
        {ZoneParticles::Island, "Island"},
        {ZoneParticles::Desert, "Desert"},
        {ZoneParticles::Dungeon, "Dungeon"},
        {ZoneParticles::House, "House"},
        {ZoneParticles::Snowpeaks, "Snowpeaks"},
    }};
};

template <>
struct EnumTraits<EnvironmentParticlesType> {
    static constexpr std::array<std::pair<EnvironmentParticlesType, std::string_view>, 1> members{{
        {EnvironmentParticlesType::Bat, "Bat"},
    }};
};

template <>
struct EnumTraits<MusicLocation> {
    static constexpr std::array<std::pair<MusicLocation, std::string_view>, 4> members{{
        {MusicLocation::Island, "Island"},
        {MusicLocation::Dungeon, "Dungeon"},
        {MusicLocation::Desert, "Desert"},
        {MusicLocation::Snowpeaks, "Snowpeaks"},
    }};
};

template <>
struct EnumTraits<MusicType> {
    static constexpr std::array<std::pair<MusicType, std::string_view>, 2> members{{
        {MusicType::Music, "Music"},
        {MusicType::Ambience, "Ambience"},
    }};
};

template <>
struct EnumTraits<PlayerSkillSoundType> {
    static constexpr std::array<std::pair<PlayerSkillSoundType, std::string_view>, 3> members{{
        {PlayerSkillSoundType::Melee, "Melee"},
        {PlayerSkillSoundType::Range, "Range"},
        {PlayerSkillSoundType::Dash, "Dash"},
    }};
};

template <>
struct EnumTraits<EnemySoundType> {
    static constexpr std::array<std::pair<EnemySoundType, std::string_view>, 3> members{{
        {EnemySoundType::Hurt, "Hurt"},
        {EnemySoundType::Attack, "Attack"},
        {EnemySoundType::Death, "Death"},
    }};
};

template <>
struct EnumTraits<PetSoundType> {
    static constexpr std::array<std::pair<PetSoundType, std::string_view>, 5> members{{
        {PetSoundType::Pig, "Pig"},
        {PetSoundType::Wolf, "Wolf"},
        {PetSoundType::Chicken, "Chicken"},
        {PetSoundType::Cow, "Cow"},
        {PetSoundType::Goat, "Goat"},
    }};
};

template <>
struct EnumTraits<Platform> {
    static constexpr std::array<std::pair<Platform, std::string_view>, 3> members{{
        {Platform::PC, "PC"},
        {Platform::Android, "Android"},
        {Platform::iOS, "iOS"},
    }};
};

template <>
struct EnumTraits<GizmosColor> {
    static constexpr std::array<std::pair<GizmosColor, std::string_view>, 6> members{{
        {GizmosColor::Yellow, "Yellow"},
        {GizmosColor::Red, "Red"},
        {GizmosColor::Green, "Green"},
        {GizmosColor::Blue, "Blue"},
        {GizmosColor::Magenta, "Magenta"},
        {GizmosColor::Cyan, "Cyan"},
    }};
};

template <>
struct EnumTraits<TalentBonusType> {
    // At 27 rows this is the longest table, and therefore the upper bound on the comparisons one
    // lookup makes.
    static constexpr std::array<std::pair<TalentBonusType, std::string_view>, 27> members{{
        {TalentBonusType::UnlockIceShard_RangeTier1, "UnlockIceShard_RangeTier1"},
        {TalentBonusType::UnlockFireball_RangeTier1, "UnlockFireball_RangeTier1"},
        {TalentBonusType::UnlockDagger_RangeTier1, "UnlockDagger_RangeTier1"},
        {TalentBonusType::UnlockAP_RangeTier2, "UnlockAP_RangeTier2"},
        {TalentBonusType::UnlockKB_RangeTier2, "UnlockKB_RangeTier2"},
        {TalentBonusType::UnlockHeal_RangeTier2, "UnlockHeal_RangeTier2"},
        {TalentBonusType::UnlockAS_RangeTier3, "UnlockAS_RangeTier3"},
        {TalentBonusType::UnlockProjSpeed_RangeTier3, "UnlockProjSpeed_RangeTier3"},
        {TalentBonusType::UnlockMovementSpeed_RangeTier3, "UnlockMovementSpeed_RangeTier3"},
        {TalentBonusType::UnlockAP_MeleeTier1, "UnlockAP_MeleeTier1"},
        {TalentBonusType::UnlockAS_MeleeTier1, "UnlockAS_MeleeTier1"},
        {TalentBonusType::UnlockKB_MeleeTier1, "UnlockKB_MeleeTier1"},
        {TalentBonusType::UnlockSlow_MeleeTier2, "UnlockSlow_MeleeTier2"},
        {TalentBonusType::UnlockDot_MeleeTier2, "UnlockDot_MeleeTier2"},
        {TalentBonusType::UnlockHeal_MeleeTier2, "UnlockHeal_MeleeTier2"},
        {TalentBonusType::UnlockExtraXPChance_MeleeTier3, "UnlockExtraXPChance_MeleeTier3"},
        {TalentBonusType::UnlockExtraLootChanceEnemy_MeleeTier3, "UnlockExtraLootChanceEnemy_MeleeTier3"},
        {TalentBonusType::UnlockExtraLootChanceObjects_MeleeTier3, "UnlockExtraLootChanceObjects_MeleeTier3"},
        {TalentBonusType::UnlockExtraCoin_GeneralTier1, "UnlockExtraCoin_GeneralTier1"},
        {TalentBonusType::UnlockImpBuyPrice_GeneralTier1, "UnlockImpBuyPrice_GeneralTier1"},
        {TalentBonusType::UnlockImpSellPrice_GeneralTier1, "UnlockImpSellPrice_GeneralTier1"},
        {TalentBonusType::UnlockImpConsumablesCD_GeneralTier2, "UnlockImpConsumablesCD_GeneralTier2"},
        {TalentBonusType::UnlockImpRestoreFoodHP_GeneralTier2, "UnlockImpRestoreFoodHP_GeneralTier2"},
        {TalentBonusType::UnlockImpRestorePotionHP_GeneralTier2, "UnlockImpRestorePotionHP_GeneralTier2"},
        {TalentBonusType::UnlockReduceDashCD_GeneralTier3, "UnlockReduceDashCD_GeneralTier3"},
        {TalentBonusType::UnlockDashHeal_GeneralTier3, "UnlockDashHeal_GeneralTier3"},
        {TalentBonusType::UnlockDashSpeed_GeneralTier3, "UnlockDashSpeed_GeneralTier3"},
    }};
};

/// The exact member name of a value, or an empty view for a value outside the enumeration.
template <typename E>
constexpr std::string_view EnumName(E value) {
    // Walks the table from the top instead of indexing by number, so a value cast from an
    // arbitrary integer cannot read past the array. It simply matches no row.
    for (const auto& [member, name] : EnumTraits<E>::members) {
        // Members have distinct numbers, so the first match is the only one. The returned view
        // points at a string literal, which lives for the whole program, so callers may keep it
        // without copying.
        if (member == value) return name;
    }
    // Reached for a value such as static_cast<ItemType>(42), which the fixed underlying type makes
    // legal to hold. The view has length zero and a null data pointer, so check empty() before
    // building a key from it or handing data() to a C-style function.
    return {};
}

/// The member with this exact name (case-sensitive), or nullopt.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view text) {
    // Takes E from the explicit template argument, since the text alone cannot tell the compiler
    // which enumeration is wanted: write EnumFromName<ItemType>("Key").
    for (const auto& [member, name] : EnumTraits<E>::members) {
        // Compares length and characters exactly, with no trimming: "Key" gives ItemType::Key,
        // while "key" and "Key " match nothing.
        if (name == text) return member;
    }
    // Unknown text is reported as an empty optional and not as a default member, because zero is a
    // real member in these enumerations and could not be told apart from a failure. Callers must
    // test the result before dereferencing it.
    return std::nullopt;
}

/// The number of members.
template <typename E>
constexpr int EnumCount() {
    // Counts table rows, placeholders such as None and NONE included: EnumCount<RelicType>() is 8
    // for seven relics. Since numbering starts at 0 without gaps, valid integers run from 0 to the
    // count minus one, which is the range to check before casting a loaded integer back to E.
    return static_cast<int>(EnumTraits<E>::members.size());
}

/// The stored integer of a value.
template <typename E>
constexpr int32_t ToInt(E value) {
    // Does no range check, so a value outside the enumeration passes through unchanged. Going back
    // is a plain static_cast<E>, which does not check either; EnumName returning an empty view is
    // one way to detect a bad number.
    return static_cast<int32_t>(value);
}

}  // namespace game
