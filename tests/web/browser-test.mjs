// The browser build in Debian's headless Chromium, driven over its DevTools
// protocol through a pipe (no WebSocket, no downloaded browser): the page
// loads at a phone's size, a seeded fight runs to its end, a screenshot of
// the lane is written for a person to look at, and a reload finds the saves
// the first visit left.
// usage: node browser-test.mjs PAGE_DIR OUT_DIR
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { inflateSync } from 'node:zlib';

const [pageDir, outDir] = process.argv.slice(2);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const FIGHT_SECONDS = 14;
// The save files in the page's storage folder, by name.
const SAVES = `(() => { const dir = '/persistent/saveData'; const out = {};
  try { for (const name of FS.readdir(dir)) if (name[0] !== '.') out[name] = FS.readFile(dir + '/' + name, { encoding: 'utf8' }); }
  catch (e) {} return out; })()`;

let failures = 0;
let passes = 0;
function check(name, ok, detail = '') {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (ok) passes++; else failures++;
}

// The page's files and nothing else, on a port of the loopback the system picks.
function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    try {
      const body = readFileSync(join(pageDir, path === '/' ? 'index.html' : path));
      response.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'text/html' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// DevTools messages are JSON, each ended by a NUL, on the child's fds 3 (in) and 4 (out).
function launch(profile) {
  const flags = ['--headless', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-pipe', 'about:blank'];
  if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
  const browser = spawn('chromium', flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let nextId = 1;
  const waiting = new Map();
  const listeners = [];
  let buffered = '';
  browser.stdio[4].on('data', (chunk) => {
    buffered += chunk.toString('utf8');
    let end;
    while ((end = buffered.indexOf('\0')) >= 0) {
      const message = JSON.parse(buffered.slice(0, end));
      buffered = buffered.slice(end + 1);
      if (message.id && waiting.has(message.id)) {
        const { resolve, reject } = waiting.get(message.id);
        waiting.delete(message.id);
        if (message.error) reject(new Error(message.error.message)); else resolve(message.result);
      } else {
        for (const listen of listeners) listen(message);
      }
    }
  });
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, { resolve, reject });
    browser.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  });
  return { browser, send, listeners };
}

function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

// Rows of RGBA from an 8-bit, non-interlaced PNG (what Chromium's screenshots are).
function decodePng(bytes) {
  let at = 8, width = 0, height = 0, channels = 4;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('ascii', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  const row = Buffer.alloc(stride), previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? row[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[x] = (raw[y * (stride + 1) + 1 + x] + predictor) & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 3; k++) pixels[(y * width + x) * 4 + k] = row[x * channels + k];
      pixels[(y * width + x) * 4 + 3] = 255;
    }
    row.copy(previous);
  }
  return { width, height, pixels };
}

// How many distinct colours (quantised) cover at least 1% of the picture: a
// black page or a lone clear colour has one or two; a drawn lane has several.
function colourCount({ width, height, pixels }) {
  const counts = new Map();
  for (let i = 0; i < width * height * 4; i += 4) {
    const key = (pixels[i] >> 5) * 64 + (pixels[i + 1] >> 5) * 8 + (pixels[i + 2] >> 5);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return [...counts.values()].filter((n) => n >= width * height / 100).length;
}

// The game's 540 x 960 area (origin bottom-left) as the phone's page points:
// letterboxed at full width, centred in height.
function toPage(x, y) {
  const scale = PHONE.width / 540;
  const top = (PHONE.height - 960 * scale) / 2;
  return { x: x * scale, y: top + (960 - y) * scale, id: 1 };
}

// One finger takes the hand's fourth card (with seed 7 a Sprint gate, price
// 3, paid for by then) up onto the player's half of the lane.
async function dragGateCard(page) {
  const path = [toPage(368, 86), toPage(340, 150), toPage(300, 260), toPage(270, 330)];
  await page('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [path[0]] });
  for (const point of path.slice(1)) {
    await sleep(150);
    await page('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
  }
  await sleep(300);
  await page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function main() {
  mkdirSync(outDir, { recursive: true });
  const server = await serve();
  const profile = mkdtempSync(join(tmpdir(), 'wallrush-chromium-'));
  const { browser, send, listeners } = launch(profile);
  const logs = [];
  try {
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const page = (method, params) => send(method, params, sessionId);
    listeners.push((m) => {
      if (m.method === 'Runtime.consoleAPICalled') logs.push(m.params.args.map((a) => a.value).join(' '));
      if (m.method === 'Runtime.exceptionThrown') logs.push('exception: ' + m.params.exceptionDetails.text);
    });
    await page('Runtime.enable');
    await page('Page.enable');
    await page('Emulation.setDeviceMetricsOverride', PHONE);
    await page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    const evaluate = async (expression) =>
      (await page('Runtime.evaluate', { expression, returnByValue: true })).result.value;
    const state = () => evaluate('document.body.dataset.wallrush || document.getElementById("message").textContent');

    const url = `http://127.0.0.1:${server.address().port}/?fight&seed=7&max-time=${FIGHT_SECONDS}`;
    const loadStart = Date.now();
    await page('Page.navigate', { url });
    let now = '';
    while (Date.now() - loadStart < 30000 && (now = await state()) !== 'running' && now !== 'ended') await sleep(100);
    check('the page loads and the game starts', now === 'running' || now === 'ended', `${now} after ${Date.now() - loadStart} ms`);

    await sleep(4000);
    const shot = await page('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(shot.data, 'base64');
    writeFileSync(join(outDir, 'fight.png'), png);
    const picture = decodePng(png);
    check('the screenshot is at the phone\'s device pixels', picture.width === PHONE.width * 3, `${picture.width} x ${picture.height}`);
    check('the screenshot shows a drawn lane', colourCount(picture) >= 3, `${colourCount(picture)} colours`);

    await sleep(5000);
    await dragGateCard(page);
    const endBy = Date.now() + FIGHT_SECONDS * 4000;
    while (Date.now() < endBy && (now = await state()) !== 'ended') await sleep(200);
    check('the run reaches its end', now === 'ended', now);
    const report = JSON.parse(await evaluate('FS.readFile("/report.json", { encoding: "utf8" })') || '{}');
    writeFileSync(join(outDir, 'report.json'), JSON.stringify(report, null, 2));
    const spawned = report.units ? report.units.spawned.player + report.units.spawned.enemy : 0;
    check('a fight ran in the browser', report.screen === 'fight' && spawned > 0, `screen ${report.screen}, ${spawned} units spawned`);
    const mine = (report.gates || []).filter((gate) => gate.isPlayer);
    check('a finger drags a gate card onto the lane', mine.length === 1 && report.hand.used === 1,
      JSON.stringify(mine.map((gate) => [gate.type, gate.cells])));

    // Whatever is still queued reaches IndexedDB before the page goes.
    await page('Runtime.evaluate', { expression: 'new Promise((done) => FS.syncfs(false, done))', awaitPromise: true });
    const saves = await evaluate(SAVES);
    writeFileSync(join(outDir, 'saves.json'), JSON.stringify(saves, null, 2));
    check('the visit wrote saves', Object.keys(saves).length > 0, Object.keys(saves).join(' '));
    await page('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/?max-time=1` });
    const reloadStart = Date.now();
    await sleep(200);
    while (Date.now() - reloadStart < 30000 && (now = await state()) !== 'running' && now !== 'ended') await sleep(100);
    const kept = (await evaluate(SAVES)) || {};
    // Each file as the first visit left it: a fresh start would write new ones
    // (a new random player name among them) under the same names.
    const lost = Object.keys(saves).filter((name) => kept[name] !== saves[name]);
    check('a reload keeps the saves', now !== '' && lost.length === 0, lost.length ? `not kept: ${lost.join(' ')}` : now);
  } catch (error) {
    check('the browser session', false, error.message);
  } finally {
    if (failures) console.log(logs.slice(-20).join('\n'));
    // Closed through the protocol its helper processes go too; the profile
    // can then be removed (a few retries for their last writes).
    const exited = new Promise((resolve) => browser.once('exit', resolve));
    await Promise.race([send('Browser.close').catch(() => {}), sleep(5000)]);
    await Promise.race([exited, sleep(5000)]);
    browser.kill();
    server.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main();
