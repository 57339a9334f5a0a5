#!/usr/bin/env python3
"""Writes the game's music and ambience loops (data/music/*.json) and their catalogue.

Tunes are written here as sections of melody and chords in a compact text form and arranged
into a form (A B A' C ...); accompaniment (bass, broken chords, pads, drums) is generated from
the chords by a few patterns. Ambience loops are layered textures. Each file is one loop for the
engine's sequencer, at least 60 seconds long.

Melody text: space-separated notes "E5/1.5" (pitch/beats) or rests "r/2"; "|" separates bars
and is checked: every bar must fill exactly the bar's beats. Chords: one string per bar, chord
symbols separated by spaces share the bar equally, or "Am:1 D7:2" gives each its beats.

    tools/sound_gen_music.py                  write the files with the levels given here
    tools/sound_gen_music.py --level TOOL     also render with TOOL (build/tools/render_sounds)
                                              and set each loop's master volume to its group's
                                              target loudness
"""

import argparse
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

from data_out import REPO_DATA, data_dir, data_root

# The levelled volumes are read from the repository's files, the new files written to MUSIC.
LEVELLED = os.path.join(REPO_DATA, "music")
MUSIC = data_dir("music")

TARGET_RMS = {"music": 0.13, "house": 0.11, "ambience": 0.085, "intro": 0.08}
PEAK_LIMIT = 0.78

# ---------------------------------------------------------------------------------------------
# Pitches and chords
# ---------------------------------------------------------------------------------------------

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
    "sus2": [0, 2, 7], "sus4": [0, 5, 7], "dim": [0, 3, 6], "5": [0, 7], "add9": [0, 4, 7, 14],
    "m9": [0, 3, 7, 14],
}


def midi(name):
    letter = name[0].upper()
    i = 1
    value = NOTE_INDEX[letter]
    while i < len(name) and name[i] in "#b":
        value += 1 if name[i] == "#" else -1
        i += 1
    octave = int(name[i:])
    return value + 12 * (octave + 1)


def chord_tones(symbol):
    """Pitch classes (root first) of a chord symbol like 'F#m7'."""
    i = 1
    while i < len(symbol) and symbol[i] in "#b":
        i += 1
    root = NOTE_INDEX[symbol[0]] + sum(1 if c == "#" else -1 for c in symbol[1:i])
    quality = symbol[i:]
    if quality not in QUALITIES:
        sys.exit(f"unknown chord quality in {symbol}")
    return root % 12, [(root + q) for q in QUALITIES[quality]]


def parse_chords(bar_text, beats):
    """[(symbol, start, length)] within one bar."""
    tokens = bar_text.split()
    if all(":" not in t for t in tokens):
        step = beats / len(tokens)
        return [(t, k * step, step) for k, t in enumerate(tokens)]
    out = []
    at = 0.0
    for t in tokens:
        symbol, length = t.split(":")
        out.append((symbol, at, float(length)))
        at += float(length)
    if abs(at - beats) > 1e-6:
        sys.exit(f"chords '{bar_text}' fill {at} beats, not {beats}")
    return out


def parse_melody(text, beats, bars, where):
    """[(pitch or None, start, length)] with bar checks; starts are beats from the section start."""
    notes = []
    bar_texts = [b for b in text.split("|") if b.strip()]
    if len(bar_texts) != bars:
        sys.exit(f"{where}: {len(bar_texts)} bars of melody, expected {bars}")
    for b, bar_text in enumerate(bar_texts):
        at = 0.0
        for token in bar_text.split():
            pitch, length = token.split("/")
            length = float(length)
            if pitch != "r":
                notes.append((midi(pitch), b * beats + at, length))
            at += length
        if abs(at - beats) > 1e-6:
            sys.exit(f"{where}: bar {b + 1} '{bar_text.strip()}' lasts {at} beats, not {beats}")
    return notes


def near(pitch_class, low):
    """The pitch of that class at or above `low`."""
    return low + (pitch_class - low) % 12


# ---------------------------------------------------------------------------------------------
# Accompaniment patterns: each returns [(pitch, start, length, velocity)] for one chord span.
# ---------------------------------------------------------------------------------------------

def bass_pattern(style, symbol, start, length, beats, low=40):
    root, tones = chord_tones(symbol)
    r = near(root, low)
    fifth = r + 7 if (r + 7) <= low + 14 else r - 5
    notes = []
    if style == "long":
        notes.append((r, start, length * 0.96, 0.9))
    elif style == "root-fifth":  # root on the beat, fifth halfway
        half = length / 2
        notes.append((r, start, half * 0.9, 0.95))
        notes.append((fifth, start + half, half * 0.9, 0.8))
    elif style == "walk":  # quarter notes: root, root, fifth, octave/third
        third = near(tones[1] % 12, r)
        seq = [r, r, fifth, third]
        k = 0
        t = 0.0
        while t < length - 1e-6:
            notes.append((seq[k % 4], start + t, 0.85, 0.9 if k % 2 == 0 else 0.75))
            t += 1.0
            k += 1
    elif style == "eighths":  # pulsing eighths on the root, the last one up a fifth
        t = 0.0
        while t < length - 1e-6:
            p = fifth if abs(t - (length - 0.5)) < 1e-6 and length >= 2 else r
            notes.append((p, start + t, 0.4, 0.85 if t % 1 == 0 else 0.65))
            t += 0.5
    elif style == "waltz":  # root on one
        notes.append((r, start, min(length, 1.0) * 0.95, 0.95))
        if length >= 3:
            pass
    elif style == "doum":  # root held with a fifth pickup at the end
        notes.append((r, start, length - 0.5, 0.9))
        notes.append((fifth, start + length - 0.5, 0.45, 0.7))
    else:
        sys.exit(f"unknown bass style {style}")
    return notes


def chord_pattern(style, symbol, start, length, beats, low=55):
    root, tones = chord_tones(symbol)
    voiced = sorted(near(t % 12, low) for t in tones[:4])
    notes = []
    if style == "pad":
        for p in voiced[:3]:
            notes.append((p, start, length, 0.8))
    elif style == "up8":  # broken chord in eighths, up and back
        seq = voiced[:3] + [voiced[0] + 12] + voiced[:3][::-1][1:] + [voiced[1]]
        t = 0.0
        k = 0
        while t < length - 1e-6:
            notes.append((seq[k % len(seq)], start + t, 0.45, 0.9 if k % 2 == 0 else 0.7))
            t += 0.5
            k += 1
    elif style == "pah":  # waltz chords on two and three
        t = 1.0
        while t < length - 1e-6:
            for p in voiced[:3]:
                notes.append((p, start + t, 0.5, 0.7))
            t += 1.0
    elif style == "offbeat":  # chord stabs on the offbeats
        t = 0.5
        while t < length - 1e-6:
            for p in voiced[:3]:
                notes.append((p, start + t, 0.3, 0.65))
            t += 1.0
    elif style == "oud":  # a plucked ostinato: root, up, down, a little turn
        seq = [voiced[0], voiced[1], voiced[0], voiced[2], voiced[1], voiced[0], voiced[0] + 1, voiced[0]]
        t = 0.0
        k = 0
        while t < length - 1e-6:
            notes.append((seq[k % len(seq)], start + t, 0.4, 0.9 if k % 4 == 0 else 0.65))
            t += 0.5
            k += 1
    elif style == "bells":  # slow high arpeggio, one note a beat
        seq = [voiced[0] + 12, voiced[2] + 12, voiced[1] + 12, voiced[2] + 12]
        t = 0.0
        k = 0
        while t < length - 1e-6:
            notes.append((seq[k % 4], start + t, 0.9, 0.8 if k % 2 == 0 else 0.6))
            t += 1.0
            k += 1
    elif style == "music-box":  # eighth-note arpeggio in waltz time
        seq = [voiced[0] + 12, voiced[1] + 12, voiced[2] + 12, voiced[1] + 24, voiced[2] + 12, voiced[1] + 12]
        t = 0.0
        k = 0
        while t < length - 1e-6:
            notes.append((seq[k % len(seq)], start + t, 0.45, 0.85 if k % 2 == 0 else 0.6))
            t += 0.5
            k += 1
    elif style == "sparse-bell":  # one high chord tone a bar, late
        notes.append((voiced[2] + 12, start + length * 0.5, 1.5, 0.7))
    else:
        sys.exit(f"unknown chord style {style}")
    return notes


def drum_pattern(pattern, beats):
    """'x' full, 'o' soft, '.' rest; the steps divide the bar evenly."""
    step = beats / len(pattern)
    out = []
    for k, c in enumerate(pattern):
        if c == "x":
            out.append((k * step, 1.0))
        elif c == "o":
            out.append((k * step, 0.6))
        elif c != ".":
            sys.exit(f"bad drum step {c} in {pattern}")
    return out


# ---------------------------------------------------------------------------------------------
# Arranging
# ---------------------------------------------------------------------------------------------

def note_json(pitch, start, length, velocity):
    return {"pitch": pitch, "start": round(start, 4), "length": round(length, 4), "velocity": round(velocity, 3)}


def arrange(tune):
    """Builds a score from a tune: sections in the order of its form."""
    beats = tune["beatsPerBar"]
    sections = tune["sections"]
    tracks = {name: [] for name in tune["tones"]}
    tracks.update({name: [] for name in tune.get("hits", {})})
    bar = 0
    for name in tune["form"]:
        section = sections[name]
        bars = len(section["chords"])
        offset = bar * beats
        for part, spec in section["parts"].items():
            if part not in tracks:
                sys.exit(f"{tune['name']}/{name}: no track {part}")
            kind = spec[0]
            if kind == "melody":
                for pitch, start, length in parse_melody(spec[1], beats, bars, f"{tune['name']}/{name}/{part}"):
                    # Downbeats a touch stronger than the notes between them.
                    velocity = 1.0 if abs(start % beats) < 1e-6 else (0.9 if start % 1 == 0 else 0.8)
                    tracks[part].append(note_json(pitch, offset + start, length, velocity))
            elif kind in ("bass", "chords"):
                style = spec[1]
                low = spec[2] if len(spec) > 2 else None
                for b, bar_text in enumerate(section["chords"]):
                    for symbol, start, length in parse_chords(bar_text, beats):
                        args = (style, symbol, b * beats + start, length, beats)
                        fn = bass_pattern if kind == "bass" else chord_pattern
                        made = fn(*args, low=low) if low is not None else fn(*args)
                        for pitch, s, l, v in made:
                            tracks[part].append(note_json(pitch, offset + s, l, v))
            elif kind == "drums":
                patterns = spec[1]
                for b in range(bars):
                    pattern = patterns[b % len(patterns)]
                    for s, v in drum_pattern(pattern, beats):
                        tracks[part].append({"start": round(offset + b * beats + s, 4), "velocity": v})
            else:
                sys.exit(f"unknown part kind {kind}")
        bar += bars
    if bar != tune["bars"]:
        sys.exit(f"{tune['name']}: the form has {bar} bars, the tune says {tune['bars']}")
    score_tracks = []
    for name, tone in tune["tones"].items():
        if tracks[name]:
            t = {"name": name, "tone": tone["tone"], "notes": sorted(tracks[name], key=lambda n: n["start"])}
            for key in ("volume", "pan"):
                if key in tone:
                    t[key] = tone[key]
            score_tracks.append(t)
    for name, hit in tune.get("hits", {}).items():
        if tracks[name]:
            t = {"name": name, "hit": hit["hit"], "notes": sorted(tracks[name], key=lambda n: n["start"])}
            for key in ("volume", "pan"):
                if key in hit:
                    t[key] = hit[key]
            score_tracks.append(t)
    for texture in tune.get("textures", []):
        score_tracks.append(texture)
    return {
        "comment": tune["comment"],
        "tempo": tune["tempo"],
        "beatsPerBar": beats,
        "bars": tune["bars"],
        "volume": tune.get("volume", 0.7),
        "tracks": score_tracks,
    }


# ---------------------------------------------------------------------------------------------
# Instruments
# ---------------------------------------------------------------------------------------------

def tone(wave, volume, pan=0.0, **params):
    t = {"wave": wave}
    t.update(params)
    t["volume"] = volume
    return {"tone": t, "pan": pan}


def hit(params, volume=1.0, pan=0.0):
    return {"hit": params, "volume": volume, "pan": pan}


PLUCK_LEAD = dict(duty=0.25, attack=0.005, decay=0.18, sustain=0.35, release=0.18, vibratoDepth=0.1,
                  vibratoSpeed=5.5, lowPassCutoff=3200)
SOFT_BASS = dict(attack=0.005, decay=0.25, sustain=0.6, release=0.1)
MARIMBA = dict(attack=0.002, decay=0.25, sustain=0.08, release=0.3, lowPassCutoff=3000)
FLUTE = dict(attack=0.06, decay=0.2, sustain=0.75, release=0.25, vibratoDepth=0.18, vibratoSpeed=5.0)
PAD = dict(attack=0.6, decay=0.5, sustain=0.7, release=1.2, vibratoDepth=0.08, vibratoSpeed=3.5)
BELL = dict(attack=0.002, decay=0.6, sustain=0.0, release=1.0)

KICK = {"wave": "sine", "frequency": 140, "slide": -4, "sustain": 0.03, "sustainPunch": 0.5, "decay": 0.18,
        "volume": 0.5}
SHAKER = {"wave": "noise", "frequency": 8000, "attack": 0.004, "sustain": 0.005, "decay": 0.05,
          "highPassCutoff": 5500, "volume": 0.45}
RIM = {"wave": "noise", "frequency": 1800, "sustain": 0.004, "decay": 0.07, "lowPassCutoff": 3500,
       "lowPassResonance": 0.6, "highPassCutoff": 800, "volume": 0.4}
DOUM = {"wave": "sine", "frequency": 100, "slide": -1.5, "sustain": 0.03, "sustainPunch": 0.6, "decay": 0.32,
        "volume": 0.55}
TEK = {"wave": "noise", "frequency": 2500, "sustain": 0.003, "decay": 0.05, "lowPassCutoff": 6000,
       "lowPassResonance": 0.5, "highPassCutoff": 2200, "volume": 0.5}
FRAME = {"wave": "triangle", "frequency": 190, "slide": -1.2, "sustain": 0.02, "sustainPunch": 0.6, "decay": 0.3,
         "lowPassCutoff": 1200, "volume": 0.45}
BOOM = {"wave": "sine", "frequency": 58, "slide": -0.6, "attack": 0.004, "sustain": 0.08, "sustainPunch": 0.5,
        "decay": 1.3, "volume": 0.6}
TOM = {"wave": "triangle", "frequency": 105, "slide": -1.8, "sustain": 0.02, "sustainPunch": 0.5, "decay": 0.35,
       "lowPassCutoff": 900, "volume": 0.5}

# ---------------------------------------------------------------------------------------------
# Tunes
# ---------------------------------------------------------------------------------------------

ISLAND_0 = {
    "name": "Island_music_0",
    "comment": "Island music: 'Harbour Morning', a sunny tune in C major with a plucky lead, a soft bass, "
               "broken chords and a light shaker; a flute takes the bridge.",
    "tempo": 112, "beatsPerBar": 4, "bars": 32,
    "tones": {
        "lead": tone("square", 0.2, 0.1, **PLUCK_LEAD),
        "flute": tone("triangle", 0.3, -0.1, **FLUTE),
        "arp": tone("triangle", 0.13, -0.25, **MARIMBA),
        "bass": tone("triangle", 0.34, 0.0, **SOFT_BASS),
    },
    "hits": {"kick": hit(KICK, 0.7), "shaker": hit(SHAKER, 0.45, 0.3), "rim": hit(RIM, 0.35, -0.2)},
    "sections": {
        "A": {
            "chords": ["C", "Am", "F", "G", "C", "Am", "Dm G", "C"],
            "parts": {
                "lead": ("melody", "E5/1 G5/0.5 E5/0.5 C5/1 D5/1 | E5/1.5 D5/0.5 C5/1 A4/1 | "
                                   "C5/1 F5/1 A5/1 G5/0.5 F5/0.5 | D5/1 B4/0.5 C5/0.5 D5/2 | "
                                   "E5/1 G5/0.5 E5/0.5 C6/1 B5/0.5 A5/0.5 | G5/1.5 E5/0.5 C5/1 E5/1 | "
                                   "F5/1 E5/0.5 D5/0.5 B4/1 D5/1 | C5/3 r/1"),
                "bass": ("bass", "root-fifth"),
                "kick": ("drums", ["x.......x......."]),
                "shaker": ("drums", ["..x...x...x...x."]),
            },
        },
        "A2": {
            "chords": ["C", "Am", "F", "G", "C", "Em", "Dm G", "C"],
            "parts": {
                "lead": ("melody", "E5/1 G5/0.5 E5/0.5 C5/1 D5/1 | E5/1.5 D5/0.5 C5/1 A4/1 | "
                                   "C5/1 F5/1 A5/1 G5/0.5 F5/0.5 | D5/1 B4/0.5 C5/0.5 D5/2 | "
                                   "G5/1 C6/0.5 B5/0.5 G5/1 E5/1 | B5/1.5 G5/0.5 E5/1 G5/1 | "
                                   "F5/1 A5/0.5 G5/0.5 F5/0.5 E5/0.5 D5/1 | C5/2 G4/1 C5/1"),
                "arp": ("chords", "up8"),
                "bass": ("bass", "root-fifth"),
                "kick": ("drums", ["x.......x......."]),
                "shaker": ("drums", ["o.x.o.x.o.x.o.x."]),
                "rim": ("drums", ["....x.......x..."]),
            },
        },
        "B": {
            "chords": ["F", "G", "Em", "Am", "Dm", "G", "Em A7", "Dm G"],
            "parts": {
                "lead": ("melody", "A5/1.5 G5/0.5 F5/1 C5/1 | D5/1.5 E5/0.5 F5/1 G5/1 | "
                                   "E5/1.5 D5/0.5 B4/1 G4/1 | A4/1 C5/1 E5/2 | "
                                   "F5/1.5 E5/0.5 D5/1 A5/1 | G5/1.5 F5/0.5 D5/1 B4/1 | "
                                   "E5/1 G5/1 C#5/1 E5/1 | D5/2 B4/1 G4/1"),
                "arp": ("chords", "up8"),
                "bass": ("bass", "walk"),
                "kick": ("drums", ["x.......x.x....."]),
                "shaker": ("drums", ["o.x.o.x.o.x.o.x."]),
                "rim": ("drums", ["....x.......x..."]),
            },
        },
        "C": {
            "chords": ["Am", "Em", "F", "C", "Dm", "Am", "F", "G"],
            "parts": {
                "flute": ("melody", "E5/3 C5/1 | B4/3 G4/1 | A4/2 C5/2 | G4/4 | F4/2 A4/2 | C5/3 E5/1 | "
                                    "D5/2 C5/1 A4/1 | B4/2 D5/2"),
                "arp": ("chords", "up8"),
                "bass": ("bass", "long"),
                "shaker": ("drums", ["..x...x...x...x."]),
            },
        },
    },
    "form": ["A", "B", "A2", "C"],
}

ISLAND_1 = {
    "name": "Island_music_1",
    "comment": "Island music: 'Palm Waltz', a lilting waltz in G major: marimba melody over oom-pah-pah, "
               "a flute answering in the second half.",
    "tempo": 138, "beatsPerBar": 3, "bars": 48,
    "tones": {
        "marimba": tone("triangle", 0.34, 0.1, **MARIMBA),
        "lead": tone("square", 0.17, 0.15, **PLUCK_LEAD),
        "flute": tone("triangle", 0.26, -0.15, **FLUTE),
        "pah": tone("triangle", 0.08, -0.2, attack=0.004, decay=0.15, sustain=0.3, release=0.12),
        "bass": tone("triangle", 0.34, 0.0, **SOFT_BASS),
    },
    "hits": {"kick": hit(KICK, 0.5), "shaker": hit(SHAKER, 0.35, 0.3)},
    "sections": {
        "A": {
            "chords": ["G", "G", "C", "D", "Em", "C", "A7", "D"],
            "parts": {
                "marimba": ("melody", "B4/1 D5/1 G5/1 | F#5/1.5 E5/0.5 D5/1 | E5/1 G5/1 E5/1 | D5/2 A4/1 | "
                                      "B4/1 E5/1 G5/1 | G5/1.5 F#5/0.5 E5/1 | C#5/1 E5/1 G5/1 | F#5/2 r/1"),
                "bass": ("bass", "waltz"),
                "pah": ("chords", "pah"),
                "kick": ("drums", ["x....."]),
            },
        },
        "A2": {
            "chords": ["G", "G", "C", "D", "Em", "C", "Am:1 D7:2", "G"],
            "parts": {
                "lead": ("melody", "B4/1 D5/1 G5/1 | F#5/1.5 E5/0.5 D5/1 | E5/1 G5/1 E5/1 | D5/2 A4/1 | "
                                   "B4/1 E5/1 G5/1 | G5/1.5 F#5/0.5 E5/1 | C5/1 A5/1 F#5/1 | G5/2 B4/1"),
                "bass": ("bass", "waltz"),
                "pah": ("chords", "pah"),
                "kick": ("drums", ["x....."]),
                "shaker": ("drums", ["..x.x."]),
            },
        },
        "B": {
            "chords": ["C", "D", "Bm", "Em", "Am", "D", "G", "G"],
            "parts": {
                "marimba": ("melody", "E5/1 E5/1 G5/1 | F#5/1 A5/1 F#5/1 | D5/1.5 C#5/0.5 B4/1 | E5/2 B4/1 | "
                                      "C5/1 E5/1 A5/1 | A5/1.5 G5/0.5 F#5/1 | G5/1 D5/1 B4/1 | D5/3"),
                "bass": ("bass", "waltz"),
                "pah": ("chords", "pah"),
                "kick": ("drums", ["x....."]),
                "shaker": ("drums", ["..x.x."]),
            },
        },
        "B2": {
            "chords": ["C", "D", "Bm", "Em", "Am", "D", "Em:1.5 A7:1.5", "D7"],
            "parts": {
                "flute": ("melody", "G5/3 | A5/3 | F#5/2 D5/1 | B4/3 | C5/2 E5/1 | F#5/2 A5/1 | "
                                    "G5/1.5 E5/1.5 | D5/1 C5/1 A4/1"),
                "marimba": ("melody", "E5/1 E5/1 G5/1 | F#5/1 A5/1 F#5/1 | D5/1.5 C#5/0.5 B4/1 | E5/2 B4/1 | "
                                      "C5/1 E5/1 A5/1 | A5/1.5 G5/0.5 F#5/1 | B4/1.5 C#5/1.5 | D5/3"),
                "bass": ("bass", "waltz"),
                "pah": ("chords", "pah"),
                "kick": ("drums", ["x....."]),
                "shaker": ("drums", ["o.x.x."]),
            },
        },
        "A3": {
            "chords": ["G", "G", "C", "D", "Em", "C", "D7", "G"],
            "parts": {
                "marimba": ("melody", "B4/1 D5/1 G5/1 | F#5/1.5 E5/0.5 D5/1 | E5/1 G5/1 E5/1 | D5/2 A4/1 | "
                                      "B4/1 E5/1 G5/1 | G5/1.5 F#5/0.5 E5/1 | A5/1 C6/1 F#5/1 | G5/3"),
                "flute": ("melody", "r/3 | r/3 | C5/3 | D5/3 | G4/3 | C5/3 | D5/3 | B4/3"),
                "bass": ("bass", "waltz"),
                "pah": ("chords", "pah"),
                "kick": ("drums", ["x....."]),
            },
        },
    },
    "form": ["A", "A2", "B", "B2", "A", "A3"],
}

DESERT_0 = {
    "name": "Desert_music_0",
    "comment": "Desert music: 'Dune Caravan', E Phrygian dominant (E F G# A B C D): a reedy ney over a "
               "plucked oud ostinato, a drone bass and doum-tek hand drums; a drum break before the loop.",
    "tempo": 96, "beatsPerBar": 4, "bars": 28,
    "tones": {
        "ney": tone("sawtooth", 0.2, 0.1, attack=0.06, decay=0.3, sustain=0.7, release=0.25, vibratoDepth=0.25,
                    vibratoSpeed=5.5, lowPassCutoff=1800, lowPassResonance=0.3),
        "oud": tone("square", 0.11, -0.2, duty=0.15, attack=0.002, decay=0.2, sustain=0.1, release=0.15,
                    lowPassCutoff=2200, lowPassResonance=0.2),
        "drone": tone("sawtooth", 0.16, 0.0, attack=0.3, decay=0.5, sustain=0.8, release=0.5,
                      lowPassCutoff=420, lowPassResonance=0.2),
    },
    "hits": {"doum": hit(DOUM, 0.8), "tek": hit(TEK, 0.5, 0.25), "ka": hit(TEK, 0.28, -0.3)},
    "sections": {
        "A": {
            "chords": ["E", "E", "F", "E", "Dm", "E", "F", "E"],
            "parts": {
                "ney": ("melody", "E5/1.5 F5/0.5 G#5/1 F5/1 | E5/0.5 F5/0.5 E5/0.5 D5/0.5 E5/2 | "
                                  "F5/1 G#5/1 A5/1.5 G#5/0.5 | F5/1 E5/3 | D5/1.5 E5/0.5 F5/1 A5/1 | "
                                  "G#5/1 F5/0.5 E5/0.5 F5/2 | A5/0.5 G#5/0.5 F5/0.5 E5/0.5 D5/1 C5/1 | "
                                  "C5/1 B4/1 E5/2"),
                "oud": ("chords", "oud", 52),
                "drone": ("bass", "long", 40),
                "doum": ("drums", ["x.....x.x......."]),
                "tek": ("drums", ["...x..x....x..x."]),
            },
        },
        "A2": {
            "chords": ["E", "E", "F", "E", "Dm", "E", "F", "E"],
            "parts": {
                "ney": ("melody", "E5/1.5 F5/0.5 G#5/1 F5/1 | E5/0.5 F5/0.5 E5/0.5 D5/0.5 E5/2 | "
                                  "F5/1 G#5/1 A5/1.5 G#5/0.5 | F5/1 E5/3 | D5/1.5 E5/0.5 F5/1 A5/1 | "
                                  "G#5/1 F5/0.5 E5/0.5 F5/2 | A5/1 G#5/1 F5/1 D5/1 | E5/4"),
                "oud": ("chords", "oud", 52),
                "drone": ("bass", "doum", 40),
                "doum": ("drums", ["x.....x.x......."]),
                "tek": ("drums", ["...x..x....x..x."]),
                "ka": ("drums", [".x.....x.x...x.x"]),
            },
        },
        "B": {
            "chords": ["Am", "G", "F", "E", "Am", "Dm", "F", "E"],
            "parts": {
                "ney": ("melody", "A5/1.5 B5/0.5 C6/1 B5/1 | A5/1 G5/1 F5/1 G5/1 | A5/2 G#5/1 F5/1 | E5/4 | "
                                  "C6/1 B5/0.5 A5/0.5 G#5/1 A5/1 | F5/1.5 E5/0.5 D5/1 F5/1 | "
                                  "E5/1 F5/1 G#5/1 A5/1 | B5/2 G#5/2"),
                "oud": ("chords", "oud", 52),
                "drone": ("bass", "doum", 40),
                "doum": ("drums", ["x.....x.x......."]),
                "tek": ("drums", ["...x..x....x..x."]),
                "ka": ("drums", [".x.....x.x...x.x"]),
            },
        },
        "C": {
            "chords": ["E", "F", "E", "E"],
            "parts": {
                "ney": ("melody", "E5/4 | F5/2 E5/2 | r/4 | r/2 B4/2"),
                "drone": ("bass", "long", 40),
                "doum": ("drums", ["x.....x.x...x...", "x.....x.x.x.x.x."]),
                "tek": ("drums", ["..xx..x..xx.x.x.", "..xx..x..x.xxxxx"]),
            },
        },
    },
    "form": ["A", "B", "A2", "C"],
}

DESERT_1 = {
    "name": "Desert_music_1",
    "comment": "Desert music: 'Mirage', slow and hazy: D Phrygian with its flat second, turning to the "
               "Hijaz colour (D Eb F# G) in the middle; plucked strings, a bowed lead and a frame drum.",
    "tempo": 84, "beatsPerBar": 4, "bars": 24,
    "tones": {
        "lead": tone("sawtooth", 0.17, 0.1, attack=0.12, decay=0.4, sustain=0.75, release=0.4, vibratoDepth=0.3,
                     vibratoSpeed=5.0, lowPassCutoff=1500, lowPassResonance=0.35),
        "kanun": tone("triangle", 0.22, -0.25, attack=0.002, decay=0.3, sustain=0.1, release=0.3),
        "drone": tone("sawtooth", 0.15, 0.0, attack=0.5, decay=0.5, sustain=0.8, release=0.6,
                      lowPassCutoff=380, lowPassResonance=0.2),
    },
    "hits": {"frame": hit(FRAME, 0.8), "tek": hit(TEK, 0.35, 0.3)},
    "sections": {
        "A": {
            "chords": ["Dm", "Eb", "Dm", "C", "Bb", "Eb", "Dm", "Dm"],
            "parts": {
                "lead": ("melody", "D5/1 Eb5/1 F5/2 | G5/1.5 F5/0.5 Eb5/2 | F5/1 Eb5/0.5 D5/0.5 A4/2 | "
                                   "C5/1 D5/0.5 Eb5/0.5 D5/2 | Bb4/1 D5/1 F5/1 G5/1 | A5/0.5 G5/0.5 F5/1 Eb5/2 | "
                                   "D5/1.5 Eb5/0.5 C5/1 Bb4/1 | D5/4"),
                "kanun": ("chords", "up8", 57),
                "drone": ("bass", "long", 38),
                "frame": ("drums", ["x.......x...o..."]),
                "tek": ("drums", ["....x.......x.x."]),
            },
        },
        "B": {
            "chords": ["D", "Eb", "Cm", "D", "Gm", "Eb", "D", "D"],
            "parts": {
                "lead": ("melody", "A5/1 Bb5/0.5 A5/0.5 F#5/2 | G5/1 F#5/0.5 Eb5/0.5 D5/2 | "
                                   "Eb5/1 G5/1 C6/1.5 Bb5/0.5 | A5/4 | Bb5/1 A5/0.5 G5/0.5 F#5/1 G5/1 | "
                                   "A5/1 G5/1 F#5/1 Eb5/1 | D5/0.5 Eb5/0.5 F#5/0.5 G5/0.5 A5/2 | "
                                   "F#5/1 Eb5/1 D5/2"),
                "kanun": ("chords", "oud", 57),
                "drone": ("bass", "doum", 38),
                "frame": ("drums", ["x.....x.x...o..."]),
                "tek": ("drums", ["...x..x....x..x."]),
            },
        },
        "A2": {
            "chords": ["Dm", "Eb", "Dm", "C", "Bb", "Eb", "Dm", "Dm"],
            "parts": {
                "lead": ("melody", "r/4 | G5/1.5 F5/0.5 Eb5/2 | F5/1 Eb5/0.5 D5/0.5 A4/2 | "
                                   "C5/1 D5/0.5 Eb5/0.5 D5/2 | Bb4/1 D5/1 F5/1 G5/1 | A5/0.5 G5/0.5 F5/1 Eb5/2 | "
                                   "F5/1 Eb5/1 D5/1 C5/1 | D5/4"),
                "kanun": ("chords", "up8", 57),
                "drone": ("bass", "long", 38),
                "frame": ("drums", ["x.......x...o...", "x.......x.o.o.o."]),
            },
        },
    },
    "form": ["A", "B", "A2"],
}

SNOW_0 = {
    "name": "Snowpeaks_music_0",
    "comment": "Snow peaks music: 'Frost Summit', slow and airy in D with a Lydian lift (G#): a breathy "
               "flute over soft pads and high bell arpeggios, bells alone at the end.",
    "tempo": 72, "beatsPerBar": 4, "bars": 20,
    "tones": {
        "flute": tone("sine", 0.3, 0.1, attack=0.15, decay=0.3, sustain=0.8, release=0.6, vibratoDepth=0.2,
                      vibratoSpeed=4.5),
        "pad": tone("triangle", 0.09, -0.1, **PAD),
        "bells": tone("triangle", 0.13, 0.3, **BELL),
        "bass": tone("sine", 0.3, 0.0, attack=0.2, decay=0.5, sustain=0.7, release=0.8),
    },
    "sections": {
        "A": {
            "chords": ["Dmaj7", "E", "Bm", "A", "G", "D", "Em", "A"],
            "parts": {
                "flute": ("melody", "F#5/2 A5/1 C#6/1 | B5/3 G#5/1 | F#5/2 D5/2 | E5/4 | D5/1 E5/1 F#5/1 B5/1 | "
                                    "A5/3 F#5/1 | G5/2 F#5/1 E5/1 | E5/4"),
                "pad": ("chords", "pad"),
                "bells": ("chords", "sparse-bell", 67),
                "bass": ("bass", "long", 38),
            },
        },
        "B": {
            "chords": ["G", "A", "F#m", "Bm", "G", "A", "D", "D"],
            "parts": {
                "flute": ("melody", "B5/2 D6/2 | C#6/2 A5/2 | A5/1.5 G#5/0.5 F#5/2 | F#5/4 | G5/1 B5/1 D6/1 B5/1 | "
                                    "A5/2 E5/2 | F#5/3 E5/1 | D5/4"),
                "pad": ("chords", "pad"),
                "bells": ("chords", "bells", 62),
                "bass": ("bass", "long", 38),
            },
        },
        "C": {
            "chords": ["Gmaj7", "Gmaj7", "D", "Dsus4"],
            "parts": {
                "pad": ("chords", "pad"),
                "bells": ("chords", "bells", 62),
                "bass": ("bass", "long", 38),
            },
        },
    },
    "form": ["A", "B", "C"],
}

SNOW_1 = {
    "name": "Snowpeaks_music_1",
    "comment": "Snow peaks music: 'Drifting Snow', a slow music-box waltz in A minor with a Dorian F#: "
               "glassy arpeggios, a soft lead, long pads.",
    "tempo": 60, "beatsPerBar": 3, "bars": 22,
    "tones": {
        "lead": tone("triangle", 0.28, 0.1, attack=0.08, decay=0.4, sustain=0.6, release=0.7, vibratoDepth=0.15,
                     vibratoSpeed=4.0),
        "box": tone("sine", 0.13, -0.25, attack=0.002, decay=0.35, sustain=0.0, release=0.6),
        "pad": tone("triangle", 0.08, 0.2, **PAD),
        "bass": tone("sine", 0.28, 0.0, attack=0.1, decay=0.6, sustain=0.6, release=0.8),
    },
    "sections": {
        "A": {
            "chords": ["Am", "G", "F", "Em", "Am", "G", "Dm", "E"],
            "parts": {
                "lead": ("melody", "E5/2 A5/1 | G5/1.5 F#5/0.5 D5/1 | C5/2 A4/1 | B4/3 | C5/1 E5/1 A5/1 | "
                                   "B5/2 G5/1 | F5/1 A5/1 D5/1 | E5/2 G#4/1"),
                "box": ("chords", "music-box", 57),
                "bass": ("bass", "long", 40),
            },
        },
        "B": {
            "chords": ["F", "G", "Em", "Am", "F", "G", "Am", "Am"],
            "parts": {
                "lead": ("melody", "A5/2 C6/1 | B5/1.5 A5/0.5 G5/1 | E5/2 G5/1 | A5/3 | F5/1 A5/1 C6/1 | "
                                   "D6/2 B5/1 | C6/1 B5/1 A5/1 | E5/3"),
                "box": ("chords", "music-box", 57),
                "pad": ("chords", "pad"),
                "bass": ("bass", "long", 40),
            },
        },
        "C": {
            "chords": ["Dm", "Am", "F", "G", "Am", "Am"],
            "parts": {
                "lead": ("melody", "D5/3 | C5/3 | A4/3 | B4/3 | A4/3 | r/3"),
                "pad": ("chords", "pad"),
                "box": ("chords", "music-box", 57),
                "bass": ("bass", "long", 40),
            },
        },
    },
    "form": ["A", "B", "C"],
}

DUNGEON_0 = {
    "name": "Dungeon_music_0",
    "comment": "Dungeon music: 'Deep Halls', dark and sparse in D minor: a low drone, a hollow lead with "
               "long notes and a flat second, distant booms and cold bell tones.",
    "tempo": 70, "beatsPerBar": 4, "bars": 20,
    "tones": {
        "lead": tone("square", 0.14, 0.1, duty=0.35, attack=0.15, decay=0.5, sustain=0.6, release=0.8,
                     vibratoDepth=0.15, vibratoSpeed=4.0, lowPassCutoff=1100, lowPassResonance=0.3),
        "drone": tone("sawtooth", 0.18, 0.0, attack=0.8, decay=1.0, sustain=0.8, release=1.0,
                      lowPassCutoff=300, lowPassResonance=0.3),
        "bells": tone("triangle", 0.12, -0.3, **BELL),
        "pad": tone("triangle", 0.07, 0.2, **PAD),
    },
    "hits": {"boom": hit(BOOM, 0.7)},
    "sections": {
        "A": {
            "chords": ["Dm", "Dm", "Bb", "A", "Dm", "Gm", "Eb", "A"],
            "parts": {
                "lead": ("melody", "r/2 A4/2 | D5/3 C5/1 | Bb4/4 | A4/2 r/2 | r/1 F5/1 E5/1 D5/1 | D5/2 Bb4/2 | "
                                   "Eb5/3 D5/1 | C#5/4"),
                "drone": ("bass", "long", 38),
                "bells": ("chords", "sparse-bell", 62),
                "boom": ("drums", ["x...............", "................"]),
            },
        },
        "B": {
            "chords": ["Gm", "Dm", "Bb", "Eb", "Gm", "A", "Dm", "Dm"],
            "parts": {
                "lead": ("melody", "D5/2 G5/2 | F5/2 A4/2 | D5/1 F5/1 Bb5/2 | G5/3 Eb5/1 | D5/2 Bb4/2 | "
                                   "C#5/2 E5/2 | D5/4 | r/4"),
                "drone": ("bass", "long", 38),
                "pad": ("chords", "pad", 50),
                "boom": ("drums", ["x.......x.......", "x..............."]),
            },
        },
        "C": {
            "chords": ["Dm", "Eb", "Dm", "A"],
            "parts": {
                "drone": ("bass", "long", 38),
                "bells": ("chords", "bells", 62),
                "boom": ("drums", ["x...............", "................", "x...............", "x.......x......."]),
            },
        },
    },
    "form": ["A", "B", "C"],
}

DUNGEON_1 = {
    "name": "Dungeon_music_1",
    "comment": "Dungeon music: 'Catacomb Pulse', C minor with a flat second (Db): a slow pulsing bass, "
               "soft toms, an eerie wavering lead and a low choir pad.",
    "tempo": 80, "beatsPerBar": 4, "bars": 24,
    "tones": {
        "lead": tone("sawtooth", 0.13, 0.15, attack=0.1, decay=0.4, sustain=0.65, release=0.6, vibratoDepth=0.35,
                     vibratoSpeed=4.5, lowPassCutoff=900, lowPassResonance=0.4),
        "pulse": tone("square", 0.14, -0.1, duty=0.3, attack=0.004, decay=0.2, sustain=0.4, release=0.1,
                      lowPassCutoff=500, lowPassResonance=0.3),
        "choir": tone("triangle", 0.1, 0.2, **PAD),
    },
    "hits": {"tom": hit(TOM, 0.7), "rim": hit(RIM, 0.22, 0.3)},
    "sections": {
        "A": {
            "chords": ["Cm", "Cm", "Ab", "G", "Cm", "Db", "Ab", "G"],
            "parts": {
                "lead": ("melody", "r/1 G4/1 C5/1 Eb5/1 | D5/2 C5/2 | Eb5/1 F5/1 G5/2 | D5/4 | "
                                   "G5/1.5 F5/0.5 Eb5/1 D5/1 | F5/2 Db5/2 | C5/1 Eb5/1 Ab5/1 G5/1 | B4/4"),
                "pulse": ("bass", "eighths", 36),
                "tom": ("drums", ["x.......x..x...."]),
            },
        },
        "B": {
            "chords": ["Fm", "Cm", "Ab", "Db", "Fm", "G", "Cm", "Cm"],
            "parts": {
                "lead": ("melody", "Ab5/2 G5/1 F5/1 | G5/2 Eb5/2 | F5/1 Eb5/1 C5/2 | Db5/2 F5/2 | C6/2 Ab5/2 | "
                                   "B5/1 G5/1 D5/1 F5/1 | Eb5/4 | r/4"),
                "pulse": ("bass", "eighths", 36),
                "choir": ("chords", "pad", 53),
                "tom": ("drums", ["x.......x..x....", "x.....x.x..x..x."]),
                "rim": ("drums", ["....x.......x..."]),
            },
        },
        "A2": {
            "chords": ["Cm", "Cm", "Ab", "G", "Cm", "Db", "Ab", "G"],
            "parts": {
                "lead": ("melody", "r/1 G4/1 C5/1 Eb5/1 | D5/2 C5/2 | Eb5/1 F5/1 G5/2 | D5/4 | "
                                   "G5/1.5 F5/0.5 Eb5/1 D5/1 | F5/2 Db5/2 | C5/1 Eb5/1 D5/1 B4/1 | C5/4"),
                "pulse": ("bass", "eighths", 36),
                "choir": ("chords", "pad", 53),
                "tom": ("drums", ["x.......x..x...."]),
            },
        },
    },
    "form": ["A", "B", "A2"],
}

STEEL_PAN = dict(attack=0.002, decay=0.3, sustain=0.25, release=0.2, vibratoDepth=0.08, vibratoSpeed=6.0)

ISLAND_2 = {
    "name": "Island_music_2",
    "comment": "Island music: 'Tide Pools', a bouncy F major tune with a steel-pan lead in syncopated "
               "phrases over offbeat chords, a walking bass and a shaker; a quiet breakdown before the loop.",
    "tempo": 100, "beatsPerBar": 4, "bars": 28,
    "tones": {
        "pan": tone("triangle", 0.34, 0.1, **STEEL_PAN),
        "flute": tone("triangle", 0.26, -0.15, **FLUTE),
        "stabs": tone("square", 0.05, -0.25, duty=0.3, attack=0.004, decay=0.12, sustain=0.3, release=0.08,
                      lowPassCutoff=2200),
        "bass": tone("triangle", 0.34, 0.0, **SOFT_BASS),
    },
    "hits": {"kick": hit(KICK, 0.6), "shaker": hit(SHAKER, 0.4, 0.3), "rim": hit(RIM, 0.3, -0.2)},
    "sections": {
        "A": {
            "chords": ["F", "Bb", "C", "F", "Dm", "Bb", "C7", "F"],
            "parts": {
                "pan": ("melody", "C5/0.5 F5/0.5 r/0.5 A5/1 G5/0.5 F5/1 | D5/0.5 F5/0.5 r/0.5 Bb5/1 A5/0.5 G5/1 | "
                                  "E5/0.5 G5/0.5 r/0.5 C6/1 Bb5/0.5 A5/0.5 G5/0.5 | A5/1.5 F5/0.5 C5/2 | "
                                  "D5/0.5 F5/0.5 A5/0.5 D6/1 C6/0.5 A5/1 | Bb5/0.5 A5/0.5 G5/0.5 F5/1 D5/0.5 F5/1 | "
                                  "E5/0.5 G5/0.5 Bb5/0.5 C6/1 Bb5/0.5 G5/0.5 E5/0.5 | F5/2 r/2"),
                "stabs": ("chords", "offbeat", 57),
                "bass": ("bass", "root-fifth", 41),
                "kick": ("drums", ["x.....x.x......."]),
                "shaker": ("drums", ["o.x.o.x.o.x.o.x."]),
            },
        },
        "A2": {
            "chords": ["F", "Bb", "C", "F", "Dm", "Bb", "C7", "F"],
            "parts": {
                "pan": ("melody", "C5/0.5 F5/0.5 r/0.5 A5/1 G5/0.5 F5/1 | D5/0.5 F5/0.5 r/0.5 Bb5/1 A5/0.5 G5/1 | "
                                  "E5/0.5 G5/0.5 r/0.5 C6/1 Bb5/0.5 A5/0.5 G5/0.5 | A5/1.5 F5/0.5 C5/2 | "
                                  "D5/0.5 F5/0.5 A5/0.5 D6/1 C6/0.5 A5/1 | Bb5/0.5 A5/0.5 G5/0.5 F5/1 D5/0.5 F5/1 | "
                                  "G5/0.5 A5/0.5 Bb5/0.5 G5/1 E5/0.5 C5/1 | F5/1 C5/0.5 A4/0.5 F4/2"),
                "flute": ("melody", "r/4 | r/4 | r/4 | r/2 F5/2 | F5/4 | D5/4 | E5/2 G5/2 | A5/4"),
                "stabs": ("chords", "offbeat", 57),
                "bass": ("bass", "walk", 41),
                "kick": ("drums", ["x.....x.x......."]),
                "shaker": ("drums", ["o.x.o.x.o.x.o.x."]),
                "rim": ("drums", ["....x.......x..."]),
            },
        },
        "B": {
            "chords": ["Bb", "C", "Am", "Dm", "Gm", "C", "Am D7", "Gm C7"],
            "parts": {
                "flute": ("melody", "D6/2 C6/1 Bb5/1 | C6/2 G5/2 | A5/1.5 G5/0.5 E5/1 C5/1 | D5/3 r/1 | "
                                    "Bb5/1.5 A5/0.5 G5/1 D5/1 | E5/1 G5/1 C6/2 | C6/1 A5/1 F#5/1 A5/1 | G5/2 E5/2"),
                "pan": ("melody", "r/4 | r/4 | r/4 | r/2 A5/0.5 F5/0.5 D5/1 | r/4 | r/4 | r/4 | "
                                  "r/2 C5/0.5 D5/0.5 E5/1"),
                "stabs": ("chords", "offbeat", 57),
                "bass": ("bass", "walk", 41),
                "kick": ("drums", ["x.......x......."]),
                "shaker": ("drums", ["o.x.o.x.o.x.o.x."]),
                "rim": ("drums", ["....x.......x..x"]),
            },
        },
        "D": {
            "chords": ["F", "Bb", "F", "C7"],
            "parts": {
                "pan": ("melody", "r/4 | r/4 | r/4 | r/2 C5/0.5 D5/0.5 E5/1"),
                "stabs": ("chords", "offbeat", 57),
                "bass": ("bass", "long", 41),
                "shaker": ("drums", ["..x...x...x...x."]),
            },
        },
    },
    "form": ["A", "B", "A2", "D"],
}

DESERT_2 = {
    "name": "Desert_music_2",
    "comment": "Desert music: 'Sandstorm Market', lively in A Hijaz (A Bb C# D E F G): a plucked oud leads "
               "in running eighths, a ney answers in long lines, hand drums drive and break at the end.",
    "tempo": 108, "beatsPerBar": 4, "bars": 32,
    "tones": {
        "oud": tone("square", 0.2, -0.1, duty=0.15, attack=0.002, decay=0.22, sustain=0.15, release=0.15,
                    lowPassCutoff=2400, lowPassResonance=0.25),
        "ney": tone("sawtooth", 0.18, 0.15, attack=0.07, decay=0.3, sustain=0.7, release=0.25, vibratoDepth=0.28,
                    vibratoSpeed=5.5, lowPassCutoff=1700, lowPassResonance=0.3),
        "strings": tone("square", 0.08, 0.25, duty=0.15, attack=0.002, decay=0.18, sustain=0.1, release=0.12,
                        lowPassCutoff=2000),
        "drone": tone("sawtooth", 0.14, 0.0, attack=0.3, decay=0.5, sustain=0.8, release=0.4,
                      lowPassCutoff=400, lowPassResonance=0.2),
    },
    "hits": {"doum": hit(DOUM, 0.8), "tek": hit(TEK, 0.5, 0.25), "ka": hit(TEK, 0.28, -0.3)},
    "sections": {
        "A": {
            "chords": ["A", "Bb", "A", "Gm", "A", "Bb", "Gm", "A"],
            "parts": {
                "oud": ("melody", "A4/0.5 Bb4/0.5 C#5/0.5 D5/0.5 E5/1 D5/0.5 C#5/0.5 | "
                                  "D5/0.5 C#5/0.5 Bb4/0.5 C#5/0.5 D5/2 | E5/0.5 F5/0.5 E5/0.5 D5/0.5 C#5/1 Bb4/0.5 A4/0.5 | "
                                  "Bb4/1 G4/1 A4/2 | A5/1 G5/0.5 F5/0.5 E5/1 F5/0.5 E5/0.5 | "
                                  "D5/0.5 E5/0.5 F5/1 E5/0.5 D5/0.5 C#5/1 | D5/0.5 Bb4/0.5 G4/0.5 Bb4/0.5 D5/0.5 C#5/0.5 Bb4/1 | "
                                  "A4/2 r/2"),
                "drone": ("bass", "doum", 45),
                "doum": ("drums", ["x.....x.x......."]),
                "tek": ("drums", ["...x..x....x..x."]),
            },
        },
        "B": {
            "chords": ["Dm", "C", "Bb", "A", "Dm", "Gm", "Bb", "A"],
            "parts": {
                "ney": ("melody", "F5/2 E5/1 D5/1 | E5/3 G5/1 | F5/1.5 E5/0.5 D5/1 C#5/1 | A4/4 | D5/1 F5/1 A5/2 | "
                                  "Bb5/1.5 A5/0.5 G5/1 F5/1 | E5/1 F5/1 G5/1 Bb5/1 | A5/4"),
                "strings": ("chords", "oud", 57),
                "drone": ("bass", "long", 45),
                "doum": ("drums", ["x.....x.x......."]),
                "tek": ("drums", ["...x..x....x..x."]),
                "ka": ("drums", [".x.....x.x...x.x"]),
            },
        },
        "A2": {
            "chords": ["A", "Bb", "A", "Gm", "A", "Bb", "Gm", "A"],
            "parts": {
                "oud": ("melody", "A4/0.5 Bb4/0.5 C#5/0.5 D5/0.5 E5/1 D5/0.5 C#5/0.5 | "
                                  "D5/0.5 C#5/0.5 Bb4/0.5 C#5/0.5 D5/2 | E5/0.5 F5/0.5 E5/0.5 D5/0.5 C#5/1 Bb4/0.5 A4/0.5 | "
                                  "Bb4/1 G4/1 A4/2 | A5/1 G5/0.5 F5/0.5 E5/1 F5/0.5 E5/0.5 | "
                                  "D5/0.5 E5/0.5 F5/1 E5/0.5 D5/0.5 C#5/1 | Bb4/0.5 C#5/0.5 D5/0.5 E5/0.5 F5/1 E5/0.5 C#5/0.5 | "
                                  "A4/4"),
                "ney": ("melody", "A5/4 | Bb5/4 | A5/4 | G5/4 | A5/4 | F5/4 | G5/4 | E5/4"),
                "drone": ("bass", "doum", 45),
                "doum": ("drums", ["x.....x.x......."]),
                "tek": ("drums", ["...x..x....x..x."]),
                "ka": ("drums", [".x.....x.x...x.x"]),
            },
        },
        "C": {
            "chords": ["A", "A", "Bb", "A", "A", "A", "Gm", "A"],
            "parts": {
                "oud": ("melody", "A4/0.5 A4/0.5 r/1 A4/0.5 Bb4/0.5 A4/1 | r/4 | Bb4/0.5 Bb4/0.5 r/1 Bb4/0.5 C#5/0.5 Bb4/1 | "
                                  "r/4 | A4/0.5 C#5/0.5 E5/0.5 A5/0.5 r/2 | r/4 | G4/0.5 Bb4/0.5 D5/0.5 G5/0.5 r/2 | "
                                  "C#5/1 Bb4/1 A4/2"),
                "ney": ("melody", "r/4 | E5/2 D5/1 C#5/1 | r/4 | D5/2 C#5/1 Bb4/1 | r/4 | A5/2 G5/1 F5/1 | r/4 | r/4"),
                "drone": ("bass", "long", 45),
                "doum": ("drums", ["x.....x.x...x...", "x.....x.x.x.x.x."]),
                "tek": ("drums", ["..xx..x..xx.x.x.", "..xx..x..x.xxxxx"]),
            },
        },
    },
    "form": ["A", "B", "A2", "C"],
}

SNOW_2 = {
    "name": "Snowpeaks_music_2",
    "comment": "Snow peaks music: 'Aurora', very slow and shimmering in E with a Lydian A#: a flute drifting "
               "over a wide pad, faint bells, long bass notes.",
    "tempo": 64, "beatsPerBar": 4, "bars": 18,
    "tones": {
        "flute": tone("sine", 0.3, 0.1, attack=0.2, decay=0.3, sustain=0.8, release=0.8, vibratoDepth=0.22,
                      vibratoSpeed=4.2),
        "pad": tone("triangle", 0.09, -0.15, **PAD),
        "bells": tone("triangle", 0.11, 0.3, **BELL),
        "bass": tone("sine", 0.28, 0.0, attack=0.3, decay=0.6, sustain=0.7, release=1.0),
    },
    "sections": {
        "A": {
            "chords": ["Emaj7", "F#", "C#m", "B", "A", "E", "F#m", "B"],
            "parts": {
                "flute": ("melody", "B4/2 G#5/2 | A#5/3 F#5/1 | G#5/2 E5/2 | D#5/4 | C#5/1 E5/1 A5/2 | G#5/3 B4/1 | "
                                    "A5/2 F#5/1 C#5/1 | D#5/4"),
                "pad": ("chords", "pad"),
                "bells": ("chords", "sparse-bell", 64),
                "bass": ("bass", "long", 40),
            },
        },
        "B": {
            "chords": ["C#m", "A", "E", "B", "C#m", "A", "F#", "B"],
            "parts": {
                "flute": ("melody", "E5/2 G#5/2 | A5/2 C#6/2 | B5/3 G#5/1 | F#5/4 | G#5/1 B5/1 E6/2 | C#6/3 A5/1 | "
                                    "A#5/2 F#5/2 | B5/4"),
                "pad": ("chords", "pad"),
                "bells": ("chords", "bells", 64),
                "bass": ("bass", "long", 40),
            },
        },
        "C": {
            "chords": ["Emaj7", "Esus2"],
            "parts": {
                "pad": ("chords", "pad"),
                "bells": ("chords", "bells", 64),
                "bass": ("bass", "long", 40),
            },
        },
    },
    "form": ["A", "B", "C"],
}

DUNGEON_2 = {
    "name": "Dungeon_music_2",
    "comment": "Dungeon music: 'Forgotten Crypt', a slow and eerie music box in A minor that wavers out of "
               "tune, a low choir and a heartbeat of distant booms.",
    "tempo": 76, "beatsPerBar": 4, "bars": 22,
    "tones": {
        "box": tone("triangle", 0.26, 0.15, attack=0.002, decay=0.5, sustain=0.05, release=0.8, vibratoDepth=0.3,
                    vibratoSpeed=5.5),
        "choir": tone("triangle", 0.1, -0.2, **PAD),
        "drone": tone("sawtooth", 0.15, 0.0, attack=0.8, decay=1.0, sustain=0.8, release=1.0,
                      lowPassCutoff=280, lowPassResonance=0.3),
    },
    "hits": {"boom": hit(BOOM, 0.7)},
    "sections": {
        "A": {
            "chords": ["Am", "F", "Dm", "E", "Am", "F", "Bb", "E"],
            "parts": {
                "box": ("melody", "E5/1 A5/1 C6/1 B5/1 | A5/2 F5/2 | D5/1 F5/1 A5/1 G#5/1 | E5/4 | "
                                  "E5/1 A5/1 C6/1 E6/1 | D6/2 C6/2 | Bb5/1 A5/1 F5/1 D5/1 | E5/2 G#4/2"),
                "drone": ("bass", "long", 40),
                "boom": ("drums", ["x...............", "................"]),
            },
        },
        "B": {
            "chords": ["Dm", "Am", "Bb", "F", "Dm", "E", "Am", "Am"],
            "parts": {
                "box": ("melody", "F5/2 E5/1 D5/1 | C5/2 E5/2 | D5/1 F5/1 Bb5/2 | A5/4 | F5/1 A5/1 D6/2 | B5/2 G#5/2 | "
                                  "A5/4 | r/4"),
                "choir": ("chords", "pad", 52),
                "drone": ("bass", "long", 40),
                "boom": ("drums", ["x.......x.......", "x..............."]),
            },
        },
        "C": {
            "chords": ["Am", "Bb", "Am", "Bb", "Am", "E"],
            "parts": {
                "box": ("melody", "r/4 | r/4 | A4/2 C5/2 | Bb4/4 | r/4 | r/2 G#4/2"),
                "choir": ("chords", "pad", 52),
                "drone": ("bass", "long", 40),
                "boom": ("drums", ["x...............", "................", "x.......x......."]),
            },
        },
    },
    "form": ["A", "B", "C"],
}

HOUSE_0 = {
    "name": "House_music_0",
    "comment": "Music inside the houses: 'Hearth', a cosy G major tune on a soft marimba with a warm bass "
               "and a quiet pad, no drums.",
    "tempo": 90, "beatsPerBar": 4, "bars": 24,
    "tones": {
        "marimba": tone("triangle", 0.34, 0.1, **MARIMBA),
        "pad": tone("triangle", 0.07, -0.2, **PAD),
        "bass": tone("triangle", 0.3, 0.0, **SOFT_BASS),
    },
    "hits": {"shaker": hit(SHAKER, 0.25, 0.3)},
    "sections": {
        "A": {
            "chords": ["G", "Em", "C", "D", "G", "Em", "Am D", "G"],
            "parts": {
                "marimba": ("melody", "D5/1 G5/1 B5/1 A5/1 | G5/2 E5/2 | E5/1 G5/1 C6/1 B5/1 | A5/4 | "
                                      "D5/1 G5/1 B5/1 D6/1 | C6/1 B5/1 G5/2 | A5/1 C6/1 B5/1 A5/1 | G5/4"),
                "bass": ("bass", "root-fifth"),
                "shaker": ("drums", ["....x.......x..."]),
            },
        },
        "B": {
            "chords": ["C", "D", "Bm", "Em", "Am", "D", "G", "G"],
            "parts": {
                "marimba": ("melody", "E5/1.5 G5/0.5 C6/2 | D6/1.5 C6/0.5 A5/2 | B5/1 A5/1 F#5/1 D5/1 | E5/4 | "
                                      "C5/1 E5/1 A5/1 C6/1 | B5/1 A5/1 F#5/1 A5/1 | G5/2 D5/2 | B4/4"),
                "pad": ("chords", "pad"),
                "bass": ("bass", "walk"),
                "shaker": ("drums", ["....x.......x..."]),
            },
        },
        "A2": {
            "chords": ["G", "Em", "C", "D", "G", "Em", "Am D", "G"],
            "parts": {
                "marimba": ("melody", "D5/1 G5/1 B5/1 A5/1 | G5/2 E5/2 | E5/1 G5/1 C6/1 B5/1 | A5/4 | "
                                      "D5/1 G5/1 B5/1 D6/1 | C6/1 B5/1 G5/2 | C6/1 A5/1 F#5/1 D5/1 | G5/2 r/2"),
                "pad": ("chords", "pad"),
                "bass": ("bass", "root-fifth"),
            },
        },
    },
    "form": ["A", "B", "A2"],
}

TUNES = [ISLAND_0, ISLAND_1, ISLAND_2, DUNGEON_0, DUNGEON_1, DUNGEON_2, DESERT_0, DESERT_1, DESERT_2,
         SNOW_0, SNOW_1, SNOW_2, HOUSE_0]

# ---------------------------------------------------------------------------------------------
# Ambience: textures, and a few scattered tones (chimes) or hits placed by a seeded draw.
# ---------------------------------------------------------------------------------------------


def texture(name, volume, pan=0.0, **params):
    params = {"type": params.pop("type", "noise"), **params}
    return {"name": name, "texture": params, "volume": volume, "pan": pan}


def scattered_tones(name, tone_params, pitches, count, beats, seed, length=(1.5, 3.0), volume=1.0, pan=0.0,
                    groups=1):
    """`count` tones at random times (in small groups of up to `groups` notes), pitches drawn from the list."""
    rng = random.Random(seed)
    notes = []
    for _ in range(count):
        at = rng.uniform(0, beats - 0.5)
        for g in range(rng.randint(1, groups)):
            start = at + g * 0.35
            if start >= beats:
                break
            notes.append(note_json(midi(rng.choice(pitches)), start, rng.uniform(*length), rng.uniform(0.5, 1.0)))
    notes.sort(key=lambda n: n["start"])
    return {"name": name, "tone": tone_params, "notes": notes, "volume": volume, "pan": pan}


def scattered_hits(name, hit_params, count, beats, seed, volume=1.0, pan=0.0):
    rng = random.Random(seed)
    starts = sorted(rng.uniform(0, beats - 0.5) for _ in range(count))
    return {"name": name, "hit": hit_params, "notes": [{"start": round(s, 4), "velocity": round(rng.uniform(0.5, 1.0), 3)}
                                                       for s in starts], "volume": volume, "pan": pan}


AMBIENCE_BEATS = 64  # tempo 60, 16 bars of 4: a 64-second loop

AMBIENCES = [
    ("Island_ambience_0", "Island ambience: surf rolling in on the beach, songbirds in the palms and a light "
                          "breeze in the leaves.", [
        texture("surf", 0.5, lowPassCutoff=520, cutoffDepth=0.9, cutoffRate=0.11, amplitudeDepth=0.75,
                amplitudeRate=0.11, width=0.7, seed=3),
        texture("wash", 0.12, lowPassCutoff=2600, highPassCutoff=900, cutoffDepth=0.6, cutoffRate=0.11,
                amplitudeDepth=0.9, amplitudeRate=0.11, width=0.8, seed=4),
        texture("birds", 0.32, type="chirps", rate=0.35, minFrequency=2600, maxFrequency=4400, eventLength=0.07,
                sweep=0.6, syllables=4, width=0.8, seed=5),
        texture("breeze", 0.06, lowPassCutoff=5000, highPassCutoff=2500, cutoffDepth=0.5, cutoffRate=0.05,
                amplitudeDepth=0.6, amplitudeRate=0.03, width=1.0, seed=6),
    ]),
    ("Island_ambience_1", "Island ambience: a calm harbour, slow gentle waves lapping, gulls calling far off "
                          "and a few small birds.", [
        texture("lapping", 0.45, lowPassCutoff=380, cutoffDepth=0.7, cutoffRate=0.18, amplitudeDepth=0.6,
                amplitudeRate=0.18, width=0.6, seed=13),
        texture("distant surf", 0.2, lowPassCutoff=250, cutoffDepth=0.4, cutoffRate=0.05, amplitudeDepth=0.4,
                amplitudeRate=0.05, width=0.9, seed=14),
        texture("gulls", 0.22, type="chirps", rate=0.08, minFrequency=900, maxFrequency=1400, eventLength=0.28,
                sweep=-0.7, syllables=3, width=0.9, seed=15),
        texture("birds", 0.2, type="chirps", rate=0.2, minFrequency=3000, maxFrequency=5000, eventLength=0.05,
                sweep=0.8, syllables=5, width=0.9, seed=16),
    ]),
    ("Dungeon_ambience_0", "Dungeon ambience: water dripping in a cave, a low rumble of the deep and a faint "
                           "draught.", [
        texture("rumble", 0.5, lowPassCutoff=90, cutoffDepth=0.5, cutoffRate=0.04, amplitudeDepth=0.4,
                amplitudeRate=0.06, width=0.5, seed=21),
        texture("drips", 0.45, type="drips", rate=0.45, minFrequency=700, maxFrequency=1800, eventLength=0.09,
                sweep=0.9, width=0.8, seed=22),
        texture("draught", 0.06, lowPassCutoff=900, highPassCutoff=300, resonance=0.6, cutoffDepth=1.0,
                cutoffRate=0.07, amplitudeDepth=0.8, amplitudeRate=0.05, width=0.9, seed=23),
    ]),
    ("Dungeon_ambience_1", "Dungeon ambience: a deep cavern with a trickling stream, slow drips echoing "
                           "and the odd distant boom.", [
        texture("rumble", 0.45, lowPassCutoff=70, cutoffDepth=0.4, cutoffRate=0.03, amplitudeDepth=0.3,
                amplitudeRate=0.05, width=0.5, seed=31),
        texture("stream", 0.1, lowPassCutoff=1800, highPassCutoff=500, resonance=0.3, cutoffDepth=0.3,
                cutoffRate=0.5, amplitudeDepth=0.2, amplitudeRate=0.7, width=0.6, pan=-0.3, seed=32),
        texture("drips", 0.4, type="drips", rate=0.25, minFrequency=500, maxFrequency=1200, eventLength=0.14,
                sweep=0.7, width=0.9, seed=33),
        texture("drops", 0.25, type="drips", rate=0.15, minFrequency=1600, maxFrequency=2600, eventLength=0.06,
                sweep=1.0, width=0.7, seed=34),
    ]),
    ("Desert_ambience_0", "Desert ambience: hot wind over the dunes, gusts rising and falling, with a thin "
                          "whistle and hissing sand.", [
        texture("wind", 0.5, lowPassCutoff=600, cutoffDepth=1.4, cutoffRate=0.06, amplitudeDepth=0.7,
                amplitudeRate=0.08, width=0.8, seed=41),
        texture("whistle", 0.07, lowPassCutoff=1300, highPassCutoff=600, resonance=0.85, cutoffDepth=0.8,
                cutoffRate=0.05, amplitudeDepth=0.9, amplitudeRate=0.08, width=0.6, seed=42),
        texture("sand", 0.05, lowPassCutoff=9000, highPassCutoff=4000, cutoffDepth=0.3, cutoffRate=0.08,
                amplitudeDepth=0.9, amplitudeRate=0.08, width=1.0, seed=43),
    ]),
    ("Desert_ambience_1", "Desert ambience: a still desert evening, a soft low wind, crickets in the scrub "
                          "and now and then a wind chime.", [
        texture("wind", 0.35, lowPassCutoff=400, cutoffDepth=1.0, cutoffRate=0.04, amplitudeDepth=0.6,
                amplitudeRate=0.05, width=0.8, seed=51),
        texture("crickets", 0.12, type="chirps", rate=0.6, minFrequency=4300, maxFrequency=4800, eventLength=0.025,
                sweep=0.1, syllables=8, width=0.9, seed=52),
        scattered_tones("chimes", {"wave": "triangle", "attack": 0.002, "decay": 1.2, "sustain": 0.0,
                                   "release": 1.5, "volume": 0.1},
                        ["E6", "F6", "G#6", "B6", "C7"], 7, AMBIENCE_BEATS, 53, groups=3, pan=0.2),
    ]),
    ("Snowpeaks_ambience_0", "Snow peaks ambience: a cold howling wind on the summit, rising and falling, "
                             "with fine snow hissing.", [
        texture("wind", 0.5, lowPassCutoff=700, cutoffDepth=1.2, cutoffRate=0.07, amplitudeDepth=0.6,
                amplitudeRate=0.06, width=0.9, seed=61),
        texture("howl", 0.08, lowPassCutoff=650, highPassCutoff=300, resonance=0.9, cutoffDepth=0.7,
                cutoffRate=0.09, amplitudeDepth=0.85, amplitudeRate=0.06, width=0.5, seed=62),
        texture("snow", 0.05, lowPassCutoff=10000, highPassCutoff=5000, cutoffDepth=0.3, cutoffRate=0.1,
                amplitudeDepth=0.7, amplitudeRate=0.06, width=1.0, seed=63),
    ]),
    ("Snowpeaks_ambience_1", "Snow peaks ambience: a calm snowy valley, a soft breeze, ice chimes tinkling "
                             "and the crunch of snow settling.", [
        texture("breeze", 0.35, lowPassCutoff=900, highPassCutoff=150, cutoffDepth=0.8, cutoffRate=0.05,
                amplitudeDepth=0.6, amplitudeRate=0.04, width=0.9, seed=71),
        scattered_tones("ice chimes", {"wave": "sine", "attack": 0.002, "decay": 1.0, "sustain": 0.0,
                                       "release": 1.2, "volume": 0.12},
                        ["A6", "B6", "C#7", "E7", "F#7"], 9, AMBIENCE_BEATS, 72, groups=4, pan=-0.1),
        scattered_hits("snow crunch", {"comment": "snow settling off a branch", "wave": "noise",
                                       "frequency": 300, "attack": 0.01, "sustain": 0.05, "decay": 0.25,
                                       "vibratoDepth": 8, "vibratoSpeed": 50, "lowPassCutoff": 4000,
                                       "highPassCutoff": 900, "volume": 0.35},
                       6, AMBIENCE_BEATS, 73, volume=0.6, pan=0.3),
    ]),
    ("Island_ambience_2", "Island ambience: the beach at night, slow waves, crickets in the grass and an "
                          "owl hooting now and then.", [
        texture("waves", 0.42, lowPassCutoff=420, cutoffDepth=0.8, cutoffRate=0.09, amplitudeDepth=0.7,
                amplitudeRate=0.09, width=0.7, seed=17),
        texture("crickets", 0.1, type="chirps", rate=0.7, minFrequency=4400, maxFrequency=4900,
                eventLength=0.022, sweep=0.1, syllables=8, width=0.9, seed=18),
        texture("owl", 0.3, type="chirps", rate=0.04, minFrequency=420, maxFrequency=520, eventLength=0.32,
                sweep=-0.25, syllables=3, width=0.6, seed=19),
    ]),
    ("Dungeon_ambience_2", "Dungeon ambience: a draughty tunnel, wind moaning through the passages, a deep "
                           "rumble, rare drips and a chain clinking somewhere.", [
        texture("rumble", 0.45, lowPassCutoff=80, cutoffDepth=0.5, cutoffRate=0.05, amplitudeDepth=0.4,
                amplitudeRate=0.04, width=0.5, seed=35),
        texture("moan", 0.09, lowPassCutoff=320, highPassCutoff=120, resonance=0.9, cutoffDepth=0.6,
                cutoffRate=0.06, amplitudeDepth=0.85, amplitudeRate=0.05, width=0.6, seed=36),
        texture("drips", 0.3, type="drips", rate=0.12, minFrequency=800, maxFrequency=1500, eventLength=0.1,
                sweep=0.8, width=0.8, seed=37),
        scattered_hits("chain", {"comment": "a chain link knocking", "wave": "square", "frequency": 1300,
                                 "duty": 0.3, "dutySweep": -10, "repeatTime": 0.08, "attack": 0.002,
                                 "sustain": 0.2, "decay": 0.15, "lowPassCutoff": 3500, "lowPassResonance": 0.5,
                                 "highPassCutoff": 600, "volume": 0.25},
                       4, AMBIENCE_BEATS, 38, volume=0.5, pan=-0.4),
    ]),
    ("Desert_ambience_2", "Desert ambience: an oasis, a gentle trickle of water, palms rustling in a warm "
                          "breeze and a few birds.", [
        texture("breeze", 0.3, lowPassCutoff=700, cutoffDepth=0.8, cutoffRate=0.05, amplitudeDepth=0.5,
                amplitudeRate=0.05, width=0.8, seed=44),
        texture("palms", 0.07, lowPassCutoff=6000, highPassCutoff=2000, cutoffDepth=0.4, cutoffRate=0.05,
                amplitudeDepth=0.9, amplitudeRate=0.05, width=1.0, seed=45),
        texture("trickle", 0.08, lowPassCutoff=2200, highPassCutoff=700, resonance=0.4, cutoffDepth=0.4,
                cutoffRate=0.8, amplitudeDepth=0.3, amplitudeRate=1.3, width=0.5, pan=0.3, seed=46),
        texture("birds", 0.22, type="chirps", rate=0.12, minFrequency=2000, maxFrequency=3200, eventLength=0.09,
                sweep=-0.5, syllables=3, width=0.8, seed=47),
    ]),
    ("Snowpeaks_ambience_2", "Snow peaks ambience: a blizzard, a strong gusting wind with whistles and "
                             "driving snow.", [
        texture("gale", 0.55, lowPassCutoff=900, cutoffDepth=1.4, cutoffRate=0.12, amplitudeDepth=0.5,
                amplitudeRate=0.1, width=0.9, seed=64),
        texture("whistle", 0.07, lowPassCutoff=1100, highPassCutoff=500, resonance=0.88, cutoffDepth=0.9,
                cutoffRate=0.14, amplitudeDepth=0.8, amplitudeRate=0.1, width=0.7, seed=65),
        texture("snow", 0.07, lowPassCutoff=10000, highPassCutoff=4500, cutoffDepth=0.3, cutoffRate=0.12,
                amplitudeDepth=0.6, amplitudeRate=0.1, width=1.0, seed=66),
    ]),
]


def ambience_score(name, comment, tracks):
    return {"comment": comment, "tempo": 60, "beatsPerBar": 4, "bars": AMBIENCE_BEATS // 4, "volume": 0.7,
            "tracks": tracks}


def birds_intro():
    """The birdsong background of the game's start: a 32-second loop of birds and a faint breeze."""
    return {
        "comment": "Birdsong behind the start of the game: songbirds near and far and a faint breeze; a "
                   "32-second loop.",
        "tempo": 60, "beatsPerBar": 4, "bars": 8, "volume": 0.7,
        "tracks": [
            texture("near birds", 0.55, type="chirps", rate=0.4, minFrequency=2500, maxFrequency=4200,
                    eventLength=0.07, sweep=0.6, syllables=4, width=0.7, seed=81),
            texture("far birds", 0.3, type="chirps", rate=0.5, minFrequency=3500, maxFrequency=5500,
                    eventLength=0.05, sweep=-0.8, syllables=6, width=1.0, seed=82),
            texture("breeze", 0.2, lowPassCutoff=1800, highPassCutoff=400, cutoffDepth=0.6, cutoffRate=0.06,
                    amplitudeDepth=0.6, amplitudeRate=0.06, width=1.0, seed=83),
        ],
    }


LOCATIONS = ["Island", "Dungeon", "Desert", "Snowpeaks"]


def music_catalogue(names):
    locations = []
    for location in LOCATIONS:
        locations.append({
            "location": location,
            "music": sorted(f"music/{n}.json" for n in names if n.startswith(f"{location}_music_")),
            "ambience": sorted(f"music/{n}.json" for n in names if n.startswith(f"{location}_ambience_")),
        })
    return {
        "comment": "Music and ambience loops per music location, in the order of the location enumeration. "
                   "The lists become the music manager's clip lists in this order (the random pick never "
                   "takes the first, so each has at least two). Paths are relative to the data folder; each "
                   "file is a sequencer score that renders to a seamless loop of at least 60 seconds. 'house' "
                   "lists the tunes the houses play on their own music source. "
                   "Written by tools/sound_gen_music.py.",
        "minLoopSeconds": 60.0,
        "locations": locations,
        "house": sorted(f"music/{n}.json" for n in names if n.startswith("House_music_")),
    }


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
    values = struct.unpack(f"<{len(frames) // 2}h", frames)
    return [v / 32768.0 for v in values]


def level(scores, groups, tool):
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([tool, data_root(), tmp], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name, score in scores.items():
            path = os.path.join(tmp, "music", name + ".wav")
            if not os.path.exists(path):
                sys.exit(f"{name}: the renderer made no sound of it")
            samples = read_wav(path)
            rms = math.sqrt(sum(s * s for s in samples) / len(samples))
            peak = max(abs(s) for s in samples)
            scale = min(TARGET_RMS[groups[name]] / rms, PEAK_LIMIT / peak)
            score["volume"] = round(min(1.0, score["volume"] * scale), 3)
            print(f"{name:<24} rms {rms:.3f} peak {peak:.3f} -> volume {score['volume']}")


def write_json(path, value):
    """Indented JSON with each note on one line, so scores stay readable."""
    def dump(v, indent):
        pad = "  " * indent
        if isinstance(v, dict):
            if not v:
                return "{}"
            if "start" in v and ("pitch" in v or "velocity" in v) and all(not isinstance(x, (dict, list)) for x in v.values()):
                return json.dumps(v)
            items = [f'{pad}  {json.dumps(k)}: {dump(x, indent + 1)}' for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(v, list):
            if not v:
                return "[]"
            items = [f"{pad}  {dump(x, indent + 1)}" for x in v]
            return "[\n" + ",\n".join(items) + "\n" + pad + "]"
        return json.dumps(v)

    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(value, 0))
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--level", metavar="TOOL", help="render_sounds executable used to level the loops")
    args = parser.parse_args()

    scores = {}
    groups = {}
    for tune in TUNES:
        scores[tune["name"]] = arrange(tune)
        groups[tune["name"]] = "house" if tune["name"].startswith("House_") else "music"
    for name, comment, tracks in AMBIENCES:
        scores[name] = ambience_score(name, comment, tracks)
        groups[name] = "ambience"
    scores["birdsIntroBgSound"] = birds_intro()
    groups["birdsIntroBgSound"] = "intro"

    for name, score in scores.items():
        levelled = os.path.join(LEVELLED, name + ".json")
        if os.path.exists(levelled):
            with open(levelled, encoding="utf-8") as f:
                score["volume"] = json.load(f).get("volume", score["volume"])
        write_json(os.path.join(MUSIC, name + ".json"), score)
    if args.level:
        level(scores, groups, args.level)
        for name, score in scores.items():
            write_json(os.path.join(MUSIC, name + ".json"), score)
    write_json(os.path.join(MUSIC, "catalogue.json"), music_catalogue(list(scores)))
    for name, score in scores.items():
        seconds = score["bars"] * score["beatsPerBar"] * 60.0 / score["tempo"]
        print(f"{name:<24} {seconds:6.1f} s")


if __name__ == "__main__":
    main()
