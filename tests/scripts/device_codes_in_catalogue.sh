#!/bin/bash
# Device-type codes are spelled once, in the device catalogue: no code line of vyx
# outside the catalogue holds one of its codes as a string literal.
# Usage: device_codes_in_catalogue.sh <source root>
set -euo pipefail
root=$1
catalogue=$root/vyx/core/catalog/DeviceCatalogue.h
codes=$(sed -n 's/^inline constexpr QLatin1StringView kType[A-Za-z0-9]*{"\([^"]*\)"};.*/\1/p' "$catalogue")
if [ -z "$codes" ]; then
    echo "no device-type codes found in $catalogue"
    exit 1
fi
pattern=$(printf '%s\n' $codes | sed 's/[.[\*^$]/\\&/g' | paste -sd'|')
found=$(cd "$root" && grep -rnE --include='*.cpp' --include='*.h' "\"($pattern)\"" vyx \
    | grep -v '^vyx/core/catalog/' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
if [ -n "$found" ]; then
    echo "device-type codes spelled outside the catalogue (use its constants or predicates):"
    echo "$found"
    exit 1
fi
echo "$(printf '%s\n' $codes | wc -l) codes, none outside the catalogue"
