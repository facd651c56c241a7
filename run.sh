#!/usr/bin/env bash
# Installs what is missing, builds, and runs the stand-in editor with the given arguments.
# Without arguments it runs the demonstration.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages" build
"$root/scripts/build" release quorvel-host quorvel-form

if (($#)); then
    exec "$root/build/bin/quorvel-host" "$@"
fi
exec "$root/scripts/demo" "$root/build/bin/quorvel-host" "$root/build/demo"
