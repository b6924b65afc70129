#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/Sound/ as 16-bit mono WAV files at 22050 Hz.

Music loops, jingles and effects are all made here from sine voices, plucks and filtered noise, so the
clips can be rebuilt (and changed) without any outside material. The output is deterministic.

    python3 tools/synth_sounds.py [--out DIR]
"""

import argparse
import math
import os
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


# --- basics -----------------------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Noise:
    """A small linear congruential generator, so that every run writes the same bytes."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0

    def block(self, n):
        return [self.next() for _ in range(n)]


def envelope(n, attack, decay, sustain, release):
    """Attack/decay/sustain/release over n samples (times in seconds; release ends the sound)."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    out = []
    for i in range(n):
        if i < a:
            level = i / max(a, 1)
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / max(d, 1)
        else:
            level = sustain
        if i >= n - r:
            level *= max(0.0, (n - i) / max(r, 1))
        out.append(level)
    return out


def tone(freq, seconds, harmonics=(1.0,), attack=0.01, decay=0.1, sustain=0.6, release=0.05,
         vibrato=0.0):
    """A voice of a few harmonics with an envelope."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, sustain, release)
    norm = sum(abs(h) for h in harmonics)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (1.0 + vibrato * math.sin(TAU * 5.0 * i / RATE))
        phase += TAU * f / RATE
        s = sum(h * math.sin((k + 1) * phase) for k, h in enumerate(harmonics))
        out.append(env[i] * s / norm)
    return out


def pluck(freq, seconds, brightness=0.5):
    """A plucked string: bright at the start, dying away exponentially."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        s = math.sin(TAU * freq * t) + brightness * math.exp(-t * 12) * math.sin(TAU * 2 * freq * t)
        fade = min(1.0, (n - i) / (0.01 * RATE))
        out.append(s * math.exp(-t * 4.0) * fade / (1.0 + brightness))
    return out


def sweep(f0, f1, seconds, attack=0.005, release=0.05):
    """A sine gliding from f0 to f1 (exponentially)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, 0.0, 1.0, release)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / max(n - 1, 1))
        phase += TAU * f / RATE
        out.append(env[i] * math.sin(phase))
    return out


class Biquad:
    """Band-pass (constant peak gain), low-pass or high-pass filter of the audio cookbook."""

    def __init__(self, kind, freq, q):
        w = TAU * freq / RATE
        alpha = math.sin(w) / (2.0 * q)
        c = math.cos(w)
        if kind == "band":
            b = (alpha, 0.0, -alpha)
        elif kind == "low":
            b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
        else:
            b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * c / a0, (1 - alpha) / a0]
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def run(self, x):
        y = self.b[0] * x + self.b[1] * self.x1 + self.b[2] * self.x2 - self.a[0] * self.y1 - self.a[1] * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def filtered(samples, kind, freq, q=0.707):
    f = Biquad(kind, freq, q)
    return [f.run(x) for x in samples]


def splash(seconds, seed, low=500.0, high=4000.0, decay=6.0, attack=0.004):
    """Water: noise between two corner frequencies with a quick rise and a long, rough fall."""
    n = int(seconds * RATE)
    noise = Noise(seed)
    band = filtered(filtered(noise.block(n), "high", low), "low", high)
    flutter = Noise(seed + 1)
    out, rough = [], 0.0
    for i, x in enumerate(band):
        t = i / RATE
        rough = 0.995 * rough + 0.005 * abs(flutter.next())
        rise = min(1.0, t / attack)
        out.append(x * rise * math.exp(-t * decay) * (0.6 + 4.0 * rough))
    return out


def mix_at(buffer, samples, start_seconds, gain=1.0, wrap=False):
    """Adds samples into buffer from a time; with wrap, what runs past the end continues at the start
    (so that loops join without a click)."""
    start = int(round(start_seconds * RATE))
    n = len(buffer)
    for i, x in enumerate(samples):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buffer[j] += gain * x
    return buffer


def normalise(samples, peak=0.85):
    top = max((abs(x) for x in samples), default=0.0)
    if top <= 0.0:
        return samples
    return [x * peak / top for x in samples]


def fade_edges(samples, seconds=0.004):
    n = min(len(samples) // 2, int(seconds * RATE))
    out = list(samples)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    for x in samples:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32767)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


# --- music loops --------------------------------------------------------------------------------------

def song(bpm, beats, melody, bass, chords=(), lead=(1.0, 0.3, 0.1), drums=None):
    """A loop of `beats` beats: melody and bass are (beat, length in beats, midi note) lists, chords
    (beat, length, [notes]); everything that rings past the end wraps to the start."""
    beat = 60.0 / bpm
    buf = silence(beats * beat)
    for start, length, note in melody:
        mix_at(buf, tone(midi(note), length * beat, lead, 0.01, 0.08, 0.5, 0.06, 0.003), start * beat, 0.45,
               wrap=True)
    for start, length, note in bass:
        mix_at(buf, pluck(midi(note), length * beat + 0.2, 0.3), start * beat, 0.5, wrap=True)
    for start, length, notes in chords:
        for note in notes:
            mix_at(buf, tone(midi(note), length * beat, (1.0, 0.15), 0.06, 0.2, 0.5, 0.15), start * beat,
                   0.12, wrap=True)
    if drums:
        drums(buf, beat)
    return normalise(buf, 0.7)


def bgm_menu():
    # C major, relaxed: a tune over I - vi - IV - V.
    melody = [(0, 1, 72), (1, 0.5, 76), (1.5, 0.5, 79), (2, 1, 81), (3, 1, 79),
              (4, 1, 77), (5, 0.5, 76), (5.5, 0.5, 74), (6, 1.5, 72), (7.5, 0.5, 74)]
    bass = [(0, 1, 48), (1, 1, 55), (2, 1, 45), (3, 1, 52), (4, 1, 41), (5, 1, 48), (6, 1, 43), (7, 1, 50)]
    chords = [(0, 2, [60, 64, 67]), (2, 2, [57, 60, 64]), (4, 2, [53, 57, 60]), (6, 2, [55, 59, 62])]
    return song(120, 8, melody, bass, chords)


def bgm_fishing():
    # G major, slow and open, like a still morning on the water.
    melody = [(0, 1.5, 74), (1.5, 0.5, 71), (2, 2, 67), (4, 1, 69), (5, 1, 71), (6, 2, 74)]
    bass = [(0, 2, 43), (2, 2, 48), (4, 2, 45), (6, 2, 50)]
    chords = [(0, 2, [59, 62, 67]), (2, 2, [60, 64, 67]), (4, 2, [57, 60, 64]), (6, 2, [57, 62, 66])]
    return song(100, 8, melody, bass, chords, lead=(1.0, 0.1))


def bgm_fight():
    # A minor, driving eighths in the bass and a short hi-hat, for the fight.
    melody = [(0, 0.5, 69), (0.5, 0.5, 72), (1, 0.5, 76), (1.5, 0.5, 74), (2, 1, 72), (3, 1, 71),
              (4, 0.5, 69), (4.5, 0.5, 72), (5, 0.5, 77), (5.5, 0.5, 76), (6, 1, 74), (7, 1, 76)]
    roots = [45, 45, 45, 45, 41, 41, 43, 44]
    bass = [(i * 0.5, 0.45, roots[int(i / 2)]) for i in range(16)]

    def drums(buf, beat):
        for i in range(16):
            mix_at(buf, splash(0.04, 100 + i, 6000.0, 10000.0, 80.0, 0.001), i * 0.5 * beat, 0.25)
        for i in range(8):
            mix_at(buf, sweep(120.0, 50.0, 0.12), i * beat, 0.6)

    return song(150, 8, melody, bass, (), lead=(1.0, 0.5, 0.25), drums=drums)


# --- jingles --------------------------------------------------------------------------------------------

def arpeggio(notes, step, ring, harmonics=(1.0, 0.4, 0.2), gain=0.5, tail=0.0):
    buf = silence(step * (len(notes) - 1) + ring + tail)
    for i, note in enumerate(notes):
        mix_at(buf, tone(midi(note), ring, harmonics, 0.005, 0.1, 0.4, ring * 0.6), i * step, gain)
    return normalise(buf, 0.8)


def jing_landing():
    return arpeggio([67, 72, 76, 79, 84], 0.1, 1.0)


def jing_succeed():
    buf = arpeggio([60, 64, 67, 72], 0.12, 0.5)
    chord = silence(1.4)
    for note in (72, 76, 79, 84):
        mix_at(chord, tone(midi(note), 1.4, (1.0, 0.5, 0.25), 0.01, 0.2, 0.6, 0.6), 0.0, 0.3)
    out = silence(0.55 + 1.4)
    mix_at(out, buf, 0.0)
    mix_at(out, chord, 0.55)
    return normalise(out, 0.8)


def jing_fail():
    return arpeggio([67, 63, 60, 55], 0.25, 0.6, (1.0, 0.2), tail=0.1)


def jing_breakoff():
    buf = sweep(660.0, 180.0, 0.7, 0.005, 0.3)
    mix_at(buf, splash(0.3, 7, 300.0, 2500.0, 10.0), 0.0, 0.5)
    return normalise(buf + silence(0.2), 0.8)


# --- effects --------------------------------------------------------------------------------------------

def se_button():
    buf = tone(1320.0, 0.07, (1.0, 0.3), 0.001, 0.03, 0.3, 0.03)
    mix_at(buf, splash(0.01, 11, 2000.0, 8000.0, 300.0, 0.0005), 0.0, 0.3)
    return normalise(buf, 0.7)


def se_cancel():
    return normalise(sweep(700.0, 350.0, 0.14, 0.002, 0.05), 0.6)


def se_decide():
    buf = silence(0.2)
    mix_at(buf, tone(988.0, 0.08, (1.0, 0.3), 0.001, 0.03, 0.5, 0.03), 0.0)
    mix_at(buf, tone(1319.0, 0.12, (1.0, 0.3), 0.001, 0.04, 0.5, 0.08), 0.07)
    return normalise(buf, 0.7)


def se_coin():
    buf = silence(0.4)
    mix_at(buf, tone(1976.0, 0.08, (1.0, 0.2), 0.001, 0.05, 0.4, 0.03), 0.0)
    mix_at(buf, tone(2637.0, 0.3, (1.0, 0.2), 0.001, 0.1, 0.3, 0.2), 0.07)
    return normalise(buf, 0.7)


def se_casting():
    # The line whistling out: noise through a band that sweeps down.
    n = int(0.5 * RATE)
    noise = Noise(21).block(n)
    out = []
    f = None
    for i, x in enumerate(noise):
        if i % 64 == 0:
            centre = 3500.0 * (0.25 ** (i / n))
            f_new = Biquad("band", centre, 4.0)
            if f is not None:
                f_new.x1, f_new.x2, f_new.y1, f_new.y2 = f.x1, f.x2, f.y1, f.y2
            f = f_new
        t = i / n
        out.append(f.run(x) * math.sin(math.pi * t) ** 0.7)
    return normalise(out, 0.7)


def se_lure():
    # The lure meeting the water: a small plop with a falling pitch.
    buf = sweep(900.0, 300.0, 0.08, 0.001, 0.03) + silence(0.17)
    mix_at(buf, splash(0.22, 31, 600.0, 3500.0, 18.0), 0.01, 0.6)
    return normalise(buf, 0.7)


def se_reel():
    # The reel's ratchet: 16 clicks a turn-segment, each a short ringing tick. Loops cleanly.
    length = 0.4
    buf = silence(length)
    for k in range(16):
        tick = filtered(splash(0.015, 40 + k, 1500.0, 9000.0, 350.0, 0.0003), "band", 3200.0, 6.0)
        mix_at(buf, tick, k * length / 16, 1.0 if k % 2 == 0 else 0.7, wrap=True)
    return normalise(buf, 0.6)


def se_fishhit():
    buf = sweep(160.0, 60.0, 0.15, 0.002, 0.06) + silence(0.2)
    mix_at(buf, splash(0.3, 51, 400.0, 3000.0, 12.0), 0.0, 0.8)
    return normalise(buf, 0.8)


def se_fishsplash():
    buf = splash(0.7, 61, 300.0, 5000.0, 5.0, 0.006)
    mix_at(buf, splash(0.4, 62, 800.0, 6000.0, 8.0), 0.12, 0.5)
    return normalise(fade_edges(buf, 0.02), 0.8)


def se_hopping():
    buf = sweep(700.0, 250.0, 0.05, 0.001, 0.02) + silence(0.15)
    mix_at(buf, splash(0.15, 71, 700.0, 4000.0, 25.0), 0.0, 0.7)
    return normalise(buf, 0.6)


def se_dogwalk():
    # Walking the dog: two quick side-to-side plops.
    buf = silence(0.3)
    for k, start in enumerate((0.0, 0.14)):
        mix_at(buf, sweep(600.0 - 80 * k, 280.0, 0.05, 0.001, 0.02), start, 0.5)
        mix_at(buf, splash(0.12, 81 + k, 900.0, 4500.0, 30.0), start, 0.5)
    return normalise(buf, 0.6)


def engine_hum(seconds, f_start, f_end, seed, loop):
    """An outboard motor: a buzzy low tone with a putt-putt throb and some filtered rumble. A loop
    cross-fades its last 0.05 s into its start, so the end meets the start."""
    n = int(seconds * RATE)
    rumble = filtered(Noise(seed).block(n), "low", 400.0)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f_start + (f_end - f_start) * min(1.0, t / max(seconds * 0.8, 1e-6))
        phase += TAU * f / RATE
        buzz = math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.3 * math.sin(3 * phase) + 0.15 * math.sin(5 * phase)
        throb = 0.7 + 0.3 * math.sin(TAU * (f / 5.0) * t if not loop else phase / 5.0)
        out.append((0.6 * buzz + 1.5 * rumble[i]) * throb)
    if loop:
        # The rumble is noise; cross-fade its ends so the join is as smooth as the tone.
        k = int(0.05 * RATE)
        for i in range(k):
            w = i / k
            out[i] = out[i] * w + out[n - k + i] * (1 - w)
        out = out[: n - k]
    return out


def se_boatmove():
    # 1.05 s of material cross-faded into a 1.0 s loop: the 55 Hz tone and its 11 Hz throb make whole
    # cycles in 1.0 s, so the blend never cancels them.
    return normalise(engine_hum(1.05, 55.0, 55.0, 91, True), 0.6)


def se_boatstart():
    buf = engine_hum(1.0, 25.0, 55.0, 92, False)
    env = envelope(len(buf), 0.05, 0.0, 1.0, 0.15)
    return normalise([x * e for x, e in zip(buf, env)], 0.7)


def se_levelup():
    return arpeggio([72, 76, 79, 84, 88], 0.08, 0.45, (1.0, 0.5, 0.3), gain=0.4)


# Resource names below "Sound/" (without ".wav"); the cue list in assets/Data/SoundCueList.json uses them.
CLIPS = {
    "BGM/bgmMenu": bgm_menu,
    "BGM/bgmFishing": bgm_fishing,
    "BGM/bgmFight": bgm_fight,
    "Jingle/jingLanding": jing_landing,
    "Jingle/jingSucceed": jing_succeed,
    "Jingle/jingFail": jing_fail,
    "Jingle/jingBreakoff": jing_breakoff,
    "SE/seButton": se_button,
    "SE/seCancel": se_cancel,
    "SE/seCasting": se_casting,
    "SE/seLure": se_lure,
    "SE/seReel": se_reel,
    "SE/seFishhit": se_fishhit,
    "SE/seFishsplash": se_fishsplash,
    "SE/seHopping": se_hopping,
    "SE/seDogwalk": se_dogwalk,
    "SE/seBoatstart": se_boatstart,
    "SE/seBoatmove": se_boatmove,
    "SE/seLevelup": se_levelup,
    "SE/Decide": se_decide,
    "SE/Coin": se_coin,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "Sound"))
    args = parser.parse_args()
    total = 0
    for name, make in CLIPS.items():
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, make())
        size = os.path.getsize(path)
        total += size
        print(f"{name:22s} {size / 1024:7.1f} KiB")
    print(f"{'total':22s} {total / 1024:7.1f} KiB")


if __name__ == "__main__":
    main()
