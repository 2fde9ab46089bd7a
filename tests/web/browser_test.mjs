// The game in headless Chromium against the desktop program.
//
// 1. Scripts: each plays in the page (index.html?seed=N&script=URL) and natively headless, and
//    both must end with the same status, print the same dump lines and error lines, and write
//    the same shots, pixel for pixel. Scenario scripts get a dump after every wait-until, shots
//    spread along them and a last look at the end; the fixtures here play as they stand.
// 2. The page as a player opens it: the first frame, the picture at a whole factor with black
//    bars, a tap that starts the game, a two-finger tap that changes the verb, the autosave kept
//    in IndexedDB across a reload, and a script the page refuses. Its size, the time to the first
//    frame and the cost of a frame are printed (measured, not asserted).
//
//   node tests/web/browser_test.mjs --site build-web --native build/src/app/lira [--out DIR]
//
// Chromium is driven through its DevTools protocol on a pipe (no packages needed); the shots of
// both sides and the page's screenshots are left in --out to be looked at.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const opt = { site: 'build-web', native: 'build/src/app/lira', out: 'build/web-test', chromium: 'chromium' };
for (let i = 2; i < process.argv.length; i += 2) opt[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const k of ['site', 'native', 'out']) opt[k] = path.resolve(ROOT, opt[k]);

// Scripts played on both sides. `status` is what both must end with (0 unless given).
const CASES = [
  { file: 'tests/scenarios/historia_5.txt' },  // the whole story for seed 5
  // A death in a hold-up and the new game after it. (The page plays scripts without a save, so
  // not the death scripts that answer the title's question over the save a death leaves.)
  { file: 'tests/scenarios/atraco_resistir.txt' },
  { file: 'tests/scenarios/extras_pausa.txt' },
  { file: 'tests/scenarios/bar_tragaperras.txt' },
  { file: 'tests/scenarios/paseantes_charlas.txt' },
  { file: 'tests/scenarios/hospital_operacion.txt' },
  { file: 'tests/web/vistas.txt' },  // the title, the kitchen, a line, a street
  { file: 'tests/web/falla.txt', status: 1 },
  { file: 'tests/web/mal.txt', status: 2 },
];
const SHOTS_PER_SCENARIO = 8;

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
  return ok;
}

// ------------------------------------------------------------------ PNG pixels

// The pixels of a PNG as RGBA rows (8-bit grey, RGB or RGBA, palette, not interlaced: what SDL
// and Chromium write).
function pngPixels(buf) {
  let p = 8, w = 0, h = 0, depth = 0, type = 0, palette = null;
  const idat = [];
  while (p < buf.length) {
    const len = buf.readUInt32BE(p), kind = buf.toString('latin1', p + 4, p + 8), data = buf.subarray(p + 8, p + 8 + len);
    if (kind === 'IHDR') {
      w = data.readUInt32BE(0); h = data.readUInt32BE(4); depth = data[8]; type = data[9];
      if (depth !== 8 || data[12] !== 0) throw new Error(`PNG of depth ${depth}, interlace ${data[12]}`);
    } else if (kind === 'PLTE') palette = data;
    else if (kind === 'IDAT') idat.push(data);
    p += 12 + len;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = w * channels;
  const rows = Buffer.alloc(h * stride), out = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0, b = y ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y ? rows[(y - 1) * stride + x - channels] : 0;
      const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      rows[y * stride + x] = (src[x] + pred) & 255;
    }
  }
  for (let i = 0; i < w * h; i++) {
    const s = i * channels, d = i * 4;
    if (type === 6) rows.copy(out, d, s, s + 4);
    else if (type === 2) { rows.copy(out, d, s, s + 3); out[d + 3] = 255; }
    else if (type === 3) { palette.copy(out, d, rows[s] * 3, rows[s] * 3 + 3); out[d + 3] = 255; }
    else { out[d] = out[d + 1] = out[d + 2] = rows[s]; out[d + 3] = type === 4 ? rows[s + 1] : 255; }
  }
  return { w, h, px: out };
}
const pixel = (img, x, y) => [...img.px.subarray((y * img.w + x) * 4, (y * img.w + x) * 4 + 4)];
function samePixels(a, b) {
  if (a.w !== b.w || a.h !== b.h) return `${a.w}x${a.h} against ${b.w}x${b.h}`;
  let differ = 0, first = -1;
  for (let i = 0; i < a.px.length; i += 4)
    if (a.px.readUInt32BE(i) !== b.px.readUInt32BE(i)) { differ++; if (first < 0) first = i / 4; }
  return differ ? `${differ} pixels differ, the first at (${first % a.w}, ${Math.floor(first / a.w)})` : '';
}

// ------------------------------------------------------------------ the server

// The page's folder at /, the cases' scripts at /cases/; what each answer sent is counted.
function serve(site, cases) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png' };
  const sent = [];
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    const [root, rel] = url.pathname.startsWith('/cases/') ? [cases, url.pathname.slice(7)] : [site, url.pathname.slice(1) || 'index.html'];
    const file = path.resolve(root, decodeURIComponent(rel));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(body);
    sent.push({ path: url.pathname, bytes: body.length });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({ server, sent, port: server.address().port })));
}

// ------------------------------------------------------------------ Chromium

class Browser {
  static async start(exe) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lira-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-pipe',
                  'about:blank'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const child = spawn(exe, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    child.stderr.on('data', () => {});  // (its chatter about D-Bus and the like)
    const b = new Browser(child, profile);
    await b.send('Target.setDiscoverTargets', { discover: false });
    return b;
  }
  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.next = 1;
    this.waiting = new Map();
    this.handlers = [];
    let pending = Buffer.alloc(0);
    child.stdio[4].on('data', chunk => {
      pending = Buffer.concat([pending, chunk]);
      for (let end; (end = pending.indexOf(0)) >= 0; pending = pending.subarray(end + 1)) {
        const m = JSON.parse(pending.subarray(0, end).toString());
        if (m.id && this.waiting.has(m.id)) {
          const { resolve, reject, method } = this.waiting.get(m.id);
          this.waiting.delete(m.id);
          if (m.error) reject(new Error(`${method}: ${m.error.message}`));
          else resolve(m.result);
        } else for (const h of this.handlers) h(m);
      }
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.next++;
    this.child.stdio[3].write(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }
  // A tab in a browser context of its own (its own storage, unless one is given).
  async page(width, height, context) {
    const browserContextId = context || (await this.send('Target.createBrowserContext')).browserContextId;
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId, browserContextId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    return page;
  }
  async close() {
    this.child.kill();
    await new Promise(r => this.child.once('exit', r));
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId, targetId, context) {
    Object.assign(this, { browser, sessionId, targetId, context });
  }
  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }
  async until(expression, ms, what) {
    const end = Date.now() + ms;
    for (;;) {
      const v = await this.eval(expression).catch(() => undefined);
      if (v) return v;
      if (Date.now() > end) throw new Error(`no ${what} after ${ms / 1000} s`);
      await new Promise(r => setTimeout(r, 50));
    }
  }
  async shot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
  mouse(type, x, y, button = 'left') {
    return this.send('Input.dispatchMouseEvent', { type, x, y, button, clickCount: 1 });
  }
  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  }
  close() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }
}

const sleep = ms => new Promise(r => setTimeout(r, ms));

// ------------------------------------------------------------------ scripts on both sides

function seedOf(text) {
  const m = /^# seed: (\d+)\n/.exec(text);
  return m ? m[1] : '1';
}

// A scenario with a dump after every wait-until, shots spread along them, and a last look.
function traced(text) {
  const lines = text.split('\n');
  const waits = lines.filter(l => /^wait-until\b/.test(l)).length;
  const every = Math.max(1, Math.ceil(waits / SHOTS_PER_SCENARIO));
  const out = [];
  let n = 0;
  for (const l of lines) {
    if (/^quit\b/.test(l)) break;
    out.push(l);
    if (/^wait-until\b/.test(l)) {
      out.push('dump');
      if (++n % every === 0) out.push(`shot s${String(n).padStart(3, '0')}.png`);
    }
  }
  out.push('wait 60', 'dump', 'shot last.png');
  return out.join('\n') + '\n';
}

async function compareScript(browser, port, c) {
  const text = fs.readFileSync(path.join(ROOT, c.file), 'utf8');
  const name = path.basename(c.file), label = name.replace(/\.txt$/, '');
  const script = c.file.startsWith('tests/scenarios/') ? traced(text) : text;
  const seed = seedOf(text);
  const dir = path.join(opt.out, label), nativeDir = path.join(dir, 'native'), caseDir = path.join(opt.out, 'cases', label);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(nativeDir, { recursive: true });
  fs.mkdirSync(caseDir, { recursive: true });
  fs.writeFileSync(path.join(nativeDir, name), script);
  fs.writeFileSync(path.join(caseDir, name), script);

  const t0 = Date.now();
  const native = spawnSync(opt.native, ['--headless', '--no-save', '--seed', seed, '--script', name],
                           { cwd: nativeDir, encoding: 'utf8', maxBuffer: 1 << 28,
                             env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const nativeMs = Date.now() - t0;

  const page = await browser.page(1280, 800);
  const t1 = Date.now();
  await page.send('Page.navigate', { url: `http://127.0.0.1:${port}/index.html?seed=${seed}&script=/cases/${label}/${name}` });
  const title = await page.until(`document.title.startsWith('lira: exit') && document.title`, 600000, `end of ${name}`);
  const webMs = Date.now() - t1;
  const web = await page.eval(`({ out: document.getElementById('out').textContent,
    err: document.getElementById('err').textContent,
    shots: [...document.querySelectorAll('#shots img')].map(i => [i.dataset.path, i.src]) })`);
  await page.close();

  const want = c.status || 0;
  const status = Number(title.slice('lira: exit '.length));
  let ok = check(native.status === want && status === want, `${name} (seed ${seed}): status ${status} in the page, ${native.status} natively, ${want} wanted  [${(webMs / 1000).toFixed(1)} s in the page, ${(nativeMs / 1000).toFixed(1)} s natively]`);
  const dumps = native.stdout.split('\n').filter(Boolean).length;
  ok = check(web.out === native.stdout, `${name}: the same ${dumps} dump lines`) && ok;
  if (web.out !== native.stdout) fs.writeFileSync(path.join(dir, 'web-out.txt'), web.out);
  ok = check(web.err === native.stderr, `${name}: the same error lines${native.stderr ? ': ' + native.stderr.trim().split('\n')[0] : ' (none)'}`) && ok;
  if (web.err !== native.stderr) console.log(`     page: ${JSON.stringify(web.err.slice(0, 300))}\n     desktop: ${JSON.stringify(native.stderr.slice(0, 300))}`);
  const nativeShots = fs.readdirSync(nativeDir).filter(f => f.endsWith('.png')).sort();
  ok = check(JSON.stringify(web.shots.map(s => s[0]).sort()) === JSON.stringify(nativeShots),
             `${name}: the same ${nativeShots.length} shots written`) && ok;
  let identical = 0;
  for (const [file, src] of web.shots) {
    const bytes = Buffer.from(src.slice(src.indexOf(',') + 1), 'base64');
    fs.writeFileSync(path.join(dir, 'web-' + file), bytes);
    if (!fs.existsSync(path.join(nativeDir, file))) continue;
    const theirs = fs.readFileSync(path.join(nativeDir, file));
    if (bytes.equals(theirs)) { identical++; continue; }
    const why = samePixels(pngPixels(bytes), pngPixels(theirs));
    ok = check(!why, `${name}: ${file} pixel for pixel${why ? ': ' + why : ''}`) && ok;
  }
  if (web.shots.length) check(true, `${name}: ${web.shots.length} shots the same (${identical} byte for byte)`);
  return ok;
}

// ------------------------------------------------------------------ the page as a player opens it

async function playThePage(browser, server) {
  const W = 1280, H = 800;  // a factor of 4: 1136 x 640, bars of 72 and 80 pixels
  const context = (await browser.send('Target.createBrowserContext')).browserContextId;
  let page = await browser.page(W, H, context);
  server.sent.length = 0;
  const t0 = Date.now();
  await page.send('Page.navigate', { url: `http://127.0.0.1:${server.port}/index.html?seed=4` });
  const first = Number(await page.until('document.body.dataset.firstFrame', 60000, 'first frame'));
  const wall = Date.now() - t0;
  const bytes = Object.fromEntries(server.sent.map(s => [s.path, s.bytes]));
  const total = server.sent.reduce((n, s) => n + s.bytes, 0);
  const kib = n => `${(n / 1024).toFixed(0)} KiB`;
  const gz = f => zlib.gzipSync(fs.readFileSync(path.join(opt.site, f)), { level: 9 }).length;
  console.log(`page size: lira.wasm ${kib(bytes['/lira.wasm'] || 0)} (${kib(gz('lira.wasm'))} gzipped), ` +
              `lira.data ${kib(bytes['/lira.data'] || 0)} (${kib(gz('lira.data'))} gzipped), ` +
              `lira.js ${kib(bytes['/lira.js'] || 0)}, index.html ${kib(bytes['/index.html'] || 0)}; ` +
              `total transfer ${kib(total)} in ${server.sent.length} requests`);
  console.log(`first frame: ${first} ms after the page began (${wall} ms from the navigation as the test saw it)`);
  check(bytes['/lira.wasm'] > 0 && bytes['/lira.data'] > 0 && bytes['/lira.js'] > 0, 'the page loads lira.js, lira.wasm and lira.data');

  // The logo, then the title (after 300 frames, as a script waits for it); frames are measured
  // meanwhile.
  await page.until('Number(document.body.dataset.frames) >= 360', 120000, 'title');
  const stats = await page.eval(`({ ...document.body.dataset })`);
  console.log(`frame cost at the title: ${stats.frameMs} ms a frame on average, ${stats.worstMs} ms the worst of ` +
              `the last 60 (renderer ${stats.renderer || '?'}; ${stats.frames} frames in ${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  const title = await page.shot();
  fs.writeFileSync(path.join(opt.out, 'page-titulo.png'), title);
  const t = pngPixels(title);
  const bar = [pixel(t, 10, 10), pixel(t, W - 10, H / 2), pixel(t, W / 2, H - 10)];
  check(t.w === W && t.h === H && bar.every(p => p[0] + p[1] + p[2] === 0), 'the canvas fills the page, the bars are black');
  check(pixel(t, W / 2, H / 2).slice(0, 3).some(v => v > 0), 'the picture is in the middle');
  check(await page.eval(`getComputedStyle(document.getElementById('carga')).display === 'none'`), 'the loading bar is gone');

  // A tap starts the game, as a click does, and the sound; once she is free at home the game saves.
  const sound = () => page.eval(`Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`);
  const soundBefore = await sound();
  await page.touch('touchStart', [[W / 2, H / 2]]);
  await sleep(40);
  await page.touch('touchEnd', []);
  await sleep(200);
  const soundAfter = await sound();
  check(soundAfter === 'running', `the sound runs after the first touch (${soundBefore} before it, ${soundAfter} after)`);
  const saved = await page.until(`Module.FS.analyzePath('/libsdl/lira/partida.txt').exists`, 30000, 'autosave').catch(() => false);
  check(saved, 'a tap on the title starts the game, and the game saves once she is free at home');
  await sleep(500);
  const home = await page.shot();
  fs.writeFileSync(path.join(opt.out, 'page-cocina.png'), home);
  const inside = await page.eval(`({ ...document.body.dataset })`);
  console.log(`frame cost at home: ${inside.frameMs} ms a frame on average, ${inside.worstMs} ms the worst of the last 60; ` +
              `memory ${(await page.eval('Module.HEAP8.length') / 2 ** 20).toFixed(0)} MiB`);
  // The verb button (bottom right) shows the verb; two fingers tapped change it.
  const verb = img => { const p = pngPixels(img); return [0, 1, 2, 3].map(i => pixel(p, 72 + 4 * 265 + i * 6, 80 + 4 * 148)).join(); };
  const before = verb(home);
  await page.touch('touchStart', [[W / 2, H / 2]]);
  await page.touch('touchStart', [[W / 2, H / 2], [W / 2 + 60, H / 2]]);
  await sleep(30);
  await page.touch('touchEnd', []);
  await sleep(800);
  const after = await page.shot();
  fs.writeFileSync(path.join(opt.out, 'page-verbo.png'), after);
  check(verb(after) !== before, 'a two-finger tap changes the verb');

  // The autosave (made once she is free at home) is in IndexedDB: a reload finds it.
  await sleep(1000);  // (the write to IndexedDB is asynchronous)
  await page.close();
  page = await browser.page(W, H, context);
  await page.send('Page.navigate', { url: `http://127.0.0.1:${server.port}/index.html` });
  await page.until('document.body.dataset.firstFrame', 60000, 'first frame after the reload');
  check(await page.eval(`Module.FS.analyzePath('/libsdl/lira/partida.txt').exists`), 'after a reload the save is still there (IndexedDB)');
  await page.close();

  // A script from another site, or one that is not there, is refused: status 2, nothing played.
  for (const [script, what] of [['http://example.invalid/x.txt', 'from another site'], ['/cases/none.txt', 'that does not exist']]) {
    page = await browser.page(640, 400);
    await page.send('Page.navigate', { url: `http://127.0.0.1:${server.port}/index.html?script=${encodeURIComponent(script)}` });
    const end = await page.until(`document.title.startsWith('lira: exit') && document.title`, 20000, 'refusal');
    check(end === 'lira: exit 2', `a script ${what} is refused (${end})`);
    await page.close();
  }
}

// ------------------------------------------------------------------ main

const main = async () => {
  for (const f of ['index.html', 'lira.js', 'lira.wasm', 'lira.data'])
    if (!fs.existsSync(path.join(opt.site, f))) throw new Error(`no ${f} in ${opt.site}: build with scripts/web.sh`);
  fs.mkdirSync(path.join(opt.out, 'cases'), { recursive: true });
  const server = await serve(opt.site, path.join(opt.out, 'cases'));
  const browser = await Browser.start(opt.chromium);
  try {
    for (const c of CASES) await compareScript(browser, server.port, c);
    await playThePage(browser, server);
  } finally {
    await browser.close();
    server.server.close();
  }
  console.log(failures ? `${failures} checks failed (see ${opt.out})` : `all checks passed (shots in ${opt.out})`);
  process.exit(failures ? 1 : 0);
};
main().catch(e => { console.error('browser test: ' + (e.stack || e)); process.exit(1); });
