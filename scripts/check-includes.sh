#!/usr/bin/env bash
# Lists every project include that runs up the room order and fails when there is one.
# A file may include its own room and the rooms below it; tests follow the same rule
# (tests/ and bench/ stand above everything).
set -euo pipefail
cd "$(dirname "$0")/.."

# Rank of each room, lowest first. Rooms of the same rank may not include each other.
declare -A rank=(
  [engine]=0 [framework]=1 [services]=2 [battle]=3 [shared_ui]=4 [battle_ui]=5 [menu]=6
  [scenes]=7 [devtools]=8 [bots]=8 [app]=9 [tests]=10 [bench]=10
)

bad=0
while IFS= read -r line; do
  file="${line%%:*}"
  rest="${line#*:}"
  rest="${rest#*:}"
  target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$rest")"
  from="${file%%/*}"
  to="${target%%/*}"
  [[ -n "${rank[$to]+x}" ]] || continue
  [[ "$from" == "$to" ]] && continue
  # engine/render is the window's library: only the program, its tests and the benches see it.
  if [[ "$target" == engine/render/* && "$file" != engine/render/* ]]; then
    case "$from" in app|tests|bench|devtools|bots) ;; *)
      echo "$file: includes $target (the window library)"; bad=1; continue ;;
    esac
  fi
  if (( ${rank[$to]} >= ${rank[$from]} )); then
    echo "$file: includes $target ($from may not see $to)"
    bad=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
           --include='*.h' --include='*.cpp' "${!rank[@]}" 2>/dev/null || true)

if (( bad )); then
  echo "check-includes: includes run up the room order (see docs/architecture.md)" >&2
  exit 1
fi
echo "check-includes: every include runs down the room order"
