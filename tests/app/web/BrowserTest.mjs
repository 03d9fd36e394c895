// The web build played in a real browser: headless Chromium, driven over its DevTools
// protocol, opens the page as a 540x960 phone with touch, and
//  - the page reaches level 1 and draws it: a 9x16 grid of mean brightness matches the
//    desktop build's picture of the same moment (tests/app/reference/web-level1-start.png),
//  - a touch on the finished coffee, under the first-coffee tutorial's mask, puts it on a
//    plate and completes that tutorial,
//  - a won level's gold and number are still there after a reload (IDBFS save).
// Needs no npm package: Node 20's WebSocket (--experimental-websocket), http and zlib.
//   node --experimental-websocket tests/app/web/BrowserTest.mjs build/web/app [reference.png]
// Prints one PASS or FAIL line per check and a closing count; exits non-zero on a failure.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';

const pageDir = resolve(process.argv[2] ?? 'build/web/app');
const reference = process.argv[3];
const shotFile = join(tmpdir(), `brimvale-web-${process.pid}.png`);
let passed = 0, failed = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'PASS' : 'FAIL'}: ${what}`);
  if (ok) passed++; else failed++;
};
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The page's files from 127.0.0.1 only.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
  const file = join(pageDir, name.replace(/\.\./g, ''));
  if (!existsSync(file)) { response.writeHead(404).end(); return; }
  response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
  response.end(readFileSync(file));
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const pageUrl = `http://127.0.0.1:${server.address().port}/`;

const profile = mkdtempSync(join(tmpdir(), 'brimvale-chromium-'));
const chromium = spawn('chromium', ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--remote-debugging-port=0', `--user-data-dir=${profile}`, '--no-first-run', '--autoplay-policy=no-user-gesture-required',
  'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
const finish = (code) => {
  chromium.kill();
  server.close();
  try { rmSync(profile, { recursive: true, force: true }); } catch { /* Chromium may still hold it */ }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(code ?? (failed ? 1 : 0));
};
setTimeout(() => { console.log('FAIL: the browser test ran out of time'); failed++; finish(1); }, 240000).unref();

// Chromium prints its DevTools address once it listens.
const browserUrl = await new Promise((done, fail) => {
  let text = '';
  chromium.stderr.on('data', (chunk) => {
    text += chunk;
    const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
    if (found) done(found[1]);
  });
  chromium.on('exit', () => fail(new Error('chromium exited: ' + text)));
});
const debugPort = new URL(browserUrl).port;
const targets = await (await fetch(`http://127.0.0.1:${debugPort}/json/list`)).json();
const page = targets.find((t) => t.type === 'page');

const socket = new WebSocket(page.webSocketDebuggerUrl);
await new Promise((done) => socket.addEventListener('open', done));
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
const state = async () => JSON.parse(await evaluate('Module._brimvale_state_json ? UTF8ToString(Module._brimvale_state_json()) : "null"'));
const waitFor = async (what, test, seconds = 60) => {
  for (let i = 0; i < seconds * 10; i++) {
    try {
      const value = await test();
      if (value) return value;
    } catch { /* the page is still loading */ }
    await sleep(100);
  }
  return null;
};
listeners.push((m) => {
  if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error')
    console.log('page:', m.params.args.map((a) => a.value ?? a.description).join(' '));
});

await send('Runtime.enable');
await send('Page.enable');
await send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
await send('Page.navigate', { url: pageUrl });

// 1. Level 1 plays and is drawn.
const playing = await waitFor('level 1', async () => {
  const s = await state();
  return s && s.level && s.level.state === 'LevelPlaying' && s.level.levelNumber === 0 ? s : null;
}, 90);
check(playing, 'the page reaches level 1 and plays it');
if (!playing) finish(1);
// The reference pictures the level with 97.23 s left on its clock, which the desktop build
// reaches after the half-second boot screen with
//   brimvale --fixed-step --seed 1 --seconds 3.5 --screenshot web-level1-start.png
// (offscreen, 540x960): take the picture at the same moment of the level, whatever the page's
// loading took.
const reached = await waitFor('the pictured moment', async () => (await state()).level.remainTime <= 97.25, 30);
check(reached, 'level 1\'s clock runs down to the moment the desktop picture shows');
const shot = await send('Page.captureScreenshot', { format: 'png' });
writeFileSync(shotFile, Buffer.from(shot.data, 'base64'));
console.log(`picture: ${shotFile}`);
const drawn = DecodePng(Buffer.from(shot.data, 'base64'));
const canvas = await evaluate('JSON.stringify(Module.canvas.getBoundingClientRect())').then(JSON.parse);
const grid = Grid(drawn, canvas);
check(grid.spread > 20, `the canvas shows a picture, not one colour (spread ${grid.spread.toFixed(1)})`);
if (reference && existsSync(reference)) {
  const desktop = DecodePng(readFileSync(reference));
  const other = Grid(desktop, { x: 0, y: 0, width: desktop.width, height: desktop.height });
  const difference = grid.cells.reduce((sum, c, i) => sum + Math.abs(c - other.cells[i]), 0) / grid.cells.length;
  check(difference < 8, `the picture looks like the desktop one (mean cell difference ${difference.toFixed(1)} of 255)`);
}

// 2. A touch on the finished coffee puts it on a plate.
const slot = 'Game/Managers/Level/Machines/CoffeeMachine/Slot0';
// Once a guest waits for it and the machine has finished placing it: a new player's first
// coffee is then highlighted by the tutorial's mask, which holds the clock until it is tapped.
const masksTheCoffee = (s) => s.tutorials?.mask?.target?.endsWith('Machines/CoffeeMachine/Slot0');
const ready = await waitFor('a coffee', async () => {
  const s = await state();
  return s.customers.guests.some((g) => g.state === 'WaitingOrder') && s.machines[0].slots[0].occupied &&
    s.machines[0].state !== 'MS_CreateProduct' && masksTheCoffee(s);
}, 40);
check(ready, 'a guest waits, the coffee machine has brewed a coffee and the tutorial highlights it');
const point = JSON.parse(await evaluate(`UTF8ToString(Module.ccall('brimvale_screen_point', 'number', ['string'], ['${slot}']))`));
const at = { x: canvas.x + (point.x / point.width) * canvas.width, y: canvas.y + (1 - point.y / point.height) * canvas.height };
await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
await sleep(50);
await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
const plated = await waitFor('a plate', async () => (await state()).plates.some((p) => p.ingredients.length > 0), 10);
check(plated, `a touch at (${at.x.toFixed(0)}, ${at.y.toFixed(0)}) puts the coffee on a plate`);
const released = await waitFor('the tutorial done', async () => {
  const s = await state();
  return !masksTheCoffee(s) && s.tutorials.completed.includes('FirstCoffeeClick');
}, 10);
check(released, 'the touch completes the first-coffee tutorial and its mask goes');

// 3. A won level's gold and number survive a reload.
const before = (await state()).save;
await evaluate('Module.savesBackedUp = 0; Module.onSavesBackedUp = () => Module.savesBackedUp++, 1');
await send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'w', code: 'KeyW', windowsVirtualKeyCode: 87, text: 'w' });
await send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'w', code: 'KeyW', windowsVirtualKeyCode: 87 });
const won = await waitFor('the win', async () => {
  const s = await state();
  return s.save.level > before.level ? s.save : null;
}, 20);
check(won, 'the development key W wins level 1 and saves the next level');
const backedUp = await waitFor('the backup', () => evaluate('Module.savesBackedUp > 0'), 10);
check(backedUp, 'the save is backed up to IndexedDB');
await send('Page.reload');
const reloaded = await waitFor('the reloaded page', async () => {
  const s = await state();
  return s && s.level && s.level.state ? s.save : null;
}, 90);
check(reloaded && won && reloaded.level === won.level && reloaded.money === won.money,
  `after a reload the save holds level ${reloaded?.level} and gold ${reloaded?.money} (before: ${won?.level}, ${won?.money})`);
finish();

// A PNG (8-bit RGB or RGBA, not interlaced) as {width, height, pixels: RGBA}.
function DecodePng(file) {
  let at = 8, width = 0, height = 0, colour = 0;
  const data = [];
  while (at < file.length) {
    const length = file.readUInt32BE(at), type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); colour = body[9]; }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const channels = colour === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels, pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (line[i] + predictor) & 255;
    }
    for (let x = 0; x < width; x++)
      for (let k = 0; k < 4; k++) pixels[(y * width + x) * 4 + k] = k < channels ? line[x * channels + k] : 255;
    previous = line;
  }
  return { width, height, pixels };
}

// Mean brightness of a 9x16 grid of cells over a rectangle of the picture, and their spread.
function Grid(picture, rect) {
  const cells = [];
  for (let gy = 0; gy < 16; gy++)
    for (let gx = 0; gx < 9; gx++) {
      let sum = 0, n = 0;
      for (let y = Math.floor(rect.y + (gy * rect.height) / 16); y < rect.y + ((gy + 1) * rect.height) / 16; y += 2)
        for (let x = Math.floor(rect.x + (gx * rect.width) / 9); x < rect.x + ((gx + 1) * rect.width) / 9; x += 2) {
          const i = (Math.floor(y) * picture.width + Math.floor(x)) * 4;
          sum += (picture.pixels[i] + picture.pixels[i + 1] + picture.pixels[i + 2]) / 3;
          n++;
        }
      cells.push(n ? sum / n : 0);
    }
  const mean = cells.reduce((a, b) => a + b, 0) / cells.length;
  const spread = Math.sqrt(cells.reduce((a, b) => a + (b - mean) ** 2, 0) / cells.length);
  return { cells, spread };
}
