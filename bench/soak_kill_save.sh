#!/usr/bin/env bash
# Soak of the data files' safety: RUNS times (1,000 by default) a save of a 1 MB DIARY.DAT
# and a 5 MB NOTES.DAT is killed with SIGKILL at a random moment 0-50 ms after it began.
# After each kill every file must be whole, either as it was before the save or as the
# save made it, and no temporary may be left. Not part of the test command: it takes
# minutes. Usage: bench/soak_kill_save.sh [build-dir]   (RUNS=n, TMPDIR=folder to use)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
saver="$build/soak_saver"
[ -x "$saver" ] || { echo "no $saver: build the target soak_saver" >&2; exit 2; }
runs=${RUNS:-1000}
dir=$(mktemp -d "${TMPDIR:-/var/tmp}/quimb95-soak.XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/data" "$dir/old"
"$saver" make "$dir/data"
echo "DIARY.DAT $(stat -c %s "$dir/data/DIARY.DAT") bytes, NOTES.DAT $(stat -c %s "$dir/data/NOTES.DAT") bytes, in $dir"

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
