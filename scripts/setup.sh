# Shared by the scripts: moves to the project's root, and offers installing and building.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages_in() {
    local group
    for group; do
        awk -v wanted="[$group]" '{ sub(/#.*/, "") } /^\[/ { inside = $1 == wanted; next } inside' scripts/packages.txt
    done
}

# install_missing_packages GROUP...
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(packages_in "$@"); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
