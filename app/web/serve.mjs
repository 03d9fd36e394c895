// Serves the web page's folder as a phone should get it: each file precompressed (brotli,
// else gzip, as the browser accepts), with its type, and revalidated on every load (ETag),
// so a new build is picked up at once and an unchanged one costs a round trip per file.
// Only the folder's files are served, never a path out of it; a request for the folder
// is the page.
//   node app/web/serve.mjs DIR [PORT] [HOST]   (8080 and every interface by default)
// The browser test and the load-time benchmark serve the page with the same code.
import { createServer } from 'node:http';
import { createServer as createSecureServer } from 'node:https';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

function stat(file) {
  try {
    const s = statSync(file);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

// The file for a request path inside root, or null; '..' cannot climb out.
function fileFor(root, pathname) {
  let name;
  try {
    name = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = resolve(root, '.' + name);
  return file.startsWith(root + sep) ? file : null;
}

// tls: {key, cert} serves https instead, where browsers accept brotli and service workers.
export function servePage(dir, { port = 8080, host = '0.0.0.0', tls, onRequest } = {}) {
  const root = resolve(dir);
  const serve = (request, response) => {
    const url = new URL(request.url, 'http://page');
    const file = fileFor(root, url.pathname);
    const found = file && !/\.(br|gz)$/.test(file) ? stat(file) : null;
    if (!found || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(found ? 405 : 404, { 'content-type': 'text/plain' }).end(found ? 'GET only\n' : 'not found\n');
      return;
    }
    const accepts = String(request.headers['accept-encoding'] ?? '');
    let body = file, encoding = null;
    for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      const packed = stat(file + suffix);
      // A copy older than its file is stale; brotli keeps the file's time to the second only.
      if (new RegExp(`\\b${name}\\b`).test(accepts) && packed && Math.floor(packed.mtimeMs / 1000) >= Math.floor(found.mtimeMs / 1000)) {
        body = file + suffix;
        encoding = name;
        break;
      }
    }
    const tag = `"${found.size.toString(36)}-${Math.floor(found.mtimeMs).toString(36)}"`;
    const headers = { 'content-type': types[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-cache',
      etag: tag, vary: 'accept-encoding' };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      onRequest?.(url.pathname, 304, 0);
      return;
    }
    const bytes = readFileSync(body);
    if (encoding) headers['content-encoding'] = encoding;
    headers['content-length'] = bytes.length;
    response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : bytes);
    onRequest?.(url.pathname, 200, bytes.length);
  };
  const server = tls ? createSecureServer(tls, serve) : createServer(serve);
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir = 'build/web/app/page', port = '8080', host = '0.0.0.0'] = process.argv.slice(2);
  if (!stat(join(dir, 'index.html'))) {
    console.error(`serve.mjs: ${dir} holds no index.html: build the web preset first (scripts/web does)`);
    process.exit(2);
  }
  const server = await servePage(dir, { port: Number(port), host });
  console.log(`serving ${resolve(dir)} on ${host}:${server.address().port}`);
}
