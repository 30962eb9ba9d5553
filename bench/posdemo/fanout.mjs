// Fan-out load test of the demo POS server: N reference SignalR clients (default 50) connect,
// one of them sends new orders (one line each, one after another), and every client times the "orderListUpdateById" push of each order
// from the moment the send started. Prints median, 95th percentile and worst latency, and the
// ratio of the worst to the 50 ms goal.
//
//   node bench/posdemo/fanout.mjs [--bin build/dev/bin] [--clients 50] [--orders 30]
import { createRequire } from 'node:module';
import { parseArgs } from 'node:util';
import { startDemoServer } from './demo-server.mjs';

const require = createRequire(new URL('../../tests/interop/package.json', import.meta.url));
const signalR = require('@microsoft/signalr');

const { values } = parseArgs({
  options: {
    bin: { type: 'string', default: process.env.TABIVO_BIN_DIR ?? 'build/dev/bin' },
    clients: { type: 'string', default: '50' },
    orders: { type: 'string', default: '30' },
  },
});
const clientCount = Number(values.clients);
const orderCount = Number(values.orders);
const goalMs = 50;

async function connect(hubUrl, arrivals) {
  const connection = new signalR.HubConnectionBuilder()
    .withUrl(hubUrl, { transport: signalR.HttpTransportType.WebSockets })
    .configureLogging(signalR.LogLevel.None).build();
  connection.on('orderListUpdateById', (orderId) => {
    const now = performance.now();
    (arrivals.get(orderId) ?? arrivals.set(orderId, []).get(orderId)).push(now);
  });
  connection.on('onConnected', () => {});
  await connection.start();
  return connection;
}

function orderTexts(orderId, tableId) {
  const header = `{"orderId":${orderId},"tableId":${tableId},"customerCount":2,"taid":-1,"tastatus":-1}`;
  const lines = '[{"orderEntryId":0,"orderId":0,"menuItemId":203,"menuItemName":"Fish and Chips",'
    + '"quantity":1.0,"price":24.9,"amount":24.9,"isServed":false}]';
  return [header, lines];
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];

async function main() {
  const { proc, hubUrl } = await startDemoServer(values.bin, ['--port', '0', '--admin-port', '0', '--quiet']);
  const arrivals = new Map();
  const clients = await Promise.all(Array.from({ length: clientCount }, () => connect(hubUrl, arrivals)));
  const latencies = [];
  const spreads = [];
  for (let n = 0; n < orderCount; ++n) {
    const started = performance.now();
    const orderId = await clients[0].invoke('sendOrder', ...orderTexts(0, 1 + (n % 30)));
    while ((arrivals.get(orderId)?.length ?? 0) < clientCount)
      await new Promise((resolve) => setTimeout(resolve, 1));
    const times = arrivals.get(orderId).splice(0);
    latencies.push(...times.map((t) => t - started));
    spreads.push(Math.max(...times) - Math.min(...times));
  }
  latencies.sort((a, b) => a - b);
  spreads.sort((a, b) => a - b);
  const worst = latencies.at(-1);
  console.log(`fan-out: ${clientCount} clients, ${orderCount} orders, ${latencies.length} pushes timed`);
  console.log(`  latency from send to push  median ${percentile(latencies, 0.5).toFixed(2)} ms`
    + `  p95 ${percentile(latencies, 0.95).toFixed(2)} ms  worst ${worst.toFixed(2)} ms`);
  console.log(`  first-to-last spread       median ${percentile(spreads, 0.5).toFixed(2)} ms`
    + `  worst ${spreads.at(-1).toFixed(2)} ms`);
  console.log(`  worst / goal (${goalMs} ms) = ${(worst / goalMs).toFixed(2)}  ${worst <= goalMs ? 'within goal' : 'OVER GOAL'}`);
  await Promise.all(clients.map((c) => c.stop()));
  proc.kill('SIGTERM');
  const [code, signal] = await new Promise((resolve) => proc.on('exit', (...a) => resolve(a)));
  if (code !== 0) throw new Error(`server ended with ${code ?? signal}`);
}

main().catch((error) => { console.error(error); process.exit(1); });
