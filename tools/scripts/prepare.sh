# What run.sh, test.sh and CI share: installing what is missing, and building. Source it from the top folder.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        if [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: going on as if the equivalents of packages.txt were installed." >&2
        return 0
    fi
    echo "Installing these Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root: run this again as root, or install sudo." >&2
            return 1
        fi
        echo "That needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    quietly "${as_root[@]}" apt-get update &&
        quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}"
}

# quietly COMMAND...: runs it with its output set aside, and shows that only when the command fails. Its status
# is the command's. A password prompt of sudo still shows, since sudo asks on the terminal.
quietly() {
    local output status=0
    output=$(mktemp) || return
    "$@" >"$output" 2>&1 || status=$?
    if ((status != 0)); then
        echo "This failed, with status $status: $*" >&2
        cat "$output" >&2
    fi
    rm -f "$output"
    return "$status"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}
