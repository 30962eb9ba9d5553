// Large data sets from the demo POS server: a menu of 300 items with 100 KB pictures and 200 open
// orders with 2,000 entries, fetched by one reference client. Prints the server's start-up time
// with the generated sets, and per request the payload size and the time from request to push.
//
//   node bench/posdemo/large.mjs [--bin build/dev/bin] [--rounds 5]
import { createRequire } from 'node:module';
import { parseArgs } from 'node:util';
import { startDemoServer } from './demo-server.mjs';

const require = createRequire(new URL('../../tests/interop/package.json', import.meta.url));
const signalR = require('@microsoft/signalr');

const { values } = parseArgs({
  options: {
    bin: { type: 'string', default: process.env.TABIVO_BIN_DIR ?? 'build/dev/bin' },
    rounds: { type: 'string', default: '5' },
  },
});
const serverArgs = ['--port', '0', '--admin-port', '0', '--quiet', '--menu-items', '300',
  '--picture-kb', '100', '--open-orders', '200', '--order-entries', '2000'];

async function timeRequest(connection, request, args, answer) {
  const times = [];
  let size = 0;
  for (let n = 0; n < Number(values.rounds); ++n) {
    const arrived = new Promise((resolve) => connection.on(answer, (...pushed) => {
      connection.off(answer);
      resolve(pushed);
    }));
    const started = performance.now();
    await connection.invoke(request, ...args);
    const pushed = await arrived;
    times.push(performance.now() - started);
    size = JSON.stringify(pushed).length;
  }
  times.sort((a, b) => a - b);
  console.log(`  ${request.padEnd(17)} ${(size / 1e6).toFixed(1).padStart(5)} MB  `
    + `median ${times[times.length >> 1].toFixed(0)} ms  worst ${times.at(-1).toFixed(0)} ms`);
}

async function main() {
  const { proc, hubUrl, startMs } = await startDemoServer(values.bin, serverArgs);
  console.log(`large data sets: server ready in ${startMs.toFixed(0)} ms (${serverArgs.slice(5).join(' ')})`);
  const connection = new signalR.HubConnectionBuilder()
    .withUrl(hubUrl, { transport: signalR.HttpTransportType.WebSockets })
    .configureLogging(signalR.LogLevel.None).build();
  connection.on('onConnected', () => {});
  await connection.start();
  await timeRequest(connection, 'getMenuItems', [], 'menuItemList');
  await timeRequest(connection, 'getCurrentOrders', [false], 'orderList');
  await connection.stop();
  proc.kill('SIGTERM');
}

main().catch((error) => { console.error(error); process.exit(1); });
