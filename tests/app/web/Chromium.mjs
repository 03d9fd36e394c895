// Headless Chromium driven over its DevTools protocol, for the browser test and the
// load-time benchmark. Needs no npm package: Node 20's WebSocket (--experimental-websocket)
// and child_process. The browser is `chromium` on PATH unless BRIMVALE_CHROMIUM names
// another; it runs in a fresh profile that is removed when it closes, and never reaches
// out to the network on its own (no updates, sync or first-run pages). As root (CI,
// containers) Chromium refuses to start without --no-sandbox, so only then is it passed.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export async function launchChromium(extraFlags = []) {
  const profile = mkdtempSync(join(tmpdir(), 'brimvale-chromium-'));
  const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--remote-debugging-port=0', `--user-data-dir=${profile}`, ...extraFlags, 'about:blank'];
  if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
  const chromium = spawn(process.env.BRIMVALE_CHROMIUM || 'chromium', flags, { stdio: ['ignore', 'ignore', 'pipe'] });
  const browserUrl = await new Promise((done, fail) => {
    let text = '';
    chromium.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) done(found[1]);
    });
    chromium.on('error', (error) => fail(new Error(`chromium does not start: ${error.message}`)));
    chromium.on('exit', () => fail(new Error('chromium exited: ' + text)));
  });
  const port = new URL(browserUrl).port;
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const page = await connect(targets.find((t) => t.type === 'page').webSocketDebuggerUrl);
  page.close = () => {
    chromium.kill();
    try { rmSync(profile, { recursive: true, force: true }); } catch { /* Chromium may still hold it */ }
  };
  return page;
}

// One page's DevTools session: send(method, params), evaluate(expression), and listeners
// for the protocol's events.
async function connect(url) {
  const socket = new WebSocket(url);
  await new Promise((done, fail) => {
    socket.addEventListener('open', done);
    socket.addEventListener('error', () => fail(new Error('no DevTools connection')));
  });
  let nextId = 1;
  const pending = new Map();
  const listeners = [];
  socket.addEventListener('message', (event) => {
    const message = JSON.parse(event.data);
    if (message.id && pending.has(message.id)) {
      const { done, fail } = pending.get(message.id);
      pending.delete(message.id);
      if (message.error) fail(new Error(JSON.stringify(message.error))); else done(message.result);
    } else if (message.method) {
      for (const listen of listeners) listen(message);
    }
  });
  const send = (method, params = {}) => new Promise((done, fail) => {
    const id = nextId++;
    pending.set(id, { done, fail });
    socket.send(JSON.stringify({ id, method, params }));
  });
  const evaluate = async (expression) => {
    const result = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error(result.exceptionDetails.exception?.description ?? expression);
    return result.result.value;
  };
  // The first truthy answer of test within the seconds, polled every 100 ms; null if none.
  const waitFor = async (test, seconds = 60) => {
    for (let i = 0; i < seconds * 10; i++) {
      try {
        const value = await test();
        if (value) return value;
      } catch { /* the page is still loading */ }
      await sleep(100);
    }
    return null;
  };
  return { send, evaluate, waitFor, listen: (f) => listeners.push(f) };
}
