/*
 * Turns game events into sounds. Most operations pick one clip field, by a fixed choice, a switch
 * or a random draw, and hand it to PlaySound, which drops unset clips and reaches the AudioSource
 * through Source. The fishing rope is the exception: given a source of its own, it loops there
 * instead of going out as a one-shot. A table of member pointers lists the clip fields by name, so
 * that other code can fill them without a list of its own. The operations read the clips but do
 * not write them, so a field has to be filled before its operation can be heard.
 */
#include "game/audio/SoundManager.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/TalentsManager.h"

using engine::AudioClip;

namespace game {

// Starts empty and is handed to RegisterManager in Awake, so code that runs earlier has to cope
// with an empty reference.
engine::ObjectRef<SoundManager> SoundManager::instance;

namespace {

using M = SoundManager;
// Takes a pointer to member rather than to a clip, so the table is tied to no particular manager
// and works on whichever object it is applied to. The null third value is what tells a reader of
// the table that this field is a single clip.
constexpr SoundManagerClipField Clip(std::string_view name, AudioClip M::*clip) {
    return {name, clip, nullptr};
}
// The counterpart for vector fields: here the clip pointer is null and the array pointer is set.
// Both helpers return the same type, which std::array needs to deduce its element type below.
constexpr SoundManagerClipField Array(std::string_view name, std::vector<AudioClip> M::*array) {
    return {name, nullptr, array};
}

// The length is deduced, so a new entry needs no count changed. A clip field added to the class
// but left out here still compiles, yet cannot be reached by name through ClipFields. The strings
// repeat the members' spelling exactly, including campireHeal and mosnterAttack, so whoever looks
// a field up must use that spelling too.
const std::array kClipFields = {
    Clip("pigOink", &M::pigOink),
    Clip("wolfBark", &M::wolfBark),
    Clip("ChickenCrow", &M::ChickenCrow),
    Clip("CowMoo", &M::CowMoo),
    Clip("goatSound", &M::goatSound),
    Array("popSoundArr", &M::popSoundArr),
    Clip("pageTurnOne", &M::pageTurnOne),
    Clip("pageTurnTwo", &M::pageTurnTwo),
    Clip("repairItems", &M::repairItems),
    Clip("openRepairTab", &M::openRepairTab),
    Clip("parchment", &M::parchment),
    Clip("inventoryOpen", &M::inventoryOpen),
    Clip("enterDungeon", &M::enterDungeon),
    Clip("questComplete", &M::questComplete),
    Clip("loadingBar", &M::loadingBar),
    Clip("scribble", &M::scribble),
    Clip("scribbleShort", &M::scribbleShort),
    Clip("openUI", &M::openUI),
    Clip("closeUI", &M::closeUI),
    Clip("toggle", &M::toggle),
    Clip("emotePopUI", &M::emotePopUI),
    Clip("emotePopUITwo", &M::emotePopUITwo),
    Clip("shipBell", &M::shipBell),
    Clip("startThankYouTab", &M::startThankYouTab),
    Clip("alertMsg", &M::alertMsg),
    Clip("discoverFish", &M::discoverFish),
    Clip("equipmentItem_Pickup", &M::equipmentItem_Pickup),
    Clip("hitBox", &M::hitBox),
    Clip("hitPot", &M::hitPot),
    Clip("hitGrass", &M::hitGrass),
    Clip("coinsPile", &M::coinsPile),
    Clip("usePotion", &M::usePotion),
    Clip("useFood", &M::useFood),
    Clip("buyOrSellItem", &M::buyOrSellItem),
    Clip("collectCoins", &M::collectCoins),
    Clip("bushMovement", &M::bushMovement),
    Clip("bones", &M::bones),
    Clip("waterSpill", &M::waterSpill),
    Clip("squeakyChest", &M::squeakyChest),
    Clip("pickStone", &M::pickStone),
    Clip("pickWood", &M::pickWood),
    Clip("pickKey", &M::pickKey),
    Clip("pickPotion", &M::pickPotion),
    Clip("gateSound", &M::gateSound),
    Clip("campireHeal", &M::campireHeal),
    Array("squashArr", &M::squashArr),
    Clip("openDoor", &M::openDoor),
    Clip("closeDoor", &M::closeDoor),
    Clip("batFly", &M::batFly),
    Clip("waterDrop", &M::waterDrop),
    Clip("fishSplash", &M::fishSplash),
    Clip("waterSplash", &M::waterSplash),
    Clip("fishingRope", &M::fishingRope),
    Clip("chopWood", &M::chopWood),
    Clip("mineStone", &M::mineStone),
    Clip("craftingItemBlacksmith", &M::craftingItemBlacksmith),
    Clip("brewingItemCauldron", &M::brewingItemCauldron),
    Clip("cookingItem", &M::cookingItem),
    Clip("playerDied", &M::playerDied),
    Clip("playerHit", &M::playerHit),
    Clip("femaleHit", &M::femaleHit),
    Clip("hitDropSplash", &M::hitDropSplash),
    Clip("meleeAttack", &M::meleeAttack),
    Clip("rangeAttack", &M::rangeAttack),
    Clip("fireBall", &M::fireBall),
    Clip("dashSkill", &M::dashSkill),
    Clip("birdsIntroBgSound", &M::birdsIntroBgSound),
    Array("monsterHurt", &M::monsterHurt),
    Array("monsterDeath", &M::monsterDeath),
    Array("mosnterAttack", &M::mosnterAttack),
    Clip("wateringCan", &M::wateringCan),
    Clip("hoe", &M::hoe),
    Clip("plant", &M::plant),
    Clip("pluck", &M::pluck),
    Clip("clickPlant", &M::clickPlant),
    Clip("lootPlant", &M::lootPlant),
    Clip("consBonusStart", &M::consBonusStart),
    Clip("consBonusEnd", &M::consBonusEnd),
    Clip("foxYip", &M::foxYip),
};

}  // namespace

// The span copies nothing and points into a table with static storage, so a caller may keep it for
// the rest of the run.
std::span<const SoundManagerClipField> SoundManager::ClipFields() {
    return kClipFields;
}

void SoundManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one SoundManager exits in the scene!");
}

// Searches the scene object on first use and keeps the reference. Whenever that reference is empty
// the next call searches again, so an AudioSource added later is still found.
engine::AudioSource* SoundManager::Source() {
    if (!source_) source_ = sceneObject().GetComponent<engine::AudioSource>();
    return source_.Get();
}

// Both guards are silent: an unset clip returns before the source is looked up, and a manager
// without an AudioSource plays nothing. The operations below rely on this and pass their fields
// unchecked.
void SoundManager::PlaySound(const AudioClip& clip) {
    if (!clip) return;
    if (engine::AudioSource* source = Source()) source->PlayOneShot(clip, 1.0f);
}

void SoundManager::PlayRandomMember(const std::vector<AudioClip>& clips) {
    // An empty array is a fault in the scene data; playing nothing is the safe answer.
    if (clips.empty()) return;
    // The upper bound is excluded, so three clips give 0, 1 or 2, each a valid index. An empty
    // array has no valid index at all, which is why it must return before the draw.
    PlaySound(clips[engine::Random::Shared().Range(0, static_cast<int>(clips.size()))]);
}

void SoundManager::PlayRandomPopSound() {
    PlayRandomMember(popSoundArr);
}
void SoundManager::ClickSound() {
    PlayRandomPopSound();
}
void SoundManager::PlaySquishSound() {
    PlayRandomMember(squashArr);
}

// Both branches are fields of the same type, so the conditional yields a reference to one of them
// and no clip is copied. PlayEmotePopUI and PlayPlayerHitSound choose the same way.
void SoundManager::OpenOrCloseUISound(bool isOpen) {
    PlaySound(isOpen ? openUI : closeUI);
}
void SoundManager::PlayEmotePopUI(bool isOpen) {
    PlaySound(isOpen ? emotePopUI : emotePopUITwo);
}

void SoundManager::PlayPlayerHitSound() {
    const PickPlayerTextureManager* classes = PickPlayerTextureManager::instance.Get();
    // With no texture manager the class counts as BeastMaster, which is neither of the two classes
    // tested next, so playerHit is played. The class number is a plain int, hence the ToInt on
    // each enumerator.
    const int classNum = classes ? classes->classNum : ToInt(ClassType::BeastMaster);
    const bool female = classNum == ToInt(ClassType::Swashbuckler) || classNum == ToInt(ClassType::Sorcerer);
    PlaySound(female ? femaleHit : playerHit);
}

void SoundManager::ChoosePlayerSound(PlayerSkillSoundType skillSoundType) {
    switch (skillSoundType) {
        case PlayerSkillSoundType::Melee:
            PlaySound(meleeAttack);
            break;
        // The braces are required: without them the jumps to the later cases would cross the
        // initialisation of the two locals, which C++ rejects.
        case PlayerSkillSoundType::Range: {
            auto talent = [](TalentBonusType bonus) {
                return TalentsManager::IsTalentActive(TalentsSectorType::Range, bonus);
            };
            // Either talent makes the ranged attack a spell, and both share one clip: with only
            // UnlockIceShard_RangeTier1 active, fireBall is still what plays. The second talent is
            // asked about only when the first is inactive.
            const bool spell = talent(TalentBonusType::UnlockFireball_RangeTier1) ||
                               talent(TalentBonusType::UnlockIceShard_RangeTier1);
            PlaySound(spell ? fireBall : rangeAttack);
            break;
        }
        case PlayerSkillSoundType::Dash:
            PlaySound(dashSkill);
            break;
        default:
            break;
    }
}

// The type picks the array first, so that a single bounds check can serve all three. A type
// without an array returns from the switch, which keeps the pointer from being null when it is
// dereferenced below.
void SoundManager::PlayEnemySound(EnemySoundType soundType, int soundNum) {
    const std::vector<AudioClip>* clips = nullptr;
    switch (soundType) {
        case EnemySoundType::Hurt:
            clips = &monsterHurt;
            break;
        case EnemySoundType::Attack:
            clips = &mosnterAttack;
            break;
        case EnemySoundType::Death:
            clips = &monsterDeath;
            break;
        default:
            return;
    }
    // An enemy with a sound number past its array is a scene-data fault: stay silent.
    if (soundNum < 0 || soundNum >= static_cast<int>(clips->size())) return;
    // For an array of three, numbers 0 to 2 get here, while -1 and 3 have already returned. The
    // cast to an unsigned index is sound only because negative numbers were refused first. A slot
    // in range may still hold an unset clip, which PlaySound ignores.
    PlaySound((*clips)[static_cast<size_t>(soundNum)]);
}

void SoundManager::ChooseBreakebleSound(BreakebleType breakebleType) {
    switch (breakebleType) {
        case BreakebleType::Pot:
            PlaySound(hitPot);
            break;
        case BreakebleType::Box:
            PlaySound(hitBox);
            break;
        case BreakebleType::Grass:
            PlaySound(hitGrass);
            break;
        default:
            break;
    }
}

void SoundManager::PlayNudgeItemSound(NudgeItemType nudgeType) {
    switch (nudgeType) {
        case NudgeItemType::Bush:
            PlaySound(bushMovement);
            break;
        case NudgeItemType::Bones:
            PlaySound(bones);
            break;
        case NudgeItemType::Water:
            PlaySound(waterSpill);
            break;
        default:
            break;
    }
}

void SoundManager::ChoosePetSound(PetSoundType petSoundType) {
    switch (petSoundType) {
        case PetSoundType::Pig:
            PlaySound(pigOink);
            break;
        case PetSoundType::Wolf:
            PlaySound(wolfBark);
            break;
        case PetSoundType::Chicken:
            PlaySound(ChickenCrow);
            break;
        case PetSoundType::Cow:
            PlaySound(CowMoo);
            break;
        case PetSoundType::Goat:
            PlaySound(goatSound);
            break;
        default:
            break;
    }
}

void SoundManager::PlayEnviornmentTriggerParticlesSound(EnvironmentParticlesType enviornmentParticlesType) {
    if (enviornmentParticlesType == EnvironmentParticlesType::Bat) PlaySound(batFly);
}

void SoundManager::CraftingItemSound(CraftingType craftingType) {
    switch (craftingType) {
        case CraftingType::CraftingTable:
            PlaySound(craftingItemBlacksmith);
            break;
        case CraftingType::BrewingCauldron:
            PlaySound(brewingItemCauldron);
            break;
        case CraftingType::Cooking:
            PlaySound(cookingItem);
            break;
        default:
            break;
    }
}

// Without a rope source the clip goes out once as a one-shot, and fishingRopeLastAudioSource keeps
// the value it had. With one, the clip loops on that source until something else stops it.
void SoundManager::PlayFishingRopeSound() {
    engine::AudioSource* rope = fishingRopeSource.Get();
    if (!rope) {
        // Stopping the shared source would cut every other effect, so this rope is left to end
        // on its own.
        PlaySound(fishingRope);
        return;
    }
    // Recorded before the clip is checked, so the reference names the rope's source even when no
    // clip is set and nothing starts.
    fishingRopeLastAudioSource = rope;
    if (!fishingRope) return;
    // The clip and the loop flag are settings of the source, so both must be in place before Play
    // starts it.
    rope->clip = fishingRope;
    rope->loop = true;
    rope->Play();
}

// From here on each operation plays one fixed field and keeps no state, so they can be called in
// any order. A new one needs its field in the class and an entry in kClipFields, but no checks of
// its own, since PlaySound makes them.
void SoundManager::PlayerShortScribbleSound() {
    PlaySound(scribbleShort);
}
void SoundManager::PlayScribbleSound() {
    PlaySound(scribble);
}
void SoundManager::PlayPlayerDiedSound() {
    PlaySound(playerDied);
}
void SoundManager::HitDropSplashSound() {
    PlaySound(hitDropSplash);
}
void SoundManager::PlayHoeSound() {
    PlaySound(hoe);
}
void SoundManager::PlayPlantSound() {
    PlaySound(plant);
}
void SoundManager::PlayPluckSound() {
    PlaySound(pluck);
}
void SoundManager::PlayWateringCanSound() {
    PlaySound(wateringCan);
}
void SoundManager::ClickPlant() {
    PlaySound(clickPlant);
}
void SoundManager::LootPlantSound() {
    PlaySound(lootPlant);
}
void SoundManager::ChopWoodSound() {
    PlaySound(chopWood);
}
void SoundManager::mineStoneSound() {
    PlaySound(mineStone);
}
void SoundManager::PickWoodSound() {
    PlaySound(pickWood);
}
void SoundManager::PickStoneSound() {
    PlaySound(pickStone);
}
void SoundManager::PickKeySound() {
    PlaySound(pickKey);
}
void SoundManager::PickPotion() {
    PlaySound(pickPotion);
}
void SoundManager::PlayFoxYip() {
    PlaySound(foxYip);
}
void SoundManager::PlayUseFoodItem() {
    PlaySound(useFood);
}
void SoundManager::PlayUsePotionItem() {
    PlaySound(usePotion);
}
void SoundManager::PlayBuyOrSellSound() {
    PlaySound(buyOrSellItem);
}
void SoundManager::PlayCollectCoinsSound() {
    PlaySound(collectCoins);
}
void SoundManager::CoinsPileSound() {
    PlaySound(coinsPile);
}
void SoundManager::QuestCompleteSound() {
    PlaySound(questComplete);
}
void SoundManager::DiscoverFishSound() {
    PlaySound(discoverFish);
}
void SoundManager::PlayWaterSplashSound() {
    PlaySound(waterSplash);
}
void SoundManager::WaterDropSound() {
    PlaySound(waterDrop);
}
void SoundManager::FishSplashSound() {
    PlaySound(fishSplash);
}
void SoundManager::PlayShipBellSound() {
    PlaySound(shipBell);
}
void SoundManager::EnterDungeonSound() {
    PlaySound(enterDungeon);
}
void SoundManager::PlayGateSound() {
    PlaySound(gateSound);
}
// The field is spelled campireHeal, unlike the method. Its string in kClipFields has the same
// spelling, so a rename must change both together.
void SoundManager::CampfireHeal() {
    PlaySound(campireHeal);
}
void SoundManager::PlayAlertMessage() {
    PlaySound(alertMsg);
}
void SoundManager::PlaySqueakySound() {
    PlaySound(squeakyChest);
}
void SoundManager::PlayParchmentSound() {
    PlaySound(parchment);
}
void SoundManager::RepairEquipmentSound() {
    PlaySound(repairItems);
}
void SoundManager::OpenRepairTabSound() {
    PlaySound(openRepairTab);
}
// The two page sounds are separate operations without a random draw, so the caller decides which
// one is heard.
void SoundManager::PageTurnOne() {
    PlaySound(pageTurnOne);
}
void SoundManager::PageTurnTwo() {
    PlaySound(pageTurnTwo);
}
void SoundManager::PlayToggleSound() {
    PlaySound(toggle);
}
// A one-shot like the others: it is not looped, and no reference is kept by which it could be
// stopped separately.
void SoundManager::PlayBirdsBgSound() {
    PlaySound(birdsIntroBgSound);
}
void SoundManager::OpenDoorSound() {
    PlaySound(openDoor);
}
void SoundManager::CloseDoorSound() {
    PlaySound(closeDoor);
}
void SoundManager::PlayInventoryOpenSound() {
    PlaySound(inventoryOpen);
}
void SoundManager::PlayStartThankYouTab() {
    PlaySound(startThankYouTab);
}
void SoundManager::PlayEquipmentItemPickupSound() {
    PlaySound(equipmentItem_Pickup);
}
void SoundManager::PlayLoadingBarSound() {
    PlaySound(loadingBar);
}

}  // namespace game
