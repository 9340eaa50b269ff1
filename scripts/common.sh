# Shared by ./run and ./test: install what the build needs, then configure and build.
ORVANE_PACKAGES="build-essential cmake pkg-config ccache qt6-base-dev libgl-dev libgtest-dev libgmock-dev
  libbenchmark-dev libxlsxwriter-dev libfreexl-dev zlib1g-dev libzip-dev libexpat1-dev ghostscript librsvg2-bin python3-ezdxf poppler-utils
  fonts-liberation2 imagemagick libreoffice-writer-nogui python3-html5lib chromium"

orvane_install() {
  local missing=()
  for p in $ORVANE_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

orvane_build() {
  local dir="${ORVANE_BUILD_DIR:-build}"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}
