#!/usr/bin/env python3
"""Soaks the game: runs many random input scripts against the headless game in parallel and reports
crashes, hangs, stuck screens and error lines the game does not document.

Each run starts from the boot scene (the default; --outing starts the "Game" scene instead, the
outing alone) with its own seed, a data folder of its own and a script of random touches, drags, held
and pressed keys, the back key and typed text over --minutes of game time. The game runs with
--watch-controls, which logs the scene and the boxes of the live controls each second and an error
line when no control has led anywhere for a minute. Over half the taps are the script's "control"
command, a tap on one of the controls the game shows at that moment; the others go to boxes that
earlier runs saw (kept in --boxes; the rarer a control, the likelier) or anywhere. A run whose game
quits before its time goes on with the rest of its script in a new session on the same data folder,
as a player starting the game again (a headless run's quit button only counts the request, so this
takes a quit from elsewhere).

Findings: a session that ends by a signal or with a status other than 0 is a crash; one that takes
longer than --timeout seconds of wall time is a hang; the game's "stuck screen" error is a stuck
screen; any other "error: " line that no pattern of --expected-errors (tools/soak_expected_errors.txt)
matches is an unexpected error line. The scripts and output of every run with a finding are kept in
--out with a shell script that replays its sessions in order:

    sh OUT/run-N.replay.sh

Usage: tools/soak.py [--tarn build/app/tarn] [--runs 64] [--minutes 1] [--jobs 6] [--seed 1] [--outing]
                     [--boxes FILE] [--expected-errors FILE] [--out DIR] [--timeout S]
Exit status: 0 when no run had a finding, 1 otherwise."""
import argparse
import collections
import concurrent.futures
import math
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIDTH, HEIGHT, FPS = 1280, 720, 30
KEYS = ["back", "return", "space", "up", "down", "left", "right", "w", "a", "s", "d"]
TEXTS = ["Angler", "bass 1", "\u30d0\u30b9", "x" * 40, "A", "\u91e3\u308a\u4eba"]
CENSUS = re.compile(r"^controls: t=([\d.]+) scene=(\S+) live=(\d+) back=(on|off) \|(.*)$")
STUCK = "error: stuck screen:"


class Boxes:
    """The controls earlier runs saw, by name with their boxes and how often: taps favour the rare
    names, which belong to the screens a run seldom reaches, and pick one box of the name."""

    def __init__(self):
        self.lock = threading.Lock()
        self.seen = collections.Counter()  # (name, box)

    def add(self, seen):
        with self.lock:
            self.seen.update(seen)

    def load(self, path):
        try:
            with open(path, encoding="utf-8") as f:
                for line in f:
                    bits = line.split()
                    if len(bits) == 3:
                        x, y, w, h = (int(v) for v in bits[1].split(","))
                        self.seen[(bits[0], (x, y, w, h))] += int(bits[2])
        except (OSError, ValueError):
            pass  # a missing or damaged file: the runs learn the boxes anew

    def save(self, path):
        with self.lock:
            items = sorted(self.seen.items())
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            for (name, box), n in items:
                f.write("%s %s %d\n" % (name, ",".join(str(v) for v in box), n))
        os.replace(tmp, path)

    def snapshot(self):
        with self.lock:
            items = list(self.seen.items())
        by_name = collections.defaultdict(list)
        counts = collections.Counter()
        for (name, box), n in sorted(items):
            by_name[name].append(box)
            counts[name] += n
        names = sorted(by_name)
        return [by_name[n] for n in names], [1.0 / math.sqrt(counts[n]) for n in names]


def tap_point(rng, boxes, weights):
    if boxes and rng.random() < 0.5:
        x, y, w, h = rng.choice(rng.choices(boxes, weights)[0])
        return x + rng.uniform(0.2, 0.8) * w, y + rng.uniform(0.2, 0.8) * h
    return rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)


def tap_line(rng, t, boxes, weights):
    """A tap: most often on one of the controls the game shows at that moment (the script's
    "control" command), else on a box an earlier run saw, else anywhere."""
    if rng.random() < 0.55:
        return "%.3f control %.4f %.3f %.3f" % (t, rng.random(), rng.uniform(0.2, 0.8), rng.uniform(0.2, 0.8))
    x, y = tap_point(rng, boxes, weights)
    return "%.3f tap %.1f %.1f" % (t, x, y)


def random_groups(rng, seconds, outing, boxes, weights):
    """Random input over the given game time as groups of script lines, each (start time, lines): a
    group is whole (a drag's down, moves and up; a held key's down and up), so a run cut at a quit
    goes on without a half of one."""
    groups = []
    t = 0.5
    while t < seconds:
        kind = rng.random()
        start = t
        lines = []
        if kind < 0.45:
            if outing:
                lines.append("%.3f tap %.1f %.1f" % (t, rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)))
            else:
                lines.append(tap_line(rng, t, boxes, weights))
        elif kind < 0.70:
            # A drag or a hold: the angler's stick, the reel, a cast, a scrolled list, a slider.
            finger = rng.randrange(0, 3)
            x, y = tap_point(rng, boxes, weights) if not outing else (rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT))
            lines.append("%.3f down %d %.1f %.1f" % (t, finger, x, y))
            for _ in range(rng.randrange(0, 20)):
                t += rng.uniform(0.02, 0.2)
                x = min(max(x + rng.uniform(-80, 80), 0), WIDTH)
                y = min(max(y + rng.uniform(-80, 80), 0), HEIGHT)
                lines.append("%.3f move %d %.1f %.1f" % (t, finger, x, y))
            t += rng.uniform(0.0, 2.0)
            lines.append("%.3f up %d" % (t, finger))
        elif kind < 0.84:
            key = rng.choice(KEYS[1:])
            if rng.random() < 0.4:
                lines.append("%.3f keydown %s" % (t, key))
                t += rng.uniform(0.05, 3.0)
                lines.append("%.3f keyup %s" % (t, key))
            else:
                lines.append("%.3f key %s" % (t, key))
        elif kind < (0.87 if outing else 0.865):
            # The back key: a window that quits the game or ends the outing; the game must survive it.
            lines.append("%.3f key back" % t)
        elif kind < 0.90:
            lines.append("%.3f text %s" % (t, rng.choice(TEXTS)))
        groups.append((start, lines))
        t += rng.expovariate(1.5)
    return groups


def write_session(path, groups, offset, seconds):
    """The groups that start after offset, moved to start at half a second, ending in a quit."""
    with open(path, "w", encoding="utf-8") as f:
        f.write("# soak script\n")
        for start, lines in groups:
            if start < offset:
                continue
            for line in lines:
                t, rest = line.split(" ", 1)
                f.write("%.3f %s\n" % (float(t) - offset + 0.5, rest))
        f.write("%.3f quit\n" % (seconds - offset + 0.5))


class Expected:
    """The documented error lines: one regular expression a line, '#' comments."""

    def __init__(self, path):
        self.patterns = []
        with open(path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                line = raw.strip()
                if not line or line.startswith("#"):
                    continue
                try:
                    self.patterns.append(re.compile(line))
                except re.error as e:
                    raise SystemExit("soak: %s:%d: bad pattern: %s" % (path, n, e))

    def matches(self, line):
        text = line[len("error: "):]
        return any(p.search(text) for p in self.patterns)


class Outcome:
    def __init__(self, seed):
        self.seed = seed
        self.finding = None  # crash, hang, stuck screen or unexpected error line
        self.errors = []  # unexpected error lines
        self.expected = collections.Counter()  # documented error lines by shape
        self.scenes = set()
        self.controls = set()  # (scene, control name)
        self.boxes = collections.Counter()  # (control name, box) by censuses seen in
        self.back_only = 0.0  # the longest time with only the back key leading on
        self.sessions = 0
        self.elapsed = 0.0
        self.game_seconds = 0.0


def shape(line):
    # Numbers differ from run to run; the line's shape names the fault.
    return re.sub(r"-?\d+(\.\d+)?", "N", line)


def read_session(output, outcome, expected):
    """Reads a session's lines into the outcome; returns the game time of the last census."""
    last = 0.0
    back_only_since = None
    for line in output.splitlines():
        m = CENSUS.match(line)
        if m:
            t, scene, live, back = float(m.group(1)), m.group(2), int(m.group(3)), m.group(4)
            last = t
            for part in m.group(5).split(";"):
                bits = part.split()
                if len(bits) != 2:
                    continue
                outcome.controls.add((scene, bits[1]))
                try:
                    x, y, w, h = (int(v) for v in bits[0].split(","))
                except ValueError:
                    continue
                outcome.boxes[(bits[1], (x, y, w, h))] += 1
            if live == 0 and back == "on":
                back_only_since = t if back_only_since is None else back_only_since
                outcome.back_only = max(outcome.back_only, t - back_only_since)
            else:
                back_only_since = None
            continue
        if line.startswith("Scene loaded: "):
            outcome.scenes.add(line[len("Scene loaded: "):].strip())
        elif line.startswith(STUCK):
            outcome.finding = outcome.finding or "stuck screen (%s)" % line[len("error: "):]
        elif line.startswith("error: "):
            if expected.matches(line):
                outcome.expected[shape(line)] += 1
            else:
                outcome.errors.append(line)
    return last


def run_one(tarn, built, seed, minutes, timeout, out, outing, expected, boxes, weights):
    rng = random.Random(seed)
    seconds = minutes * 60.0
    groups = random_groups(rng, seconds, outing, boxes, weights)
    work = tempfile.mkdtemp(prefix="tarn-soak-%d-" % seed)
    data = os.path.join(work, "data")
    outcome = Outcome(seed)
    offset = 0.0
    commands = []
    logs = []
    start = time.monotonic()
    while offset < seconds - 2 and not outcome.finding:
        outcome.sessions += 1
        script_file = os.path.join(work, "run-%d-%d.txt" % (seed, outcome.sessions))
        write_session(script_file, groups, offset, seconds)
        frames = int((seconds - offset) * FPS) + FPS * 5
        cmd = [tarn, "--headless", "--seed", str(seed + outcome.sessions - 1), "--script", script_file,
               "--frames", str(frames), "--data-dir", data, "--watch-controls"]
        if outing:
            cmd += ["--start-scene", "Game"]
        commands.append(cmd)
        output = ""
        try:
            proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
            output = proc.stdout.decode("utf-8", "replace")
            if proc.returncode < 0:
                outcome.finding = "crash (signal %d)" % -proc.returncode
            elif proc.returncode != 0:
                outcome.finding = "crash (exit %d)" % proc.returncode
        except subprocess.TimeoutExpired as e:
            output = (e.stdout or b"").decode("utf-8", "replace")
            outcome.finding = "hang (over %d s)" % timeout
        except OSError as e:
            outcome.finding = "crash (could not start: %s)" % e
        logs.append(output)
        last = read_session(output, outcome, expected)
        if outcome.errors and not outcome.finding:
            outcome.finding = "unexpected error line"
        # A session that did not get a second in has nothing more to give.
        if last < 1.0 and not outcome.finding:
            break
        offset += last
    outcome.game_seconds = min(offset, seconds)
    outcome.elapsed = time.monotonic() - start
    if outcome.finding:
        os.makedirs(out, exist_ok=True)
        replay = ["#!/bin/sh", "# %s" % outcome.finding, "set -e", "here=$(dirname \"$0\")",
                  "data=$(mktemp -d)/data"]
        for n, cmd in enumerate(commands, 1):
            name = "run-%d-%d.txt" % (seed, n)
            shutil.copy(os.path.join(work, name), os.path.join(out, name))
            # The soak's copy of the binary goes with it: the replay runs the built one.
            argv = [shlex.quote(os.path.abspath(built))] + [shlex.quote(a) for a in cmd[1:]]
            argv[argv.index("--script") + 1] = "\"$here/%s\"" % name
            argv[argv.index("--data-dir") + 1] = "\"$data\""
            replay.append(" ".join(argv) + (" || true" if n < len(commands) else ""))
        with open(os.path.join(out, "run-%d.replay.sh" % seed), "w", encoding="utf-8") as f:
            f.write("\n".join(replay) + "\n")
        with open(os.path.join(out, "run-%d.log" % seed), "w", encoding="utf-8") as f:
            for n, text in enumerate(logs, 1):
                f.write("=== session %d\n%s" % (n, text))
    shutil.rmtree(work, ignore_errors=True)
    return outcome


def scene_names(tarn):
    try:
        text = subprocess.run([tarn, "--help"], stdout=subprocess.PIPE, timeout=60).stdout.decode()
    except (OSError, subprocess.SubprocessError):
        return []
    for line in text.splitlines():
        if line.startswith("scenes:"):
            return line.split()[1:]
    return []


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--tarn", default=os.path.join(ROOT, "build", "app", "tarn"))
    p.add_argument("--runs", type=int, default=64)
    p.add_argument("--minutes", type=float, default=1.0, help="game time of each run")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    p.add_argument("--seed", type=int, default=1, help="the first run's seed; run i has seed + i")
    p.add_argument("--timeout", type=int, default=0, help="wall seconds before a session counts as hung")
    p.add_argument("--out", default=os.path.join(ROOT, "build", "soak"))
    p.add_argument("--outing", action="store_true", help="start each run in the outing (the \"Game\" scene)")
    p.add_argument("--boxes", default=os.path.join(ROOT, "build", "soak-boxes.txt"),
                   help="the control boxes earlier soaks saw, read at the start and written at the end")
    p.add_argument("--expected-errors", default=os.path.join(ROOT, "tools", "soak_expected_errors.txt"),
                   help="the documented error lines, one regular expression a line")
    a = p.parse_args()
    if not os.access(a.tarn, os.X_OK):
        print("soak: no tarn at %s (build it first)" % a.tarn, file=sys.stderr)
        return 2
    expected = Expected(a.expected_errors)
    # A headless minute takes well under ten seconds here; many times that is a hang.
    timeout = a.timeout or int(60 + a.minutes * 120)
    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    # A copy of the binary: a rebuild during a long soak would otherwise take it away mid-run.
    keep = tempfile.mkdtemp(prefix="tarn-soak-bin-")
    tarn = os.path.join(keep, "tarn")
    shutil.copy2(a.tarn, tarn)
    names = scene_names(tarn)
    boxes = Boxes()
    boxes.load(a.boxes)
    findings = collections.defaultdict(list)
    distinct = {}
    expected_lines = collections.Counter()
    reach = collections.Counter()
    controls = collections.defaultdict(set)
    total = 0.0
    game = 0.0
    sessions = 0
    back_only = []
    done = 0
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        pending = set()
        next_run = 0

        def submit():
            nonlocal next_run
            # Each script is made when its run starts, with the boxes the runs so far have seen.
            known, weights = boxes.snapshot()
            pending.add(pool.submit(run_one, tarn, a.tarn, a.seed + next_run, a.minutes, timeout, a.out, a.outing,
                                    expected, known, weights))
            next_run += 1

        while next_run < min(a.runs, a.jobs * 2):
            submit()
        while pending:
            finished, _ = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for fut in finished:
                pending.discard(fut)
                o = fut.result()
                boxes.add(o.boxes)
                total += o.elapsed
                game += o.game_seconds
                sessions += o.sessions
                done += 1
                reach.update(o.scenes)
                for scene, name in o.controls:
                    controls[scene].add(name)
                expected_lines.update(o.expected)
                if o.back_only >= 60:
                    back_only.append(o.seed)
                if o.finding:
                    kind = o.finding.split(" ")[0]
                    findings[kind].append(o.seed)
                    print("soak: run %d: %s; replay it with sh %s" %
                          (o.seed, o.finding, os.path.join(a.out, "run-%d.replay.sh" % o.seed)), flush=True)
                for line in o.errors:
                    distinct.setdefault(shape(line), o.seed)
                if done % 50 == 0:
                    print("soak: %d of %d runs done, %d with findings" % (done, a.runs, sum(map(len, findings.values()))),
                          flush=True)
                if next_run < a.runs:
                    submit()
    wall = time.monotonic() - started
    shutil.rmtree(keep, ignore_errors=True)
    try:
        boxes.save(a.boxes)
    except OSError as e:
        print("soak: cannot keep the boxes in %s: %s" % (a.boxes, e), file=sys.stderr)
    failed = sum(len(v) for v in findings.values())
    print("soak: %d runs (%s) of %.1f game minutes in %.0f s wall (%.1f s a run, %d sessions, %.0f game minutes in all)"
          % (a.runs, "the outing" if a.outing else "the whole game", a.minutes, wall, total / max(a.runs, 1),
             sessions, game / 60))
    print("soak: %d crashed, %d hung, %d stuck, %d printed unexpected error lines" %
          (len(findings["crash"]), len(findings["hang"]), len(findings["stuck"]), len(findings["unexpected"])))
    for line, seed in sorted(distinct.items()):
        print("soak: unexpected error line (first in run %d): %s" % (seed, line))
    for line, count in sorted(expected_lines.items()):
        print("soak: documented error line, %d times: %s" % (count, line))
    if back_only:
        print("soak: %d runs had a minute with only the back key leading on (first: run %d)" %
              (len(back_only), min(back_only)))
    for scene in names + sorted(set(reach) - set(names)):
        print("soak: scene %-10s reached in %4d of %d runs, %d distinct controls seen" %
              (scene, reach[scene], a.runs, len(controls[scene])))
    print("%d passed, %d failed" % (a.runs - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
