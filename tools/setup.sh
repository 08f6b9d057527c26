# Shared by ./run and ./test: installs the Debian packages that are missing, then configures and builds.
# Sourced, not run, so it can set JOBS for the caller.

ZIROZA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${ZIROZA_JOBS:-$(nproc)}

install_missing_packages() {
    local wanted missing
    wanted=$(grep -vE '^\s*(#|$)' "$ZIROZA_ROOT/packages.txt")
    # dpkg-query fails when any package is not installed; the loop below catches those it does not know.
    # shellcheck disable=SC2086
    missing=$({ dpkg-query -W -f='${Package} ${db:Status-Status}\n' $wanted 2>/dev/null || true; } |
        awk '$2 != "installed" {print $1}')
    for p in $wanted; do
        dpkg-query -W -f='${db:Status-Status}' "$p" >/dev/null 2>&1 || missing="$missing $p"
    done
    missing=$(echo $missing | tr ' ' '\n' | sort -u | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

build_preset() {
    local preset=$1
    shift
    cmake --preset "$preset" -S "$ZIROZA_ROOT" "$@" >/dev/null
    cmake --build --preset "$preset" -j "$JOBS"
}
