#!/usr/bin/env bash
# Installs the program into a temporary root, as a user's system would hold
# it, checks the installed files, and starts the command of the desktop entry
# to its main window and back out:
#   installed_program_test.sh BUILD_DIR DRIVER_PLUGIN_DIR install
#       the tree of `cmake --install BUILD_DIR --prefix ROOT/usr`
#   installed_program_test.sh BUILD_DIR DRIVER_PLUGIN_DIR deb
#       the Debian package CPack builds, its control fields and contents,
#       unpacked with `dpkg -x` (no root needed)
#   installed_program_test.sh BUILD_DIR DRIVER_PLUGIN_DIR lintian
#       the Debian package CPack builds, checked by lintian: no error and no
#       warning (infos and pedantic remarks are shown, not counted)
#   installed_program_test.sh BUILD_DIR DRIVER_PLUGIN_DIR desktop
#       the installed tree again, started in a real X session (Xvfb and a
#       window manager): its window is the one the desktop entry names
set -uo pipefail
build=$1 plugins=$2 mode=$3
app_id=org.example.Kalorin
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

check() {  # check DESCRIPTION COMMAND...
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

contains() { grep -qF -- "$2" <<<"$1"; }

# A file gzipped as Debian wants it (gzip -n -9): its header holds no file
# name and no time stamp, so that every build gives the same bytes.
reproducibly_gzipped() {
    [ -f "$1" ] && gzip -t "$1" 2>/dev/null &&
        [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 1f8b080000000000 ]
}

png_size_is() {  # png_size_is FILE N: a PNG of N x N pixels
    [ -f "$1" ] && contains "$(file -b "$1")" "PNG image data, $2 x $2,"
}

# The installed files under PREFIX (ROOT/usr), found the way a desktop finds
# them: the desktop entry by its id, the command and icon it names.
check_tree() {
    local prefix=$1
    local entry=$prefix/share/applications/$app_id.desktop
    local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    check "the desktop entry is installed as $app_id.desktop" test -f "$entry"
    check "the AppStream metainfo is installed as $app_id.metainfo.xml" test -f "$metainfo"
    check "the metainfo launches the installed desktop entry" \
        grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
    check "appstreamcli validate-tree finds nothing to report in the installed tree" \
        "$(dirname "$0")/validates_cleanly.sh" appstreamcli-tree "$(dirname "$prefix")" >/dev/null
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    check "the desktop entry's command '$command' is the installed executable bin/kalorin" \
        test "$command" = kalorin -a -x "$prefix/bin/$command"
    check "the installed executable has no library search path of its own" \
        bash -c '! readelf -d "$0" | grep -qE "RPATH|RUNPATH"' "$prefix/bin/kalorin"
    local icon size
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 32 48 64 128 256; do
        check "the icon '$icon' is in the hicolor theme at ${size}x${size}" \
            png_size_is "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" "$size"
    done
    check "the icon '$icon' is in the hicolor theme as a scalable picture" \
        contains "$(file -b "$prefix/share/icons/hicolor/scalable/apps/$icon.svg")" "SVG Scalable Vector Graphics image"
    check "the licence is installed beside the copyright file" \
        cmp -s "$prefix/share/doc/kalorin/LICENSE" "$(dirname "$0")/../../LICENSE"
    check "the copyright file names the program's licence" \
        grep -q '^License: GPL-3.0+' "$prefix/share/doc/kalorin/copyright"
    local changelog=$prefix/share/doc/kalorin/changelog.Debian.gz
    check "the Debian changelog is installed gzipped without name or time stamp" reproducibly_gzipped "$changelog"
    check "the Debian changelog's latest entry is the source's" \
        cmp -s <(gzip -dc "$changelog") "$(dirname "$0")/../../dist/changelog.Debian"
    local page language
    for page in ru/man1 man1; do
        [ "$page" = man1 ] && language=English || language=Russian
        check "the $language manual page is installed as share/man/$page/kalorin.1.gz, gzipped without name or time stamp" \
            reproducibly_gzipped "$prefix/share/man/$page/kalorin.1.gz"
        check "the $language manual page is about kalorin, in section 1" \
            grep -q '^\.TH KALORIN 1 ' <(gzip -dc "$prefix/share/man/$page/kalorin.1.gz")
    done
    check "the Russian manual page is in Russian" \
        grep -q '^\.SH ОПИСАНИЕ' <(gzip -dc "$prefix/share/man/ru/man1/kalorin.1.gz")
}

# Runs the desktop entry's command from PREFIX/bin with the driver plugin
# that closes the main window once it shows; more settings may come before.
run_installed() {
    local prefix=$1; shift
    env "$@" PATH="$prefix/bin:$PATH" QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=kalorin-start-driver \
        timeout 60 "$command" 2>&1
}

# Starts the installed program offscreen to its main window and back out.
start_installed() {
    local prefix=$1 output rc
    output=$(run_installed "$prefix" QT_QPA_PLATFORM=offscreen)
    rc=$?
    echo "$output" | sed 's/^/    | /'
    check "the installed program ends with exit code 0 (got $rc)" test "$rc" -eq 0
    check "the program that ran is the installed one" \
        contains "$output" "executable: $(realpath "$prefix/bin/kalorin")"
    check "its main window \"Калорин\" showed alone" \
        contains "$output" $'main window: Калорин\nvisible windows: 1'
    check "the main window carries the 32 x 32 application icon" \
        contains "$output" "main window icon: 32x32"
}

# Builds the Debian package with CPack into ROOT/out; sets deb.
build_deb() {
    (cd "$root" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$root/out" >/dev/null) \
        || { echo "FAIL cpack -G DEB"; exit 1; }
    debs=("$root"/out/kalorin_*.deb)
    check "CPack writes one package named kalorin_<version>_<arch>.deb" test "${#debs[@]}" -eq 1 -a -f "${debs[0]}"
    deb=${debs[0]}
    echo "    | $(basename "$deb")"
}

case $mode in
install)
    cmake --install "$build" --prefix "$root/usr" >/dev/null || { echo "FAIL cmake --install"; exit 1; }
    check_tree "$root/usr"
    start_installed "$root/usr"
    ;;
deb)
    build_deb
    field() { dpkg-deb -f "$deb" "$1"; }
    check "the package is called kalorin" test "$(field Package)" = kalorin
    check "its section is education" test "$(field Section)" = education
    check "its maintainer is the project" test "$(field Maintainer)" = "Kalorin developers <kalorin@example.org>"
    check "it has a description of a summary and more lines" test "$(field Description | wc -l)" -gt 2
    check "its description's lines are at most 80 characters long" \
        test "$(field Description | awk 'length > 80' | wc -l)" -eq 0
    echo "    | Depends: $(field Depends)"
    depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')  # the package names, one a line
    for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libjpeg62-turbo libc6 libstdc++6; do
        check "it depends on $package" grep -qxF "$package" <<<"$depends"
    done
    check "its version $(field Version) is that of the latest entry of its Debian changelog" \
        test "$(field Version)" = "$(dpkg-parsechangelog -l "$(dirname "$0")/../../dist/changelog.Debian" -S Version)"
    check "the executable in the package is stripped" \
        bash -c 'dpkg-deb --fsys-tarfile "$0" | tar -xO ./usr/bin/kalorin | file - | grep -q ", stripped"' "$deb"
    dpkg -x "$deb" "$root/unpacked" || { echo "FAIL dpkg -x"; exit 1; }
    check_tree "$root/unpacked/usr"
    start_installed "$root/unpacked/usr"
    ;;
lintian)
    if ! command -v lintian >/dev/null; then
        echo "SKIPPED: lintian is not installed (make test installs it)"; exit 77
    fi
    build_deb
    # Every tag, infos and pedantic remarks included, is shown; errors (E:)
    # and warnings (W:) fail the test.
    output=$(lintian --no-tag-display-limit --display-info --pedantic "$deb" 2>&1); rc=$?
    echo "$output" | sed 's/^/    | /'
    problems=$(grep -E '^[EW]: ' <<<"$output")
    check "lintian finds no error and no warning in the package (exit code $rc)" \
        test -z "$problems" -a "$rc" -eq 0
    ;;
desktop)
    cmake --install "$build" --prefix "$root/usr" >/dev/null || { echo "FAIL cmake --install"; exit 1; }
    "$(dirname "$0")/../desktop/run_desktop_test.sh" "$0" "$build" "$plugins" in-x-session "$root/usr"
    exit  # with the session's exit code, removing the installed tree
    ;;
in-x-session)  # inside the X session of the desktop mode
    prefix=$4
    entry=$prefix/share/applications/$app_id.desktop
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    run_installed "$prefix" -u QT_QPA_PLATFORM KALORIN_DRIVER_LINGER_MS=3000 >"$root/output" &
    program=$!
    window=
    for _ in $(seq 100); do
        window=$(xwininfo -root -tree | awk '/"Калорин"/ { print $1; exit }')
        [ -n "$window" ] && break
        sleep 0.1
    done
    check "the main window \"Калорин\" shows on the X display" test -n "$window"
    if [ -n "$window" ]; then
        class=$(xprop -id "$window" WM_CLASS)
        echo "    | $class"
        # WM_CLASS holds the instance and the class name; desktops match the
        # class name with the entry's StartupWMClass.
        check "the window's class is the desktop entry's StartupWMClass '$wm_class'" \
            contains "$class" ", \"$wm_class\""
        check "the window carries the 32 x 32 application icon for the taskbar" \
            contains "$(xprop -id "$window" _NET_WM_ICON | head -3)" "Icon (32 x 32)"
    fi
    wait "$program"; rc=$?
    sed 's/^/    | /' "$root/output"
    check "the program ends with exit code 0 after the main window's close (got $rc)" test "$rc" -eq 0
    ;;
*)
    echo "installed_program_test.sh: unknown mode $mode"; exit 2 ;;
esac

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
