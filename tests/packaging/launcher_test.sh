#!/usr/bin/env bash
# The installed launcher in a prefix of its own, with a stand-in program that records where and
# how it was started: the game folder it makes, the files it places there (the progress never
# replaced), the arguments and exit status it passes on, --help and --version passed on before any
# folder work, and its message when no folder can be made.
# Usage: launcher_test.sh LAUNCHER
set -euo pipefail
launcher=$(readlink -f "$1")
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 0755 "$root"
failures=0
fail() { echo "launcher_test: $*" >&2; failures=$((failures + 1)); }

# <prefix>/games/vantrel, <prefix>/lib/vantrel/vantrel, <prefix>/share/vantrel/...
prefix=$root/usr
mkdir -p "$prefix/games" "$prefix/lib/vantrel" "$prefix/share/vantrel"
cp "$launcher" "$prefix/games/vantrel"
cat >"$prefix/lib/vantrel/vantrel" <<'PROGRAM'
#!/bin/sh
{ pwd; for a in "$@"; do printf '<%s>\n' "$a"; done; } >ran
exit "${FAKE_STATUS:-0}"
PROGRAM
chmod 0755 "$prefix/games/vantrel" "$prefix/lib/vantrel/vantrel"
for name in levels.dll Eng.dll Deu.dll Esp.dll Fra.dll Ita.dll Por.dll mylogo.png; do
  echo "installed $name" >"$prefix/share/vantrel/$name"
done
chmod -R a+rX "$root"

# Runs the launcher with a clean environment; extra VAR=value words come first.
run() { env -i PATH="$PATH" "$@" "$prefix/games/vantrel"; }
same() { cmp -s "$1" "$2" || fail "$3"; }

echo "-- first start: default folder, private, every file placed, arguments and status passed on"
home=$root/one
mkdir "$home"
status=0
env -i PATH="$PATH" HOME="$home" FAKE_STATUS=3 "$prefix/games/vantrel" -pid 42 'a b' '' || status=$?
game=$home/.local/share/vantrel
[ "$status" -eq 3 ] || fail "exit status $status, not the program's 3"
[ -d "$game" ] || fail "no game folder $game"
[ "$(stat -c %a "$game" 2>/dev/null)" = 700 ] || fail "game folder is not private"
for name in levels.dll Eng.dll Deu.dll Esp.dll Fra.dll Ita.dll Por.dll mylogo.png; do
  same "$prefix/share/vantrel/$name" "$game/$name" "$name not placed"
done
printf '%s\n' "$game" '<-pid>' '<42>' '<a b>' '<>' >"$root/expected"
same "$root/expected" "$game/ran" "program not run in the game folder with the arguments"
[ -z "$(find "$game" -name '.*.new')" ] || fail "temporary copies left behind"

echo "-- --help and --version go straight to the program: no game folder, no HOME needed"
# the home's name, or - for no HOME | the arguments, split at blanks
while IFS='|' read -r home_name arguments; do
  here=$(mktemp -d "$root/here.XXXX")
  answer_home=$root/$home_name
  environment=(HOME="$answer_home")
  if [ "$home_name" = - ]; then environment=(); else mkdir -p "$answer_home"; fi
  mapfile -t words < <(tr ' ' '\n' <<<"$arguments")
  status=0
  (cd "$here" && env -i PATH="$PATH" "${environment[@]}" FAKE_STATUS=5 \
    "$prefix/games/vantrel" "${words[@]}") || status=$?
  [ "$status" -eq 5 ] || fail "$arguments: exit status $status, not the program's 5"
  { echo "$here"; printf '<%s>\n' "${words[@]}"; } >"$root/expected"
  same "$root/expected" "$here/ran" "$arguments: program not run where started with the arguments"
  [ "$home_name" = - ] || [ -z "$(ls -A "$answer_home")" ] ||
    fail "$arguments: $answer_home holds $(ls -A "$answer_home")"
done <<'CASES'
help|--help
version|--version
-|--version
-|--help
switch|-pid 42 --help
qt|-reverse --version
CASES

echo "-- later start after an upgrade: progress kept, help and logo refreshed"
echo "progress" >"$game/levels.dll"
echo "upgraded" >"$prefix/share/vantrel/Eng.dll"
echo "upgraded" >"$prefix/share/vantrel/levels.dll"
rm "$game/Ita.dll"
run HOME="$home" || fail "second start failed"
[ "$(cat "$game/levels.dll")" = progress ] || fail "levels.dll was overwritten"
same "$prefix/share/vantrel/Eng.dll" "$game/Eng.dll" "Eng.dll not refreshed"
same "$prefix/share/vantrel/Ita.dll" "$game/Ita.dll" "Ita.dll not placed again"

echo "-- a levels.dll that is a link, even a broken one, is left alone"
home=$root/link
mkdir -p "$home/.local/share/vantrel"
ln -s "$root/nowhere" "$home/.local/share/vantrel/levels.dll"
run HOME="$home" || fail "start with a linked levels.dll failed"
[ "$(readlink "$home/.local/share/vantrel/levels.dll")" = "$root/nowhere" ] || fail "link replaced"
[ ! -e "$root/nowhere" ] || fail "wrote through the link"

echo "-- XDG_DATA_HOME: an absolute one is used, a relative one is ignored"
home=$root/xdg
mkdir "$home"
run HOME="$home" XDG_DATA_HOME="$root/data" || fail "start with XDG_DATA_HOME failed"
[ -f "$root/data/vantrel/levels.dll" ] || fail "XDG_DATA_HOME not used"
[ ! -e "$home/.local" ] || fail "default folder made despite XDG_DATA_HOME"
(cd "$home" && run HOME="$home" XDG_DATA_HOME=rel) || fail "start with a relative XDG_DATA_HOME failed"
[ -f "$home/.local/share/vantrel/levels.dll" ] || fail "relative XDG_DATA_HOME not ignored"
[ ! -e "$home/rel" ] || fail "relative XDG_DATA_HOME used"

# Expects a refusal: non-zero, the folder named on standard error, the program not run, and the
# desktop notice sent when notify-send exists. $1 is the folder, the rest the environment.
expect_refusal() {
  local folder=$1 err status=0
  shift
  err=$(run "$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -ne 0 ] || fail "no failure status for $folder"
  grep -qF "vantrel: cannot " <<<"$err" && grep -qF "$folder" <<<"$err" ||
    fail "unclear message for $folder: $err"
  [ ! -e "$folder/ran" ] || fail "program run despite $folder"
}

echo "-- a game folder that is not the player's alone is refused; copies never follow a link"
victim=$root/victim
echo "the player's own" >"$victim"
# Another user made the game folder, open to all, and planted a link where a copy once went.
shared=$root/shared
mkdir -p "$shared/vantrel"
chmod 0777 "$shared" "$shared/vantrel"
ln -s "$victim" "$shared/vantrel/.Eng.dll.new"
if chown -R nobody "$shared" 2>/dev/null; then
  expect_refusal "$shared/vantrel" HOME="$root/nohome" XDG_DATA_HOME="$shared"
  err=$(run HOME="$root/nohome" XDG_DATA_HOME="$shared" 2>&1 >/dev/null) || true
  grep -qF "belongs to another user" <<<"$err" || fail "foreign folder not named as such: $err"
fi
# The player's own, but open to others.
mkdir -p "$root/open/vantrel"
chmod 0777 "$root/open/vantrel"
err=$(run HOME="$root/nohome" XDG_DATA_HOME="$root/open" 2>&1 >/dev/null) && fail "open folder used"
grep -qF "chmod go-w '$root/open/vantrel'" <<<"$err" || fail "no fix named for an open folder: $err"
[ ! -e "$root/open/vantrel/ran" ] || fail "program run in an open folder"

echo "-- a folder its group can write: only the player's own private group may"
# A user database of the test's own, served by a stand-in getent: the player (this process's
# uid) named "ada", and the folder's group as each case describes it.
db=$root/db
mkdir "$db"
cat >"$db/getent" <<GETENT
#!/bin/sh
file=$db/\$1
[ \$# -ge 2 ] || { cat "\$file"; exit 0; }
awk -F: -v key="\$2" '\$1 == key || \$3 == key { print; found = 1 } END { exit !found }' "\$file" || exit 2
GETENT
chmod 0755 "$db/getent"
me=$(id -u)
folder=$root/grouped/vantrel
mkdir -p "$folder"
gid=$(stat -c %g "$folder")
# mode | the player's primary group | group name | listed members | another account's primary
# group too | expected: ok, group or others
while IFS='|' read -r mode primary group_name members shared expected; do
  case=$mode/$primary/$group_name/$members/$shared
  rm -f "$folder/ran"
  chmod "$mode" "$folder"
  primary_gid=$gid
  [ "$primary" = own ] || primary_gid=$((gid + 1))
  printf 'ada:x:%s:%s::/nonexistent:/bin/sh\n' "$me" "$primary_gid" >"$db/passwd"
  [ "$shared" = no ] || printf 'bob:x:%s:%s::/nonexistent:/bin/sh\n' "$((me + 1))" "$gid" >>"$db/passwd"
  printf '%s:x:%s:%s\n' "$group_name" "$gid" "$members" >"$db/group"
  status=0
  err=$(run HOME="$root/nohome" XDG_DATA_HOME="$root/grouped" PATH="$db:$PATH" 2>&1 >/dev/null) ||
    status=$?
  case $expected in
    ok)
      [ "$status" -eq 0 ] && [ -e "$folder/ran" ] || fail "$case: refused ($status): $err" ;;
    group)
      [ "$status" -ne 0 ] && [ ! -e "$folder/ran" ] || fail "$case: used"
      grep -qF "its group $group_name can write to it" <<<"$err" &&
        grep -qF "chmod g-w '$folder'" <<<"$err" || fail "$case: unclear message: $err" ;;
    others)
      [ "$status" -ne 0 ] && [ ! -e "$folder/ran" ] || fail "$case: used"
      grep -qF "other users can write to it" <<<"$err" || fail "$case: unclear message: $err" ;;
  esac
done <<'CASES'
0770|own|ada||no|ok
2775|own|ada|ada|no|ok
0770|own|ada|ada,bob|no|group
0770|own|ada|bob|no|group
0770|own|ada||yes|group
0770|own|users||no|group
0770|other|ada||no|group
0777|own|ada||no|others
0757|own|ada||no|others
CASES
# A link in the game folder's place, even to a private folder of the player's own.
mkdir -p "$root/real" "$root/linked"
chmod 0700 "$root/real"
ln -s "$root/real" "$root/linked/vantrel"
expect_refusal "$root/linked/vantrel" HOME="$root/nohome" XDG_DATA_HOME="$root/linked"
[ -z "$(ls -A "$root/real")" ] || fail "wrote through the linked game folder"
# In a private folder of the player's own a planted link is neither followed nor kept in use.
mkdir -p "$root/own/vantrel"
chmod 0700 "$root/own/vantrel"
ln -s "$victim" "$root/own/vantrel/.Eng.dll.new"
run HOME="$root/nohome" XDG_DATA_HOME="$root/own" || fail "start in a private folder failed"
same "$prefix/share/vantrel/Eng.dll" "$root/own/vantrel/Eng.dll" "Eng.dll not placed"
[ "$(cat "$victim")" = "the player's own" ] || fail "a copy wrote through a planted link"
[ -z "$(find "$root/own/vantrel" -name '.*.??????' -type f)" ] || fail "temporary copies left behind"

echo "-- a game folder that cannot be made or written"
notices=$root/notices
mkdir "$notices"
printf '#!/bin/sh\nprintf "%%s|" "$@" >%s/sent\n' "$notices" >"$notices/notify-send"
chmod 0755 "$notices/notify-send"
home=$root/file
mkdir "$home"
echo "not a folder" >"$home/.local"
expect_refusal "$home/.local/share/vantrel" HOME="$home" PATH="$notices:$PATH"
grep -qF "Vantrel cannot start|" "$notices/sent" 2>/dev/null || fail "no desktop notice"
expect_refusal "$home/.local/share/vantrel" HOME="$home"
expect_refusal "HOME is not set"

# Permissions do not stop root, so a root run drops to nobody for these cases.
as_player=()
[ "$(id -u)" -ne 0 ] || as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
run() { env -i PATH="$PATH" "$@" "${as_player[@]}" "$prefix/games/vantrel"; }
home=$root/readonly
mkdir "$home"
chmod 0555 "$home"
expect_refusal "$home/.local/share/vantrel" HOME="$home"
# Everything already in place, but the game could not save into it.
home=$root/notmine
mkdir -p "$home/.local/share"
cp -r "$prefix/share/vantrel" "$home/.local/share/vantrel"
chmod 0555 "$home/.local/share/vantrel"
expect_refusal "$home/.local/share/vantrel" HOME="$home"

[ "$failures" -eq 0 ] || { echo "launcher_test: $failures failures" >&2; exit 1; }
echo "launcher_test: passed"
