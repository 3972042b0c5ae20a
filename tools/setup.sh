# What ./play and ./check share. They source it with $root set to the top of the project.

packages() { grep -v -e '^#' -e '^$' "$root/packages.txt"; }

missing_packages() {
  # shellcheck disable=SC2046
  installed=$(dpkg-query -W -f '${Status} ${Package}\n' $(packages) 2>/dev/null | sed -n 's/.* ok installed //p')
  packages | grep -vxF "$installed" || true
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here. Run this as root, then try again: $*" >&2
    exit 1
  fi
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -f "$root/build/build.ninja" ] && return
    echo "There is no apt here. Spruce Up needs your system's equivalents of: $(packages | xargs)" >&2
    command -v cmake >/dev/null || exit 1
    return
  fi
  missing=$(missing_packages | xargs)
  [ -z "$missing" ] && return
  echo "Installing $missing" >&2
  as_root apt-get update
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
  [ -f "$root/$2/build.ninja" ] || cmake -S "$root" --preset "$1"
  folder=$root/$2
  shift 2
  ninja -C "$folder" "$@"
}
