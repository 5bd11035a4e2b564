# Shared by the reliability scripts: the repository root and a build of a preset.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "${JOBS:-4}" ${2:+--target "$2"} >/dev/null
}
