# Data files for the benchmarks, sourced by startup.sh and pauses.sh.
# A diary of n entries spread over the 384 days of the ring, with times and texts.
make_diary() {
    awk -v total="$1" 'BEGIN {
        per = int((total + 383) / 384); n = 0
        for (s = 0; s < 384; s++) {
            for (i = 0; i < per && n < total; i++) {
                printf "0%d%02d%02dEntry number %d of the big diary, with some words\r\n", (i % 4), (i % 24), (i % 60), n
                n++
            }
            printf "\377\r\n"
        }
    }' >"$2"
}
# A notes book of about n MB: categories of two levels, text and table pages.
make_notes() {
    awk -v mb="$1" 'BEGIN {
        widths = ""; for (i = 0; i < 10; i++) widths = widths "0064"
        printf "\3771" "0" widths "My Notes\r\n"
        bytes = 0; c = 0
        while (bytes < mb * 1048576) {
            printf "\3772%d%sCategory %d\r\n", c % 2, widths, c
            for (l = 0; l < 400; l++) {
                line = sprintf("Name %d %d\tStreet %d\t011 555 %04d\tsomeone%d@example.org\tnote with some words", c, l, l, l, l)
                printf "%s\r\n", line
                bytes += length(line) + 2
            }
            c++
        }
    }' >"$2"
}
# The DIARY.UID of a calendar-sync user beside the diary $2 (after a sync: every entry with
# its UID and its file's record), written to $3 by $1, the build's make_uid_file.
make_uid() {
    local dir
    dir=$(mktemp -d)
    cp "$2" "$dir/DIARY.DAT"
    "$1" "$dir"
    mv "$dir/DIARY.UID" "$3"
    rm -rf "$dir"
}
