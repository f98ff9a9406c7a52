#!/usr/bin/env bash
# zenik in a real window, started from the main program: load, rotate, flag, save, and a report from those flags.
source "$(dirname "$0")/common.sh"

mkfifo display
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp -noreset 3>display &
read -r number <display
export DISPLAY=:$number SDL_VIDEODRIVER=x11
# The libraries under SDL keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

mkdir study links
cp "$root"/examples/library.{sta,dat} study
ln -s "$bin/tavelind" links/started-by-a-link
answers "" 4 "" 5 y 7 "" x "" | timeout 100 links/started-by-a-link study/library >screen &
program=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zenik$')
xdotool windowfocus --sync "$window"
xdotool getwindowgeometry "$window" | grep -q 1280x960

# Typed without waiting, so most of these keys arrive during a pause.
xdotool key n 3 F4 1 2 plus KP_Add Right Right Prior Return
xdotool key F6 F7 Delete y Return Down Right Return Escape
xdotool key F8 asterisk
# Alt-X is one key. Were its "x" another, it would spoil the name, and the flags of F6 would not be dropped by the load.
xdotool key F6 F2 n alt+x
xdotool type library.rot
xdotool key Return F7 Down Down Return End alt+x y KP_Multiply
wait "$program"

grep -q "^    1      2     96\." study/library.qan
[[ $(grep -c X study/library.rot) == 3 ]]
grep -q "Successfully - REVIZAV" screen
grep -q "1 unflagged factors have been dropped" screen
grep -aq "No. of Defining Variables  *2  *1" study/library.lis
