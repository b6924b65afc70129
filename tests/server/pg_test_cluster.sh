#!/usr/bin/env bash
# The PostgreSQL cluster that the server tests of one ctest run share (the ctest fixture
# "postgres"): started before the first of them, stopped after the last.
#   pg_test_cluster.sh start|stop BUILD_DIR
# It lives under /tmp, which PostgreSQL's own user can reach even where the checkout is closed to
# it; its folder is written to BUILD_DIR/pg-test-cluster.path for the tests to find. Exits 3 (the
# fixture is skipped, and the tests say why) when PostgreSQL cannot run here.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cluster_script=$root/scripts/pg-cluster
[ $# -eq 2 ] || { echo "usage: pg_test_cluster.sh start|stop BUILD_DIR" >&2; exit 2; }
pathfile=$2/pg-test-cluster.path

stop() {
  [ -f "$pathfile" ] || return 0
  local dir
  dir=$(cat "$pathfile")
  rm -f "$pathfile"
  case "$dir" in
    */tarn-pg-test.*/cluster) ;;
    *) echo "pg_test_cluster: $pathfile names $dir, not a test cluster; left alone" >&2; return 0 ;;
  esac
  "$cluster_script" stop "$dir"
  rm -rf "$(dirname "$dir")"
}

case "$1" in
  start)
    stop  # a run that was killed may have left its cluster behind
    "$cluster_script" check || exit 3
    dir=$(mktemp -d "${TMPDIR:-/tmp}/tarn-pg-test.XXXXXX")
    chmod 0711 "$dir"
    if ! TARN_PG_FAST=1 "$cluster_script" start "$dir/cluster"; then
      rm -rf "$dir"
      exit 1
    fi
    echo "$dir/cluster" >"$pathfile"
    ;;
  stop) stop ;;
  *) echo "usage: pg_test_cluster.sh start|stop BUILD_DIR" >&2; exit 2 ;;
esac
