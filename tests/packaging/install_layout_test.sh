#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives exactly the distribution layout: program and its
# print module, launcher, pristine data, desktop entry, icons at their sizes, metainfo, man page
# and docs, with the names the files use to find each other matching.
# Usage: install_layout_test.sh BUILD_DIR DBCHECK
set -euo pipefail
build=$1
dbcheck=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "install_layout_test: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
id=org.example.vantrel
expected="games/vantrel
lib/vantrel/pdf/libvantrel_pdf.so
lib/vantrel/print/libvantrel_print.so
lib/vantrel/stats/libvantrel_stats.so
lib/vantrel/vantrel
share/applications/$id.desktop
share/doc/vantrel/changelog.Debian.gz
share/doc/vantrel/copyright
share/icons/hicolor/128x128/apps/vantrel.png
share/icons/hicolor/256x256/apps/vantrel.png
share/icons/hicolor/48x48/apps/vantrel.png
share/icons/hicolor/scalable/apps/vantrel.svg
share/man/man6/vantrel.6.gz
share/metainfo/$id.metainfo.xml
share/vantrel/Deu.dll
share/vantrel/Eng.dll
share/vantrel/Esp.dll
share/vantrel/Fra.dll
share/vantrel/Ita.dll
share/vantrel/Por.dll
share/vantrel/levels.dll
share/vantrel/mylogo.png"
actual=$(find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"

for program in games/vantrel lib/vantrel/vantrel; do
  [ -x "$program" ] || fail "$program is not executable"
done
head -c 4 lib/vantrel/vantrel | grep -q ELF || fail "lib/vantrel/vantrel is not the program"
# The print and PDF modules lie in "print" and "pdf" beside the program, where the game loads
# them from.
head -c 4 lib/vantrel/print/libvantrel_print.so | grep -q ELF || fail "the print module is no library"
head -c 4 lib/vantrel/pdf/libvantrel_pdf.so | grep -q ELF || fail "the PDF module is no library"

# PNG width and height are big-endian words at bytes 16 and 20.
for size in 48 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/vantrel.png
  dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done

# The shipped database has never been played in.
cp share/vantrel/levels.dll "$prefix/check.dll"
report=$("$dbcheck" "$prefix/check.dll") || fail "levels.dll does not decipher"
grep -qx "solved 0" <<<"$report" || fail "levels.dll holds progress: $report"

for name in Eng Deu Esp Fra Ita Por; do
  cmp -s "share/vantrel/$name.dll" "$build/dist/$name.dll" || fail "$name.dll is not the built one"
done
gzip -t share/man/man6/vantrel.6.gz share/doc/vantrel/changelog.Debian.gz || fail "bad gzip"
desktop=share/applications/$id.desktop
grep -qx "Icon=vantrel" "$desktop" || fail "desktop entry names another icon"
grep -qx "Exec=vantrel" "$desktop" || fail "desktop entry starts something else than the launcher"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" share/metainfo/$id.metainfo.xml ||
  fail "metainfo names another desktop entry"
grep -qF "<id>$id</id>" share/metainfo/$id.metainfo.xml || fail "metainfo id differs from its name"

# The software centre gets the licence and every text in the game's six languages.
metainfo=share/metainfo/$id.metainfo.xml
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "metainfo names no GPL-3.0-or-later"
for tag in summary p caption; do
  english=$(grep -c "<$tag>" "$metainfo" || true)
  [ "$english" -gt 0 ] || fail "metainfo has no <$tag>"
  for lang in de es fr it pt; do
    count=$(grep -c "<$tag xml:lang=\"$lang\">" "$metainfo" || true)
    [ "$count" = "$english" ] || fail "metainfo has $count <$tag> in $lang for $english in English"
  done
done
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  share/doc/vantrel/copyright || fail "copyright is not machine-readable"
grep -qx "License: GPL-3+" share/doc/vantrel/copyright || fail "copyright names no GPL-3+"

[ "$failures" -eq 0 ] || { echo "install_layout_test: $failures failures" >&2; exit 1; }
echo "install_layout_test: passed"
