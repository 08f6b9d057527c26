#!/usr/bin/env bash
# Checks that includes in src/ point one way: platform -> common and Assets -> Classes -> Scenes -> Spare
# -> app. The CMake targets catch wrong calls at link time; this catches the header-only ones too.
set -euo pipefail
cd "$(dirname "$0")/../src"

# What each layer may include, besides the standard library and the packages.
declare -A allowed=(
    [platform]="platform"
    [common]="platform common Assets"
    [Assets]="platform common Assets"
    [Classes]="platform common Assets Classes"
    [Scenes]="platform common Assets Classes Scenes"
    [Spare]="platform common Assets Classes Scenes Spare"
    [app]="platform common Assets Classes Scenes Spare app"
)

status=0
for layer in "${!allowed[@]}"; do
    [ -d "$layer" ] || continue
    while IFS=: read -r file line target; do
        top=${target%%/*}
        case " ${allowed[$layer]} " in
        *" $top "*) ;;
        *)
            echo "layers: $layer/$file:$line includes $target" >&2
            status=1
            ;;
        esac
    done < <(cd "$layer" && grep -rnoE '^#include "[A-Za-z]+/[^"]+"' --include='*.cpp' --include='*.hpp' . |
        sed -E 's|^\./||; s|#include "||; s|"$||')
done
exit $status
