// Runs tabivo-pos-demo for the interop tests on free loopback ports, drives its control
// interface, and connects reference SignalR clients that record every call the server makes.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import * as signalR from '@microsoft/signalr';

// Every server-to-client method the Tabivo client listens for.
export const clientMethods = [
  'currentOrder', 'orderList', 'orderListUpdateById', 'orderRefresh', 'menuModifierList',
  'requiredModifierList', 'groupItemList', 'menuItemListByGroupId', 'menuItemList',
  'menuItemUpdate', 'tableGroupList', 'getTables', 'employeeList', 'onConnected', 'storeSetting',
  'bestMenuGroup', 'bestSeller', 'callStaff', 'searchOrders', 'updateTable', 'lastOrder',
  'ReceiveMessage',
];

export async function startDemoServer(extraArgs = []) {
  const binDir = process.env.TABIVO_BIN_DIR;
  if (!binDir) throw new Error('TABIVO_BIN_DIR is not set');
  const proc = spawn(join(binDir, 'tabivo-pos-demo'), ['--port', '0', '--admin-port', '0', ...extraArgs],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = [];
  const ready = new Promise((resolve, reject) => {
    proc.on('exit', (code) => reject(new Error(`server exited early with ${code}`)));
    createInterface({ input: proc.stdout }).on('line', (line) => {
      lines.push(line);
      const match = /hub (http:\/\/\S+) control (http:\/\/\S+)/.exec(line);
      if (match) resolve({ hubUrl: match[1], adminUrl: match[2] });
    });
  });
  const { hubUrl, adminUrl } = await ready;
  return {
    proc, lines, hubUrl, adminUrl,
    async admin(path, body) {
      const response = await fetch(adminUrl + path, body === undefined ? {} : {
        method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body),
      });
      return { status: response.status, body: await response.json() };
    },
    async stop() {
      if (proc.exitCode !== null) return proc.exitCode;
      proc.kill('SIGTERM');
      const [code] = await once(proc, 'exit');
      return code;
    },
  };
}

export class RecordingClient {
  constructor(hubUrl, { serverTimeoutMs = 30000 } = {}) {
    this.calls = [];
    this.waiters = [];
    this.connection = new signalR.HubConnectionBuilder()
      .withUrl(hubUrl, { transport: signalR.HttpTransportType.WebSockets })
      .configureLogging(signalR.LogLevel.None)
      .build();
    this.connection.keepAliveIntervalInMilliseconds = 2000;
    this.connection.serverTimeoutInMilliseconds = serverTimeoutMs;
    this.closed = new Promise((resolve) => this.connection.onclose(resolve));
    for (const method of clientMethods)
      this.connection.on(method, (...args) => this.record(method, args));
  }

  record(method, args) {
    const call = { method, args, at: performance.now() };
    this.calls.push(call);
    this.waiters = this.waiters.filter((w) => !(w.method === method && w.test(args) && (w.resolve(call), true)));
  }

  // The first call of `method` (from now on, or already recorded when `past`) whose args pass `test`.
  waitFor(method, test = () => true, { timeoutMs = 5000, past = false } = {}) {
    if (past) {
      const seen = this.calls.find((c) => c.method === method && test(c.args));
      if (seen) return Promise.resolve(seen);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no "${method}" within ${timeoutMs} ms`)), timeoutMs);
      this.waiters.push({ method, test, resolve: (c) => { clearTimeout(timer); resolve(c); } });
    });
  }

  async start() {
    const greeted = this.waitFor('onConnected');
    await this.connection.start();
    return greeted;
  }

  invoke(method, ...args) { return this.connection.invoke(method, ...args); }
  stop() { return this.connection.stop(); }
}

// JSON text with the given keys always written as reals: JavaScript writes 2.0 as 2, which the
// POS records (and so the server) read as an integer and refuse.
export function withReals(value, realKeys) {
  const pattern = new RegExp(`"(${realKeys.join('|')})":(-?\\d+)(?=[,}])`, 'g');
  return JSON.stringify(value).replace(pattern, '"$1":$2.0');
}

// The two texts of "sendOrder": a header and its lines, as a Tabivo client sends them.
export function orderTexts({ orderId = 0, tableId, customerCount = 2, lines }) {
  const header = { orderId, tableId, customerCount, orderStatus: 0, taid: -1, tastatus: -1 };
  const entries = lines.map(([menuItemId, name, quantity, price]) => ({
    orderEntryId: 0, orderId, menuItemId, menuItemName: name, quantity, price,
    amount: quantity * price, isServed: false,
  }));
  return [withReals(header, []), withReals(entries, ['quantity', 'price', 'amount'])];
}

export const tableOf = (call, id) => call.args[0].find((t) => t.tableMasterId === id);
