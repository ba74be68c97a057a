#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a layer above its own. Layers, lowest first:
#   base < platform (with its backends) < robot < keys < script (with builtins) < record, playback, schedule
#   < ui, app
# keys and robot sit side by side below script; the action descriptions of keys read robot lines, so keys may
# include robot and never the other way round. Layers of one level may include each other. Only includes
# "..." whose first folder is a layer are looked at; a file of a folder that is no layer is an error.
# Usage: tools/check_layers.sh [SRC-DIR]; prints each offence as FILE:LINE and ends with a summary line.
set -u
cd "$(dirname "$0")/.."
SRC=${1:-src}

declare -A RANK=([base]=0 [platform]=1 [robot]=2 [keys]=3 [script]=4 [record]=5 [playback]=5 [schedule]=5
                 [ui]=6 [app]=6)

offences=0
files=0
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)/[^"]*"'
while IFS= read -r -d '' file; do
    files=$((files + 1))
    relative=${file#"$SRC"/}
    layer=${relative%%/*}
    rank=${RANK[$layer]:--1}
    if [ "$relative" = "$layer" ] || [ "$rank" -lt 0 ]; then
        printf '%s: in no layer (folder %s)\n' "$file" "$layer"
        offences=$((offences + 1))
        continue
    fi
    number=0
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        [[ $line =~ $include_pattern ]] || continue
        target=${BASH_REMATCH[1]}
        target_rank=${RANK[$target]:--1}
        if [ "$target_rank" -gt "$rank" ]; then
            printf '%s:%d: %s includes %s, a higher layer: %s\n' "$file" "$number" "$layer" "$target" \
                "$(sed 's/^[[:space:]]*//' <<<"$line")"
            offences=$((offences + 1))
        fi
    done <"$file"
done < <(find "$SRC" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.rc' \) -print0 | sort -z)

if [ "$offences" -ne 0 ]; then
    echo "layers: $offences upward includes in $files files"
    exit 1
fi
echo "layers: no upward include in $files files"
