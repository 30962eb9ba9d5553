// Starts the demo POS server from a build's bin folder and resolves once it prints its hub
// address: { proc, hubUrl, startMs } (startMs: from spawning to that line).
import { spawn } from 'node:child_process';
import { join } from 'node:path';

export function startDemoServer(binDir, args) {
  const started = performance.now();
  const proc = spawn(join(binDir, 'tabivo-pos-demo'), args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    proc.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
    proc.stdout.on('data', (chunk) => {
      text += chunk;
      const match = /hub (http:\/\/\S+) control/.exec(text);
      if (match) resolve({ proc, hubUrl: match[1], startMs: performance.now() - started });
    });
  });
}
