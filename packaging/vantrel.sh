#!/bin/sh
# Starts the installed game for the current player. The program runs with the player's own game
# folder as its current folder: it keeps levels.dll (the progress) and its work folder there.
# Installed as <prefix>/games/vantrel beside <prefix>/lib/vantrel and <prefix>/share/vantrel.
set -u

prefix=$(dirname "$(dirname "$(readlink -f "$0")")")
program=$prefix/lib/vantrel/vantrel
data=$prefix/share/vantrel

# The program answers these in the terminal and touches no file, so no game folder is needed.
for argument in "$@"; do
  case $argument in
    --help | --version) exec "$program" "$@" ;;
  esac
done

# The message goes to standard error and, on a desktop that has it, into a notice: started from
# the menu, nobody would see standard error.
fail() {
  printf 'vantrel: %s\n' "$1" >&2
  if command -v notify-send >/dev/null 2>&1; then
    timeout 5 notify-send --app-name=Vantrel --icon=vantrel "Vantrel cannot start" "$1" \
      >/dev/null 2>&1 || true
  fi
  exit 1
}

# Whether the group $1 is the player's private group, as per-user groups (umask 002) make one:
# the player's primary group, named after the player, with nobody else in it, listed or by
# primary group. The program holds a game folder to the same rule.
private_group() {
  me=$(getent passwd "$(id -u)") || return 1
  name=${me%%:*}
  [ -n "$name" ] && [ "$(printf '%s\n' "$me" | cut -d: -f4)" = "$1" ] || return 1
  entry=$(getent group "$1") || return 1
  [ "${entry%%:*}" = "$name" ] || return 1
  ! printf '%s\n' "${entry##*:}" | tr ',' '\n' | grep -qvxF -e "$name" -e '' || return 1
  getent passwd | awk -F: -v gid="$1" -v uid="$(id -u)" \
    '$4 == gid && $3 != uid { other = 1 } END { exit other }'
}

# Relative values are invalid under the XDG rules and ignored, like an empty one.
case ${XDG_DATA_HOME:-} in
  /*) data_home=$XDG_DATA_HOME ;;
  *)
    [ -n "${HOME:-}" ] || fail "cannot find your home folder for the game folder: HOME is not set."
    data_home=$HOME/.local/share
    ;;
esac
game=$data_home/vantrel

if ! error=$(mkdir -p -m 0700 "$game" 2>&1) || [ ! -d "$game" ]; then
  fail "cannot make the game folder $game (${error##*: }). It keeps your progress; check that your home folder can be written."
fi
# The folder must be the player's alone, as the program demands too: anyone else who can write
# it could swap a file for a link and have the game write the player's data wherever it points.
[ -L "$game" ] &&
  fail "cannot use the game folder $game: it is a link. Remove the link and start the game again, or point XDG_DATA_HOME at a folder of your own."
[ -O "$game" ] ||
  fail "cannot use the game folder $game: it belongs to another user. Remove it (or have it removed) and start the game again, or point XDG_DATA_HOME at a folder of your own."
case $(stat -c %A "$game") in
  ????????w?)
    fail "cannot use the game folder $game: other users can write to it. Make it yours alone with: chmod go-w '$game'" ;;
  ?????w????)
    gid=$(stat -c %g "$game")
    private_group "$gid" ||
      fail "cannot use the game folder $game: its group $( (getent group "$gid" || echo "$gid") | cut -d: -f1) can write to it, and it is not your own private group. Make it yours alone with: chmod g-w '$game'" ;;
esac
[ -w "$game" ] && [ -x "$game" ] ||
  fail "cannot write to the game folder $game. It keeps your progress; check its owner and permissions."

# Copies through a temporary file created anew in the same folder (mktemp: exclusively, never
# through a link), so a file is either whole or absent. $2 is mv's -n (keep what is there) or -f
# (replace).
place() {
  tmp=$(mktemp "$game/.$1.XXXXXX" 2>/dev/null) &&
    cat "$data/$1" >"$tmp" 2>/dev/null && mv "$2" "$tmp" "$game/$1" || {
    [ -z "${tmp:-}" ] || rm -f "$tmp"
    fail "cannot copy $data/$1 into the game folder $game."
  }
  rm -f "$tmp"
}

# The progress: copied once, never overwritten.
if [ ! -e "$game/levels.dll" ] && [ ! -L "$game/levels.dll" ]; then
  place levels.dll -n
fi

# Help files and the logo follow the installed package, so an upgrade brings new ones.
for name in Eng.dll Deu.dll Esp.dll Fra.dll Ita.dll Por.dll mylogo.png; do
  [ -f "$data/$name" ] || continue
  cmp -s "$data/$name" "$game/$name" || place "$name" -f
done

cd "$game" || fail "cannot enter the game folder $game."
exec "$program" "$@"
