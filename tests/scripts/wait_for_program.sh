#!/usr/bin/env bash
# scripts/wait-for-program, as scripts/run uses it once its own copy of the program ended:
# it waits while the instance lock's holder carries the run's mark, follows the lock from the
# copy to the database tool and on to the copy the tool starts again, and waits neither for a
# holder without the mark (a second run command's copy) nor for a lock whose holder is gone.
# The stand-ins below write the lock as the program's QLockFile does (the holder's process id
# on the first line). Each step waits for the one before, and the checks count the wait's
# looks (by the pause it takes after each) rather than time, so no step depends on the load.
#   wait_for_program.sh <scripts/wait-for-program> <scratch folder>
set -u
export PATH=/usr/bin:/bin
waiter="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work" || exit 1
lock="$work/VyxMutexQJ.lock"
mark="VYX_RUN_MARK=run-$$"
looks="$work/looks"
mkdir -p "$work/bin"
printf '#!/bin/sh\necho >>"%s"\nexec /bin/sleep "$@"\n' "$looks" >"$work/bin/sleep"
chmod +x "$work/bin/sleep"

started=()
declare -A pid
cleanup() {
  local p
  for p in "${started[@]}"; do kill "$p" 2>/dev/null; done
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A stand-in of a process that takes the lock: started with the given environment entries
# (its own environment, as a program's), it takes the lock in one step (over whatever is
# there), holds it until "$work/end-<name>" appears, then lets it go if it is still its own
# (with "keep" it leaves the file behind, as a copy that crashed) and ends.
holder() {
  local name="$1" leave="$2"
  shift 2
  env -i PATH="$PATH" "$@" /bin/bash -c '
    name="$1" lock="$2" work="$3" leave="$4"
    printf "%s\nvyx\nlocalhost\n" "$$" >"$lock.$$" && mv -f "$lock.$$" "$lock"
    while [ ! -e "$work/end-$name" ]; do sleep 0.05; done
    if [ "$leave" != keep ] && [ "$(head -n1 "$lock" 2>/dev/null)" = "$$" ]; then rm -f "$lock"; fi
  ' holder "$name" "$lock" "$work" "$leave" &
  started+=($!)
  pid[$name]=$!
}
holds() {  # until the lock names the holder
  until [ "$(head -n1 "$lock" 2>/dev/null)" = "${pid[$1]}" ]; do sleep 0.05; done
}
finish() {  # the holder ends; waited for
  touch "$work/end-$1"
  wait "${pid[$1]}"
}
# The wait ends within 30 of its looks from now on (each pauses 50 ms, and half a second
# without a copy ends it).
ends() {
  local after=$(($(wc -l <"$looks") + 30))
  while kill -0 "$waiter_pid" 2>/dev/null; do
    [ "$(wc -l <"$looks")" -lt "$after" ] || fail "$1: the wait goes on with no copy of the run"
    sleep 0.02
  done
  wait "$waiter_pid" || fail "$1: the wait failed"
}
start_waiter() {
  : >"$looks"
  PATH="$work/bin:$PATH" bash "$waiter" "$lock" "$mark" &
  waiter_pid=$!
  started+=($!)
}
# After <looks> whole looks of the wait from now on (default 1; one more may be under way):
# it has not ended.
waiting() {
  local after=$(($(wc -l <"$looks") + ${2:-1} + 1))
  while [ "$(wc -l <"$looks")" -lt "$after" ]; do
    kill -0 "$waiter_pid" 2>/dev/null || break
    sleep 0.02
  done
  kill -0 "$waiter_pid" 2>/dev/null || fail "$1: the wait ended while a copy of the run still runs"
}

# 1. The run's own copy: waited for while it holds the lock; a lock it leaves behind when it
# ends (as a copy that crashed) ends the wait.
holder copy1 keep "$mark"
holds copy1
start_waiter
waiting "own copy"
finish copy1
ends "own copy"
echo "ok: own copy waited for, a lock left by a copy that ended is not"

# 2. The optimisation's hand-over: the database tool holds the lock from the copy's end
# through the sweep, lets it go, starts the copy again and ends once that copy holds it.
rm -f "$lock"
holder copy2 free "$mark"
holds copy2
start_waiter
holder tool free "$mark"
holds tool
finish copy2
waiting "the database tool's sweep"
rm -f "$lock"  # the tool lets the lock go and starts the copy again...
# (15 looks, each with its pause of 50 ms: longer than the wait's half second without a copy)
waiting "the database tool starting the copy again" 15
holder copy3 free "$mark"
holds copy3
finish tool  # ...and ends once it holds it
waiting "the copy the database tool started"
finish copy3
ends "hand-over"
echo "ok: the copy, the database tool and the copy it started are waited for"

# 3. A second run command's copy that takes the lock once this run's copy has ended, and one
# started by hand (no mark at all), are not this run's.
for other in "VYX_RUN_MARK=another-run" "HOME=$work"; do
  rm -f "$lock"
  holder copy4 free "$mark"
  holds copy4
  start_waiter
  holder other free "$other"
  holds other
  finish copy4
  ends "another run's copy"
  kill -0 "${pid[other]}" 2>/dev/null || fail "another run's copy ended before the check"
  finish other
  rm -f "$work"/end-*
done
echo "ok: another run's copy is not waited for"
