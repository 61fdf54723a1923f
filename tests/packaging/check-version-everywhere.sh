#!/usr/bin/env bash
# One version everywhere: the project's (from CMake) must be the newest
# release of the AppStream metadata and the first heading of CHANGELOG.md.
#   check-version-everywhere.sh VERSION SOURCE-FOLDER
set -euo pipefail
version=${1:?usage: check-version-everywhere.sh VERSION SOURCE-FOLDER}
source_dir=${2:?usage: check-version-everywhere.sh VERSION SOURCE-FOLDER}
metainfo=$source_dir/packaging/org.quelvora.Quelvora.metainfo.xml
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
changes=$(grep -m 1 '^## ' "$source_dir/CHANGELOG.md" | sed 's/^## \([^ ]*\).*/\1/')
status=0
[ "$release" = "$version" ] || { echo "the metainfo's newest release is $release, the project's version $version" >&2; status=1; }
[ "$changes" = "$version" ] || { echo "CHANGELOG.md starts with $changes, the project's version is $version" >&2; status=1; }
[ $status -eq 0 ] && echo "version $version in CMake, the metainfo and CHANGELOG.md"
exit $status
