#!/usr/bin/env bash
# Side-by-side figures against the tools grammar authors use today, each run
# in a fresh process, the two commands of a pair taking turns:
#  - the full build (grmc: read, analyse, LALR, DFA, write) of the large
#    benchmark grammar and of the 600-keyword stress grammar, against bison on
#    the same rules (no actions);
#  - the first parse of a process of a generated JSON text by the engine,
#    building its tree, against a flex scanner with a bison parser of the same
#    grammar, with and without tree-building actions;
#  - the engine on a larger text with a left-recursive grammar, the caller
#    putting nothing in place of each reduction.
# Prints median wall seconds, median peak memory (/usr/bin/time -v) and the
# ratio of the medians.
#
#   bench/compare.sh [BUILD_DIR]      (default build/; needs grmc and vornbench)
#   RUNS=5 JSON_BYTES=4500000 FLAT_BYTES=20000000 bench/compare.sh
#
# flex, bison and GNU time are Debian packages: installed when missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
bin=$(cd "$build/bin" && pwd)
runs=${RUNS:-5}
json_bytes=${JSON_BYTES:-4500000}
flat_bytes=${FLAT_BYTES:-20000000}
work=$(mktemp -d /tmp/vorn-compare.XXXXXX)
trap 'rm -rf "$work"' EXIT

need=()
command -v flex >/dev/null || need+=(flex)
command -v bison >/dev/null || need+=(bison)
[ -x /usr/bin/time ] || need+=(time)
command -v cc >/dev/null || need+=(gcc)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${need[@]}"
fi
for tool in grmc vornbench; do
  [ -x "$bin/$tool" ] || { echo "compare.sh: $bin/$tool is missing (build with VORN_BENCH=ON)" >&2; exit 2; }
done

# run NAME CMD...: one run; appends "seconds kilobytes" to $work/NAME.runs.
# A command that fails stops the script: a figure of a failed run means nothing.
run() {
  local name=$1
  shift
  local start end
  start=$(date +%s.%N)
  if ! /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/out.txt" 2>"$work/err.txt"; then
    echo "compare.sh: '$*' failed:" >&2
    cat "$work/out.txt" "$work/err.txt" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  local kb
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time.txt")
  echo "$(echo "$end - $start" | bc -l) $kb" >>"$work/$name.runs"
}

median() {  # median of column $2 of file $1
  awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'
}

# pair TITLE NAME_A "CMD_A" NAME_B "CMD_B": RUNS turns of A then B.
pair() {
  local title=$1 a=$2 cmdA=$3 b=$4 cmdB=$5
  rm -f "$work/$a.runs" "$work/$b.runs"
  run "$a" $cmdA  # warm-up of the file cache, not counted
  run "$b" $cmdB
  rm -f "$work/$a.runs" "$work/$b.runs"
  for ((i = 0; i < runs; ++i)); do
    run "$a" $cmdA
    run "$b" $cmdB
  done
  local ta tb ma mb
  ta=$(median "$work/$a.runs" 1); tb=$(median "$work/$b.runs" 1)
  ma=$(median "$work/$a.runs" 2); mb=$(median "$work/$b.runs" 2)
  printf '%s\n' "$title"
  printf '  %-22s %8.3f s %9.1f MB\n' "$a" "$ta" "$(echo "$ma / 1024" | bc -l)"
  printf '  %-22s %8.3f s %9.1f MB\n' "$b" "$tb" "$(echo "$mb / 1024" | bc -l)"
  printf '  %-22s %8.2f   %9.2f\n' "ratio $a/$b" "$(echo "$ta / $tb" | bc -l)" "$(echo "$ma / $mb" | bc -l)"
}

echo "== inputs"
"$bin/vornbench" grammar large "$work"
"$bin/vornbench" grammar stress "$work"
"$bin/vornbench" jsongrammar right "$work"
"$bin/vornbench" jsongrammar left "$work"
"$bin/vornbench" json "$json_bytes" "$work/text.json"
"$bin/vornbench" json "$flat_bytes" "$work/flat.json"
"$bin/grmc" "$work/json-right.grm" "$work/json-right.cgt" 2>/dev/null
"$bin/grmc" "$work/json-left.grm" "$work/json-left.cgt" 2>/dev/null
(cd "$work" && bison -d -o json.tab.c "$here/json/json.y" && flex -o lex.yy.c "$here/json/json.l")
cc -O2 -I"$work" -I"$here/json" -o "$work/json-plain" "$work/json.tab.c" "$work/lex.yy.c"
cc -O2 -DBUILD_TREE -I"$work" -I"$here/json" -o "$work/json-tree" "$work/json.tab.c" "$work/lex.yy.c"
"$bin/vornbench" parse "$work/json-right.cgt" "$work/text.json"
echo "text.json: $(stat -c %s "$work/text.json") bytes; flat.json: $(stat -c %s "$work/flat.json") bytes"

echo "== LALR build ($runs runs each, median)"
pair "large grammar: full build against bison" grmc "$bin/grmc $work/large.grm $work/large.cgt" \
  bison "bison -o $work/large.tab.c $work/large.y"
pair "600-keyword stress grammar: full build against bison" grmc "$bin/grmc $work/stress.grm $work/stress.cgt" \
  bison "bison -o $work/stress.tab.c $work/stress.y"

echo "== engine: first parse of a process ($runs runs each, median)"
pair "JSON with tree against flex+bison building a tree" engine-tree \
  "$bin/vornbench parse $work/json-right.cgt $work/text.json" flex+bison-tree "$work/json-tree $work/text.json"
pair "JSON with tree against flex+bison without actions" engine-tree \
  "$bin/vornbench parse $work/json-right.cgt $work/text.json" flex+bison-plain "$work/json-plain $work/text.json"
pair "left-recursive JSON, reductions replaced by nothing, against flex+bison without actions" engine-drop \
  "$bin/vornbench parse $work/json-left.cgt $work/flat.json --drop" flex+bison-plain "$work/json-plain $work/flat.json"
"$bin/vornbench" parse "$work/json-left.cgt" "$work/flat.json" --drop
