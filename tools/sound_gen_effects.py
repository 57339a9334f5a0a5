#!/usr/bin/env python3
"""Writes the game's sound effects (data/sounds/*.json) and their catalogue.

Every effect is a recipe for the engine's synthesizer. They are defined here compactly, with
variants of one design made by changing pitch, seed and timing, and written one file each.
The catalogue data/sounds/catalogue.json lists every clip field of the sound manager in
declaration order with its file(s), then the sounds components play themselves.

    tools/sound_gen_effects.py                  write the files with the volumes given here
    tools/sound_gen_effects.py --level TOOL     also render with TOOL (build/tools/render_sounds),
                                                measure and rescale each volume so that effects
                                                of one group sound about equally loud

Levelling measures the loudest 50 ms of each effect and sets its volume so that window reaches
its group's target level, keeping the peak below the synthesizer's soft-saturation knee.
"""

import argparse
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

from data_out import REPO_DATA, data_dir, data_root

# The levelled volumes are read from the repository's files, the new files written to SOUNDS.
LEVELLED = os.path.join(REPO_DATA, "sounds")
SOUNDS = data_dir("sounds")

# Loudness groups: target RMS of the loudest 50 ms window, and the longest a clip may last.
GROUPS = {
    "ui": {"target": 0.20, "maxSeconds": 0.5},      # clicks, pops, toggles: soft and short
    "cue": {"target": 0.24, "maxSeconds": 1.6},     # interface cues: chimes, pages, bells
    "world": {"target": 0.28, "maxSeconds": 1.6},   # gameplay actions: tools, hits, pickups
    "voice": {"target": 0.28, "maxSeconds": 1.6},   # animals, monsters, the player
    "step": {"target": 0.14, "maxSeconds": 0.3},    # footsteps are frequent: keep them low
    "loop": {"target": 0.12, "maxSeconds": 4.0},    # the fishing reel and dialogue typing
}
PEAK_LIMIT = 0.78  # just under the synthesizer's soft-saturation knee (0.8)

DEFAULT_VOLUME = 0.5


def fx(comment, wave, frequency, sustain, decay, **params):
    """One effect recipe; fields are the synthesizer's own JSON names."""
    recipe = {"comment": comment, "wave": wave, "frequency": frequency, "sustain": sustain, "decay": decay}
    recipe.update(params)
    # A punch starts the sustain above the level the attack ends on: after an attack longer than
    # a couple of milliseconds that step is a click, so a soft attack goes without the punch.
    if recipe.get("sustainPunch", 0.0) > 0.0 and recipe.get("attack", 0.0) > 0.002:
        del recipe["sustainPunch"]
    return recipe


# ---------------------------------------------------------------------------------------------
# The sound manager's clips, in declaration order: (field, group, recipe or list of recipes).
# ---------------------------------------------------------------------------------------------

def pop(frequency, seed, slide=9.0, wave="sine", decay=0.06):
    return fx("A soft interface pop: a short sine bubble gliding up.", wave, frequency, 0.012, decay,
              attack=0.002, slide=slide, sustainPunch=0.3, lowPassCutoff=4000, seed=seed)


def squash(frequency, cutoff, seed):
    return fx("A wet squish: dark noise through a resonant filter that closes quickly.", "noise", frequency,
              0.03, 0.14, attack=0.002, slide=-3.0, sustainPunch=0.5, lowPassCutoff=cutoff,
              lowPassSweep=-3.0, lowPassResonance=0.72, highPassCutoff=90, seed=seed)


def monster_hurt(comment, wave, frequency, **extra):
    params = dict(attack=0.002, sustainPunch=0.6, slide=-2.5, vibratoDepth=0.8, vibratoSpeed=28,
                  lowPassCutoff=1800, lowPassResonance=0.4)
    params.update(extra)
    sustain = params.pop("sustain", 0.06)
    decay = params.pop("decay", 0.16)
    return fx(comment, wave, frequency, sustain, decay, **params)


def monster_death(comment, wave, frequency, **extra):
    params = dict(attack=0.01, sustainPunch=0.4, slide=-1.4, vibratoDepth=1.0, vibratoSpeed=16,
                  lowPassCutoff=1600, lowPassSweep=-1.0, lowPassResonance=0.45)
    params.update(extra)
    sustain = params.pop("sustain", 0.25)
    decay = params.pop("decay", 0.55)
    return fx(comment, wave, frequency, sustain, decay, **params)


def monster_attack(comment, wave, frequency, **extra):
    params = dict(attack=0.03, sustainPunch=0.3, vibratoDepth=1.5, vibratoSpeed=32, lowPassCutoff=1400,
                  lowPassResonance=0.5)
    params.update(extra)
    sustain = params.pop("sustain", 0.18)
    decay = params.pop("decay", 0.2)
    return fx(comment, wave, frequency, sustain, decay, **params)


SOUND_MANAGER = [
    ("pigOink", "voice", fx(
        "A pig's double oink: a nasal buzzing grunt that drops in pitch, restarted once.",
        "square", 240, 0.24, 0.1, attack=0.01, duty=0.5, dutySweep=-3.0, slide=-2.2, repeatTime=0.17,
        vibratoDepth=1.2, vibratoSpeed=34, lowPassCutoff=900, lowPassResonance=0.7, highPassCutoff=150)),
    ("wolfBark", "voice", fx(
        "A wolf's bark: a rough square 'wuff' that falls and closes fast.",
        "square", 420, 0.06, 0.16, attack=0.002, duty=0.4, sustainPunch=0.8, slide=-3.5,
        vibratoDepth=0.6, vibratoSpeed=40, lowPassCutoff=2200, lowPassSweep=-3.0, lowPassResonance=0.5,
        highPassCutoff=150)),
    ("ChickenCrow", "voice", fx(
        "A rooster's crow: a reedy call that rises, jumps up a fourth and sags at the end.",
        "square", 620, 0.8, 0.35, attack=0.03, duty=0.3, slide=0.9, deltaSlide=-2.4, arpeggioChange=5,
        arpeggioTime=0.22, vibratoDepth=0.5, vibratoSpeed=11, lowPassCutoff=2600, lowPassResonance=0.45,
        highPassCutoff=300)),
    ("CowMoo", "voice", fx(
        "A cow's moo: a low buzz that swells up and sinks while the filter opens like a mouth.",
        "sawtooth", 120, 0.62, 0.42, attack=0.12, slide=0.45, deltaSlide=-1.4, vibratoDepth=0.25,
        vibratoSpeed=5, lowPassCutoff=420, lowPassSweep=1.1, lowPassResonance=0.55)),
    ("goatSound", "voice", fx(
        "A goat's bleat: a nasal tone with a fast wide vibrato, 'meh-eh-eh'.",
        "sawtooth", 430, 0.42, 0.24, attack=0.02, slide=-0.35, vibratoDepth=1.4, vibratoSpeed=13,
        lowPassCutoff=1700, lowPassResonance=0.55, highPassCutoff=200)),
    ("popSoundArr", "ui", [
        pop(520, 1),
        pop(610, 2, slide=10.0),
        pop(700, 3, slide=8.0, wave="triangle"),
        pop(460, 4, slide=11.0, decay=0.07),
        pop(800, 5, slide=7.0, decay=0.05),
    ]),
    ("pageTurnOne", "cue", fx(
        "A page turning forward: a papery swish that brightens as the page flips over.",
        "noise", 1600, 0.06, 0.16, attack=0.05, sustainPunch=0.2, lowPassCutoff=2200, lowPassSweep=2.5,
        lowPassResonance=0.2, highPassCutoff=1200, phaserOffset=0.6, phaserSweep=4, seed=11)),
    ("pageTurnTwo", "cue", fx(
        "A page turning back: a softer swish that darkens as the page settles.",
        "noise", 1300, 0.05, 0.18, attack=0.035, sustainPunch=0.2, lowPassCutoff=5200, lowPassSweep=-2.5,
        lowPassResonance=0.2, highPassCutoff=900, phaserOffset=1.2, phaserSweep=-3, seed=12)),
    ("repairItems", "world", fx(
        "Repairing equipment: light hammer taps on metal. Each restart puts the pulse width back "
        "to a wide square that the sweep then thins to a needle, which the low-pass all but "
        "silences: that makes the taps.",
        "square", 2100, 0.42, 0.22, attack=0.002, duty=0.35, dutySweep=-10.0, repeatTime=0.15,
        lowPassCutoff=5500, lowPassResonance=0.5, highPassCutoff=500, phaserOffset=0.35)),
    ("openRepairTab", "cue", fx(
        "Opening the repair tab: a toolbox clunk, a low metal knock that drops a fourth.",
        "square", 330, 0.035, 0.2, attack=0.002, duty=0.22, sustainPunch=0.8, slide=-1.2, arpeggioChange=-5,
        arpeggioTime=0.04, lowPassCutoff=1800, lowPassSweep=-2.0, lowPassResonance=0.35)),
    ("parchment", "cue", fx(
        "A parchment unrolling: a crackly papery rustle that opens up.",
        "noise", 900, 0.26, 0.2, attack=0.06, vibratoDepth=6, vibratoSpeed=17, lowPassCutoff=2400,
        lowPassSweep=1.2, lowPassResonance=0.3, highPassCutoff=700, phaserOffset=1.5, phaserSweep=5, seed=13)),
    ("inventoryOpen", "cue", fx(
        "Opening the bag: a quick cloth rustle with a rising zip.",
        "noise", 70, 0.16, 0.1, attack=0.02, slide=3.5, lowPassCutoff=3000, lowPassSweep=1.5,
        lowPassResonance=0.25, highPassCutoff=600, seed=14)),
    ("enterDungeon", "cue", fx(
        "Entering a dungeon: a deep swirling gong that sinks into the dark.",
        "triangle", 98, 0.3, 1.1, attack=0.002, sustainPunch=0.5, slide=-0.25, vibratoDepth=0.15,
        vibratoSpeed=3, phaserOffset=1.0, phaserSweep=6, lowPassCutoff=900, lowPassSweep=-0.6)),
    ("questComplete", "cue", fx(
        "Quest complete: a gentle two-note chime, a soft bell tone leaping up a fifth.",
        "triangle", 784, 0.28, 0.85, attack=0.002, sustainPunch=0.5, arpeggioChange=7, arpeggioTime=0.13,
        vibratoDepth=0.12, vibratoSpeed=6, phaserOffset=0.8)),
    ("loadingBar", "cue", fx(
        "The loading bar: a soft rising sweep of little steps that ends on a high note.",
        "triangle", 330, 0.8, 0.12, attack=0.02, slide=1.4, repeatTime=0.1, arpeggioChange=2,
        arpeggioTime=0.05, lowPassCutoff=3500)),
    ("scribble", "cue", fx(
        "Writing with a quill: scratchy strokes of bright noise, wavering in pitch.",
        "noise", 700, 0.85, 0.15, attack=0.03, vibratoDepth=9, vibratoSpeed=7.5, highPassCutoff=2400,
        lowPassCutoff=7500, lowPassResonance=0.2, seed=15)),
    ("scribbleShort", "cue", fx(
        "A short quill scribble: two quick scratchy strokes.",
        "noise", 650, 0.22, 0.1, attack=0.02, vibratoDepth=9, vibratoSpeed=8.5, highPassCutoff=2400,
        lowPassCutoff=7500, lowPassResonance=0.2, seed=16)),
    ("openUI", "ui", fx(
        "A panel opening: a soft rising pop that jumps up a fifth.",
        "sine", 420, 0.03, 0.09, attack=0.002, slide=5.0, arpeggioChange=7, arpeggioTime=0.035,
        sustainPunch=0.3)),
    ("closeUI", "ui", fx(
        "A panel closing: a soft falling pop that drops a fourth.",
        "sine", 700, 0.03, 0.09, attack=0.002, slide=-5.0, arpeggioChange=-5, arpeggioTime=0.035,
        sustainPunch=0.3)),
    ("toggle", "ui", fx(
        "A toggle switch: a tiny muted tick.",
        "square", 1900, 0.008, 0.045, attack=0.001, duty=0.5, slide=-4.0, lowPassCutoff=4500,
        lowPassResonance=0.3)),
    ("emotePopUI", "ui", fx(
        "A speech bubble popping up: a round 'bloop' gliding up.",
        "sine", 330, 0.04, 0.08, attack=0.002, slide=12.0, sustainPunch=0.4)),
    ("emotePopUITwo", "ui", fx(
        "A speech bubble vanishing: a round 'bloop' gliding down.",
        "sine", 900, 0.04, 0.08, attack=0.002, slide=-10.0, sustainPunch=0.4)),
    ("shipBell", "cue", fx(
        "The ship's bell: one bright strike that rings out with a metallic shimmer.",
        "triangle", 740, 0.02, 1.4, attack=0.002, sustainPunch=1.0, vibratoDepth=0.06, vibratoSpeed=4.5,
        phaserOffset=2.7, phaserSweep=0.6)),
    ("startThankYouTab", "cue", fx(
        "The thank-you tab: a warm octave leap that lingers.",
        "triangle", 523, 0.22, 0.5, attack=0.008, arpeggioChange=12, arpeggioTime=0.11, vibratoDepth=0.15,
        vibratoSpeed=5.5, lowPassCutoff=4000)),
    ("alertMsg", "cue", fx(
        "A world alert: two quick rising notes, heard twice.",
        "triangle", 660, 0.26, 0.12, attack=0.005, arpeggioChange=5, arpeggioTime=0.07, repeatTime=0.14,
        vibratoDepth=0.15, vibratoSpeed=9)),
    ("discoverFish", "cue", fx(
        "A new fish for the book: a twinkling sparkle hopping between two high notes.",
        "square", 1319, 0.3, 0.4, attack=0.004, duty=0.25, arpeggioChange=5, arpeggioTime=0.06,
        repeatTime=0.12, vibratoDepth=0.1, vibratoSpeed=8, lowPassCutoff=5000)),
    ("equipmentItem_Pickup", "world", fx(
        "Picking up equipment: a metallic 'shing' like a blade being drawn.",
        "square", 2300, 0.05, 0.35, attack=0.002, duty=0.15, dutySweep=0.8, slide=-0.4, sustainPunch=0.5,
        phaserOffset=0.5, phaserSweep=6, lowPassCutoff=7000, highPassCutoff=900)),
    ("hitBox", "world", fx(
        "A wooden crate being hit: a dry hollow crack.",
        "noise", 260, 0.012, 0.13, attack=0.001, sustainPunch=1.0, slide=-2.0, lowPassCutoff=1900,
        lowPassSweep=-2.0, lowPassResonance=0.65, highPassCutoff=150, seed=21)),
    ("hitPot", "world", fx(
        "A clay pot being hit: a ringing ceramic clink.",
        "noise", 900, 0.01, 0.22, attack=0.001, sustainPunch=1.0, lowPassCutoff=2600, lowPassSweep=-0.5,
        lowPassResonance=0.9, highPassCutoff=600, seed=22)),
    ("hitGrass", "world", fx(
        "Grass being cut: a quick leafy swish.",
        "noise", 1200, 0.03, 0.12, attack=0.01, lowPassCutoff=8000, lowPassSweep=-4.0, highPassCutoff=2200,
        phaserOffset=0.4, phaserSweep=-2, seed=23)),
    ("coinsPile", "world", fx(
        "A pile of coins spilling: a jingling shower of bright ticks.",
        "square", 3000, 0.35, 0.45, attack=0.003, duty=0.3, dutySweep=-10.0, repeatTime=0.047,
        arpeggioChange=5, arpeggioTime=0.02, vibratoDepth=3.0, vibratoSpeed=13, lowPassCutoff=7000,
        lowPassResonance=0.3, highPassCutoff=800)),
    ("usePotion", "world", fx(
        "Drinking a potion: three bubbly gulps.",
        "square", 240, 0.38, 0.1, attack=0.005, duty=0.45, dutySweep=-4.0, slide=3.0, repeatTime=0.13,
        lowPassCutoff=800, lowPassResonance=0.55, highPassCutoff=120, vibratoDepth=0.4, vibratoSpeed=20)),
    ("useFood", "world", fx(
        "Eating food: two crunchy munches.",
        "noise", 400, 0.3, 0.1, attack=0.005, slide=-20.0, repeatTime=0.15, lowPassCutoff=4000,
        highPassCutoff=2000, lowPassResonance=0.2, seed=24)),
    ("buyOrSellItem", "world", fx(
        "Buying or selling: a small register 'ching' hopping up a fourth.",
        "square", 1568, 0.06, 0.28, attack=0.002, duty=0.3, arpeggioChange=5, arpeggioTime=0.05,
        sustainPunch=0.5, lowPassCutoff=6000, phaserOffset=0.4)),
    ("collectCoins", "world", fx(
        "Coins collected: a bright coin blip jumping up a fifth.",
        "square", 1976, 0.05, 0.3, attack=0.002, duty=0.5, dutySweep=-1.2, arpeggioChange=7, arpeggioTime=0.045,
        sustainPunch=0.4, lowPassCutoff=8000)),
    ("bushMovement", "world", fx(
        "A bush rustling: leafy noise that shivers as the branches shake.",
        "noise", 900, 0.2, 0.22, attack=0.04, vibratoDepth=7, vibratoSpeed=13, lowPassCutoff=4800,
        highPassCutoff=1400, lowPassResonance=0.15, seed=25)),
    ("bones", "world", fx(
        "Bones rattling: a quick run of hollow clacks.",
        "square", 700, 0.26, 0.14, attack=0.002, duty=0.2, dutySweep=-10.0, repeatTime=0.065,
        vibratoDepth=4.0, vibratoSpeed=23, lowPassCutoff=1800, lowPassResonance=0.6, highPassCutoff=400)),
    ("waterSpill", "world", fx(
        "Water sloshing: a wobbling splash that sinks.",
        "noise", 700, 0.08, 0.38, attack=0.01, slide=-1.5, vibratoDepth=5, vibratoSpeed=9,
        lowPassCutoff=2200, lowPassSweep=-1.8, lowPassResonance=0.4, phaserOffset=1.0, phaserSweep=4, seed=27)),
    ("squeakyChest", "world", fx(
        "A chest lid creaking open on old hinges.",
        "sawtooth", 640, 0.38, 0.18, attack=0.03, slide=0.6, vibratoDepth=1.8, vibratoSpeed=8,
        lowPassCutoff=2000, lowPassResonance=0.72, highPassCutoff=300)),
    ("pickStone", "world", fx(
        "Picking up stone: a dull stony clack.",
        "triangle", 520, 0.01, 0.1, attack=0.001, sustainPunch=1.0, slide=-3.0, lowPassCutoff=2400,
        phaserOffset=0.3)),
    ("pickWood", "world", fx(
        "Picking up wood: a hollow wooden knock.",
        "triangle", 330, 0.012, 0.13, attack=0.001, sustainPunch=1.0, slide=-2.0, lowPassCutoff=1500,
        lowPassResonance=0.6)),
    ("pickKey", "world", fx(
        "Picking up a key: a little jingle of keys on a ring.",
        "square", 2600, 0.2, 0.28, attack=0.002, duty=0.3, dutySweep=-10.0, repeatTime=0.06,
        arpeggioChange=3, arpeggioTime=0.03, vibratoDepth=2.0, vibratoSpeed=11, lowPassCutoff=7000,
        highPassCutoff=1200, sustainPunch=0.4)),
    ("pickPotion", "world", fx(
        "Picking up a potion: a glassy clink that bubbles up.",
        "sine", 1320, 0.04, 0.3, attack=0.002, sustainPunch=0.7, arpeggioChange=7, arpeggioTime=0.05,
        slide=1.0, vibratoDepth=0.3, vibratoSpeed=18)),
    ("gateSound", "world", fx(
        "A heavy gate opening: a grinding, rumbling creak.",
        "sawtooth", 72, 0.7, 0.45, attack=0.06, slide=0.25, vibratoDepth=1.2, vibratoSpeed=9,
        lowPassCutoff=520, lowPassResonance=0.6, phaserOffset=3.0, phaserSweep=-3)),
    ("campireHeal", "cue", fx(
        "Healing at a campfire: a warm rising shimmer, soft notes hopping up a major third.",
        "triangle", 523, 0.55, 0.5, attack=0.1, slide=0.5, repeatTime=0.28, arpeggioChange=4,
        arpeggioTime=0.14, vibratoDepth=0.25, vibratoSpeed=7, lowPassCutoff=3500, phaserOffset=1.2)),
    ("squashArr", "world", [
        squash(70, 900, 31),
        squash(55, 750, 32),
        squash(90, 1100, 33),
        squash(62, 820, 34),
    ]),
    ("openDoor", "world", fx(
        "A wooden door opening: a short creak of the hinges.",
        "sawtooth", 300, 0.32, 0.18, attack=0.03, slide=0.8, vibratoDepth=1.4, vibratoSpeed=10,
        lowPassCutoff=1500, lowPassResonance=0.62, highPassCutoff=150)),
    ("closeDoor", "world", fx(
        "A wooden door closing: a soft thud against the frame.",
        "triangle", 135, 0.02, 0.24, attack=0.002, sustainPunch=1.0, slide=-2.0, lowPassCutoff=700,
        lowPassResonance=0.3)),
    ("batFly", "world", fx(
        "Bats flying off: quick leathery flaps.",
        "noise", 30, 0.55, 0.2, attack=0.02, slide=20.0, repeatTime=0.09, lowPassCutoff=900,
        highPassCutoff=200, lowPassResonance=0.3, seed=41)),
    ("waterDrop", "world", fx(
        "A water drop: a round plink rising quickly.",
        "sine", 760, 0.01, 0.13, attack=0.001, slide=5.0, sustainPunch=0.8)),
    ("fishSplash", "world", fx(
        "A fish splashing or the line landing: a short bright splash.",
        "noise", 900, 0.02, 0.3, attack=0.002, sustainPunch=1.0, lowPassCutoff=3500, lowPassSweep=-3.0,
        lowPassResonance=0.3, phaserOffset=0.8, phaserSweep=5, seed=42)),
    ("waterSplash", "world", fx(
        "A big splash: filtered noise that bursts and washes away.",
        "noise", 1100, 0.1, 0.6, attack=0.002, sustainPunch=0.7, lowPassCutoff=4200, lowPassSweep=-1.6,
        lowPassResonance=0.3, highPassCutoff=120, phaserOffset=1.5, phaserSweep=6, seed=43)),
    ("fishingRope", "loop", fx(
        "The fishing reel: a steady ratchet of soft clicks; lasts a whole number of clicks so it "
        "repeats back to back without a bump.",
        "square", 1900, 2.36, 0.02, attack=0.02, duty=0.25, dutySweep=-10.0, repeatTime=0.05,
        lowPassCutoff=4500, lowPassResonance=0.4, highPassCutoff=400)),
    ("chopWood", "world", fx(
        "Chopping wood: a woody thunk of the axe biting in.",
        "noise", 160, 0.015, 0.17, attack=0.001, sustainPunch=1.0, slide=-2.5, lowPassCutoff=520,
        lowPassSweep=-1.0, lowPassResonance=0.88, highPassCutoff=90, seed=51)),
    ("mineStone", "world", fx(
        "Mining stone: the bright pick of iron on rock.",
        "square", 1750, 0.01, 0.22, attack=0.001, duty=0.25, sustainPunch=1.0, slide=-0.6, phaserOffset=0.6,
        lowPassCutoff=6000, highPassCutoff=500)),
    ("craftingItemBlacksmith", "world", fx(
        "Forging at the crafting table: a hammer clang on the anvil.",
        "square", 1050, 0.015, 0.6, attack=0.001, duty=0.12, sustainPunch=1.0, phaserOffset=1.3,
        vibratoDepth=0.08, vibratoSpeed=22, lowPassCutoff=4500, lowPassSweep=-1.2)),
    ("brewingItemCauldron", "world", fx(
        "Brewing at the cauldron: thick bubbles rising and popping.",
        "square", 260, 0.8, 0.3, attack=0.08, duty=0.3, dutySweep=-10.0, slide=6.0, repeatTime=0.11,
        lowPassCutoff=1100, lowPassResonance=0.5, highPassCutoff=120, vibratoDepth=2.0, vibratoSpeed=2.7)),
    ("cookingItem", "world", fx(
        "Cooking: a sizzle in the pan with crackles.",
        "noise", 1400, 0.7, 0.3, attack=0.1, vibratoDepth=12, vibratoSpeed=23, highPassCutoff=2800,
        lowPassCutoff=9000, seed=52)),
    ("playerDied", "voice", fx(
        "The character falls: a sad, wavering tone sinking a fourth.",
        "triangle", 440, 0.7, 0.6, attack=0.02, slide=-0.7, vibratoDepth=0.4, vibratoSpeed=5,
        arpeggioChange=-5, arpeggioTime=0.4, lowPassCutoff=2500, phaserOffset=1.0)),
    ("playerHit", "voice", fx(
        "The character is hit: a short low 'oof'.",
        "square", 290, 0.05, 0.15, attack=0.002, duty=0.4, sustainPunch=0.6, slide=-2.5,
        lowPassCutoff=1400, lowPassResonance=0.45)),
    ("femaleHit", "voice", fx(
        "The character is hit (higher voice): a short 'ah'.",
        "square", 540, 0.05, 0.15, attack=0.002, duty=0.4, sustainPunch=0.6, slide=-2.2,
        lowPassCutoff=2300, lowPassResonance=0.45)),
    ("hitDropSplash", "world", fx(
        "An enemy struck: a wet splat.",
        "noise", 500, 0.015, 0.15, attack=0.001, sustainPunch=1.0, lowPassCutoff=1600, lowPassSweep=-4.0,
        lowPassResonance=0.5, seed=61)),
    ("meleeAttack", "world", fx(
        "A melee swing: a quick airy swoosh that rises.",
        "noise", 600, 0.05, 0.13, attack=0.04, lowPassCutoff=1400, lowPassSweep=3.5, lowPassResonance=0.4,
        highPassCutoff=500, seed=62)),
    ("rangeAttack", "world", fx(
        "A ranged throw: a thin whistling 'fwip'.",
        "noise", 300, 0.03, 0.14, attack=0.01, slide=4.0, lowPassCutoff=3000, lowPassResonance=0.6,
        highPassCutoff=1800, seed=63)),
    ("fireBall", "world", fx(
        "A spell cast: a roaring whoosh of fire swelling up.",
        "noise", 350, 0.2, 0.35, attack=0.05, slide=1.0, lowPassCutoff=700, lowPassSweep=2.0,
        lowPassResonance=0.5, phaserOffset=2.0, phaserSweep=-5, seed=64)),
    ("dashSkill", "world", fx(
        "A dash: a deep rushing whoosh that sweeps past.",
        "noise", 500, 0.08, 0.22, attack=0.025, lowPassCutoff=2600, lowPassSweep=-2.2, lowPassResonance=0.3,
        phaserOffset=2.0, phaserSweep=-8, seed=65)),
    # birdsIntroBgSound is a longer layered background: a texture score in data/music/.
    ("monsterHurt", "voice", [
        monster_hurt("Enemy hurt: a squeaky yelp (slimes, small critters).", "square", 700, duty=0.3,
                     lowPassCutoff=2800),
        monster_hurt("Enemy hurt: a rough low grunt (brutes, orcs).", "sawtooth", 170, lowPassCutoff=1100),
        monster_hurt("Enemy hurt: a hollow bony clack-groan (skeletons).", "triangle", 420, slide=-3.5,
                     vibratoDepth=2.0, vibratoSpeed=45, lowPassCutoff=2000),
        monster_hurt("Enemy hurt: a shrill screech (bats, birds).", "square", 1300, duty=0.2, slide=-1.5,
                     vibratoDepth=1.0, vibratoSpeed=38, lowPassCutoff=4200),
        monster_hurt("Enemy hurt: a wet gurgle (swamp and water creatures).", "sine", 300, slide=-1.0,
                     vibratoDepth=3.0, vibratoSpeed=22, lowPassCutoff=0),
        monster_hurt("Enemy hurt: a snarl (wolves, beasts).", "sawtooth", 330, slide=-2.0, vibratoDepth=1.2,
                     vibratoSpeed=50, lowPassCutoff=1600),
        monster_hurt("Enemy hurt: a stony crunch (golems).", "noise", 180, slide=-2.0, vibratoDepth=0.0,
                     lowPassCutoff=900, lowPassResonance=0.75),
        monster_hurt("Enemy hurt: a spectral wail (ghosts, mages).", "triangle", 620, slide=-0.8,
                     vibratoDepth=0.9, vibratoSpeed=9, sustain=0.1, decay=0.22, lowPassCutoff=0, phaserOffset=2.5,
                     phaserSweep=-6),
    ]),
    ("monsterDeath", "voice", [
        monster_death("Enemy dies: a small critter's sinking squeal.", "square", 800, duty=0.3,
                      lowPassCutoff=2800, minFrequency=150),
        monster_death("Enemy dies: a brute's long falling groan.", "sawtooth", 190, slide=-1.0,
                      lowPassCutoff=1000, sustain=0.35, decay=0.6),
        monster_death("Enemy dies: a skeleton collapsing in a rattle.", "square", 600, duty=0.25,
                      dutySweep=-10.0, slide=-1.0, repeatTime=0.07, vibratoDepth=4.0, vibratoSpeed=19,
                      lowPassCutoff=1600, lowPassSweep=-0.5, lowPassResonance=0.6, highPassCutoff=300,
                      sustain=0.3, decay=0.35),
        monster_death("Enemy dies: a bat's shrill fading shriek.", "square", 1500, duty=0.2, slide=-1.8,
                      vibratoDepth=1.2, vibratoSpeed=30, lowPassCutoff=4500, sustain=0.15, decay=0.4),
        monster_death("Enemy dies: a slime bursting and bubbling away.", "sine", 500, slide=-2.5,
                      repeatTime=0.1, vibratoDepth=2.0, vibratoSpeed=12, lowPassCutoff=0, sustain=0.3, decay=0.3),
        monster_death("Enemy dies: a beast's dying howl.", "sawtooth", 480, slide=-0.6, deltaSlide=-2.0,
                      vibratoDepth=0.7, vibratoSpeed=6, lowPassCutoff=1800, attack=0.05, sustain=0.4, decay=0.5),
        monster_death("Enemy dies: a golem crumbling into rubble.", "noise", 140, slide=-1.5, vibratoDepth=4.0,
                      vibratoSpeed=11, lowPassCutoff=700, lowPassResonance=0.6, sustain=0.35, decay=0.6),
        monster_death("Enemy dies: a spirit's fading wail.", "triangle", 700, slide=-1.0, vibratoDepth=0.8,
                      vibratoSpeed=7, lowPassCutoff=0, phaserOffset=3.0, phaserSweep=-4, sustain=0.4,
                      decay=0.7),
    ]),
    ("mosnterAttack", "voice", [
        monster_attack("Enemy attacks: a small critter's hop-squeak.", "square", 600, duty=0.3, slide=3.0,
                       lowPassCutoff=3000, sustain=0.08, decay=0.1),
        monster_attack("Enemy attacks: a brute's deep roar.", "sawtooth", 110, slide=0.3, deltaSlide=-2.0,
                       lowPassCutoff=800, sustain=0.3, decay=0.3),
        monster_attack("Enemy attacks: a skeleton's bony swing clatter.", "square", 850, duty=0.25,
                       dutySweep=-10.0, repeatTime=0.055, vibratoDepth=3.0, vibratoSpeed=27,
                       lowPassCutoff=2000, lowPassResonance=0.6, highPassCutoff=400, attack=0.005,
                       sustain=0.16, decay=0.1),
        monster_attack("Enemy attacks: a bat's piercing screech.", "square", 1800, duty=0.15, slide=-0.5,
                       vibratoDepth=1.0, vibratoSpeed=45, lowPassCutoff=5000, sustain=0.1, decay=0.12),
        monster_attack("Enemy attacks: a serpent's hiss.", "noise", 2000, highPassCutoff=3000,
                       lowPassCutoff=9000, lowPassResonance=0.0, vibratoDepth=0.0, attack=0.06, sustain=0.25,
                       decay=0.25),
        monster_attack("Enemy attacks: a beast's snarling growl.", "sawtooth", 160, vibratoDepth=2.0,
                       vibratoSpeed=28, lowPassCutoff=1000, sustain=0.3, decay=0.2),
        monster_attack("Enemy attacks: a golem's heavy stomp.", "triangle", 90, slide=-2.0, vibratoDepth=0.0,
                       attack=0.002, sustainPunch=1.0, lowPassCutoff=500, sustain=0.03, decay=0.3),
        monster_attack("Enemy attacks: a mage's crackling spell.", "square", 880, duty=0.5, slide=1.5,
                       vibratoDepth=3.0, vibratoSpeed=40, lowPassCutoff=3500, phaserOffset=1.5, phaserSweep=8,
                       sustain=0.2, decay=0.25),
    ]),
    ("wateringCan", "world", fx(
        "Watering: a burbling trickle of water.",
        "noise", 600, 0.6, 0.3, attack=0.1, vibratoDepth=6, vibratoSpeed=7, lowPassCutoff=2600,
        lowPassResonance=0.55, highPassCutoff=400, seed=71)),
    ("hoe", "world", fx(
        "Hoeing: the blade thudding into soil with a little crumble.",
        "noise", 130, 0.02, 0.18, attack=0.001, sustainPunch=1.0, slide=-2.0, lowPassCutoff=900,
        lowPassSweep=-1.5, lowPassResonance=0.5, highPassCutoff=80, seed=72)),
    ("plant", "world", fx(
        "Planting a seed: a soft pat of earth.",
        "sine", 260, 0.02, 0.12, attack=0.002, slide=-3.5, sustainPunch=0.6)),
    ("pluck", "world", fx(
        "Harvesting a crop: a springy pluck out of the ground.",
        "square", 210, 0.03, 0.12, attack=0.002, duty=0.3, slide=6.0, lowPassCutoff=1300,
        lowPassResonance=0.6)),
    ("clickPlant", "ui", fx(
        "Clicking a greenhouse plant: a leafy tick.",
        "noise", 1500, 0.01, 0.06, attack=0.001, highPassCutoff=2000, lowPassCutoff=6500,
        lowPassResonance=0.5, seed=73)),
    ("lootPlant", "world", fx(
        "Collecting produce: a cheerful little hop up a fourth.",
        "triangle", 784, 0.06, 0.3, attack=0.002, arpeggioChange=5, arpeggioTime=0.07, sustainPunch=0.4,
        vibratoDepth=0.1, vibratoSpeed=7)),
    ("consBonusStart", "cue", fx(
        "A bonus taking hold: a bright shimmer rising through a major chord.",
        "triangle", 523, 0.08, 0.35, attack=0.004, arpeggioChange=4, arpeggioTime=0.06, sustainPunch=0.3,
        vibratoDepth=0.15, vibratoSpeed=9, phaserOffset=1.2, phaserSweep=0.4)),
    ("consBonusEnd", "cue", fx(
        "A bonus wearing off: a soft shimmer sinking a fourth.",
        "triangle", 659, 0.06, 0.3, attack=0.004, arpeggioChange=-5, arpeggioTime=0.07, slide=-1.5,
        vibratoDepth=0.1, vibratoSpeed=6)),
    ("foxYip", "voice", fx(
        "A fox's yip: a short, high, reedy yelp that leaps up and snaps off, sounded twice.",
        "square", 880, 0.04, 0.09, attack=0.002, duty=0.3, sustainPunch=0.6, slide=2.8, deltaSlide=-6.0,
        repeatTime=0.065, vibratoDepth=0.4, vibratoSpeed=30, lowPassCutoff=3600, lowPassResonance=0.4,
        highPassCutoff=400)),
]

# Where the sound manager declares fields that are not files of this folder.
SCORE_FIELDS = {"birdsIntroBgSound": "music/birdsIntroBgSound.json"}
SOURCE_FIELDS = {"fishingRopeLastAudioSource"}

# Declaration order of every field of the sound manager.
DECLARATION_ORDER = [
    "pigOink", "wolfBark", "ChickenCrow", "CowMoo", "goatSound", "popSoundArr", "pageTurnOne",
    "pageTurnTwo", "repairItems", "openRepairTab", "parchment", "inventoryOpen", "enterDungeon",
    "questComplete", "loadingBar", "scribble", "scribbleShort", "openUI", "closeUI", "toggle",
    "emotePopUI", "emotePopUITwo", "shipBell", "startThankYouTab", "alertMsg", "discoverFish",
    "equipmentItem_Pickup", "hitBox", "hitPot", "hitGrass", "coinsPile", "usePotion", "useFood",
    "buyOrSellItem", "collectCoins", "bushMovement", "bones", "waterSpill", "squeakyChest", "pickStone",
    "pickWood", "pickKey", "pickPotion", "gateSound", "campireHeal", "squashArr", "openDoor", "closeDoor",
    "batFly", "waterDrop", "fishSplash", "waterSplash", "fishingRope", "chopWood", "mineStone",
    "craftingItemBlacksmith", "brewingItemCauldron", "cookingItem", "playerDied", "playerHit", "femaleHit",
    "hitDropSplash", "meleeAttack", "rangeAttack", "fireBall", "dashSkill", "birdsIntroBgSound",
    "monsterHurt", "monsterDeath", "mosnterAttack", "wateringCan", "hoe", "plant", "pluck", "clickPlant",
    "lootPlant", "consBonusStart", "consBonusEnd", "foxYip", "fishingRopeLastAudioSource",
]
ARRAY_FIELDS = {"popSoundArr", "squashArr", "monsterHurt", "monsterDeath", "mosnterAttack"}
LOOPED = {"fishingRope", "birdsIntroBgSound"}

# ---------------------------------------------------------------------------------------------
# Sounds that components play on their own audio sources.
# ---------------------------------------------------------------------------------------------


def step(comment, wave, frequency, seed, **extra):
    params = dict(attack=0.002, sustainPunch=0.8)
    params.update(extra)
    sustain = params.pop("sustain", 0.015)
    decay = params.pop("decay", 0.08)
    return fx(comment, wave, frequency, sustain, decay, seed=seed, **params)


def grass_step(seed, cutoff):
    return step("A footstep on grass: a soft leafy brush.", "noise", 700, seed, lowPassCutoff=cutoff,
                lowPassSweep=-2.0, highPassCutoff=900, lowPassResonance=0.2, decay=0.09)


def sand_step(seed, cutoff):
    return step("A footstep on sand: a dull gritty crunch.", "noise", 180, seed, slide=-3.0,
                lowPassCutoff=cutoff, lowPassResonance=0.35, highPassCutoff=250, attack=0.006, decay=0.1)


def stone_step(seed, frequency):
    return step("A footstep on a stone or wooden floor: a short hard knock.", "noise", frequency, seed,
                lowPassCutoff=1100, lowPassSweep=-3.0, lowPassResonance=0.7, highPassCutoff=150, decay=0.07)


def snow_step(seed, cutoff):
    return step("A footstep in snow: a squeaky crunch.", "noise", 300, seed, vibratoDepth=8.0,
                vibratoSpeed=60, lowPassCutoff=cutoff, highPassCutoff=1000, lowPassResonance=0.3, attack=0.01,
                sustain=0.04, decay=0.1)


COMPONENTS = [
    ("stepGrass", "step", "PlayerMovement.stepOnGrassSound and outdoor walkers' footsteps",
     [grass_step(81, 5200), grass_step(82, 4600), grass_step(83, 5800), grass_step(84, 4900)]),
    ("stepSand", "step", "footsteps on beaches and in the desert",
     [sand_step(85, 1400), sand_step(86, 1200), sand_step(87, 1600), sand_step(88, 1300)]),
    ("stepStone", "step", "PlayerMovement.stepOnFloorSound (indoors) and walkers on paved ground",
     [stone_step(89, 220), stone_step(90, 190), stone_step(91, 250), stone_step(92, 205)]),
    ("stepSnow", "step", "footsteps on the snow peaks",
     [snow_step(93, 5000), snow_step(94, 4400), snow_step(95, 5600), snow_step(96, 4700)]),
    ("menuClick", "ui", "MainMenu.clickSound",
     fx("The main menu's click: a crisp wooden tick.", "triangle", 1250, 0.008, 0.05, attack=0.001,
        slide=-5.0, sustainPunch=0.6, lowPassCutoff=5000)),
    ("dialogueTyping", "loop", "the typing sound source of dialogues (residents, walkers, vendors, tutorials)",
     fx("Dialogue typing: a patter of soft text blips, looped while a line types out; a whole number "
        "of blips so it repeats evenly.", "square", 880, 1.4, 0.02, attack=0.005, duty=0.3,
        dutySweep=-10.0, repeatTime=0.07, arpeggioChange=3, arpeggioTime=0.035, vibratoDepth=1.5,
        vibratoSpeed=1.45, lowPassCutoff=2600, lowPassResonance=0.3, highPassCutoff=300)),
]
# Components that can share a manager clip say which file they use.
COMPONENT_ALIASES = [
    ("houseDoorOpen", "FadeObject.doorOpenSound (a house door)", "sounds/openDoor.json"),
    ("houseDoorClose", "ExitHomeCollider.closeDoorSound (leaving a house)", "sounds/closeDoor.json"),
]


def file_names(name, recipes):
    if isinstance(recipes, list):
        return [f"{name}_{i}" for i in range(len(recipes))]
    return [name]


def all_effects():
    """(file stem, group, recipe) for every effect file."""
    for name, group, recipes in SOUND_MANAGER:
        for stem, recipe in zip(file_names(name, recipes), recipes if isinstance(recipes, list) else [recipes]):
            yield stem, group, recipe
    for name, group, _, recipes in COMPONENTS:
        for stem, recipe in zip(file_names(name, recipes), recipes if isinstance(recipes, list) else [recipes]):
            yield stem, group, recipe


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def ordered(recipe):
    # A stable, readable field order: comment, wave and pitch first.
    first = ["comment", "wave", "frequency", "duty", "attack", "sustain", "sustainPunch", "decay"]
    out = {k: recipe[k] for k in first if k in recipe}
    out.update({k: v for k, v in recipe.items() if k not in out})
    return out


def catalogue():
    defined = {name: (group, recipes) for name, group, recipes in SOUND_MANAGER}
    missing = [f for f in DECLARATION_ORDER if f not in defined and f not in SCORE_FIELDS and f not in SOURCE_FIELDS]
    if missing:
        sys.exit(f"no sound defined for: {', '.join(missing)}")
    fields = []
    for field in DECLARATION_ORDER:
        kind = "array" if field in ARRAY_FIELDS else "clip"
        if field in SOURCE_FIELDS:
            fields.append({"field": field, "kind": "source", "files": []})
            continue
        if field in SCORE_FIELDS:
            fields.append({"field": field, "kind": kind, "type": "score", "files": [SCORE_FIELDS[field]],
                           "loop": True, "maxSeconds": 40.0})
            continue
        group, recipes = defined[field]
        entry = {"field": field, "kind": kind, "type": "effect",
                 "files": [f"sounds/{stem}.json" for stem in file_names(field, recipes)]}
        if field in LOOPED:
            entry["loop"] = True
        entry["maxSeconds"] = GROUPS[group]["maxSeconds"]
        fields.append(entry)
    components = []
    for name, group, used_by, recipes in COMPONENTS:
        components.append({"name": name, "kind": "array" if isinstance(recipes, list) else "clip",
                           "type": "effect", "usedBy": used_by,
                           "files": [f"sounds/{stem}.json" for stem in file_names(name, recipes)],
                           **({"loop": True} if group == "loop" else {}),
                           "maxSeconds": GROUPS[group]["maxSeconds"]})
    for name, used_by, path in COMPONENT_ALIASES:
        components.append({"name": name, "kind": "clip", "type": "effect", "usedBy": used_by, "files": [path],
                           "maxSeconds": GROUPS["world"]["maxSeconds"]})
    return {
        "comment": "Every sound of the game. 'soundManager' lists the sound manager's fields in declaration "
                   "order: kind 'clip' is one file, 'array' several (members in order), 'source' an audio "
                   "source with no file. 'type' says how to make the clip: 'effect' is a synthesizer recipe, "
                   "'score' a sequencer score. Paths are relative to the data folder. 'maxSeconds' bounds "
                   "the clip's length; 'loop' marks clips played back to back. 'components' are sounds that "
                   "components play on their own audio sources. Written by tools/sound_gen_effects.py.",
        "soundManager": fields,
        "components": components,
    }


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        channels = w.getnchannels()
    values = struct.unpack(f"<{len(frames) // 2}h", frames)
    return [v / 32768.0 for v in values[::channels]]


def loudest_window(samples, window=2205):
    best = 0.0
    total = 0.0
    squares = [s * s for s in samples]
    for i, sq in enumerate(squares):
        total += sq
        if i >= window:
            total -= squares[i - window]
        best = max(best, total / min(i + 1, window))
    return math.sqrt(best), max((abs(s) for s in samples), default=0.0)


def level(recipes_by_stem, groups_by_stem, tool):
    """Renders every effect, then rescales its volume to its group's target."""
    with tempfile.TemporaryDirectory() as tmp:
        # The renderer also meets the catalogue, which is no effect, and complains; every effect
        # file is still rendered, which is checked below.
        subprocess.run([tool, data_root(), tmp], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for stem, recipe in recipes_by_stem.items():
            wav_path = os.path.join(tmp, "sounds", stem + ".wav")
            if not os.path.exists(wav_path):
                sys.exit(f"{stem}: the renderer made no sound of it")
            samples = read_wav(wav_path)
            loud, peak = loudest_window(samples)
            if loud <= 0.0:
                sys.exit(f"{stem}: silent")
            volume = recipe.get("volume", DEFAULT_VOLUME)
            target = GROUPS[groups_by_stem[stem]]["target"]
            scale = min(target / loud, PEAK_LIMIT / peak)
            recipe["volume"] = round(min(1.0, volume * scale), 3)
            print(f"{stem:<28} loud {loud:.3f} peak {peak:.3f} -> volume {recipe['volume']}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--level", metavar="TOOL", help="render_sounds executable used to level the volumes")
    args = parser.parse_args()

    recipes = {}
    groups = {}
    for stem, group, recipe in all_effects():
        if stem in recipes:
            sys.exit(f"two effects are called {stem}")
        recipes[stem] = ordered(recipe)
        groups[stem] = group

    # Start from the levelled volume each file already has, so re-running reproduces the same
    # files and levelling again refines it; after changing a recipe, run with --level again.
    for stem, recipe in recipes.items():
        levelled = os.path.join(LEVELLED, stem + ".json")
        if os.path.exists(levelled):
            with open(levelled, encoding="utf-8") as f:
                recipe["volume"] = json.load(f).get("volume", recipe.get("volume", DEFAULT_VOLUME))
        write_json(os.path.join(SOUNDS, stem + ".json"), recipe)
    if args.level:
        level(recipes, groups, args.level)
        for stem, recipe in recipes.items():
            write_json(os.path.join(SOUNDS, stem + ".json"), recipe)
    write_json(os.path.join(SOUNDS, "catalogue.json"), catalogue())
    print(f"wrote {len(recipes)} effects and the catalogue")


if __name__ == "__main__":
    main()
