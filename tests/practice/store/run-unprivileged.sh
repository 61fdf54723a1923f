#!/usr/bin/env bash
# Runs the read-only cases of the progress-file test as an unprivileged user,
# where file permissions hold: as root they would skip themselves.
#   run-unprivileged.sh TEST-EXECUTABLE
# As another user than root it runs them directly. The executable is copied
# to a folder of its own that the unprivileged user can reach.
set -euo pipefail
test_program=${1:?usage: run-unprivileged.sh TEST-EXECUTABLE}
filter='ProgressStoreReadOnlyTest.*'
if [ "$(id -u)" -ne 0 ]; then
  exec "$test_program" --gtest_filter="$filter"
fi
if ! command -v setpriv >/dev/null; then
  echo "setpriv is missing: the read-only cases can't run as another user" >&2
  exit 1
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$test_program" "$folder/test"
chmod 755 "$folder" "$folder/test"
mkdir "$folder/tmp"
chown 65534:65534 "$folder/tmp"
# No skipped case passes for a run: as nobody every read-only case must run.
output=$(cd "$folder/tmp" && TMPDIR="$folder/tmp" HOME="$folder/tmp" \
  setpriv --reuid=65534 --regid=65534 --clear-groups "$folder/test" --gtest_filter="$filter" 2>&1) ||
  { echo "$output"; exit 1; }
echo "$output"
if grep -q '\[  SKIPPED \]' <<<"$output"; then
  echo "a read-only case skipped itself even as an unprivileged user" >&2
  exit 1
fi
