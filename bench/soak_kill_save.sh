#!/usr/bin/env bash
# Soak of the data files' safety: RUNS times (1,000 by default) a save of a 1 MB DIARY.DAT
# and a 5 MB NOTES.DAT is killed with SIGKILL at a random moment 0-50 ms after it began.
# After each kill every file must be whole, either as it was before the save or as the
# save made it, and no temporary may be left. Not part of the test command: it takes
# minutes. Usage: bench/soak_kill_save.sh [build-dir]   (RUNS=n, TMPDIR=folder to use)
# MODE=replace: no kill; instead another process (a sync tool) puts its own DIARY.DAT in
# place at a random moment 0-50 ms into each save (RUNS=100 by default; REPLACE_MS=n for
# 0 to n-1 ms). Every version
# ever written, ours and theirs, must be found whole afterwards: as DIARY.DAT itself or
# as one of the files kept beside it (.changed-*, .unsaved-*).
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
saver="$build/soak_saver"
[ -x "$saver" ] || { echo "no $saver: build the target soak_saver" >&2; exit 2; }
mode=${MODE:-kill}
[ "$mode" = replace ] && runs=${RUNS:-100} || runs=${RUNS:-1000}
dir=$(mktemp -d "${TMPDIR:-/var/tmp}/quimb95-soak.XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/data" "$dir/old"
"$saver" make "$dir/data"
echo "DIARY.DAT $(stat -c %s "$dir/data/DIARY.DAT") bytes, NOTES.DAT $(stat -c %s "$dir/data/NOTES.DAT") bytes, in $dir"

# A DIARY.DAT is whole when it holds its 384 day markers.
whole_with() { [ "$(grep -c $'^\xff\r$' "$1")" -eq 384 ] && grep -qa "$2" "$1"; }

if [ "$mode" = replace ]; then
    lost_versions=0 kept=0
    for ((i = 1; i <= runs; i++)); do
        coproc SAVER { exec "$saver" save "$dir/data" "$i"; }
        pid=$SAVER_PID
        read -r line <&"${SAVER[0]}" || true
        [ "$line" = saving ] || { echo "run $i: the saver said '$line'" >&2; exit 1; }
        "$saver" theirs "$dir/data" "$i" $((RANDOM % ${REPLACE_MS:-51})) || { echo "run $i: theirs failed" >&2; exit 1; }
        wait "$pid" || { echo "run $i: the save failed" >&2; exit 1; }
        for marker in "$(printf 'generation %06d' "$i")" "$(printf 'theirs %06d' "$i")"; do
            found=0
            for f in "$dir/data/DIARY.DAT" "$dir/displaced" "$dir/data"/DIARY.DAT.changed-* "$dir/data"/DIARY.DAT.unsaved-*; do
                [ -f "$f" ] && whole_with "$f" "$marker" && { found=1; break; }
            done
            [ "$found" -eq 1 ] || { lost_versions=$((lost_versions + 1)); echo "run $i: '$marker' found nowhere whole" >&2; }
        done
    done
    kept=$(find "$dir/data" -name 'DIARY.DAT.changed-*' | wc -l)
    echo "runs $runs: versions lost $lost_versions; theirs kept beside ours $kept times"
    [ "$lost_versions" -eq 0 ]
    exit
fi

killed=0 finished=0 new_files=0 old_files=0 bad=0 left=0 lost=0
start=$(date +%s)
for ((i = 1; i <= runs; i++)); do
    cp "$dir/data/DIARY.DAT" "$dir/data/NOTES.DAT" "$dir/old/"
    coproc SAVER { exec "$saver" save "$dir/data" "$i"; }
    pid=$SAVER_PID
    read -r line <&"${SAVER[0]}" || true
    [ "$line" = saving ] || { echo "run $i: the saver said '$line'" >&2; exit 1; }
    sleep "$(printf '0.%03d' $((RANDOM % 51)))"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    { wait "$pid"; } 2>/dev/null || status=$?  # bash's own "Killed" note is expected
    if [ "$status" -eq 137 ]; then killed=$((killed + 1)); else finished=$((finished + 1)); fi

    result=$("$saver" check "$dir/data" "$dir/old" "$i") || true
    new_files=$((new_files + $(grep -c ' new$' <<<"$result" || true)))
    old_files=$((old_files + $(grep -c ' old$' <<<"$result" || true)))
    while read -r name word size; do
        case $word in
        BAD)
            bad=$((bad + 1))
            lost=$((lost + $(stat -c %s "$dir/old/$name")))
            echo "run $i: $name is neither the old file nor the new one ($size bytes)" >&2
            cp "$dir/old/$name" "$dir/data/$name"  # go on from a whole file
            ;;
        esac
    done <<<"$result"
    while read -r tag name size how; do
        [ "$tag" = LEFT ] || continue
        left=$((left + 1))
        echo "run $i: left behind: $name ($size bytes, $how)" >&2
        rm -f "$dir/data/$name"
    done <<<"$result"
    if ((i % 100 == 0)); then
        echo "$i runs: $killed killed during the save, $finished finished; files new $new_files, old $old_files; bad $bad; left $left"
    fi
done
echo "runs $runs, killed during the save $killed, finished before the kill $finished"
echo "files found whole: new $new_files, old $old_files; torn $bad; temporaries or side files left $left"
echo "bytes lost: $lost  ($(($(date +%s) - start)) s)"
[ "$bad" -eq 0 ] && [ "$left" -eq 0 ]
