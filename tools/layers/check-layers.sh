#!/usr/bin/env bash
# Fails, naming the file and the include, when a folder includes from a layer above it, when a Qt-free
# layer includes a Qt header, or when GTest or Google Benchmark is included outside tests and benches.
# The allowed graph is the "Layers" section of README.md.
# Usage: check-layers.sh [source root]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"

# user -> what it may include: folders, or single files; "*" for anything. The longest key that is a
# prefix of a file's path decides; a tests folder (x/tests/) follows the layer it tests.
declare -A allowed=(
  [engine]="engine"
  [words]="words"
  [storage]="storage"
  [flow]="flow engine"
  [lan]="lan engine flow"
  # The LAN table's byte network over Qt's sockets.
  [lan/sockets]="lan/sockets lan engine flow"
  [resources]="resources"
  [presentation]="presentation engine flow lan storage words resources"
  # The button library: Qt Widgets over the built-in pictures, shared by presentation/ and windows/.
  [presentation/button]="presentation/button storage words resources"
  # The holiday calendar's rules: plain C++ over the language indexes of the word tables.
  [presentation/calendar/rules]="presentation/calendar/rules words"
  # The radio's rules: plain C++ over the files of storage/.
  [presentation/radio/rules]="presentation/radio/rules storage"
  # The attention window sizes itself with the layout arithmetic (plain C++).
  # The club windows show the account's plain records.
  [windows]="windows engine storage words presentation/button presentation/radio/rules online/rules"
  # The radio window's test plays into the radio tests' recording stream.
  [windows/tests]="windows engine storage words presentation/button presentation/radio/rules online/rules presentation/radio/tests/RecordingStream.h"
  [app]="*"
  # Tools are programs of their own, like app/: they may start the game's windows.
  [tools]="tools engine words storage flow lan online resources presentation windows app tests/support"
  # The game server's load program plays its seats with the server's own frames and bots.
  [tools/gameload]="tools/gameload server/gameserver engine flow lan"
  [bench]="bench engine words storage flow lan resources presentation windows tests/support"
  [tests]="*"
  # The service shares the code page 1251 codec with the game.
  [server]="server engine words lan storage/Cp1251.h"
  # The game server follows every game with the table's own flow, and shares no code with the service.
  [server/gameserver]="server/gameserver engine flow lan"
  # The game's side of the service: its reply rules are plain C++, the client speaks HTTP through Qt Network.
  [online/rules]="online/rules storage/Cp1251.h"
  # The account's actions keep the remembered login.
  [online]="online storage/Cp1251.h storage/AccountFile.h storage/PasswordCipher.h"
  # The chat's rules: plain C++ over the reply records and the files of storage/.
  [online/chat/rules]="online/chat/rules online/rules storage"
  # The chat's room over the client, and its window, a dialog of windows/.
  [online/chat]="online windows presentation/button words storage"
)
# No Qt header at all in these, but for the QtCore string types in words/Texts.h.
qt_free=(engine words storage flow lan server online/rules online/chat/rules presentation/calendar/rules presentation/radio/rules)
qt_core_ok='^(QString|QStringView|QStringList|QChar|QByteArray|QtCore/.*)$'

failures=0
fail()
{
    echo "layers: $1" >&2
    failures=$((failures + 1))
}

# Collapses "." and ".." of a relative path into $normal; empty for a path above the root.
normalize()
{
    local IFS=/ part
    local -a out=()
    normal=
    for part in $1; do
        case "$part" in
        "" | .) ;;
        ..)
            [ ${#out[@]} -gt 0 ] || return 0
            unset 'out[${#out[@]}-1]'
            ;;
        *) out+=("$part") ;;
        esac
    done
    normal="${out[*]}"
}

# The key of `allowed` that governs a file, or nothing.
rule_for()
{
    local path=$1 key=$1
    case "$path" in
    */tests/*)
        local t=${path%%/tests/*}/tests
        [ -n "${allowed[$t]+x}" ] && {
            echo "$t"
            return
        }
        path=${path%%/tests/*}
        ;;
    esac
    key=$path
    while :; do
        [ -n "${allowed[$key]+x}" ] && {
            echo "$key"
            return
        }
        [[ "$key" == */* ]] || return 0
        key=${key%/*}
    done
}

may_include()
{
    local rule=$1 target=$2 entry
    for entry in ${allowed[$rule]}; do
        [ "$entry" = "*" ] && return 0
        [ "$target" = "$entry" ] && return 0
        [[ "$target" == "$entry"/* ]] && return 0
    done
    return 1
}

is_qt_free()
{
    local f
    [[ "$1" == lan/sockets/* ]] && return 1
    for f in "${qt_free[@]}"; do
        [[ "$1" == "$f"/* ]] && return 0
    done
    return 1
}

in_tests()
{
    [[ "$1" == tests/* || "$1" == */tests/* ]]
}

mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f \
    \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inc' \) -print |
    sed 's|^\./||' | sort)
if [ ${#files[@]} -eq 0 ]; then
    echo "layers: no source files under $root" >&2
    exit 1
fi

check_include()
{
    local file=$1 n=$2 kind=$3 inc=$4 rule=$5 target where
    if [ "$kind" = "<" ]; then
        where="$file:$n: #include <$inc>"
        if [[ "$inc" =~ ^Q[A-Za-z0-9_]*(\.h)?$ || "$inc" =~ ^Qt[A-Za-z]+/ ]]; then
            if is_qt_free "$file" && ! [[ "$file" == words/Texts.h && "$inc" =~ $qt_core_ok ]]; then
                fail "$where: ${file%%/*}/ includes no Qt header"
            fi
            return
        fi
        if [[ "$inc" == gtest/* || "$inc" == gmock/* ]]; then
            in_tests "$file" || fail "$where: GTest belongs in a tests folder"
            return
        fi
        if [[ "$inc" == benchmark/* ]]; then
            [[ "$file" == bench/* ]] || fail "$where: Google Benchmark belongs in bench/"
            return
        fi
        # A header of ours written with angle brackets is checked like a quoted one.
        [[ "$inc" == */* && -f "$inc" && -n "${allowed[${inc%%/*}]+x}" ]] || return 0
        normalize "$inc"
        target=$normal
    else
        where="$file:$n: #include \"$inc\""
        # Generated by moc, uic or rcc in the build folder.
        [[ "$inc" =~ (^|/)(moc_|ui_|qrc_)[^/]*$ || "$inc" == *.moc ]] && return
        normalize "${file%/*}/$inc"
        target=$normal
        if [ -z "$target" ] || [ ! -f "$target" ]; then
            normalize "$inc"
            target=$normal
            if [ -z "$target" ] || [ ! -f "$target" ]; then
                fail "$where: no such file beside it or from the source root"
                return
            fi
        fi
    fi
    may_include "$rule" "$target" || fail "$where: $rule/ may include only: ${allowed[$rule]}"
}

declare -A rules=()
for file in "${files[@]}"; do
    # Files at the top, outside any folder, have no layer.
    [[ "$file" == */* ]] || continue
    rules[$file]=$(rule_for "$file")
    [ -n "${rules[$file]}" ] || fail "$file: the folder ${file%%/*}/ has no layer rule in tools/layers/check-layers.sh"
done

include_re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
while IFS= read -r line; do
    [[ "$line" =~ $include_re ]] || continue
    file=${BASH_REMATCH[1]}
    [ -n "${rules[$file]:-}" ] || continue
    check_include "$file" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}" "${rules[$file]}"
done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include' -- "${files[@]}" || true)

if [ "$failures" -gt 0 ]; then
    echo "layers: $failures include(s) against the layer graph" >&2
    exit 1
fi
echo "layers: ${#files[@]} files follow the layer graph"
