// SPDX-License-Identifier: MIT
// What every browser test needs: the built site on a local server (with another game folder's
// package in place of the shipped one when asked), a fresh headless Chromium, the page's
// console watched for errors, the canvas read back, and wander-sim's pictures to compare with.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import zlib from 'node:zlib';

// puppeteer-core lives in the build's own node_modules, not beside the sources.
const puppeteer = createRequire(path.resolve(process.env.WANDER_NODE_MODULES || '.', 'loader'))(
  'puppeteer-core');

// The site's files' types, as `make serve-web` sends them.
const kTypes = JSON.parse(fs.readFileSync(
  new URL('../../web/site-types.json', import.meta.url), 'utf8'));

// Serves `site` on 127.0.0.1 at a free port, gzip-compressed where the browser accepts it, as
// `make serve-web` does; game.js and game.data come from `game` if given. close() ends it, and
// with it every connection still open (a closed server is a network that is gone);
// setSite(folder) serves another build from then on.
export async function serve(site, game) {
  const sockets = new Set();
  let served = site;
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://x').pathname) || 'index.html';
    const folder = game && (name === 'game.js' || name === 'game.data') ? game : served;
    const file = path.join(folder, name);
    if (!fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const type = kTypes[path.extname(name)] || 'text/plain';
    let bytes = fs.readFileSync(file);
    const headers = { 'Content-Type': type };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && type !== 'image/png') {
      bytes = zlib.gzipSync(bytes, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = bytes.length;
    response.writeHead(200, headers);
    response.end(bytes);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => {
      server.close();
      for (const socket of sockets) socket.destroy();
    },
    setSite: (folder) => {
      served = folder;
    },
  };
}

// A fresh headless Chromium with its own profile and home, quiet on the network.
export async function launch() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'wander-browser-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                '--disable-backgrounding-occluded-windows'];
  // Chromium's sandbox cannot run as root; anyone else keeps it.
  if (process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.WANDER_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(home, 'profile'),
    args,
    env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, 'config'),
           XDG_CACHE_HOME: path.join(home, 'cache'), XDG_DATA_HOME: path.join(home, 'data') },
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(home, { recursive: true, force: true });
    },
  };
}

// Opens `url` and keeps every console error, page error and failed request in `problems`.
// `prepare(page)` runs before the page is opened (another screen, touch, a slow network).
export async function open(browser, url, prepare) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700 });
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  if (prepare) await prepare(page);
  await page.goto(url);
  return { page, problems };
}

// Waits, one animation frame at a time, until `condition` holds in the page (a bound, not a pace).
export async function until(page, condition, arg, timeout = 15000) {
  await page.waitForFunction(condition, { polling: 'raf', timeout }, arg);
}

// The passes run so far and the canvas's pixels at that moment (RGBA, as base64), read at once.
export async function reading(page) {
  const r = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { passes: Module.passes, presses: Module.presses, sound: Module.soundHash,
             pixels: btoa(text) };
  });
  return { ...r, pixels: Buffer.from(r.pixels, 'base64') };
}

// The pixels of an 8-bit RGBA or RGB PNG without interlacing (wander-sim's pictures, the
// browser's screenshots), as RGBA.
export function decodePng(file) {
  const bytes = Buffer.isBuffer(file) ? file : fs.readFileSync(file);
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 4;
  const idat = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 6 && body[9] !== 2) || body[12] !== 0) {
        throw new Error(`${file}: not 8-bit RGBA or RGB`);
      }
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  if (channels === 4) return { width, height, pixels: out };
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; ++i) out.copy(rgba, i * 4, i * 3, i * 3 + 3);
  return { width, height, pixels: rgba };
}

// FNV-1a over the bytes of a WAV file's samples (its data chunk), as the page hashes its sound.
export function soundHash(file) {
  const bytes = fs.readFileSync(file);
  let offset = 12;
  while (offset + 8 <= bytes.length && bytes.toString('latin1', offset, offset + 4) !== 'data') {
    offset += 8 + bytes.readUInt32LE(offset + 4);
  }
  const data = bytes.subarray(offset + 8, offset + 8 + bytes.readUInt32LE(offset + 4));
  let hash = 2166136261;
  for (const byte of data) hash = Math.imul(hash ^ byte, 16777619) >>> 0;
  return hash;
}

// Runs wander-sim on `game` with the presses of `presses` (the page's record) and returns the
// pictures after the given passes (0-based) at scale 1, what it printed, and with `passes` the
// hash of the sound of that many passes; with `traced` its trace too, one object a pass.
export function simulate(sim, game, presses, shots, passes, traced) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wander-sim-'));
  try {
    const script = presses.map((p) => `${p.pass} ${'U'.repeat(p.up)}${'D'.repeat(p.down)}` +
                                      `${'L'.repeat(p.left)}${'R'.repeat(p.right)}${'X'.repeat(p.giveup)}`);
    fs.writeFileSync(path.join(work, 'keys.txt'), script.join('\n') + '\n');
    const args = ['--dir', game, '--input', path.join(work, 'keys.txt'), '--scale', '1',
                  '--passes', String(passes || Math.max(0, ...shots) + 1)];
    if (passes) args.push('--audio', path.join(work, 'sound.wav'));
    if (traced) args.push('--trace', path.join(work, 'trace.jsonl'));
    for (const pass of shots) args.push('--shot', `${pass}:${path.join(work, `${pass}.png`)}`);
    const run = spawnSync(sim, args, { encoding: 'utf8' });
    const pictures = new Map();
    for (const pass of shots) {
      const file = path.join(work, `${pass}.png`);
      if (fs.existsSync(file)) pictures.set(pass, decodePng(file).pixels);
    }
    const sound = passes ? soundHash(path.join(work, 'sound.wav')) : undefined;
    const trace = traced && run.status === 0
      ? fs.readFileSync(path.join(work, 'trace.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l))
      : undefined;
    return { status: run.status, stderr: run.stderr, pictures, sound, trace };
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// Runs one test body with a server, a browser and a page; fails on any console problem.
// A case is its body, or { prepare(page), url(serverUrl, options), body }. Without a url of its
// own a case opens the page straight in play (?play), as the game opened before its title.
export async function run(name, test) {
  const options = {};
  for (const arg of process.argv.slice(2)) {
    const [key, value] = arg.replace(/^--/, '').split('=');
    options[key] = value;
  }
  const { body, prepare, url } = typeof test === 'function' ? { body: test } : test;
  const server = await serve(options.site, options.package);
  const chromium = await launch();
  let failed = false;
  try {
    const address = url ? url(server.url, options) : `${server.url}?play`;
    const { page, problems } = await open(chromium.browser, address, prepare);
    await body({ page, problems, options, url: server.url, address, server,
                 browser: chromium.browser });
    if (problems.length > 0) throw new Error(`the page reported problems:\n  ${problems.join('\n  ')}`);
    console.log(`${name}: ok`);
  } catch (error) {
    failed = true;
    console.error(`${name}: ${error.stack || error}`);
  } finally {
    await chromium.close();
    server.close();
  }
  process.exit(failed ? 1 : 0);
}

// Runs the case of `cases` that --case= names.
export function runCase(cases) {
  const name = (process.argv.find((a) => a.startsWith('--case=')) || '').slice('--case='.length);
  if (!cases[name]) {
    console.error(`no case "${name}"; the cases: ${Object.keys(cases).join(', ')}`);
    process.exit(2);
  }
  run(name, cases[name]);
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

export function samePixels(a, b) {
  return a.length === b.length && a.equals(b);
}

function firstDifference(a, b) {
  for (let i = 0; i < Math.min(a.length, b.length); i += 4) {
    if (a.readUInt32BE(i) !== b.readUInt32BE(i)) {
      const pixel = i / 4;
      return `pixel (${pixel % 200}, ${Math.floor(pixel / 200)}): page ` +
             `${a.subarray(i, i + 4).toString('hex')}, wander-sim ${b.subarray(i, i + 4).toString('hex')}`;
    }
  }
  return `sizes ${a.length} and ${b.length}`;
}

// Each reading's picture must be wander-sim's after the same passes with the same presses.
export function compareWithSim(options, readings, presses) {
  const shots = readings.map((r) => r.passes - 1);
  const sim = simulate(options.sim, options.game, presses, shots);
  check(sim.status === 0, `wander-sim failed: ${sim.stderr}`);
  for (const r of readings) {
    const expected = sim.pictures.get(r.passes - 1);
    check(expected, `wander-sim wrote no picture of pass ${r.passes - 1}`);
    check(samePixels(r.pixels, expected),
          `pass ${r.passes - 1} differs from wander-sim: ${firstDifference(r.pixels, expected)}`);
  }
}
