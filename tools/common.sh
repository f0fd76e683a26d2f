# What ./play and ./check share. Sourced from the project's root.

install_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -v -e '^#' -e '^$' packages.txt | sort)
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u || true)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    # shellcheck disable=SC2086
    echo Installing: $missing
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" "$@" | sed -u -e '/^ninja: /d' -e '/Re-checking globbed/d'
}
