# Sourced by the other scripts: installs what is missing and builds.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

run_packages=(g++ make cmake pkgconf libfmt-dev libblas-dev libsdl2-dev hershey-fonts-data less)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev liblapacke-dev xvfb xauth xdotool)
sanitizer_packages=(clang libclang-rt-dev llvm)
lint_packages=(clang-format clang-tidy)

# install_packages NAME...
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Please see to it that its equivalents of these packages are installed:" >&2
        echo "    $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# build PRESET DIRECTORY [TARGET...]; in CI a warning is an error.
build() {
    local preset=$1 directory=$2 strict=OFF
    shift 2
    [[ -z ${CI:-} ]] || strict=ON
    cmake -S "$root" --preset "$preset" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR=$strict >/dev/null
    cmake --build "$root/$directory" --parallel "$(nproc)" --target "${@:-all}" -- --no-print-directory </dev/null
}

# run_tests DIRECTORY
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 300
}
