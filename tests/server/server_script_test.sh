#!/usr/bin/env bash
# scripts/server as an operator runs it, on a finished build: the first start makes a PostgreSQL
# cluster in its folder and tarn-server seeds the store; the server answers on 127.0.0.1; TERM
# stops both; the second start finds the same cluster and store and seeds nothing again. The
# database password shows in no output. Exits 3 (skipped) where PostgreSQL cannot run.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: server_script_test.sh BUILD_DIR}
if ! "$root/scripts/pg-cluster" check; then
  echo "server_script_test: PostgreSQL cannot run here (the line above says why); skipped"
  exit 3
fi
work=$(mktemp -d /tmp/tarn-server-script.XXXXXX)
chmod 0711 "$work"
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  "$root/scripts/pg-cluster" stop "$work/pg" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/out*; do echo "--- $f:" >&2; cat "$f" >&2; done
  exit 1
}

# Starts scripts/server; waits for its port file.
start() {
  rm -f "$work/port"
  TARN_SERVER_SKIP_SETUP=1 TARN_SERVER_SKIP_BUILD=1 TARN_BUILD_DIR=$build TARN_SERVER_PG_DIR=$work/pg \
    "$root/scripts/server" --port 0 --port-file "$work/port" >"$work/out$1" 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    if [ -s "$work/port" ]; then return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "scripts/server ended before it served"
    sleep 0.1
  done
  fail "scripts/server did not serve within 60 s"
}
stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "scripts/server did not stop cleanly on TERM"
  pid=
  [ ! -f "$work/pg/data/postmaster.pid" ] || fail "the cluster was left running"
}
answers() {
  python3 -c 'import sys, urllib.request; urllib.request.urlopen("http://127.0.0.1:%s/v1/time" % sys.argv[1], timeout=10)' \
    "$(cat "$work/port")" || fail "the server does not answer on 127.0.0.1"
}

start 1
answers
grep -q "making a new cluster" "$work/out1" || fail "the first start made no cluster"
grep -q "a new backend store was made on PostgreSQL with" "$work/out1" || fail "the first start seeded nothing"
grep -q "serving the postgresql store on 127.0.0.1:" "$work/out1" || fail "not serving PostgreSQL on 127.0.0.1"
stop

start 2
answers
grep -q "making a new cluster" "$work/out2" && fail "the second start made a new cluster"
grep -q "a new backend store was made" "$work/out2" && fail "the second start seeded the store again"
stop

password=$(cat "$work/pg/password")
grep -qF "$password" "$work"/out* && fail "the database password was printed"
echo "server_script_test: passed"
