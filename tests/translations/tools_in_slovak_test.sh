#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The tools speak Slovak under a Slovak locale and English under any other: their
# --help, their findings and their summaries. The FILE:LINE:COLUMN: severity: that
# starts a finding stays as it is, so that editors still jump to the place.
#
#   tools_in_slovak_test.sh KVIZOR-IMPORT KVIZOR-EXPORT KVIZOR-CHECK
set -euo pipefail

import=$(realpath "$1") export=$(realpath "$2") check=$(realpath "$3")
# shellcheck source=../support/private_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_env.sh"
cd "$work"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs a tool in an environment of its own: the locale's variables given, no other.
in_locale() {
    local assignments=()
    while [[ $1 == *=* ]]; do assignments+=("$1"); shift; done
    env -i PATH=/usr/bin:/bin HOME="$work/home" "${assignments[@]}" "$@" 2>&1 || true
}

expect_in() {
    local what=$1 text=$2 output=$3
    grep -qF -- "$text" <<<"$output" || fail "$what: no \"$text\" in: $(head -n 3 <<<"$output")"
}
expect_not_in() {
    local what=$1 text=$2 output=$3
    if grep -qF -- "$text" <<<"$output"; then fail "$what: \"$text\" in: $(grep -F -- "$text" <<<"$output" | head -n 1)"; fi
}

# ---- --help -------------------------------------------------------------------------
for tool in import export check; do
    program=${!tool}
    slovak=$(in_locale LANG=sk_SK.UTF-8 "$program" --help)
    expect_in "kvizor-$tool --help under sk_SK" "Použitie: kvizor-$tool" "$slovak"
    expect_in "kvizor-$tool --help under sk_SK" "Návratový kód:" "$slovak"
    expect_not_in "kvizor-$tool --help under sk_SK" "Usage:" "$slovak"
    english=$(in_locale LANG=en_GB.UTF-8 "$program" --help)
    expect_in "kvizor-$tool --help under en_GB" "Usage: kvizor-$tool" "$english"
    english=$(in_locale LANG=C.UTF-8 "$program" --help)
    expect_in "kvizor-$tool --help under C" "Usage: kvizor-$tool" "$english"
done
# The messages' category decides, and LC_ALL above it.
expect_in "LC_MESSAGES=sk_SK under LANG=en_US" "Použitie:" "$(in_locale LANG=en_US.UTF-8 LC_MESSAGES=sk_SK.UTF-8 "$import" --help)"
expect_in "LC_ALL=C over LANG=sk_SK" "Usage:" "$(in_locale LANG=sk_SK.UTF-8 LC_ALL=C "$import" --help)"
# LANGUAGE as GNU gettext reads it: followed under C.UTF-8 as under any locale,
# passed over only under the plain C one.
expect_in "LANGUAGE=sk under LANG=C.UTF-8" "Použitie:" "$(in_locale LANG=C.UTF-8 LANGUAGE=sk "$import" --help)"
expect_in "LANGUAGE=sk under LC_ALL=C.UTF-8" "Použitie:" "$(in_locale LC_ALL=C.UTF-8 LANGUAGE=sk:en "$check" --help)"
expect_in "LANGUAGE=sk under LANG=C" "Usage:" "$(in_locale LANG=C LANGUAGE=sk "$import" --help)"
expect_in "LANGUAGE=sk under LANG=POSIX" "Usage:" "$(in_locale LANG=POSIX LANGUAGE=sk "$import" --help)"

# ---- No home folder: no Kvizor folder named, in either language ----------------------
no_home=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$import" --help 2>&1 || true)
expect_in "kvizor-import --help without HOME" "Your Kvizor folder: none (no home folder)" "$no_home"
expect_not_in "kvizor-import --help without HOME" "/Documents" "$no_home"
no_home=$(env -i PATH=/usr/bin:/bin LANG=sk_SK.UTF-8 "$import" --help 2>&1 || true)
expect_in "kvizor-import --help without HOME under sk_SK" "Váš priečinok Kvizor: žiadny (chýba domovský priečinok)" "$no_home"

# ---- Findings and summaries ------------------------------------------------------------
printf 'english,slovak\ncat,mačka\ndog,\n' >words.csv
slovak=$(in_locale LANG=sk_SK.UTF-8 "$import" words.csv -o slovnik.txt)
expect_in "kvizor-import under sk_SK" "words.csv:3:5: warning: dvojica vynechaná: slovenská strana je prázdna" "$slovak"
expect_in "kvizor-import under sk_SK" "slovnik.txt: zapísané položky: 1; vynechané dvojice: 1" "$slovak"
english=$(in_locale LANG=C.UTF-8 "$import" words.csv -o english.txt)
expect_in "kvizor-import under C" "words.csv:3:5: warning: pair left out: the Slovak side is empty" "$english"

# The note on how a list was read names its encoding in the user's language too.
printf 'cat;ma\xe8ka\n' >cp1250.csv
printf '\xef\xbb\xbfcat;mačka\n' >marked.csv
printf 'cat\tmačka\n' | iconv -f UTF-8 -t UTF-16LE >unmarked.txt
for row in "cp1250.csv|kódová stránka 1250|code page 1250" \
           "marked.csv|UTF-8 so značkou poradia bajtov|UTF-8 with a byte-order mark" \
           "unmarked.txt|UTF-16LE bez značky poradia bajtov|UTF-16LE without a byte-order mark"; do
    IFS='|' read -r list slovak_name english_name <<<"$row"
    slovak=$(in_locale LANG=sk_SK.UTF-8 "$import" "$list")
    expect_in "kvizor-import $list under sk_SK" "$list: note: prečítané ako $slovak_name," "$slovak"
    expect_not_in "kvizor-import $list under sk_SK" "$english_name" "$slovak"
    english=$(in_locale LANG=C.UTF-8 "$import" "$list")
    expect_in "kvizor-import $list under C" "$list: note: read as $english_name," "$english"
done

printf '1 cat ma\xe8ka\n3 dog pes\n2 bird vt\xe1k\n4 fish ryba\n' >numbers.txt
slovak=$(in_locale LANG=sk_SK.UTF-8 "$check" numbers.txt)
expect_in "kvizor-check under sk_SK" "numbers.txt:3:1: warning: číslo 2 je až za číslom 3 z riadka 2: čísla nie sú po poradí" "$slovak"
expect_in "kvizor-check under sk_SK" "numbers.txt:4:1: note: počet 4: program vyberá čísla od 1 po 4" "$slovak"
english=$(in_locale LANG=C.UTF-8 "$check" numbers.txt)
expect_in "kvizor-check under C" "numbers.txt:3:1: warning: number 2 comes after 3 on line 2: out of order" "$english"

slovak=$(in_locale LANG=sk_SK.UTF-8 "$export" numbers.txt -o numbers.csv)
expect_in "kvizor-export under sk_SK" "numbers.csv: exportované položky: 4" "$slovak"

[ "$failures" -eq 0 ] && echo "tools in Slovak: all cases pass"
exit $((failures > 0))
