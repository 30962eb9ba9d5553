// Starts tabivo-hub-test-server (our server half with test methods) for the hub interop tests,
// collects the records it saw from each client, and builds reference clients for it.
import { spawn, execFile } from 'node:child_process';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';
import * as signalR from '@microsoft/signalr';

export { signalR };

export const transports = {
  WebSockets: signalR.HttpTransportType.WebSockets,
  ServerSentEvents: signalR.HttpTransportType.ServerSentEvents,
  LongPolling: signalR.HttpTransportType.LongPolling,
};

function binary(name) {
  const dir = process.env.TABIVO_BIN_DIR;
  if (!dir) throw new Error('TABIVO_BIN_DIR is not set');
  return join(dir, name);
}

export async function startHubServer(args = []) {
  const proc = spawn(binary('tabivo-hub-test-server'), ['--record', ...args], { stdio: ['ignore', 'pipe', 'inherit'] });
  const frames = new Map(); // connection id -> records, in order
  const url = await new Promise((resolve, reject) => {
    proc.on('exit', (code) => reject(new Error(`hub test server exited with ${code}`)));
    createInterface({ input: proc.stdout }).on('line', (line) => {
      const listening = /^listening (\S+)$/.exec(line);
      if (listening) resolve(listening[1]);
      const frame = /^frame (\S+) (.*)$/.exec(line);
      if (frame) {
        if (!frames.has(frame[1])) frames.set(frame[1], []);
        frames.get(frame[1]).push(frame[2]);
      }
    });
  });
  return {
    url,
    frames,
    stop() { proc.kill(); },
  };
}

export function referenceClient(url, transport, configure = () => {}) {
  const connection = new signalR.HubConnectionBuilder()
    .withUrl(url, { transport })
    .configureLogging(signalR.LogLevel.None)
    .build();
  configure(connection);
  return connection;
}

// Runs our client's scripted scenario (tabivo-hub-probe) and returns its output.
export async function runProbe(url, transport) {
  const { stdout } = await promisify(execFile)(binary('tabivo-hub-probe'), ['--url', url, '--transport', transport]);
  return stdout.trim();
}

export function closedWith(connection) {
  return new Promise((resolve) => connection.onclose((error) => resolve(error ? error.message : null)));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Every JSON kind; reals keep a fraction so JavaScript writes them back unchanged.
export const everyKind = [null, true, 7, 2.5, 'tëxt "q"\n', [1, 2.5], { b: 1, a: [] }];
