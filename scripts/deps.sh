# Installs the Debian packages the build needs when any is missing.
velmo_install_dependencies() {
    velmo_install_packages cmake ninja-build g++ libboost-dev libgtest-dev libbenchmark-dev libpng-dev libjpeg-dev
}

# Installs those of the given Debian packages that are missing.
velmo_install_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    velmo_apt_install "${missing[@]}"
}

# Installs the given Debian packages, through sudo when not root.
velmo_apt_install() {
    echo "installing: $*"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$@"
}
