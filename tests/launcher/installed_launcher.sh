# SPDX-FileCopyrightText: 2026 The Kvizor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the launcher's scripts, after private_env.sh: the launcher as an
# installation has it, in $prefix/libexec/kvizor beside $prefix/bin/kvizor and the
# sample $prefix/share/kvizor/slovnik.txt, so that it finds both relative to itself.
# The program is a stand-in that writes where it was started and how many arguments
# it got, a line each, to $KVIZOR_TEST_RECORD.
#
#   install_launcher LAUNCHER [SAMPLE]
install_launcher() {
    prefix=$work/prefix
    mkdir -p "$prefix/libexec/kvizor" "$prefix/bin" "$prefix/share/kvizor"
    cp "$1" "$prefix/libexec/kvizor/kvizor-launcher"
    [[ -z ${2:-} ]] || cp "$2" "$prefix/share/kvizor/slovnik.txt"
    cat > "$prefix/bin/kvizor" <<'STANDIN'
#!/bin/sh
{ pwd; echo "arguments: $#"; } > "$KVIZOR_TEST_RECORD"
STANDIN
    chmod +x "$prefix/bin/kvizor"
}
