#!/usr/bin/env bash
# Lists every project include that runs up the room order and fails when there is one.
# A file may include its own room and the rooms below it; tests follow the same rule, and
# tests/ and bench/ stand above everything. The order is drawn in docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/.."

# Rank of each room, lowest first. Rooms of one rank (devtools, bots) may not see each other.
declare -A rank=(
  [engine]=0 [framework]=1 [services]=2 [battle]=3 [shared_ui]=4 [battle_ui]=5 [menu]=6
  [scenes]=7 [devtools]=8 [bots]=8 [app]=9 [tests]=10 [bench]=10
)
# The window's library (SDL) is seen only by the program, the tools above the game, tests and benches.
render_ok='^(engine/render|app|devtools|bots|tests|bench)/'

bad=0
include_re='^([^:]+):[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
while IFS= read -r line; do
  [[ "$line" =~ $include_re ]] || continue
  file="${BASH_REMATCH[1]}"
  target="${BASH_REMATCH[2]}"
  from="${file%%/*}"
  to="${target%%/*}"
  if [[ "$target" == engine/render/* && ! "$file" =~ $render_ok ]]; then
    echo "$file: includes $target (the window library)"
    bad=1
  elif [[ -n "${rank[$to]+x}" && "$from" != "$to" ]] && (( rank[$to] >= rank[$from] )); then
    echo "$file: includes $target ($from may not see $to)"
    bad=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
           --include='*.h' --include='*.cpp' "${!rank[@]}" 2>/dev/null || true)

if (( bad )); then
  echo "check-includes: includes run up the room order (docs/architecture.md)" >&2
  exit 1
fi
echo "check-includes: every include runs down the room order"
