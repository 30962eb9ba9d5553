// The reference client's side of the hub benchmark (the same steps as tabivo-bench-hub-client):
// node reference-client.mjs <hub url> [pushes] [invocations]. Prints one JSON line.
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

// The pinned @microsoft/signalr lives with the interop tests.
const require = createRequire(fileURLToPath(new URL('../../tests/interop/package.json', import.meta.url)));
const signalR = require('@microsoft/signalr');

const [url, pushesArg = '20', invocationsArg = '10000'] = process.argv.slice(2);
const pushes = Number(pushesArg);
const invocations = Number(invocationsArg);

const percentile = (values, fraction) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.round(fraction * (sorted.length - 1))];
};
const epochMicros = () => Math.round((performance.timeOrigin + performance.now()) * 1000);

const connection = new signalR.HubConnectionBuilder()
  .withUrl(url, { transport: signalR.HttpTransportType.WebSockets })
  .configureLogging(signalR.LogLevel.None)
  .build();
connection.serverTimeoutInMilliseconds = 600000;

let donePushes;
const pushesDone = new Promise((resolve) => { donePushes = resolve; });
connection.on('bigPush', (items) => {
  const heldAt = epochMicros(); // the arguments are parsed and in hand here
  connection.send('Received', heldAt, items.length);
});
connection.on('pushDone', (latencies) => donePushes(latencies));

await connection.start();
const baseline = process.memoryUsage().rss / 1048576;
const payloadBytes = await connection.invoke('PushBig', pushes);
const latencies = await pushesDone;
const peak = process.resourceUsage().maxRSS / 1024;

const roundTrips = [];
for (let i = 0; i < invocations; ++i) {
  const start = process.hrtime.bigint();
  await connection.invoke('Noop');
  roundTrips.push(Number(process.hrtime.bigint() - start) / 1000);
}
await connection.stop();

console.log(JSON.stringify({
  client: 'reference', payloadBytes,
  pushMedianMs: percentile(latencies, 0.5), pushMaxMs: percentile(latencies, 1),
  baselineMiB: Number(baseline.toFixed(1)), peakMiB: Number(peak.toFixed(1)),
  invokeMedianUs: Number(percentile(roundTrips, 0.5).toFixed(1)),
  invokeP99Us: Number(percentile(roundTrips, 0.99).toFixed(1)),
}));
