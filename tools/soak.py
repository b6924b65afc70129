#!/usr/bin/env python3
"""Soaks the outing: runs many random input scripts against the headless game in parallel and reports
crashes, hangs and error lines.

Each run starts the "Game" scene with its own seed and a script of random touches, drags, held and
pressed keys and typed text over --minutes of game time, in a data folder of its own. A run whose
tarn ends by a signal or with a status other than 0 is a crash; one that takes longer than --timeout
seconds of wall time is a hang; every "error: " line it prints is reported with the run that printed
it. The script and output of every run with a finding are kept in --out, so it replays alone:

    build/app/tarn --headless --start-scene Game --seed N --script OUT/run-N.txt

Usage: tools/soak.py [--tarn build/app/tarn] [--runs 64] [--minutes 1] [--jobs 8] [--seed 1]
Exit status: 0 when no run crashed or hung (error lines are reported but allowed unless
--fail-on-errors), 1 otherwise."""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIDTH, HEIGHT, FPS = 1280, 720, 30
KEYS = ["back", "return", "space", "up", "down", "left", "right", "w", "a", "s", "d"]


def random_script(rng, seconds):
    """A script of random input over the given game time, in the format --script plays."""
    lines = ["# soak script"]
    t = 0.5
    held_keys = set()
    while t < seconds:
        kind = rng.random()
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        if kind < 0.40:
            lines.append("%.3f tap %.1f %.1f" % (t, x, y))
        elif kind < 0.70:
            # A drag or a hold: the angler's stick, the reel, a cast.
            finger = rng.randrange(0, 3)
            lines.append("%.3f down %d %.1f %.1f" % (t, finger, x, y))
            steps = rng.randrange(0, 20)
            for _ in range(steps):
                t += rng.uniform(0.02, 0.2)
                x = min(max(x + rng.uniform(-80, 80), 0), WIDTH)
                y = min(max(y + rng.uniform(-80, 80), 0), HEIGHT)
                lines.append("%.3f move %d %.1f %.1f" % (t, finger, x, y))
            t += rng.uniform(0.0, 2.0)
            lines.append("%.3f up %d" % (t, finger))
        elif kind < 0.85:
            key = rng.choice(KEYS[1:])
            if key in held_keys:
                lines.append("%.3f keyup %s" % (t, key))
                held_keys.discard(key)
            elif rng.random() < 0.5:
                lines.append("%.3f keydown %s" % (t, key))
                held_keys.add(key)
            else:
                lines.append("%.3f key %s" % (t, key))
        elif kind < 0.88:
            # The back key leaves the outing for its menus now and then; the game must survive that too.
            lines.append("%.3f key back" % t)
        elif kind < 0.90:
            lines.append("%.3f text %s" % (t, rng.choice(["Angler", "bass 1", "\u30d0\u30b9", "x" * 40])))
        t += rng.expovariate(1.5)
    lines.append("%.3f quit" % seconds)
    return "\n".join(lines) + "\n"


def run_one(tarn, seed, minutes, timeout, out):
    rng = random.Random(seed)
    script = random_script(rng, minutes * 60.0)
    work = tempfile.mkdtemp(prefix="tarn-soak-%d-" % seed)
    script_file = os.path.join(work, "script.txt")
    with open(script_file, "w", encoding="utf-8") as f:
        f.write(script)
    frames = int(minutes * 60 * FPS) + FPS * 5
    cmd = [tarn, "--headless", "--start-scene", "Game", "--seed", str(seed), "--script", script_file,
           "--frames", str(frames), "--data-dir", os.path.join(work, "data")]
    start = time.monotonic()
    finding = None
    output = ""
    try:
        proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
        output = proc.stdout.decode("utf-8", "replace")
        if proc.returncode < 0:
            finding = "crash (signal %d)" % -proc.returncode
        elif proc.returncode != 0:
            finding = "crash (exit %d)" % proc.returncode
    except subprocess.TimeoutExpired as e:
        output = (e.stdout or b"").decode("utf-8", "replace")
        finding = "hang (over %d s)" % timeout
    except OSError as e:
        finding = "crash (could not start: %s)" % e
    elapsed = time.monotonic() - start
    errors = [l for l in output.splitlines() if l.startswith("error: ")]
    if finding or errors:
        os.makedirs(out, exist_ok=True)
        shutil.copy(script_file, os.path.join(out, "run-%d.txt" % seed))
        with open(os.path.join(out, "run-%d.log" % seed), "w", encoding="utf-8") as f:
            f.write(output)
    shutil.rmtree(work, ignore_errors=True)
    return seed, finding, errors, elapsed


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--tarn", default=os.path.join(ROOT, "build", "app", "tarn"))
    p.add_argument("--runs", type=int, default=64)
    p.add_argument("--minutes", type=float, default=1.0, help="game time of each run")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    p.add_argument("--seed", type=int, default=1, help="the first run's seed; run i has seed + i")
    p.add_argument("--timeout", type=int, default=0, help="wall seconds before a run counts as hung")
    p.add_argument("--out", default=os.path.join(ROOT, "build", "soak"))
    p.add_argument("--fail-on-errors", action="store_true")
    a = p.parse_args()
    if not os.access(a.tarn, os.X_OK):
        print("soak: no tarn at %s (build it first)" % a.tarn, file=sys.stderr)
        return 2
    # A headless minute takes well under ten seconds here; many times that is a hang.
    timeout = a.timeout or int(60 + a.minutes * 120)
    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    # A copy of the binary: a rebuild during a long soak would otherwise take it away mid-run.
    keep = tempfile.mkdtemp(prefix="tarn-soak-bin-")
    tarn = os.path.join(keep, "tarn")
    shutil.copy2(a.tarn, tarn)
    crashes, hangs, with_errors = [], [], []
    distinct = {}
    total = 0.0
    done = 0
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = [pool.submit(run_one, tarn, a.seed + i, a.minutes, timeout, a.out) for i in range(a.runs)]
        for fut in concurrent.futures.as_completed(futures):
            seed, finding, errors, elapsed = fut.result()
            total += elapsed
            done += 1
            if done % 100 == 0:
                print("soak: %d of %d runs done, %d crashed, %d hung" % (done, a.runs, len(crashes), len(hangs)),
                      flush=True)
            if finding:
                (hangs if finding.startswith("hang") else crashes).append(seed)
                print("soak: run %d: %s; its script is %s" % (seed, finding, os.path.join(a.out, "run-%d.txt" % seed)))
            if errors:
                with_errors.append(seed)
                for line in errors:
                    # Numbers differ from run to run; the line's shape names the fault.
                    distinct.setdefault(re.sub(r"-?\d+(\.\d+)?", "N", line), seed)
    wall = time.monotonic() - started
    shutil.rmtree(keep, ignore_errors=True)
    print("soak: %d runs of %.1f game minutes in %.0f s (%.1f s a run): %d crashed, %d hung, %d printed error lines"
          % (a.runs, a.minutes, wall, total / max(a.runs, 1), len(crashes), len(hangs), len(with_errors)))
    for line, seed in sorted(distinct.items()):
        print("soak: error line (first in run %d): %s" % (seed, line))
    failed = crashes or hangs or (a.fail_on_errors and with_errors)
    print("%d passed, %d failed" % (a.runs - len(crashes) - len(hangs), len(crashes) + len(hangs)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
