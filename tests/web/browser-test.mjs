// The browser build in Debian's headless Chromium, driven over its DevTools
// protocol through a pipe (no WebSocket, no downloaded browser). Each visit
// runs in a browser context of its own (its own storage), steps the game by a
// fixed dt and waits on the game's own state, never on the clock alone:
//  - a new player follows the guided first fight by touch, ends the fight with
//    the three-finger console, and the reload opens the menu (F3, F12 there);
//    a second tab meanwhile is refused and writes nothing;
//  - a seeded fight at a phone's size: screenshot, a gate dragged by a
//    finger, sound and vibration, the saves kept over a reload;
//  - a seeded fight gives the desktop's headless result;
//  - a landscape screen and a notch letterbox the game where they should;
//  - the download's size and the first frame's time; with WALLRUSH_WEB_FPS=1
//    also the frame rate with 200 units (a figure to read, not a check).
// usage: node browser-test.mjs PAGE_DIR OUT_DIR DESKTOP_WALLRUSH
import { spawn, spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { gzipSync, inflateSync } from 'node:zlib';

const [pageDir, outDir, desktopGame] = process.argv.slice(2);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const ASPECT = 540 / 960;
// A software renderer draws a phone's 3x screen at a few frames a second:
// where the picture is not looked at, the phone's size at ratio 1 is enough.
const QUICK_PHONE = { ...PHONE, deviceScaleFactor: 1 };
const STEP = 'dt=0.05';
// How long anything may take before the test gives up: a guard for a hung
// page, far above what any step needs; never what a check measures.
const PATIENCE_MS = 120000;
const DOWNLOAD_LIMIT_BYTES = 5 * 1024 * 1024;
const FIRST_FRAME_LIMIT_MS = 3000;

let failures = 0;
let passes = 0;
const started = Date.now();
function check(name, ok, detail = '') {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (ok) passes++; else failures++;
}
function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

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
    '--disable-sync', '--autoplay-policy=user-gesture-required', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
    `--user-data-dir=${profile}`, '--remote-debugging-pipe', 'about:blank'];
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

// The game area inside the page as GameArea::Fit places it, in device pixels
// from the bottom-left.
function gameArea(metrics, insets = { left: 0, right: 0, top: 0, bottom: 0 }) {
  const r = metrics.deviceScaleFactor;
  const dw = Math.round(metrics.width * r), dh = Math.round(metrics.height * r);
  const l = Math.round(insets.left * r), rt = Math.round(insets.right * r);
  const t = Math.round(insets.top * r), b = Math.round(insets.bottom * r);
  const fw = dw - l - rt, fh = dh - t - b;
  let width = Math.min(fw, Math.floor(fh * ASPECT + 0.5));
  const height = Math.min(fh, Math.floor(width / ASPECT + 0.5));
  width = Math.max(1, width);
  return { x: l + Math.floor((fw - width) / 2), y: b + Math.floor((fh - height) / 2), width, height, dw, dh };
}

// The game's 540 x 960 layout to this screen's game pixels.
function scaled(metrics, [x, y]) {
  const k = gameArea(metrics).width / 540;
  return [x * k, y * k];
}

// Game pixels (origin bottom-left of the game area) to page points.
function toPage(metrics, [x, y], id = 1) {
  const area = gameArea(metrics);
  const r = metrics.deviceScaleFactor;
  return { x: (area.x + x) / r, y: (area.dh - area.y - y) / r, id };
}

class Browser {
  constructor(session, server) {
    this.session = session;
    this.base = `http://127.0.0.1:${server.address().port}/`;
    this.logs = [];
    session.listeners.push((m) => {
      if (m.method === 'Runtime.consoleAPICalled') this.logs.push(m.params.args.map((a) => a.value).join(' '));
      if (m.method === 'Runtime.exceptionThrown') this.logs.push('exception: ' + m.params.exceptionDetails.text);
    });
  }
  // A browser context of its own: storage, cache and locks nobody else shares.
  async context() {
    return (await this.session.send('Target.createBrowserContext', { disposeOnDetach: true })).browserContextId;
  }
  async open(browserContextId, metrics, beforeLoad = '') {
    const { send } = this.session;
    const { targetId } = await send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId, metrics);
    page.browserContextId = browserContextId;
    await page.call('Runtime.enable');
    await page.call('Page.enable');
    await page.resize(metrics);
    await page.call('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    if (beforeLoad) await page.call('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
    return page;
  }
}

class Page {
  constructor(browser, targetId, sessionId, metrics) {
    Object.assign(this, { browser, targetId, sessionId, metrics });
  }
  call(method, params) { return this.browser.session.send(method, params, this.sessionId); }
  async resize(metrics) {
    this.metrics = metrics;
    await this.call('Emulation.setDeviceMetricsOverride', metrics);
  }
  async evaluate(expression) {
    const answer = await this.call('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (answer.exceptionDetails) throw new Error(`${expression.slice(0, 60)}: ${answer.exceptionDetails.text}`);
    return answer.result.value;
  }
  state() { return this.evaluate('document.body ? document.body.dataset.wallrush || "" : ""'); }
  // Navigates and waits for the game to run (or to refuse, or to end).
  async load(query) {
    const from = Date.now();
    await this.call('Page.navigate', { url: this.browser.base + query });
    let now = '';
    await until(async () => ['running', 'ended', 'refused'].includes(now = await this.state().catch(() => '')));
    return { state: now, ms: Date.now() - from };
  }
  report() { return this.evaluate('JSON.parse(Module.UTF8ToString(Module._WallRushReport()))'); }
  // The browser's next n animation frames: the game has then taken what came before.
  frames(n = 2) {
    return this.evaluate(`new Promise((done) => { let left = ${n};
      const next = () => (--left <= 0 ? done(true) : requestAnimationFrame(next)); requestAnimationFrame(next); })`);
  }
  // Up to n frames of the game, a few at a time, until its report shows `done`.
  async framesUntil(n, done) {
    for (let waited = 0; waited < n; waited += 5) {
      if (done(await this.report())) return true;
      await this.frames(5);
    }
    return done(await this.report());
  }
  async touch(type, points) {
    await this.call('Input.dispatchTouchEvent', { type, touchPoints: points });
    await this.frames();
  }
  // One finger along a path of game pixels, a frame or more at each point.
  async drag(from, to) {
    const steps = 5;
    await this.touch('touchStart', [toPage(this.metrics, from)]);
    for (let i = 1; i <= steps; i++) {
      const at = [from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps];
      await this.touch('touchMove', [toPage(this.metrics, at)]);
    }
    await this.touch('touchEnd', []);
  }
  async tap(at) {
    await this.touch('touchStart', [toPage(this.metrics, at)]);
    await this.touch('touchEnd', []);
  }
  async key(key, code, text) {
    const vk = { Enter: 13, F3: 114, F12: 123 }[key] || key.toUpperCase().charCodeAt(0);
    const common = { key, code, windowsVirtualKeyCode: vk, nativeVirtualKeyCode: vk };
    await this.call('Input.dispatchKeyEvent', { type: 'keyDown', ...common, ...(text ? { text } : {}) });
    await this.call('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    await this.frames();
  }
  // The developer console as a phone opens it: three fingers at once; then typed lines.
  async console(lines) {
    const fingers = [[150, 500], [270, 500], [390, 500]].map((at, i) => toPage(this.metrics, scaled(this.metrics, at), i + 1));
    // The game takes the gesture in the frame that sees the fingers down: the
    // fingers lift only once a frame has counted the press, or a busy browser
    // could hand the game the touch and its end in one frame, and no gesture.
    const counted = [];
    const gesture = async () => {
      const { presses, releases } = (await this.report()).input;
      await this.touch('touchStart', fingers);
      const down = await this.framesUntil(30, (r) => r.input.presses > presses);
      await this.touch('touchEnd', []);
      const up = await this.framesUntil(30, (r) => r.input.releases > releases);
      counted.push(`${down ? '' : 'no '}press, ${up ? '' : 'no '}release`);
      return down && up;
    };
    // Keys typed before the panel shows would be lost: wait for it.
    const opened = await gesture() && await this.framesUntil(30, (r) => r.console.open);
    for (const line of lines) {
      for (const c of line) await this.key(c, c === ' ' ? 'Space' : /\d/.test(c) ? `Digit${c}` : `Key${c.toUpperCase()}`, c);
      await this.key('Enter', 'Enter');
    }
    const closed = await gesture() && await this.framesUntil(30, (r) => !r.console.open);
    return { opened, closed, counted: counted.join('; ') };
  }
  async screenshot(name) {
    const shot = await this.call('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(shot.data, 'base64');
    writeFileSync(join(outDir, name), png);
    return decodePng(png);
  }
  saves() {
    return this.evaluate(`(() => { const dir = '/persistent/saveData'; const out = {};
      try { for (const name of FS.readdir(dir)) if (name[0] !== '.') out[name] = FS.readFile(dir + '/' + name, { encoding: 'utf8' }); }
      catch (e) {} return out; })()`);
  }
  // Whatever is still queued reaches IndexedDB.
  flush() { return this.evaluate('new Promise((done) => FS.syncfs(false, () => done(true)))'); }
  close() { return this.browser.session.send('Target.closeTarget', { targetId: this.targetId }); }
}

async function until(condition, limit = PATIENCE_MS) {
  const end = Date.now() + limit;
  while (Date.now() < end) {
    if (await condition()) return true;
    await sleep(50);
  }
  return false;
}

// The box the player taps, at its centre.
function buttonCentre(report, name) {
  const button = (report.ui.buttons || []).find((b) => b.name === name);
  return button ? [button.rect[0] + button.rect[2] / 2, button.rect[1] + button.rect[3] / 2] : null;
}

// Rows with anything drawn (not the page's black), as [first, last] device pixels.
function drawnSpan({ width, height, pixels }, across) {
  let first = -1, last = -1;
  const lines = across ? width : height;
  for (let i = 0; i < lines; i++) {
    let lit = 0;
    for (let j = 0; j < (across ? height : width); j++) {
      const at = 4 * (across ? j * width + i : i * width + j);
      if (pixels[at] + pixels[at + 1] + pixels[at + 2] > 30) lit++;
    }
    if (lit > 0) { if (first < 0) first = i; last = i; }
  }
  return [first, last];
}

const RECORD_VIBRATIONS = `window.wallrushVibrations = [];
  Object.defineProperty(Navigator.prototype, 'vibrate', { configurable: true,
    value: function (ms) { window.wallrushVibrations.push(ms); return true; } });`;
const AUDIO = `(() => { const a = Module.wallrushAudio; return a && a.context ?
  { state: a.context.state, started: a.started, loops: [...a.voices.values()].filter((v) => v.source.loop).length } : null; })()`;

// A new player: the guided fight by touch, lesson by lesson, as the hand shows.
async function newPlayer(browser) {
  const context = await browser.context();
  const page = await browser.open(context, QUICK_PHONE, RECORD_VIBRATIONS);
  const first = await page.load(`?seed=11&${STEP}`);
  check('a new player\'s page starts', first.state === 'running', `${first.state} after ${first.ms} ms`);
  // Headless Chromium lets any page play; a phone's browser holds a new page
  // silent as this until the first touch.
  await page.evaluate('Module.wallrushAudio.context.suspend().then(() => true)');
  await page.frames(2);
  const silent = await page.evaluate(AUDIO);

  const second = await browser.open(context, QUICK_PHONE);
  const refused = await second.load('');
  const message = await second.evaluate('document.getElementById("message").textContent');
  const secondRan = await second.evaluate('typeof FS !== "undefined"');
  check('a second tab is refused with a message and never runs the game',
    refused.state === 'refused' && /already open in another tab/.test(message) && !secondRan, message);
  await second.close();

  const lessons = [[2, 'drag'], [3, 'tap'], [4, 'drag'], [5, 'drag'], [6, 'drag'], [7, 'tap']];
  const reached = [];
  for (const [step, gesture] of lessons) {
    let report;
    const up = await until(async () => {
      report = await page.report();
      if (report.tutorial.completed || report.tutorial.step > step) return true;
      if (report.tutorial.step < step) return false;
      return gesture === 'drag' ? report.tutorial.pointer.shown && report.tutorial.pointer.targets.length === 3
                                : buttonCentre(report, 'TutorialBox') !== null;
    });
    if (!up || report.tutorial.step !== step) break;
    reached.push(step);
    // A tap that comes while the box is still fading in is tried again.
    for (let attempt = 0; attempt < 5; attempt++) {
      if (gesture === 'drag') {
        const targets = report.tutorial.pointer.targets;
        await page.drag(targets[0], targets[2]);
      } else {
        await page.tap(buttonCentre(report, 'TutorialBox'));
      }
      if (gesture === 'drag' || await page.framesUntil(60, (r) => r.tutorial.step > step || r.tutorial.completed)) break;
      report = await page.report();
    }
  }
  let report = await page.report();
  check('every lesson of the guided fight is played by touch', report.tutorial.completed && reached.length === lessons.length,
    `lessons reached ${reached.join(' ')}, completed ${report.tutorial.completed}`);
  const sound = await page.evaluate(AUDIO);
  check('the first touch starts the sound: effects play and the music loops',
    silent && silent.state === 'suspended' && sound && sound.state === 'running' && sound.started > silent.started &&
    sound.loops >= 1, `${JSON.stringify(silent)} -> ${JSON.stringify(sound)}`);

  // The rest of the fight is the lane's: the console (three fingers) fills it.
  const lines = ['spawnUnits 60', 'setWallSpeed 40'];
  const { opened, closed, counted } = await page.console(lines);
  report = await page.report();
  check('three fingers open the console, typed lines run in it, and three fingers close it',
    opened && closed && lines.every((line) => report.console.history.includes(line)),
    `opened ${opened}, closed ${closed} (the game counted ${counted}), ran ${JSON.stringify(report.console.history)}`);
  const ended = await until(async () => (report = await page.report()).fights.length > 0);
  check('the guided fight is played to its end', ended && report.fights[0].youWon === true,
    `${ended ? JSON.stringify(report.fights[0]).slice(0, 160) : `screen ${report.screen}`}; console ran ${JSON.stringify(report.console.history)}`);
  const vibrations = await page.evaluate('window.wallrushVibrations');
  check('the phone vibrates through the Vibration API', vibrations.length > 0 && vibrations.every((ms) => ms === 120),
    JSON.stringify(vibrations));
  await page.flush();

  await page.resize(PHONE);
  const again = await page.load(`?${STEP}`);
  await page.frames(3);
  report = await page.report();
  check('the reload opens the main menu with the tutorial completed',
    again.state === 'running' && report.screen === 'mainMenu' && report.tutorial.completed, `screen ${report.screen}`);
  const menu = await page.screenshot('menu.png');
  check('the menu is drawn at the phone\'s device pixels', menu.width === 1170 && colourCount(menu) >= 3,
    `${menu.width} x ${menu.height}, ${colourCount(menu)} colours`);
  await developerKeys(page, menu);
  await page.close();
}

// F3 shows the frame statistics over the game; F12 hands a screenshot over as a download.
async function developerKeys(page, before) {
  const corner = (picture) => {
    let white = 0;
    for (let y = 0; y < 300; y++) for (let x = 0; x < 700; x++) {
      const at = 4 * ((gameArea(PHONE).dh - gameArea(PHONE).y - gameArea(PHONE).height + y) * picture.width + x);
      if (picture.pixels[at] > 235 && picture.pixels[at + 1] > 235 && picture.pixels[at + 2] > 235) white++;
    }
    return white;
  };
  await page.key('F3', 'F3');
  await page.frames(2);
  const withStats = await page.screenshot('menu-stats.png');
  check('F3 shows the stats overlay', corner(withStats) > corner(before) + 200, `${corner(before)} -> ${corner(withStats)} white pixels`);
  await page.key('F3', 'F3');

  const downloads = join(outDir, 'downloads');
  rmSync(downloads, { recursive: true, force: true });
  mkdirSync(downloads, { recursive: true });
  await page.browser.session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads,
    browserContextId: page.browserContextId });
  await page.key('F12', 'F12');
  const file = join(downloads, 'wallrush-screenshot-1.png');
  const got = await until(async () => existsSync(file) && readFileSync(file).length > 1000);
  const shot = got ? decodePng(readFileSync(file)) : { width: 0, height: 0 };
  check('F12 downloads a screenshot of the game area', got && shot.width === gameArea(PHONE).width,
    got ? `${shot.width} x ${shot.height}` : 'no download');
}

// A seeded fight at a phone's size: the lane drawn, a finger places a gate.
async function phoneFight(browser) {
  const look = await browser.open(await browser.context(), PHONE);
  const first = await look.load(`?fight&seed=7&${STEP}`);
  const firstFrame = await look.evaluate('Number(document.body.dataset.firstFrame || 0)');
  check('the first frame comes within 3 s', first.state === 'running' && firstFrame > 0 && firstFrame < FIRST_FRAME_LIMIT_MS,
    `${Math.round(firstFrame)} ms after navigation`);
  await until(async () => (await look.report()).time >= 4);
  const picture = await look.screenshot('fight.png');
  check('the fight is drawn at the phone\'s device pixels', picture.width === 1170 && colourCount(picture) >= 3,
    `${picture.width} x ${picture.height}, ${colourCount(picture)} colours`);
  await look.close();

  const page = await browser.open(await browser.context(), QUICK_PHONE);
  await page.load(`?fight&seed=7&${STEP}&max-time=12`);
  // The Sprint gate (price 3) from the hand, paid for by 9 s, onto the player's half.
  let hand;
  await until(async () => (hand = await page.report()).time >= 9);
  const sprint = hand.hand.cards.findIndex((card) => card.name === 'Sprint');
  const card = buttonCentre(hand, `Card_${sprint}_Gate`);
  check('the hand holds a Sprint gate card', card !== null, JSON.stringify(hand.hand.cards.map((c) => c.name)));
  if (card) await page.drag(card, scaled(QUICK_PHONE, [270, 300]));
  const ended = await until(async () => (await page.state()) === 'ended');
  const report = JSON.parse(await page.evaluate('FS.readFile("/report.json", { encoding: "utf8" })'));
  writeFileSync(join(outDir, 'report.json'), JSON.stringify(report, null, 2));
  const mine = (report.gates || []).filter((gate) => gate.isPlayer);
  check('a finger drags a gate card onto the lane', ended && mine.length === 1 && report.hand.used === 1,
    JSON.stringify(mine.map((gate) => [gate.type, gate.cells])));

  await page.flush();
  const saves = await page.saves();
  await page.load('?max-time=1');
  const kept = await page.saves();
  // Each file as the first visit left it: a fresh start would write new ones
  // (a new random player name among them) under the same names.
  const lost = Object.keys(saves).filter((name) => kept[name] !== saves[name]);
  check('a reload keeps the saves', Object.keys(saves).length > 0 && lost.length === 0,
    lost.length ? `not kept: ${lost.join(' ')}` : Object.keys(saves).join(' '));
  await page.close();
}

// What differs between two reports, as paths; what only a window has (the
// frames it drew) is left out.
function differences(a, b, path = '', out = []) {
  if (out.length >= 20) return out;
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null)) {
    out.push(`${path}: ${JSON.stringify(a)} / ${JSON.stringify(b)}`);
  } else if (a && typeof a === 'object') {
    for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) differences(a[key], b[key], `${path}.${key}`, out);
  } else if (a !== b) {
    out.push(`${path}: ${JSON.stringify(a)} / ${JSON.stringify(b)}`);
  }
  return out;
}
const WINDOW_ONLY = ['render'];

// A small screen keeps the browser's frames quick; the desktop's run has the
// same size, so even the screens' layout can be compared.
async function sameAsDesktop(browser) {
  const seconds = 20;
  const window = { width: 270, height: 480, deviceScaleFactor: 1, mobile: true };
  const args = ['--fight', '--seed', '5', '--dt', '0.0166667', '--max-time', String(seconds), '--size', '270x480'];
  const data = mkdtempSync(join(tmpdir(), 'wallrush-desktop-'));
  const run = spawnSync(desktopGame, ['--headless', ...args, '--data-dir', join(data, 'data'), '--report', join(data, 'report.json')],
    { encoding: 'utf8' });
  const desktop = run.status === 0 ? JSON.parse(readFileSync(join(data, 'report.json'), 'utf8')) : null;
  const desktopSaves = {};
  const saveDir = join(data, 'data', 'saveData');
  if (existsSync(saveDir)) {
    for (const name of readdirSync(saveDir)) if (name[0] !== '.') desktopSaves[name] = readFileSync(join(saveDir, name), 'utf8');
  }
  rmSync(data, { recursive: true, force: true });

  const page = await browser.open(await browser.context(), window);
  await page.load(`?fight&seed=5&dt=0.0166667&max-time=${seconds}`);
  await until(async () => (await page.state()) === 'ended');
  const web = JSON.parse(await page.evaluate('FS.readFile("/report.json", { encoding: "utf8" })'));
  // The saves hold the numbers as text: the same bytes mean the same digits.
  const webSaves = await page.saves();
  const unlike = Object.keys({ ...desktopSaves, ...webSaves }).filter((name) => desktopSaves[name] !== webSaves[name]);
  check('the seeded fight leaves the desktop\'s save files byte for byte', Object.keys(webSaves).length > 0 && unlike.length === 0,
    unlike.length ? `differ: ${unlike.join(' ')}` : Object.keys(webSaves).join(' '));
  writeFileSync(join(outDir, 'same-fight.json'), JSON.stringify({ desktop, web }, null, 2));
  for (const part of WINDOW_ONLY) { if (desktop) delete desktop[part]; delete web[part]; }
  const found = desktop ? differences(desktop, web) : ['the desktop run failed: ' + run.stderr];
  check('a seeded fight ends as it does headless on the desktop', found.length === 0,
    found.length ? found.join('; ') : `${web.frames} frames, wall at ${web.wall.z}, ${web.units.spawned.player + web.units.spawned.enemy} units`);
  await page.close();
}

// A portrait game on a landscape screen gets bars at its sides; a notch and a
// home bar move it into the part of the screen they leave free.
async function letterbox(browser) {
  const landscape = { width: 844, height: 390, deviceScaleFactor: 1, mobile: true };
  const page = await browser.open(await browser.context(), landscape);
  await page.load(`?${STEP}`);
  await page.frames(3);
  const cases = [
    ['a landscape screen', landscape, { left: 0, right: 0, top: 0, bottom: 0 }],
    ['a landscape phone with a notch and a home bar', landscape, { left: 47, right: 47, top: 0, bottom: 21 }],
    ['a portrait phone with a notch and a home bar', QUICK_PHONE, { left: 0, right: 0, top: 47, bottom: 34 }],
  ];
  for (const [name, metrics, insets] of cases) {
    await page.resize(metrics);
    await page.call('Emulation.setSafeAreaInsetsOverride', { insets });
    await page.frames(3);
    const picture = await page.screenshot(`letterbox-${metrics.width}x${metrics.height}-${insets.left}-${insets.bottom}.png`);
    const area = gameArea(metrics, insets);
    const columns = drawnSpan(picture, true), rows = drawnSpan(picture, false);
    const want = [[area.x, area.x + area.width - 1], [area.dh - area.y - area.height, area.dh - area.y - 1]];
    const near = (got, expected) => Math.abs(got[0] - expected[0]) <= 1 && Math.abs(got[1] - expected[1]) <= 1;
    check(`the game is letterboxed on ${name}`, near(columns, want[0]) && near(rows, want[1]),
      `drawn columns ${columns}, rows ${rows}; expected ${want[0]}, ${want[1]}`);
  }
  await page.close();
}

// The download a phone makes, gzip-compressed as a server would send it.
function downloadSize() {
  const sizes = {};
  for (const name of ['wallrush.wasm', 'wallrush.js', 'wallrush.data']) sizes[name] = gzipSync(readFileSync(join(pageDir, name)), { level: 9 }).length;
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  check('the compressed download is under 5 MB', total < DOWNLOAD_LIMIT_BYTES,
    `${(total / 1e6).toFixed(2)} MB (${Object.entries(sizes).map(([n, s]) => `${n} ${(s / 1e3).toFixed(0)} kB`).join(', ')})`);
}

// A measurement for the issue, not a check: frames a second with 200 units,
// at a phone's 3x size and at its CSS size.
async function frameRate(browser) {
  const figures = [];
  for (const metrics of [PHONE, QUICK_PHONE]) {
    const page = await browser.open(await browser.context(), metrics);
    await page.load('?fight&seed=3');
    await page.frames(10);
    await page.evaluate(['spawnUnits 100', 'spawnEnemyUnits 100']
      .map((line) => `Module.ccall("WallRushConsole", null, ["string"], ["${line}"])`).join(', ') + ', true');
    await page.frames(5);
    const before = (await page.report()).units;
    const measured = await page.evaluate(`new Promise((done) => { let frames = 0; const from = performance.now();
      const next = () => { frames++; if (performance.now() - from < 4000) requestAnimationFrame(next); else done({ frames, ms: performance.now() - from }); };
      requestAnimationFrame(next); })`);
    const after = (await page.report()).units;
    const figure = { fps: +(measured.frames * 1000 / measured.ms).toFixed(1), unitsAtStart: before.player + before.enemy,
      unitsAtEnd: after.player + after.enemy, size: `${metrics.width}x${metrics.height}@${metrics.deviceScaleFactor}` };
    figures.push(figure);
    console.log(`MEASURED ${figure.fps} frames a second with ${figure.unitsAtStart}..${figure.unitsAtEnd} units at ${figure.size}`);
    await page.close();
  }
  writeFileSync(join(outDir, 'fps.json'), JSON.stringify(figures, null, 2));
}

async function main() {
  mkdirSync(outDir, { recursive: true });
  const server = await serve();
  const profile = mkdtempSync(join(tmpdir(), 'wallrush-chromium-'));
  const session = launch(profile);
  const browser = new Browser(session, server);
  const only = process.env.WALLRUSH_WEB_ONLY;
  try {
    downloadSize();
    for (const [name, visit] of [['newPlayer', newPlayer], ['phoneFight', phoneFight], ['sameAsDesktop', sameAsDesktop],
      ['letterbox', letterbox], ['frameRate', frameRate]]) {
      if (only && only !== name) continue;
      if (name === 'frameRate' && !process.env.WALLRUSH_WEB_FPS && only !== name) continue;
      const from = Date.now();
      try {
        await visit(browser);
      } catch (error) {
        check(`${name} in the browser`, false, error.message);
      }
      console.log(`(${name}: ${((Date.now() - from) / 1000).toFixed(1)} s)`);
    }
  } finally {
    if (failures) console.log(browser.logs.slice(-30).join('\n'));
    // Closed through the protocol its helper processes go too; the profile
    // can then be removed (a few retries for their last writes).
    const exited = new Promise((resolve) => session.browser.once('exit', resolve));
    await Promise.race([session.send('Browser.close').catch(() => {}), sleep(5000)]);
    await Promise.race([exited, sleep(5000)]);
    session.browser.kill();
    server.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
  console.log(`(all: ${((Date.now() - started) / 1000).toFixed(1)} s)`);
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main();
