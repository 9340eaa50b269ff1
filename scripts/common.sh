# Shared by ./run and ./test: install what is missing, then configure and build.
# What building and running the program needs:
ORVANE_RUN_PACKAGES="build-essential cmake pkg-config ccache qt6-base-dev libgl-dev libxlsxwriter-dev
  libfreexl-dev zlib1g-dev libzip-dev libexpat1-dev fonts-liberation2"
# What the tests and benchmarks need besides: the test libraries and the programs that check
# the files Orvane writes (PostScript, SVG, DXF, PDF, pictures, OpenDocument, HTML), and the
# locale data the tests of numbers under a comma-decimal locale make their locale from.
ORVANE_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev ghostscript librsvg2-bin python3-ezdxf
  poppler-utils imagemagick libreoffice-writer-nogui python3-html5lib chromium locales"

# orvane_install [test]: the program's packages, and with "test" the test tools as well.
orvane_install() {
  local wanted="$ORVANE_RUN_PACKAGES"
  [ "${1:-}" = "test" ] && wanted="$wanted $ORVANE_TEST_PACKAGES"
  local missing=()
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# orvane_build [target...]: configures (Release) and builds the targets named, or everything.
orvane_build() {
  local dir="${ORVANE_BUILD_DIR:-build}"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build "$dir" -j"$(nproc)" --target "$@"
  else
    cmake --build "$dir" -j"$(nproc)"
  fi
}
