#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Enums.h"

namespace game {

class SoundManager;

/// One clip field of SoundManager by name, so the sound catalogue can fill the fields it
/// lists. Exactly one of `clip` and `array` is set.
struct SoundManagerClipField {
    std::string_view name;
    engine::AudioClip SoundManager::*clip = nullptr;
    std::vector<engine::AudioClip> SoundManager::*array = nullptr;
};

/// The game's sound effects. Every noise of the game goes through one named operation here,
/// so the clips are assigned in one place. All effects play as overlapping one-shots at
/// volume scale 1 on the AudioSource of this manager's own scene object; nothing here
/// changes volume or pitch, and no effect cuts another short. The sound option is not read
/// here: the global listener volume (engine::AudioListener) silences everything.
///
/// The clip fields are scene data, filled by the audio section from the sound catalogue and
/// never written by the operations. Host object: "_SoundManager".
class SoundManager : public engine::Component {
public:
    /// The live manager (empty before "PlayerBase" is built and after it is unloaded).
    static engine::ObjectRef<SoundManager> instance;
    static constexpr const char* kHostName = "_SoundManager";

    // ---- Clips, in declaration order ------------------------------------------------
    engine::AudioClip pigOink, wolfBark, ChickenCrow, CowMoo, goatSound;
    std::vector<engine::AudioClip> popSoundArr;
    engine::AudioClip pageTurnOne, pageTurnTwo;
    engine::AudioClip repairItems, openRepairTab;
    engine::AudioClip parchment, inventoryOpen, enterDungeon, questComplete, loadingBar;
    engine::AudioClip scribble, scribbleShort;
    engine::AudioClip openUI, closeUI;
    engine::AudioClip toggle;
    engine::AudioClip emotePopUI, emotePopUITwo;
    engine::AudioClip shipBell, startThankYouTab, alertMsg, discoverFish, equipmentItem_Pickup;
    engine::AudioClip hitBox, hitPot, hitGrass;
    engine::AudioClip coinsPile, usePotion, useFood, buyOrSellItem, collectCoins;
    engine::AudioClip bushMovement, bones, waterSpill;
    engine::AudioClip squeakyChest;
    engine::AudioClip pickStone, pickWood, pickKey, pickPotion;
    engine::AudioClip gateSound, campireHeal;
    std::vector<engine::AudioClip> squashArr;
    engine::AudioClip openDoor, closeDoor;
    engine::AudioClip batFly;
    engine::AudioClip waterDrop, fishSplash, waterSplash;
    engine::AudioClip fishingRope;
    engine::AudioClip chopWood, mineStone;
    engine::AudioClip craftingItemBlacksmith, brewingItemCauldron, cookingItem;
    engine::AudioClip playerDied;
    engine::AudioClip playerHit, femaleHit;
    engine::AudioClip hitDropSplash;
    engine::AudioClip meleeAttack, rangeAttack, fireBall, dashSkill;
    engine::AudioClip birdsIntroBgSound;
    std::vector<engine::AudioClip> monsterHurt, monsterDeath, mosnterAttack;
    engine::AudioClip wateringCan, hoe, plant, pluck;
    engine::AudioClip clickPlant, lootPlant;
    /// A consumable bonus starting and running out.
    engine::AudioClip consBonusStart, consBonusEnd;
    /// The fox's yip when it is fed or uses an ability.
    engine::AudioClip foxYip;
    /// The source the fishing rope last started on (this manager's own); the fishing minigame
    /// stops it when it closes.
    engine::ObjectRef<engine::AudioSource> fishingRopeLastAudioSource;
    /// The rope's own source (a child of this manager's object, set by the audio section), so
    /// that stopping the rope cuts no other sound. Without it the rope plays on the shared source.
    engine::ObjectRef<engine::AudioSource> fishingRopeSource;

    /// Every clip and clip-array field above, in declaration order.
    static std::span<const SoundManagerClipField> ClipFields();

    /// Registers the manager; a duplicate logs "More than one SoundManager exits in the
    /// scene!" and its scene object is removed at the end of the frame.
    void Awake() override;

    // ---- Operations ---------------------------------------------------------------------
    // Each plays its clip once on this manager's source; an unset clip plays nothing.

    /// Plays `clip` once; an empty clip plays nothing.
    void PlaySound(const engine::AudioClip& clip);

    /// A random member of popSoundArr (engine::Random::Shared(), upper bound excluded).
    void PlayRandomPopSound();
    /// The generic button click: exactly PlayRandomPopSound.
    void ClickSound();
    /// openUI when `isOpen`, else closeUI.
    void OpenOrCloseUISound(bool isOpen);
    /// emotePopUI when `isOpen`, else emotePopUITwo.
    void PlayEmotePopUI(bool isOpen);
    void PlayerShortScribbleSound();
    void PlayScribbleSound();
    /// femaleHit for class numbers 1 and 2 (Swashbuckler, Sorcerer), playerHit for any other.
    void PlayPlayerHitSound();
    void PlayPlayerDiedSound();
    /// Melee: meleeAttack; Range: fireBall if the Range talent UnlockFireball_RangeTier1 or
    /// UnlockIceShard_RangeTier1 is picked (asked in that order), else rangeAttack; Dash:
    /// dashSkill; any other value: nothing.
    void ChoosePlayerSound(PlayerSkillSoundType skillSoundType);
    /// Hurt: monsterHurt[soundNum]; Attack: mosnterAttack[soundNum]; Death:
    /// monsterDeath[soundNum]. Another type or an index outside the array plays nothing.
    void PlayEnemySound(EnemySoundType soundType, int soundNum);
    void HitDropSplashSound();
    /// Pot: hitPot; Box: hitBox; Grass: hitGrass; any other value: nothing.
    void ChooseBreakebleSound(BreakebleType breakebleType);
    /// Bush: bushMovement; Bones: bones; Water: waterSpill; NONE (or other): nothing.
    void PlayNudgeItemSound(NudgeItemType nudgeType);
    /// A random member of squashArr.
    void PlaySquishSound();
    /// Pig: pigOink; Wolf: wolfBark; Chicken: ChickenCrow; Cow: CowMoo; Goat: goatSound;
    /// any other value: nothing.
    void ChoosePetSound(PetSoundType petSoundType);
    /// Bat: batFly; any other value: nothing.
    void PlayEnviornmentTriggerParticlesSound(EnvironmentParticlesType enviornmentParticlesType);
    /// CraftingTable: craftingItemBlacksmith; BrewingCauldron: brewingItemCauldron; Cooking:
    /// cookingItem; None (or other): nothing.
    void CraftingItemSound(CraftingType craftingType);

    void PlayHoeSound();
    void PlayPlantSound();
    void PlayPluckSound();
    void PlayWateringCanSound();
    void ClickPlant();
    void LootPlantSound();
    void ChopWoodSound();
    void mineStoneSound();
    void PickWoodSound();
    void PickStoneSound();
    void PickKeySound();
    void PickPotion();
    void PlayUseFoodItem();
    void PlayUsePotionItem();
    void PlayBuyOrSellSound();
    void PlayCollectCoinsSound();
    void CoinsPileSound();
    void QuestCompleteSound();
    void DiscoverFishSound();
    void PlayWaterSplashSound();
    void WaterDropSound();
    void FishSplashSound();
    /// Plays fishingRope over and over on the rope's own source while a fishing minigame runs,
    /// and remembers that source in fishingRopeLastAudioSource, so that whoever ends the
    /// fishing can stop it.
    void PlayFishingRopeSound();
    void PlayShipBellSound();
    void EnterDungeonSound();
    void PlayGateSound();
    void CampfireHeal();
    void PlayFoxYip();
    void PlayAlertMessage();
    void PlaySqueakySound();
    void PlayParchmentSound();
    void RepairEquipmentSound();
    void OpenRepairTabSound();
    void PageTurnOne();
    void PageTurnTwo();
    void PlayToggleSound();
    void PlayBirdsBgSound();
    // Bound to controls or animation events in scene data; no code calls them.
    void OpenDoorSound();
    void CloseDoorSound();
    void PlayInventoryOpenSound();
    void PlayStartThankYouTab();
    void PlayEquipmentItemPickupSound();
    void PlayLoadingBarSound();

private:
    /// The AudioSource on this manager's scene object, or nullptr if it has none.
    engine::AudioSource* Source();
    /// A uniformly drawn member of `clips`; nothing for an empty array.
    void PlayRandomMember(const std::vector<engine::AudioClip>& clips);

    engine::ObjectRef<engine::AudioSource> source_;
};

}  // namespace game
