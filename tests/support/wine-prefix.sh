# Sourced by the Windows checks: a private wine prefix copied from the template scripts/windows
# prepares. Its Windows folder, hundreds of megabytes that nothing writes, is shared with the
# template; everything else (the registry, the users' folders, Program Files) is its own.

# new_wine_prefix <template>: makes the copy and prints its path.
new_wine_prefix() {
    local template="$1" prefix item
    prefix="$(mktemp -d "${TMPDIR:-/tmp}/mendora-wine.XXXXXX")"
    for item in "$template"/* "$template"/.update-timestamp; do
        [ "$(basename "$item")" = drive_c ] || cp -a "$item" "$prefix/"
    done
    mkdir "$prefix/drive_c"
    for item in "$template"/drive_c/*; do
        if [ "$(basename "$item")" = windows ]; then
            ln -s "$item" "$prefix/drive_c/windows"
        else
            cp -a "$item" "$prefix/drive_c/"
        fi
    done
    echo "$prefix"
}

# remove_wine_prefix <prefix>: ends what still runs in it and removes it.
remove_wine_prefix() {
    WINEPREFIX="$1" wineserver -k 2>/dev/null || true
    WINEPREFIX="$1" wineserver -w 2>/dev/null || true
    rm -rf "$1"
}
