#!/usr/bin/env bash
# The game as a player installs it: into a prefix, as a Debian package, with its desktop
# entry and metainfo. Usage: install_test.sh prefix|desktop|deb BUILD_DIR APP_ID VERSION
# Exit 77 (skipped) with a line saying why when a tool the check needs is absent.
set -uo pipefail

check="$1" build="$2" app_id="$3" version="$4"
work="$(mktemp -d "${TMPDIR:-/tmp}/spindrift-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
skip() {
  echo "SKIP: $*"
  exit 77
}
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
  done
}

# Runs the game from a folder of its own, with nothing of the build's around it: no data
# folder named, the saved game and settings under the work folder.
run_installed() {
  local exe="$1"
  shift
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && env -u SPINDRIFT_DATA_DIR HOME="$work/home" \
    XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
    SPINDRIFT_SAVE_DIR="$work/save" "$exe" "$@" 2>&1)
}

png_size() {  # "WIDTHxHEIGHT" from the PNG header
  local b
  read -ra b <<<"$(od -An -tu1 -j16 -N8 "$1")"
  echo "$(((b[2] << 8) | b[3]))x$(((b[6] << 8) | b[7]))"
}

check_prefix() {
  local prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; return; }
  local expected=(
    bin/spindrift
    share/spindrift/data/craft.json share/spindrift/data/race.json
    share/spindrift/data/texts/en.txt
    share/spindrift/settings/ads.json share/spindrift/settings/store_pages.json
    share/spindrift/tracks/data/first.json share/spindrift/tracks/data/five.json
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
    share/doc/spindrift/LICENSE share/doc/spindrift/copyright
  )
  for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
  for size in 16 32 48 64 128 256; do
    local icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    if [ ! -f "$icon" ]; then
      fail "no ${size}px icon"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
      fail "the ${size}px icon is $(png_size "$icon")"
    fi
  done
  # Sources and build files stay out of the data folder, older icons out of the theme.
  local stray
  stray="$(find "$prefix/share/spindrift" -type f ! -name '*.json' ! -path '*/data/texts/*.txt')"
  [ -z "$stray" ] || fail "not data: $stray"
  stray="$(find "$prefix/share/icons" -type f ! -name "$app_id.png")"
  [ -z "$stray" ] || fail "not the game's icon: $stray"

  local out
  out="$(run_installed "$prefix/bin/spindrift" --headless --scene GamePlay --frames 30)" ||
    fail "the installed game's headless run failed: $out"
  [ -z "$out" ] || fail "the installed game printed: $out"
  # The data it read is the installed copy: without it the run names that file.
  rm "$prefix/share/spindrift/tracks/data/first.json"
  out="$(run_installed "$prefix/bin/spindrift" --headless --scene GamePlay --frames 5)"
  [ $? -eq 1 ] || fail "the run went on without the installed track file"
  [[ "$out" == *"$prefix/share/spindrift/tracks/data/first.json"* ]] ||
    fail "the run did not read the installed data: $out"
}

check_desktop() {
  need desktop-file-validate appstreamcli
  local desktop="$build/desktop/$app_id.desktop" metainfo="$build/desktop/$app_id.metainfo.xml"
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate $metainfo"
  grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
  # A new version needs its release written in the metainfo.
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo has no release $version"
}

check_deb() {
  need cpack dpkg-deb dpkg-shlibdeps file
  (cd "$work" && cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake") \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; return; }
  local deb
  deb="$(ls "$work"/out/spindrift_"$version"_*.deb 2>/dev/null | head -1)"
  [ -n "$deb" ] || { fail "no spindrift_${version}_*.deb"; return; }
  local depends
  depends="$(dpkg-deb -f "$deb" Depends)"
  echo "Depends: $depends"
  for package in libsdl2-2.0-0 libopenal1 libsqlite3-0 libfontconfig1 fonts-dejavu-core; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package"
  done
  [[ "$depends" != *"-dev"* ]] || fail "Depends names a development package"
  local contents
  contents="$(dpkg-deb -c "$deb")"
  for f in ./usr/bin/spindrift ./usr/share/spindrift/tracks/data/first.json \
    ./usr/share/spindrift/data/texts/en.txt \
    "./usr/share/applications/$app_id.desktop" ./usr/share/doc/spindrift/copyright \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
    [[ "$contents" == *" $f"* ]] || fail "the package lacks $f"
  done
}

case "$check" in
  prefix) check_prefix ;;
  desktop) check_desktop ;;
  deb) check_deb ;;
  *) echo "unknown check $check"; exit 2 ;;
esac
[ "$failures" -eq 0 ]
