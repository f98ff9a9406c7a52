#!/usr/bin/env bash
# The example study through the console programs, each working on what the one before wrote.
source "$(dirname "$0")/common.sh"

"$root/scripts/example" "$bin/tavelind" "$work/study"
grep -aq "No. of Defining Variables  *7  *7  *6" study/library.lis

# The line that opens the example's menu can be pasted, whatever its path holds.
line=$("$root/scripts/example" "$bin/tavelind" "$work/Ann's study" | sed -n 's/^Open its menu: *//p')
eval "pasted=($line)"
[[ ${#pasted[@]} == 2 && ${pasted[1]} == "$work/Ann's study/library" ]]

answers "" 8 "" x "" | VIEWER=$root/scripts/view "$bin/tavelind" study/LIBRARY >screen
grep -aq "RIDIVAVO was completet" screen

answers study/library | "$bin/kelbrun"
answers "" 6 "" n "" p "" "*" 7 "" x "" | "$bin/tavelind" study/library >screen
grep -q "Successfully - RIDIVAVO" screen
grep -aq "Distinguishing Statements for Factor  3" study/library.lis
[[ $(grep -ac "Exact Factor Scores" study/library.lis) == 0 ]]

"$bin/folzine" study/library
"$bin/folzinem" study/library
grep -q "20: Tamar" study/LIBRARY.HTM
grep -q "20: Tamar" study/LIBRARY/20.HTM

# A save that the system really refuses: no file may grow beyond 1 KiB.
cp study/library.dat before
status=0
(ulimit -f 1 && answers "" 2 d 1 y x | "$bin/tavelind" study/library) | cat >screen || status=$?
[[ $status == 1 ]]
grep -q "library.dat: File too large" screen
cmp before study/library.dat
[[ -z $(find study -name '*.tmp') ]]
