// The demo POS server against the published SignalR client: the greeting, the full data set in
// the records' shapes, and one order's road across two connected devices.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startDemoServer, RecordingClient, orderTexts, withReals, tableOf } from './demo-harness.mjs';
import { shapeProblems } from './demo-shapes.mjs';

let server;
before(async () => { server = await startDemoServer(); });
after(async () => { assert.equal(await server.stop(), 0); });

const fullDataSet = [
  ['getEmployee', [], 'employeeList', 'Employee'],
  ['getTableGroup', [], 'tableGroupList', 'TableGroup'],
  ['getTables', [false], 'getTables', 'TableMaster'],
  ['getMenuGroup', [], 'groupItemList', 'MenuGroup'],
  ['getMenuItems', [], 'menuItemList', 'MenuItem'],
  ['getModifier', [], 'menuModifierList', 'MenuModifier'],
  ['getRequiredModifier', [], 'requiredModifierList', 'MenuItemRequiredModifier'],
  ['getBestSeller', [], 'bestSeller', 'BestSeller'],
  ['getBestMenuGroup', [], 'bestMenuGroup', 'BestSellerGroup'],
];

test('a new device is greeted and gets every list in the shapes of the records', async () => {
  const client = new RecordingClient(server.hubUrl);
  const greeting = await client.start();
  assert.deepEqual(greeting.args, [false]);
  try {
    for (const [request, args, answer, record] of fullDataSet) {
      const arrived = client.waitFor(answer);
      assert.equal(await client.invoke(request, ...args), null);
      const call = await arrived;
      assert.equal(call.args.length, 1);
      assert.ok(call.args[0].length > 0, `${answer} is empty`);
      assert.deepEqual(call.args[0].flatMap((r) => shapeProblems(record, r)), [], answer);
    }
    const setting = client.waitFor('storeSetting');
    await client.invoke('getStoreSetting');
    const [settingList] = (await setting).args;
    assert.ok(settingList[0].reserved1.split('|').length >= 125);

    const orders = client.waitFor('orderList');
    await client.invoke('getCurrentOrders', false);
    const [headers, entries] = (await orders).args;
    assert.ok(headers.length > 0 && entries.length > 0);
    assert.deepEqual([...headers.flatMap((h) => shapeProblems('OrderMaster', h)),
      ...entries.flatMap((e) => shapeProblems('OrderEntry', e))], []);
  } finally {
    await client.stop();
  }
});

test('one order travels from a waiter to a second device and through the kitchen', async () => {
  const waiter = new RecordingClient(server.hubUrl);
  const kitchen = new RecordingClient(server.hubUrl);
  await waiter.start();
  await kitchen.start();
  try {
    const opened = kitchen.waitFor('getTables', (args) => tableOf({ args }, 7).status === 1);
    await waiter.invoke('openTable', 7, true);
    await opened;

    const current = waiter.waitFor('currentOrder');
    await waiter.invoke('getCurrentTableOrder', 7);
    assert.deepEqual((await current).args, [null, null]);

    const pushed = kitchen.waitFor('orderListUpdateById');
    const orderId = await waiter.invoke('sendOrder', ...orderTexts({
      tableId: 7, customerCount: 3, lines: [[203, 'Fish and Chips', 2, 24.9], [601, 'Cola', 1, 4.5]],
    }));
    const [pushedId, header, lines] = (await pushed).args;
    assert.equal(pushedId, orderId);
    assert.equal(header.tableId, 7);
    assert.equal(header.totalEntryAmount, 54.3);
    assert.deepEqual(lines.map((l) => [l.orderId, l.menuItemId, l.quantity]), [[orderId, 203, 2], [orderId, 601, 1]]);
    assert.equal(new Set(lines.map((l) => l.orderEntryId)).size, 2);

    const served = waiter.waitFor('orderListUpdateById', ([, , ls]) => ls?.[0]?.isServed === true);
    await kitchen.invoke('setServeOrder', withReals([lines[0]], ['quantity', 'price', 'amount']), true);
    assert.equal((await served).args[2][1].isServed, false);

    const moved = kitchen.waitFor('orderListUpdateById', ([, h]) => h?.tableId === 8);
    const tables = kitchen.waitFor('getTables', (args) => tableOf({ args }, 8).status === 1);
    await waiter.invoke('moveTable', 7, 8);
    await moved;
    const afterMove = await tables;
    assert.equal(tableOf(afterMove, 7).status, 0);
    assert.equal(tableOf(afterMove, 8).reserved1, '3');

    const called = waiter.waitFor('getTables', (args) => tableOf({ args }, 8).callStaff === true);
    await kitchen.invoke('callStaff', 8, true, 0);
    await called;
    await waiter.waitFor('callStaff', () => true, { past: true });

    const announced = [waiter, kitchen].map((c) => c.waitFor('lastOrder'));
    await waiter.invoke('lastOrder', true, 20);
    for (const call of await Promise.all(announced)) assert.deepEqual(call.args, [true, 20]);
    await waiter.invoke('lastOrder', false, 20);
  } finally {
    await waiter.stop();
    await kitchen.stop();
  }
});

test('wrong arguments and unknown methods get an error completion and the connection stays', async () => {
  const client = new RecordingClient(server.hubUrl);
  await client.start();
  try {
    const cases = [
      ['openTable', ['7', true], /table id.*must be an integer, got text/],
      ['openTable', [7], /expected 2 argument/],
      ['sendOrder', ['{"tableId":7}', '[{"quantity":"2"}]'], /quantity/],
      ['callStaff', [999, true, 0], /no table 999/],
      ['noSuchMethod', [], /Method does not exist/],
    ];
    for (const [method, args, pattern] of cases)
      await assert.rejects(client.invoke(method, ...args), pattern, method);
    assert.equal(client.connection.state, 'Connected');
    assert.equal(await client.invoke('getEmployee'), null);
  } finally {
    await client.stop();
  }
});
