# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the tests that run a program under an address-space limit.
# skip_if_sanitized SANITIZED: exits with 77 (skipped) when SANITIZED is 1, as
# AddressSanitizer reserves terabytes of address space and ends the process when an
# allocation fails.
# write_oversized_dictionary FILE [MIB]: "1 xxx...x y", a first part of MIB MiB (64
# unless given); reading it takes more than address_space_limit leaves. A lookup
# writes a first part that long once, into memory it reserves, so its test needs
# one larger than the limit itself.
address_space_limit=$((100 * 1024 * 1024))

skip_if_sanitized() {
    if [ "$1" = 1 ]; then
        echo "skipped: the sanitizers' allocator cannot run under an address-space limit"
        exit 77
    fi
}

write_oversized_dictionary() {
    { printf '1 '; head -c $((${2:-64} * 1024 * 1024)) /dev/zero | tr '\0' x; printf ' y\n'; } > "$1"
}
