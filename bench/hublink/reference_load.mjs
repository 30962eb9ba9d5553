// The reference side of the full data set benchmark: the published SignalR client in Node asks
// the demo POS server for the same eleven lists the Tabivo client asks for after "onConnected",
// and waits until every answer has arrived (parsed from JSON by the client; no records).
// Prints one line per round: "reference <milliseconds>".
//
//   node bench/hublink/reference_load.mjs <hub url> [rounds]
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../tests/interop/package.json', import.meta.url));
const signalR = require('@microsoft/signalr');

const requests = [
  ['getEmployee'], ['getTableGroup'], ['getTables', false], ['getStoreSetting'], ['getMenuGroup'],
  ['getMenuItems'], ['getModifier'], ['getRequiredModifier'], ['getBestSeller'], ['getBestMenuGroup'],
  ['getCurrentOrders', false],
];
const answers = [
  'employeeList', 'tableGroupList', 'getTables', 'storeSetting', 'groupItemList', 'menuItemList',
  'menuModifierList', 'requiredModifierList', 'bestSeller', 'bestMenuGroup', 'orderList',
];

async function oneRound(hubUrl) {
  const started = performance.now();
  const connection = new signalR.HubConnectionBuilder()
    .withUrl(hubUrl, { transport: signalR.HttpTransportType.WebSockets })
    .configureLogging(signalR.LogLevel.None).build();
  const pending = new Set(answers);
  let finish;
  const allAnswered = new Promise((resolve) => { finish = resolve; });
  for (const name of answers) {
    connection.on(name, () => {
      pending.delete(name);
      if (pending.size === 0) finish();
    });
  }
  // Like the Tabivo client, ask once the server has greeted the connection.
  connection.on('onConnected', () => {
    for (const [method, ...args] of requests)
      connection.invoke(method, ...args).catch(() => {});
  });
  await connection.start();
  await allAnswered;
  const elapsed = performance.now() - started;
  await connection.stop();
  return elapsed;
}

const [hubUrl, roundsText = '5'] = process.argv.slice(2);
for (let round = 0; round < Number(roundsText); ++round)
  console.log(`reference ${(await oneRound(hubUrl)).toFixed(1)}`);
