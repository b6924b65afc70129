#!/usr/bin/env bash
# Runs scripts/setup against a stand-in package manager: it must wait while another apt holds the
# lock, give up with a clear line when the lock stays, and stop at once on any other failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- output:" >&2
  cat "$work/out" >&2
  exit 1
}

# Nothing is installed, so every package is missing.
cat >"$work/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
exit 1
FAKE
# Fails with apt's lock message for the first $LOCKED calls (or with another error when $BROKEN is
# set), then succeeds; each call is written to calls.txt.
cat >"$work/apt-get" <<'FAKE'
#!/usr/bin/env bash
dir=$(dirname "$0")
echo "$*" >>"$dir/calls.txt"
n=$(wc -l <"$dir/calls.txt")
if [ -n "${BROKEN:-}" ]; then echo "E: Unable to locate package nosuch" >&2; exit 100; fi
if [ "$n" -le "${LOCKED:-0}" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi
exit 0
FAKE
chmod +x "$work/dpkg-query" "$work/apt-get"
run() {
  rm -f "$work/calls.txt"
  TARN_SETUP_APT_GET="$work/apt-get" TARN_SETUP_DPKG_QUERY="$work/dpkg-query" TARN_SETUP_RETRY_SECONDS=0 \
    "$root/scripts/setup" >"$work/out" 2>&1
}

# Locked for the first three tries of the update: it waits, says so once, updates and installs.
LOCKED=3 TARN_SETUP_LOCK_WAIT=60 run || fail "setup gave up while the lock was held for a while"
grep -q "waiting for it to finish" "$work/out" || fail "setup did not say that it waits"
[ "$(grep -c "waiting for it to finish" "$work/out")" -eq 1 ] || fail "setup repeats its waiting line"
[ "$(wc -l <"$work/calls.txt")" -eq 5 ] || fail "expected 3 locked updates, the update and the install"
grep -q "^-o DPkg::Lock::Timeout=60 install .*python3" "$work/calls.txt" || fail "python3 is not installed"
grep -q "libegl-mesa0" "$work/calls.txt" || fail "the offscreen EGL driver is not installed"

# A lock that never frees: it stops with a line that says so and a failing status.
LOCKED=1000 TARN_SETUP_LOCK_WAIT=0 run && fail "setup succeeded under a lock that never freed"
grep -q "stayed locked" "$work/out" || fail "setup did not say that the lock stayed"

# Any other failure ends the run at once, without waiting.
BROKEN=1 TARN_SETUP_LOCK_WAIT=60 run && fail "setup succeeded though apt-get failed"
grep -q "waiting" "$work/out" && fail "setup waited on a failure that is not a lock"
grep -q "Unable to locate package" "$work/out" || fail "apt-get's own reason was not shown"
echo "setup: waits for the lock, gives up on a stuck one, stops on other failures"
