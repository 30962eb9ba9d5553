// The demo server's control interface: what a POS does on its own (messages, menu and table
// changes, settling at the counter, a slow or stuck order reply, silence, a cut connection),
// the record of what each client invoked, and a clean stop.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startDemoServer, RecordingClient, orderTexts, tableOf } from './demo-harness.mjs';

let server;
before(async () => { server = await startDemoServer(); });
after(async () => { assert.equal(await server.stop(), 0); });

async function connected(options) {
  const client = new RecordingClient(server.hubUrl, options);
  await client.start();
  return client;
}

test('pushes from the counter reach every device', async () => {
  const client = await connected();
  try {
    const steps = [
      ['/message', { title: 'Hello', message: 'Kitchen is busy' }, 'ReceiveMessage',
        (args) => assert.deepEqual(args, ['Hello', 'Kitchen is busy'])],
      ['/menuItemUpdate', { menuItemId: 203, set: { outOfStock: true } }, 'menuItemUpdate',
        (args) => assert.equal(args[0][0].outOfStock, true)],
      ['/exclusiveLock', { tableId: 3, lock: 1 }, 'updateTable',
        (args) => assert.equal(args[0].exclusiveLock, 1)],
      ['/lastOrder', { on: true, minutes: 30 }, 'lastOrder',
        (args) => assert.deepEqual(args, [true, 30])],
      ['/push', { method: 'searchOrders', args: ['anything'] }, 'searchOrders',
        (args) => assert.deepEqual(args, ['anything'])],
    ];
    for (const [path, body, method, check] of steps) {
      const arrived = client.waitFor(method);
      assert.equal((await server.admin(path, body)).status, 200, path);
      check((await arrived).args);
    }
    assert.equal((await server.admin('/lastOrder', { on: false, minutes: 30 })).status, 200);
    const bad = await server.admin('/closeTable', { tableId: 'three' });
    assert.equal(bad.status, 400);
    assert.match(bad.body.error, /tableId/);
  } finally {
    await client.stop();
  }
});

test('a table settled at the counter is closed on every device', async () => {
  const client = await connected();
  try {
    const gone = client.waitFor('orderListUpdateById', ([, header]) => header === null);
    const table = client.waitFor('getTables', (args) => tableOf({ args }, 17).status === 0);
    const update = client.waitFor('updateTable');
    assert.equal((await server.admin('/closeTable', { tableId: 17 })).status, 200);
    assert.equal((await gone).args[0], 1002);
    await table;
    assert.equal((await update).args[0].tableMasterId, 17);
  } finally {
    await client.stop();
  }
});

test('reset starts over from the loaded restaurant', async () => {
  await server.admin('/closeTable', { tableId: 2 });
  let { body } = await server.admin('/state');
  assert.ok(!body.orders.headers.some((h) => h.orderId === 1001));
  assert.equal((await server.admin('/reset', {})).status, 200);
  ({ body } = await server.admin('/state'));
  assert.deepEqual(body.orders.headers.map((h) => h.orderId), [1001, 1002]);
  assert.equal(body.tables.find((t) => t.tableMasterId === 2).status, 1);
});

test('a withheld order reply completes only when released, and is taken then', async () => {
  const client = await connected();
  try {
    await server.admin('/sendOrderReply', { mode: 'withhold' });
    let done = false;
    const reply = client.invoke('sendOrder', ...orderTexts({ tableId: 11, lines: [[401, 'Margherita', 1, 18.5]] }))
      .finally(() => { done = true; });
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(done, false);
    assert.equal((await server.admin('/state')).body.heldOrders, 1);
    const pushed = client.waitFor('orderListUpdateById');
    assert.equal((await server.admin('/releaseOrders', { apply: true })).body.released, 1);
    const orderId = await reply;
    assert.equal((await pushed).args[0], orderId);

    await server.admin('/sendOrderReply', { mode: 'error' });
    await assert.rejects(client.invoke('sendOrder', ...orderTexts({ tableId: 11, lines: [[401, 'M', 1, 18.5]] })),
      /refused/);
    await server.admin('/sendOrderReply', { mode: 'delay', delayMs: 400 });
    const started = performance.now();
    await client.invoke('sendOrder', ...orderTexts({ orderId, tableId: 11, lines: [[601, 'Cola', 1, 4.5]] }));
    assert.ok(performance.now() - started >= 380);
  } finally {
    await server.admin('/sendOrderReply', { mode: 'normal' });
    await client.stop();
  }
});

test('the invocation record lists what each client sent, in order', async () => {
  await server.admin('/invocations/clear', {});
  const client = await connected();
  try {
    await client.invoke('getEmployee');
    await client.invoke('openTable', 12, true);
    await assert.rejects(client.invoke('openTable', 'x', true));
    const { body } = await server.admin('/invocations');
    const mine = body.connections.filter((c) => c.connected && c.invocations.length > 0);
    assert.equal(mine.length, 1);
    assert.deepEqual(mine[0].invocations, [
      { method: 'getEmployee', arguments: [] },
      { method: 'openTable', arguments: [12, true] },
      { method: 'openTable', arguments: ['x', true] },
    ]);
  } finally {
    await client.stop();
  }
});

test('dropping cuts every connection, and a silent server lets clients time out', async () => {
  const first = await connected();
  const dropped = await server.admin('/drop', {});
  assert.ok(dropped.body.dropped >= 1);
  const error = await first.closed;
  assert.ok(error instanceof Error);

  const second = await connected({ serverTimeoutMs: 1500 });
  await server.admin('/silent', { on: true });
  try {
    const timeout = await second.closed;
    assert.match(String(timeout), /Server timeout/);
  } finally {
    await server.admin('/silent', { on: false });
  }
});

test('SIGTERM stops the server cleanly with a closing line', async () => {
  const own = await startDemoServer(['--quiet']);
  const client = new RecordingClient(own.hubUrl);
  await client.start();
  const closed = client.closed;
  assert.equal(await own.stop(), 0);
  await closed;
  assert.ok(own.lines.some((line) => /shutting down/.test(line)));
  assert.ok(own.lines.at(-1).endsWith('stopped'));
});
