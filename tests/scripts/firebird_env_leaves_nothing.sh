#!/usr/bin/env bash
# Sourcing scripts/firebird-env in a clean shell adds FIREBIRD and FIREBIRD_LOCK and no
# other variable or function of its own.
#   firebird_env_leaves_nothing.sh <scripts/firebird-env> <scratch folder>
set -u
script="$1"
home="$2"
rm -rf "$home" && mkdir -p "$home" || exit 1

env -i HOME="$home" PATH=/usr/bin:/bin VYX_FIREBIRD_HOME="$home/fb" bash --norc --noprofile -c '
  # The shell'"'"'s own changing variables are left out.
  snapshot() {
    { declare -p; declare -F; } \
      | grep -Ev "^declare -[^ ]* (BASH_[A-Z_0-9]*|BASHPID|_|PIPESTATUS|FUNCNAME|LINENO|SECONDS|RANDOM|SRANDOM|EPOCHSECONDS|EPOCHREALTIME|HISTCMD)(=|$)" > "$1"
  }
  snapshot "$HOME/before"
  . "$0" || { echo "sourcing failed"; exit 1; }
  snapshot "$HOME/after"
  extra="$(diff "$HOME/before" "$HOME/after" | grep "^[<>]" | grep -Ev "^> declare -x (FIREBIRD|FIREBIRD_LOCK)=")"
  if [ -n "$extra" ]; then
    echo "firebird-env changed the caller'"'"'s shell beyond FIREBIRD and FIREBIRD_LOCK:"
    echo "$extra"
    exit 1
  fi
  [ -d "$FIREBIRD" ] && [ -d "$FIREBIRD_LOCK" ] || { echo "FIREBIRD or FIREBIRD_LOCK is no folder"; exit 1; }
' "$script"
