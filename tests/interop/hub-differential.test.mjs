// Differential test: the reference client and our client run the same scenario against our
// server, which records every record each sent. Parsed, without invocation ids and pings, and
// with property order ignored, both sent the same messages in the same order.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startHubServer, referenceClient, transports, runProbe, sleep } from './hub-harness.mjs';

let server;
before(async () => { server = await startHubServer(); });
after(() => server.stop());

// The scenario tabivo-hub-probe runs, step for step.
async function referenceScenario(transport) {
  const connection = referenceClient(server.url, transport);
  let pushed = false;
  connection.on('pushed', (...args) => { pushed = true; connection.send('Pushed', ...args); });
  await connection.start();
  assert.equal(await connection.invoke('Add', 2, 3), 5);
  const kinds = [null, true, 7, 2.5, 'tëxt', [1, 2.5], { b: 1, a: [] }];
  assert.deepEqual(await connection.invoke('Echo', ...kinds), kinds);
  await connection.send('Fire', true, 2.5);
  await connection.invoke('PushMe', 'x', 1, { k: [true] });
  assert.ok(pushed);
  await assert.rejects(connection.invoke('Fail'));
  const id = connection.connectionId;
  await connection.stop();
  return id;
}

function canonical(value) {
  if (Array.isArray(value)) return value.map(canonical);
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.keys(value).sort().map((key) => [key, canonical(value[key])]));
  }
  return value;
}

// The reference client sends its Close without waiting for it and goes on to end the transport
// (SSE: closes the event stream; Long Polling: sends the DELETE), so over those two whether the
// server saw that Close is a race; it is set aside there.
function comparable(records, transportName) {
  return records
    .map((record) => JSON.parse(record))
    .filter((message) => message.type !== 6)
    .filter((message) => transportName === 'WebSockets' || message.type !== 7)
    .map(({ invocationId, ...rest }) => JSON.stringify(canonical({ ...rest, hasId: invocationId !== undefined })));
}

for (const [name, transport] of Object.entries(transports)) {
  test(`both clients send the same messages over ${name}`, async () => {
    const before = new Set(server.frames.keys());
    const referenceId = await referenceScenario(transport);
    assert.equal(await runProbe(server.url, name), 'ok');
    await sleep(200);
    const ours = [...server.frames.keys()].filter((id) => !before.has(id) && id !== referenceId);
    assert.equal(ours.length, 1);
    const expected = comparable(server.frames.get(referenceId), name);
    assert.ok(expected.length >= 7, 'the scenario was recorded');
    assert.deepEqual(comparable(server.frames.get(ours[0]), name), expected);
  });
}
