// The published SignalR client against our server half, over each transport.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startHubServer, referenceClient, transports, closedWith, sleep, everyKind } from './hub-harness.mjs';

let server;
before(async () => { server = await startHubServer(['--keep-alive-ms', '100']); });
after(() => server.stop());

for (const [name, transport] of Object.entries(transports)) {
  describe(`reference client over ${name}`, () => {
    test('connects, invokes with a result and with a server error', async () => {
      const connection = referenceClient(server.url, transport);
      await connection.start();
      assert.equal(connection.state, 'Connected');
      assert.equal(await connection.invoke('Add', 2, 3), 5);
      assert.deepEqual(await connection.invoke('echo', ...everyKind), everyKind);
      await assert.rejects(connection.invoke('Fail'),
        { message: "An unexpected error occurred invoking 'Fail' on the server. HubException: Bad input" });
      await assert.rejects(connection.invoke('Missing'),
        { message: "Failed to invoke 'Missing' due to an error on the server. HubException: Method does not exist." });
      // Several invocations in one tick travel batched in one message or body.
      const sums = await Promise.all([1, 2, 3, 4].map((n) => connection.invoke('Add', n, n)));
      assert.deepEqual(sums, [2, 4, 6, 8]);
      await connection.stop();
      assert.equal(connection.state, 'Disconnected');
    });

    test('receives server calls with several arguments of every JSON kind', async () => {
      const connection = referenceClient(server.url, transport);
      const calls = [];
      connection.on('pushed', (...args) => calls.push(args));
      await connection.start();
      await connection.invoke('PushMe', ...everyKind);
      const big = 'x'.repeat(1 << 20); // a large record still arrives whole
      await connection.invoke('PushMe', big, 1);
      assert.deepEqual(calls, [everyKind, [big, 1]]);
      await connection.stop();
    });

    test('a Close message with an error closes the client with that error', async () => {
      const connection = referenceClient(server.url, transport);
      await connection.start();
      const closed = closedWith(connection);
      await connection.invoke('CloseMe', 'bye');
      assert.equal(await closed, 'Server returned an error on close: bye');
      assert.equal(connection.state, 'Disconnected');
    });

    // The reference client sends its Close without waiting for it (a floating promise in its
    // stop) and goes on to end the transport: over SSE it closes the event stream, over Long
    // Polling it sends the DELETE, and either may reach the server before the Close POST. Only
    // over WebSockets do both travel in order on one socket, so the check runs there.
    test('stop sends a Close message', { skip: name !== 'WebSockets' }, async () => {
      const connection = referenceClient(server.url, transport);
      await connection.start();
      const id = connection.connectionId;
      await connection.stop();
      await sleep(100);
      assert.equal(server.frames.get(id).at(-1), '{"type":7}');
    });
  });
}

for (const name of ['WebSockets', 'ServerSentEvents']) {
  test(`keep-alive over ${name}: server pings hold the client, silence times it out`, async () => {
    const server = await startHubServer(['--keep-alive-ms', '100']); // its own, as it goes silent
    try {
      await keepAliveScenario(server, name);
    } finally {
      server.stop();
    }
  });
}

async function keepAliveScenario(server, name) {
  {
    const connection = referenceClient(server.url, transports[name], (c) => {
      c.serverTimeoutInMilliseconds = 600;
      c.keepAliveIntervalInMilliseconds = 100;
    });
    await connection.start();
    const id = connection.connectionId;
    await sleep(1500); // more than twice the time-out, with no calls at all
    assert.equal(connection.state, 'Connected');
    assert.ok(server.frames.get(id).filter((f) => f === '{"type":6}').length >= 5, 'the client pinged');
    const closed = closedWith(connection);
    await connection.invoke('GoSilent');
    assert.equal(await closed, 'Server timeout elapsed without receiving a message from the server.');
  }
}
