#!/usr/bin/env bash
# Builds the Debian package of a build with CPack, checks its control
# fields and file list, unpacks it into a temporary root with dpkg-deb -x,
# and starts the unpacked program under Xvfb as a user would
# (check-installed-program.sh --prefix ROOT/usr).
#   check-debian-package.sh BUILD-FOLDER VERSION
# Needs cpack, dpkg-deb, dpkg-shlibdeps, xvfb-run and xdotool.
set -euo pipefail

build=$(readlink -f "${1:?usage: check-debian-package.sh BUILD-FOLDER VERSION}")
version=${2:?usage: check-debian-package.sh BUILD-FOLDER VERSION}
scripts=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-debian-package: $*" >&2
  exit 1
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
arch=$(dpkg --print-architecture)
deb=$work/out/quelvora_${version}_${arch}.deb
[ -f "$deb" ] || { ls "$work/out" >&2; fail "no quelvora_${version}_${arch}.deb"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quelvora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6charts6 libqt6printsupport6; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"
for expected in \
  /usr/bin/quelvora /usr/bin/quelvora-conjugate \
  /usr/libexec/quelvora/quelvora /usr/libexec/quelvora/quelvora-run \
  /usr/share/quelvora/lexidata.dat \
  /usr/share/applications/org.quelvora.Quelvora.desktop \
  /usr/share/metainfo/org.quelvora.Quelvora.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/quelvora.svg \
  /usr/share/icons/hicolor/48x48/apps/quelvora.png \
  /usr/share/man/man1/quelvora.1 /usr/share/man/man1/quelvora-conjugate.1 \
  /usr/share/doc/quelvora/copyright /usr/share/doc/quelvora/CHANGELOG.md; do
  grep -qx "$expected" "$work/files" || fail "the package lacks $expected"
done
# Nothing from the build or the tests.
if grep -E '/(test_|bench|fuzz)|\.a$' "$work/files"; then
  fail "the package holds files that belong to the build"
fi

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/quelvora-conjugate" --version | grep -qx "quelvora-conjugate $version" ||
  fail "the unpacked quelvora-conjugate does not say version $version"
"$scripts/check-installed-program.sh" --prefix "$work/root/usr"
echo "check-debian-package: quelvora_${version}_${arch}.deb installs and runs"
