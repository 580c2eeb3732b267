# Sourced by the tests that run the built game: checks the commands they need, then copies the
# distribution folder into a fresh temporary folder ($work) without a work folder ("&"), enters
# it, and removes it at exit.
# Usage: source dist_copy.sh NAME DIST_FOLDER [COMMAND...]
copy_name=$1
copy_dist=$2
shift 2
for tool in "$@"; do
  command -v "$tool" >/dev/null || { echo "$copy_name: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$copy_dist"/. "$work"/
rm -rf "$work/&"
cd "$work"
