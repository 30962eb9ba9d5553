#!/usr/bin/env bash
# Hub benchmark: our client and the published reference client, side by side against our hub
# server in one run. (a) 20 pushes of one ~40 MB argument (300 records with 130 KB Base64
# strings): time from the server's send to the handler holding the parsed arguments, and peak
# memory; (b) 10,000 sequential invocations: median and 99th percentile round trip.
#   bench/signalr/run.sh [build dir, default build/dev] [pushes, 20] [invocations, 10000]
set -euo pipefail
cd "$(dirname "$0")/../.."

build="${1:-build/dev}"
pushes="${2:-20}"
invocations="${3:-10000}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset dev >/dev/null
fi
cmake --build "$build" --target tabivo-bench-hub-server tabivo-bench-hub-client >/dev/null
if [ ! -d tests/interop/node_modules/@microsoft/signalr ]; then
  (cd tests/interop && npm ci --no-audit --no-fund --loglevel=error)
fi

log=$(mktemp)
"$build/bin/tabivo-bench-hub-server" >"$log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do grep -q '^listening' "$log" && break; sleep 0.1; done
url=$(sed -n 's/^listening //p' "$log")

echo "hub benchmark against $url ($pushes pushes, $invocations invocations)"
ours=$("$build/bin/tabivo-bench-hub-client" "$url" "$pushes" "$invocations")
reference=$(node bench/signalr/reference-client.mjs "$url" "$pushes" "$invocations")

node - "$ours" "$reference" <<'JS'
const [ours, ref] = process.argv.slice(2).map((line) => JSON.parse(line));
const payloadMiB = ours.payloadBytes / 1048576;
const rows = [
  ['push latency, median (ms)', ours.pushMedianMs, ref.pushMedianMs, ref.pushMedianMs / ours.pushMedianMs],
  ['push latency, slowest (ms)', ours.pushMaxMs, ref.pushMaxMs, ref.pushMaxMs / ours.pushMaxMs],
  ['peak resident memory (MiB)', ours.peakMiB, ref.peakMiB, ref.peakMiB / ours.peakMiB],
  ['invocation round trip, median (µs)', ours.invokeMedianUs, ref.invokeMedianUs, ref.invokeMedianUs / ours.invokeMedianUs],
  ['invocation round trip, p99 (µs)', ours.invokeP99Us, ref.invokeP99Us, ref.invokeP99Us / ours.invokeP99Us],
];
console.log(`payload ${payloadMiB.toFixed(1)} MiB; ratio = reference / ours (above 1: ours is better)`);
console.log('| figure | ours | reference | ratio |');
console.log('|---|---:|---:|---:|');
for (const [name, a, b, r] of rows) console.log(`| ${name} | ${a.toFixed(1)} | ${b.toFixed(1)} | ${r.toFixed(2)} |`);
console.log(`our peak memory: ${(ours.peakMiB / payloadMiB).toFixed(2)}× the payload ` +
            `(${((ours.peakMiB - ours.baselineMiB) / payloadMiB).toFixed(2)}× above the ${ours.baselineMiB} MiB before the pushes)`);
JS
