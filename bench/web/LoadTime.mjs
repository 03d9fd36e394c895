// How long a phone on a slow line waits for the café: the web page served as scripts/web
// serves it, opened in headless Chromium as a 390x844 phone at pixel ratio 3 with a fresh
// profile (nothing cached, no service worker yet) over an emulated link, three ways: over
// https, where browsers accept brotli (a throwaway certificate from openssl, which the
// browser is told to accept); over plain http, where they ask for gzip (a phone on the
// same network); and uncompressed. Prints for each the median of the runs: the bytes the
// page's requests transferred, when the script and the .data had arrived, and when the boot
// screen (the game's first picture) was drawn, from the start of the navigation.
//   node --experimental-websocket bench/web/LoadTime.mjs [build/web/app/page] [--mbps 10]
//        [--latency-ms 40] [--runs 3]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { servePage } from '../../app/web/serve.mjs';
import { launchChromium } from '../../tests/app/web/Chromium.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args.splice(at, 2)[1]) : fallback;
};
const mbps = option('--mbps', 10), latencyMs = option('--latency-ms', 40), runs = option('--runs', 3);
const pageDir = resolve(args[0] ?? 'build/web/app/page');
const keys = mkdtempSync(join(tmpdir(), 'brimvale-tls-'));
execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1',
  '-keyout', join(keys, 'key.pem'), '-out', join(keys, 'cert.pem')], { stdio: 'ignore' });
const tls = { key: readFileSync(join(keys, 'key.pem')), cert: readFileSync(join(keys, 'cert.pem')) };
rmSync(keys, { recursive: true, force: true });
const secure = await servePage(pageDir, { port: 0, host: '127.0.0.1', tls });
const plain = await servePage(pageDir, { port: 0, host: '127.0.0.1' });
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function loadOnce(url, acceptEncoding) {
  const tab = await launchChromium(['--ignore-certificate-errors']);
  try {
    const transferred = new Map();
    tab.listen((m) => {
      if (m.method === 'Network.loadingFinished') transferred.set(m.params.requestId, m.params.encodedDataLength);
    });
    await tab.send('Network.enable');
    if (acceptEncoding) await tab.send('Network.setExtraHTTPHeaders', { headers: { 'Accept-Encoding': acceptEncoding } });
    await tab.send('Network.emulateNetworkConditions', {
      offline: false, latency: latencyMs, downloadThroughput: (mbps * 1e6) / 8, uploadThroughput: (mbps * 1e6) / 8 });
    await tab.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
    await tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await tab.send('Page.navigate', { url });
    const times = await tab.waitFor(() => tab.evaluate('Module.brimvaleTimes.firstFrame ? Module.brimvaleTimes : null'), 120);
    if (!times) throw new Error('the boot screen was never drawn');
    const bytes = [...transferred.values()].reduce((a, b) => a + b, 0);
    return { bytes, downloadedMs: times.downloaded, bootScreenMs: times.firstFrame };
  } finally {
    tab.close();
  }
}

console.log(`${pageDir} at ${mbps} Mbps, ${latencyMs} ms latency, median of ${runs} runs`);
console.log('served                 transferred   files in   boot screen drawn');
const at = (server, scheme) => `${scheme}://127.0.0.1:${server.address().port}/`;
// Browsers ask for brotli only from secure origins, which 127.0.0.1 is and a phone's view of
// http://<this computer's address> is not: the http row asks for gzip as such a phone does.
for (const [label, url, encoding] of [['https (brotli)', at(secure, 'https')], ['http (gzip)', at(plain, 'http'), 'gzip, deflate'],
  ['http, uncompressed', at(plain, 'http'), 'identity']]) {
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await loadOnce(url, encoding));
  const mb = median(results.map((r) => r.bytes)) / 1e6;
  console.log(`${label.padEnd(21)}  ${mb.toFixed(2).padStart(8)} MB  ${(median(results.map((r) => r.downloadedMs)) / 1000).toFixed(2).padStart(7)} s  ` +
    `${(median(results.map((r) => r.bootScreenMs)) / 1000).toFixed(2).padStart(8)} s`);
}
secure.close();
plain.close();
process.exit(0);
