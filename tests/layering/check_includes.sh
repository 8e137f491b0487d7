#!/usr/bin/env bash
# The layers point down, checked on every #include. Usage: check_includes.sh <source dir>
#   - the game (app/ gameplay/ screens/ hints/ services/) includes its own files, the engine's
#     public headers (engine/include/engine/*.h, no backend, stand-in or harness header) and the
#     C++ standard library: nothing of SDL, Chipmunk, pugixml, nor an engine library's insides;
#   - the engine libraries the game links (core, services, plist, display, ui, physics) include no
#     backend, stand-in, harness or game header;
#   - no engine library includes a game header;
#   - inside the game each folder includes only itself and what lies below it: app/ nothing else
#     of the game, hints/ and services/ app/, gameplay/ app/ and hints/, screens/ app/ and
#     services/. The play areas and the screens never include each other: they move on through
#     app/SceneSwitch.h, and its definition, app/SceneSwitch.cpp, is the one file that includes
#     them all.
# Prints every include that breaks a rule and exits 1 if there is one.
set -uo pipefail
cd "${1:?source dir}" || exit 2

game_dirs=(app gameplay screens hints services)
declare -A may_include=(
  [app]="app"
  [hints]="app hints"
  [services]="app services"
  [gameplay]="app hints gameplay"
  [screens]="app services screens"
)
scene_switch=app/SceneSwitch.cpp
bad=0
complain() {
  echo "$1: $2"
  bad=1
}

# Lines "file:#include X" of the C++ files under the given folders.
includes() { grep -rHE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$@"; }

while IFS= read -r line; do
  file=${line%%:*}
  target=$(sed -E 's/^[^:]*:[[:space:]]*#[[:space:]]*include[[:space:]]*//; s/[[:space:]]*(\/\/.*)?$//' <<<"$line")
  case $target in
    \<*\>)
      name=${target:1:-1}
      # Standard headers have plain names: <vector>, <cstdio>.
      [[ $name =~ ^[a-z_]+$ ]] || complain "$file" "includes $target, not a standard header"
      ;;
    \"engine/*\")
      name=${target:1:-1}
      rest=${name#engine/}
      if [[ $rest == */* || ! -f engine/include/$name ]]; then
        complain "$file" "includes $target, not a public engine header"
      fi
      ;;
    \"*\")
      name=${target:1:-1}
      top=${name%%/*}
      if [[ ! " ${game_dirs[*]} " =~ " $top " || ! -f $name ]]; then
        complain "$file" "includes $target, neither the game's nor the engine's public header"
      elif [[ $file != "$scene_switch" && ! " ${may_include[${file%%/*}]} " =~ " $top " ]]; then
        complain "$file" "includes $target: ${file%%/*}/ may include only ${may_include[${file%%/*}]}"
      fi
      ;;
    *) complain "$file" "includes $target" ;;
  esac
done < <(includes "${game_dirs[@]}")

forbidden_in_engine='"(engine/backends/|engine/standins/|engine/testing/)'
game_header='"(app|gameplay|screens|hints|services)/'
while IFS= read -r line; do
  complain "${line%%:*}" "includes a backend, stand-in or harness header: ${line#*:}"
done < <(includes engine/core engine/services engine/plist engine/display engine/ui engine/physics \
           engine/include/engine --exclude-dir=backends --exclude-dir=standins \
           --exclude-dir=testing | grep -E "$forbidden_in_engine")
while IFS= read -r line; do
  complain "${line%%:*}" "includes a game header: ${line#*:}"
done < <(includes engine | grep -E "$game_header")

exit $bad
