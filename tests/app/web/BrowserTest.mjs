// The web build played in a real browser: headless Chromium, driven over its DevTools
// protocol, opens the page served as scripts/web serves it (precompressed), and
//  - as a 540x960 touch phone, the page reaches level 1 and draws it: a 9x16 grid of mean
//    brightness matches the desktop build's picture of the same moment
//    (tests/app/reference/web-level1-start.png);
//  - as a 390x844 phone at pixel ratio 3 (9:19.5), the canvas is sharp (1170x2532 pixels)
//    and the café's pixels reach its top and bottom rows: no bars; a notch and home bar
//    (safe-area insets) keep the HUD's safe area clear of them; a new pixel ratio alone
//    resizes the canvas;
//  - the page's sound is suspended until the first tap: a touch on the finished coffee,
//    under the first-coffee tutorial's mask, puts it on a plate, completes the tutorial,
//    vibrates (navigator.vibrate) and leaves the audio context running;
//  - turned to landscape, the "turn your phone" card shows and the clock stands still;
//    upright again, it runs;
//  - the page is installable (no installability errors) and its service worker keeps the
//    build: an offline reload plays level 1;
//  - a won level's gold and number are still there after a reload (IDBFS save);
//  - in a browser without WebGL 2 the page says so in its own words.
//   node --experimental-websocket tests/app/web/BrowserTest.mjs build/web/app/page [reference.png]
// Prints one PASS or FAIL line per check and a closing count; exits non-zero on a failure.
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';

import { servePage } from '../../../app/web/serve.mjs';
import { launchChromium, sleep } from './Chromium.mjs';

const pageDir = resolve(process.argv[2] ?? 'build/web/app/page');
const reference = process.argv[3];
let passed = 0, failed = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'PASS' : 'FAIL'}: ${what}`);
  if (ok) passed++; else failed++;
  return ok;
};

const server = await servePage(pageDir, { port: 0, host: '127.0.0.1' });
const pageUrl = `http://127.0.0.1:${server.address().port}/`;
const browsers = [];
const finish = (code) => {
  for (const b of browsers) b.close();
  server.close();
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(code ?? (failed ? 1 : 0));
};
setTimeout(() => { console.log('FAIL: the browser test ran out of time'); failed++; finish(1); }, 270000).unref();

const tab = await launchChromium();
browsers.push(tab);
const { send, evaluate, waitFor } = tab;
const state = async () => JSON.parse(await evaluate('Module._brimvale_state_json ? UTF8ToString(Module._brimvale_state_json()) : "null"'));
const screen = async () => JSON.parse(await evaluate('UTF8ToString(Module._brimvale_screen_json())'));
const canvasRect = async () => JSON.parse(await evaluate('JSON.stringify(Module.canvas.getBoundingClientRect())'));
const picture = async () => DecodePng(Buffer.from((await send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
tab.listen((m) => {
  if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error')
    console.log('page:', m.params.args.map((a) => a.value ?? a.description).join(' '));
});
const phone = (width, height, deviceScaleFactor) =>
  send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: true });
// Page.reload answers before the old page has gone: wait for the new one before asking it.
const reload = async () => {
  await evaluate('window.brimvaleOldPage = true');
  await send('Page.reload');
  return waitFor(() => evaluate('!window.brimvaleOldPage'), 30);
};
const levelOnePlays = async (seconds) => waitFor(async () => {
  const s = await state();
  return s && s.level && s.level.state === 'LevelPlaying' && s.level.levelNumber === 0 ? s : null;
}, seconds);

await send('Runtime.enable');
await send('Page.enable');
await send('Network.enable');
await phone(540, 960, 1);
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
await send('Page.navigate', { url: pageUrl });

// 1. Level 1 plays and is drawn as on the desktop.
if (!check(await levelOnePlays(90), 'the page reaches level 1 and plays it')) finish(1);
// The reference pictures the level with 97.23 s left on its clock, which the desktop build
// reaches after the half-second boot screen with
//   brimvale --fixed-step --seed 1 --seconds 3.5 --screenshot web-level1-start.png
// (offscreen, 540x960): take the picture at the same moment of the level, whatever the page's
// loading took.
const reached = await waitFor(async () => (await state()).level.remainTime <= 97.25, 30);
check(reached, 'level 1\'s clock runs down to the moment the desktop picture shows');
const first = await picture();
writeFileSync(join(tmpdir(), `brimvale-web-${process.pid}.png`), first.file);
const grid = Grid(first, await canvasRect());
check(grid.spread > 20, `the canvas shows a picture, not one colour (spread ${grid.spread.toFixed(1)})`);
if (reference && existsSync(reference)) {
  const desktop = DecodePng(readFileSync(reference));
  const other = Grid(desktop, { x: 0, y: 0, width: desktop.width, height: desktop.height });
  const difference = grid.cells.reduce((sum, c, i) => sum + Math.abs(c - other.cells[i]), 0) / grid.cells.length;
  check(difference < 8, `the picture looks like the desktop one (mean cell difference ${difference.toFixed(1)} of 255)`);
}

// 2. A 9:19.5 phone at pixel ratio 3: sharp and filled to the edges.
await phone(390, 844, 3);
const sharp = await waitFor(async () => {
  const s = await screen();
  return s.width === 1170 && s.height === 2532 ? s : null;
}, 10);
check(sharp, `at 390x844 and ratio 3 the game draws 1170x2532 pixels (it draws ${JSON.stringify(await screen())})`);
await sleep(300);
const tall = await picture();
const bar = [58, 46, 41];  // the game's own bar colour
const rowsAreCafe = [0, tall.height - 1].every((y) => {
  let barLike = 0;
  for (let x = 0; x < tall.width; x++) {
    const i = (y * tall.width + x) * 4;
    if (Math.abs(tall.pixels[i] - bar[0]) + Math.abs(tall.pixels[i + 1] - bar[1]) + Math.abs(tall.pixels[i + 2] - bar[2]) < 12) barLike++;
  }
  return barLike < tall.width / 10;
});
check(tall.width === 1170 && tall.height === 2532 && rowsAreCafe,
  `the café's pixels reach the top and bottom rows of the ${tall.width}x${tall.height} screen: no bars`);
await send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
const safe = await waitFor(async () => {
  const a = (await screen()).safeArea;
  return a.y === 102 && a.y + a.height === 2532 - 141 ? a : null;
}, 10);
check(safe, `a 47-point notch and a 34-point home bar leave the safe area clear of them (${JSON.stringify((await screen()).safeArea)})`);
await send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
// A new pixel ratio alone (a zoom, another monitor) fires no resize of its own.
await phone(390, 844, 2);
const sharper = await waitFor(async () => ((await screen()).width === 780 ? await screen() : null), 10);
check(sharper && sharper.height === 1688, `at ratio 2 alone the canvas follows: ${JSON.stringify(await screen())}`);
await phone(390, 844, 3);
await waitFor(async () => (await screen()).width === 1170, 10);

// 3. The first tap starts the sound; the coffee goes onto a plate, with a vibration.
check(await evaluate('Module.SDL2.audioContext.state') !== 'running', 'the sound waits for the player\'s first tap');
await evaluate(`Module.vibrations = 0; (function () { var real = navigator.vibrate.bind(navigator);
  navigator.vibrate = function (pattern) { Module.vibrations++; return real(pattern); }; })(), 1`);
const slot = 'Game/Managers/Level/Machines/CoffeeMachine/Slot0';
// Once a guest waits for it and the machine has finished placing it: a new player's first
// coffee is then highlighted by the tutorial's mask, which holds the clock until it is tapped.
const masksTheCoffee = (s) => s.tutorials?.mask?.target?.endsWith('Machines/CoffeeMachine/Slot0');
const ready = await waitFor(async () => {
  const s = await state();
  return s.customers.guests.some((g) => g.state === 'WaitingOrder') && s.machines[0].slots[0].occupied &&
    s.machines[0].state !== 'MS_CreateProduct' && masksTheCoffee(s);
}, 40);
check(ready, 'a guest waits, the coffee machine has brewed a coffee and the tutorial highlights it');
const point = JSON.parse(await evaluate(`UTF8ToString(Module.ccall('brimvale_screen_point', 'number', ['string'], ['${slot}']))`));
const canvas = await canvasRect();
const at = { x: canvas.x + (point.x / point.width) * canvas.width, y: canvas.y + (1 - point.y / point.height) * canvas.height };
await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
await sleep(50);
await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
const plated = await waitFor(async () => (await state()).plates.some((p) => p.ingredients.length > 0), 10);
check(plated, `a touch at (${at.x.toFixed(0)}, ${at.y.toFixed(0)}) puts the coffee on a plate`);
const released = await waitFor(async () => {
  const s = await state();
  return !masksTheCoffee(s) && s.tutorials.completed.includes('FirstCoffeeClick');
}, 10);
check(released, 'the touch completes the first-coffee tutorial and its mask goes');
check(await waitFor(() => evaluate('Module.SDL2.audioContext.state === "running"'), 5), 'after the first tap the sound runs');
check(await evaluate('Module.vibrations') > 0, `the tap vibrates through navigator.vibrate (${await evaluate('Module.vibrations')} times)`);

// 4. Sideways, the café waits behind the card; upright, it plays on.
const clock = async () => (await state()).level.remainTime;
await phone(844, 390, 3);
const turned = await waitFor(() => evaluate('!document.getElementById("turn").hidden'), 5);
const stoodAt = await clock();
await sleep(1500);
check(turned && (await clock()) === stoodAt, 'in landscape the "turn your phone" card shows and the clock stands still');
await phone(390, 844, 3);
await waitFor(() => evaluate('document.getElementById("turn").hidden'), 5);
check(await waitFor(async () => (await clock()) < stoodAt - 0.5, 5), 'upright again, the card goes and the clock runs');

// 5. Installable, and playable offline once the service worker keeps the build.
const build = await evaluate('Module.brimvaleBuild');
const stored = await waitFor(() => evaluate(`navigator.serviceWorker.ready.then(() => caches.open('brimvale-${build}'))
  .then((c) => c.keys()).then((k) => k.length >= 8 && navigator.serviceWorker.controller !== null)`), 30);
check(stored, `the service worker keeps build ${build} and controls the page`);
const installability = await send('Page.getInstallabilityErrors');
check(installability.installabilityErrors.length === 0,
  `the page is installable (${JSON.stringify(installability.installabilityErrors)})`);
await send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
await reload();
check(await levelOnePlays(60), 'offline, a reload plays level 1 from the kept build');
await send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

// 6. A won level's gold and number survive a reload.
const before = (await state()).save;
await evaluate('Module.savesBackedUp = 0; Module.onSavesBackedUp = () => Module.savesBackedUp++, 1');
await send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'w', code: 'KeyW', windowsVirtualKeyCode: 87, text: 'w' });
await send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'w', code: 'KeyW', windowsVirtualKeyCode: 87 });
const won = await waitFor(async () => {
  const s = await state();
  return s.save.level > before.level ? s.save : null;
}, 20);
check(won, 'the development key W wins level 1 and saves the next level');
check(await waitFor(() => evaluate('Module.savesBackedUp > 0'), 10), 'the save is backed up to IndexedDB');
await reload();
const reloaded = await waitFor(async () => {
  const s = await state();
  return s && s.level && s.level.state ? s.save : null;
}, 90);
check(reloaded && won && reloaded.level === won.level && reloaded.money === won.money,
  `after a reload the save holds level ${reloaded?.level} and gold ${reloaded?.money} (before: ${won?.level}, ${won?.money})`);
tab.close();
browsers.length = 0;

// 7. Without WebGL 2 the page says what is wrong and what to do.
const plain = await launchChromium(['--disable-webgl', '--disable-webgl2']);
browsers.push(plain);
await plain.send('Page.enable');
await plain.send('Page.navigate', { url: pageUrl });
const message = await plain.waitFor(() => plain.evaluate(`(function () { var p = document.getElementById('problem');
  return p && !p.hidden ? p.innerText : ''; })()`), 20);
check(message && /cannot draw the café/.test(message) && /WebGL 2/.test(message) && /hardware acceleration/.test(message),
  `without WebGL 2 the page says so: ${JSON.stringify(message)}`);
finish();

// A PNG (8-bit RGB or RGBA, not interlaced) as {width, height, pixels: RGBA, file}.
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
  return { width, height, pixels, file };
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
