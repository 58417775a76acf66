#!/usr/bin/env bash
# Runs a desktop-file validator on one file and fails unless it finds nothing
# to report:
#   validates_cleanly.sh desktop-file-validate FILE
#   validates_cleanly.sh appstreamcli FILE
#   validates_cleanly.sh appstreamcli-tree ROOT   (an installed tree: ROOT/usr/share/...)
set -uo pipefail
tool=$1 file=$2
case $tool in
    desktop-file-validate)
        # Hints are advice, not faults: the categories Education and Science
        # are both main categories, which the validator hints at.
        output=$(desktop-file-validate --no-hints "$file" 2>&1); rc=$?
        problems=$output ;;
    appstreamcli | appstreamcli-tree)
        [ "$tool" = appstreamcli ] && command=validate || command=validate-tree
        output=$(appstreamcli "$command" --no-net --no-color "$file" 2>&1); rc=$?
        # Errors, warnings and infos; pedantic remarks are not shown by default.
        problems=$(grep -E '^ *[EWI]: ' <<<"$output") ;;
    *)
        echo "validates_cleanly.sh: unknown validator $tool"; exit 2 ;;
esac
echo "$output"
if [ "$rc" -ne 0 ] || [ -n "$problems" ]; then
    echo "FAIL: $tool reports problems in $file (exit code $rc)"
    exit 1
fi
echo "ok: $tool finds nothing to report in $file"
