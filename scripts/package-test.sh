#!/usr/bin/env bash
# The package test (minutes; not part of scripts/test.sh):
#   1. builds both Debian packages (scripts/package.sh; --no-build uses those already built);
#   2. lintian, desktop-file-validate and appstreamcli validate on them;
#   3. makes a clean Debian 12 root with debootstrap and runs `apt-get install ./tabivo_*.deb
#      ./tabivo-pos-demo_*.deb` in it, every dependency from Debian's archive;
#   4. checks both systemd units there with `systemd-analyze verify`;
#   5. starts tabivo-pos-demo and then tabivo offscreen, provisioned from the command line as a
#      kitchen viewer, and sees through the demo server's control interface that it connected
#      and loaded the data set;
#   6. runs the kiosk unit's command (cage with its headless backend) and sees the kiosk connect.
# Needs root (debootstrap, chroot, mounts). Downloads are kept in /var/cache/tabivo-package-test,
# so a second run fetches nothing; the root itself is made anew each run.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

build=1
[ "${1:-}" = "--no-build" ] && build=0

say() { printf '\n== %s (%ds)\n' "$*" $(($(date +%s) - started)); }

tools=(debootstrap lintian desktop-file-utils appstream systemd curl)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ $build = 1 ]; then
  say "building the packages"
  scripts/package.sh
fi
# TABIVO_PACKAGE_DIR: test packages made elsewhere (with --no-build).
debs=${TABIVO_PACKAGE_DIR:-$PWD/build/release/packages}
client_deb=$(ls "$debs"/tabivo_*.deb)
demo_deb=$(ls "$debs"/tabivo-pos-demo_*.deb)

failures=0
check() { # check NAME COMMAND...: runs the command, prints its output, counts a failure
  local name=$1; shift
  echo "-- $name"
  if "$@"; then echo "-- $name: passed"; else echo "-- $name: FAILED"; failures=$((failures + 1)); fi
}

say "lintian"
check lintian lintian --fail-on error --info "$client_deb" "$demo_deb"

# The client package's files, unpacked, for the desktop file and metainfo validators.
unpacked=$(mktemp -d)
root=""
cleanup() {
  for pid in "${kiosk_pid:-}" "${kitchen_pid:-}" "${server_pid:-}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  if [ -n "$root" ]; then
    for m in dev/pts dev proc sys tmp/xdg var/cache/apt/archives; do
      mountpoint -q "$root/$m" && umount -l "$root/$m"
    done
    rm -rf "$root"
  fi
  rm -rf "$unpacked"
}
trap cleanup EXIT
dpkg-deb -x "$client_deb" "$unpacked"
say "desktop-file-validate"
check desktop-file-validate desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
say "appstreamcli validate"
check "appstreamcli validate" appstreamcli validate --no-net --explain "$unpacked"/usr/share/metainfo/*.metainfo.xml

# ---- a clean Debian 12 root ----
cache=/var/cache/tabivo-package-test
mkdir -p "$cache/debootstrap" "$cache/archives/partial"
mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
root=$(mktemp -d /var/tmp/tabivo-package-root.XXXXXX)
chmod 755 "$root" # the kiosk runs as an ordinary user in it
say "debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; exit 1; }
rm -f "$root.log"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
# Only as `start_in_root ... &`: the background job becomes the program, so $! is its own id.
start_in_root() { exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

say "apt-get install ./tabivo_*.deb ./tabivo-pos-demo_*.deb in the clean root"
cp "$client_deb" "$demo_deb" "$root/tmp/"
in_root apt-get update -qq
# Keep downloads for the next run (the archive folder is the host's cache).
in_root apt-get install -y -qq --no-install-recommends -o APT::Keep-Downloaded-Packages=true \
  "/tmp/$(basename "$client_deb")" "/tmp/$(basename "$demo_deb")" >"$root/tmp/apt.log" 2>&1 ||
  { tail -30 "$root/tmp/apt.log"; exit 1; }
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}\n' tabivo tabivo-pos-demo | tr '\n' ' ')"
echo "packages in the root: $(in_root dpkg-query -W -f='.\n' | wc -l)"

# verify also looks up the units' Documentation= man pages, hence man-db.
say "systemd-analyze verify (systemd, cage, xwayland and man-db from the archive)"
in_root apt-get install -y -qq --no-install-recommends -o APT::Keep-Downloaded-Packages=true systemd cage xwayland man-db \
  >"$root/tmp/apt-units.log" 2>&1 || { tail -30 "$root/tmp/apt-units.log"; exit 1; }
# A template is verified through an instance: the table T5.
cp "$root/lib/systemd/system/tabivo-kiosk@.service" "$root/tmp/tabivo-kiosk@T5.service"
# The kiosk user, as the README has it made (cage refuses to run as root).
in_root useradd --create-home tabivo-kiosk
check "systemd-analyze verify" in_root systemd-analyze verify \
  /tmp/tabivo-kiosk@T5.service /lib/systemd/system/tabivo-pos-demo.service

# ---- the demo server and the client in the root ----
# Reads a JSON document from the demo server's control interface.
admin() { curl -sf "http://127.0.0.1:$admin_port/admin/$1"; }
# Waits until a connection has invoked every method named (the data set of a device type).
wait_for_load() { # wait_for_load SECONDS METHOD...
  local limit=$1; shift
  local wanted=$*
  for _ in $(seq "$limit"); do
    if admin invocations | python3 -c '
import json, sys
wanted = set(sys.argv[1].split())
connections = json.load(sys.stdin)["connections"]
sys.exit(0 if any(c["connected"] and wanted <= {i["method"] for i in c["invocations"]} for c in connections) else 1)
' "$wanted"; then return 0; fi
    sleep 1
  done
  admin invocations | head -c 2000; echo
  return 1
}

say "tabivo-pos-demo in the root"
start_in_root /usr/bin/tabivo-pos-demo --port 0 --admin-port 0 --state /var/lib/tabivo-pos-demo-test.json \
  >"$root/tmp/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 30); do grep -q " control http" "$root/tmp/server.log" && break; sleep 0.5; done
line=$(grep -m1 " control http" "$root/tmp/server.log")
echo "$line"
hub_port=$(sed -E 's|.*hub http://[^:]+:([0-9]+)/.*|\1|' <<<"$line")
admin_port=$(sed -E 's|.* control http://127.0.0.1:([0-9]+)/admin.*|\1|' <<<"$line")

say "tabivo offscreen as a kitchen viewer, provisioned from the command line"
mkdir -p "$root/tmp/xdg" && chmod 700 "$root/tmp/xdg"
start_in_root /usr/bin/env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/xdg \
  /usr/bin/tabivo --device kitchen --server "127.0.0.1:$hub_port" --printers 1,2,3 \
  >"$root/tmp/kitchen.log" 2>&1 &
kitchen_pid=$!
check "kitchen viewer connected and loaded the data set" \
  wait_for_load 60 getStoreSetting getTableGroup getTables getCurrentOrders
echo "options file: $(cat "$root"/root/.config/Tabivo/tabivo/tabivo.json)"
kill "$kitchen_pid" 2>/dev/null; wait "$kitchen_pid" 2>/dev/null || true
grep -m3 "provisioning\|ERROR" "$root/tmp/kitchen.log" || true

say "the kiosk unit's command under cage's headless backend"
printf '{"server":"127.0.0.1:%s"}\n' "$hub_port" >"$root/etc/tabivo/kiosk.json"
exec_start=$(sed -n 's/^ExecStart=//p' "$root/lib/systemd/system/tabivo-kiosk@.service" | sed 's/%I/T5/g')
environment=$(sed -n 's/^Environment=//p' "$root/lib/systemd/system/tabivo-kiosk@.service")
echo "$exec_start"
curl -sf -X POST "http://127.0.0.1:$admin_port/admin/invocations/clear" >/dev/null
mkdir -p "$root/tmp/xdg-kiosk" && chmod 700 "$root/tmp/xdg-kiosk"
in_root chown tabivo-kiosk: /tmp/xdg-kiosk
# As the unit's user, in the unit's environment, the command split as systemd splits it.
# shellcheck disable=SC2086
exec_kiosk() { exec chroot --userspec=tabivo-kiosk:tabivo-kiosk "$root" "$@"; }
exec_kiosk /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/tabivo-kiosk \
  LANG=C.UTF-8 $environment XDG_RUNTIME_DIR=/tmp/xdg-kiosk WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman $exec_start >"$root/tmp/kiosk.log" 2>&1 &
kiosk_pid=$!
check "kiosk under cage connected and loaded the data set" \
  wait_for_load 60 getStoreSetting getTables getMenuGroup getMenuItems
kill "$kiosk_pid" 2>/dev/null; wait "$kiosk_pid" 2>/dev/null || true
grep -m5 "provisioning\|ERROR\|rror" "$root/tmp/kiosk.log" || true

kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true
server_pid=""

say "done: $failures check(s) failed"
[ "$failures" = 0 ]
