# The Debian packages that building, testing and playing need, and their installation. Sourced by ./test
# and ./play; install_missing_packages installs what is missing when run as root, and otherwise prints
# the apt-get line to run and exits.

PACKAGES=(cmake ninja-build g++ git nodejs emscripten libgtest-dev libgmock-dev libbenchmark-dev
          libpcg-cpp-dev libfmt-dev nlohmann-json3-dev libstb-dev libsdl2-dev libegl-dev libgles-dev
          libegl-mesa0 libgl1-mesa-dri libopenal-dev libvorbis-dev chromium clang-16 libc++-16-dev libc++abi-16-dev libclang-rt-16-dev)

install_missing_packages() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y "${missing[@]}" || { apt-get update && apt-get install -y "${missing[@]}"; }
}
