'use strict';
// The live view in Debian's Chromium: after a match played on the control
// window, /board shows what the scoreboard window shows; the page finds the
// program again after a restart; /overlay draws on a transparent page.
// Usage: node livebrowser.js <scriptedmatch program> [screenshot folder]
const puppeteer = require('puppeteer-core');
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const driver = process.argv[2];
const shots = process.argv[3];
let passed = 0, failed = 0;

function check(name, ok, detail) {
  if (ok) {
    ++passed;
    console.log('PASS ' + name);
  } else {
    ++failed;
    console.log('FAIL ' + name + (detail ? ': ' + detail : ''));
  }
}

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer().listen(0, '127.0.0.1', () => {
      const p = s.address().port;
      s.close(() => resolve(p));
    });
  });
}

// Starts the control window with the live view on and plays a match; the
// promise holds the process and what its scoreboard window shows.
function playMatch(port, script) {
  return new Promise((resolve, reject) => {
    const proc = spawn(driver, ['--port', String(port), '--script', script],
                       { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    const timer = setTimeout(() => reject(new Error('the match program did not report')), 30000);
    proc.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/^SHOWN (.*)$/m);
      if (m) {
        clearTimeout(timer);
        resolve({ proc, shown: JSON.parse(m[1]) });
      }
    });
    proc.on('exit', (code) => reject(new Error('the match program ended with ' + code)));
  });
}

function stop(proc) {
  return new Promise((resolve) => {
    proc.removeAllListeners('exit');
    proc.on('exit', resolve);
    proc.kill('SIGTERM');
  });
}

// What the page shows, in the same terms as the scoreboard window's report.
function pageShows(page) {
  return page.evaluate(() => {
    const t = (id) => document.getElementById(id).textContent;
    const on = (id) => !document.getElementById(id).hidden;
    const lamps = (side) => {
      const out = [];
      for (let c = 0; c < 2; ++c) for (let s = 0; s < 4; ++s) out.push(on(side + '-lamp-' + c + '-' + s));
      return out;
    };
    return {
      scr: t('scr'), scb: t('scb'),
      clock: on('Frame1') ? t('Label5') + t('Label7') + t('Label6') + t('Label8') : '',
      akaSenshu: on('Shape4_37') && on('label1_15'), aoSenshu: on('Shape4_38') && on('label1_16'),
      akaLamps: lamps('aka'), aoLamps: lamps('ao'), field: t('Label4'),
    };
  });
}

function same(a, b) {
  const keys = Object.keys(a).sort();
  return JSON.stringify(keys) === JSON.stringify(Object.keys(b).sort()) &&
         keys.every((k) => JSON.stringify(a[k]) === JSON.stringify(b[k]));
}

async function waitForSame(page, shown, ms) {
  const until = Date.now() + ms;
  let seen;
  while (Date.now() < until) {
    seen = await pageShows(page);
    if (same(seen, shown)) return { ok: true, seen };
    await new Promise((r) => setTimeout(r, 100));
  }
  return { ok: false, seen };
}

// The RGBA pixels of a PNG as Chromium writes it (8 bits, no interlace).
function decodePng(bytes) {
  const buf = Buffer.from(bytes);
  let pos = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), kind = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      type = data[9];
    } else if (kind === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * bpp, px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const f = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= bpp ? px[y * stride + x - bpp] : 0, b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y > 0 ? px[(y - 1) * stride + x - bpp] : 0;
      let v = row[x];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + x] = v & 255;
    }
  }
  return { width, height, bpp, alpha: (x, y) => (bpp === 4 ? px[(y * width + x) * 4 + 3] : 255) };
}

(async () => {
  const port = await freePort();
  const base = 'http://127.0.0.1:' + port;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vurodo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  let match;
  try {
    match = await playMatch(port, 'first');
    const page = await browser.newPage();
    const problems = [];
    // Refused connections while the program is away are expected; refused
    // scripts or styles and script errors are not.
    page.on('console', (m) => { if (/Refused|Content Security Policy/.test(m.text())) problems.push(m.text()); });
    page.on('pageerror', (e) => problems.push(String(e)));
    await page.setViewport({ width: 1280, height: 720 });
    await page.goto(base + '/board', { waitUntil: 'load' });
    let r = await waitForSame(page, match.shown, 10000);
    check('board shows what the scoreboard window shows', r.ok,
          'window ' + JSON.stringify(match.shown) + ' page ' + JSON.stringify(r.seen));
    check('the match scored and penalised', match.shown.scr !== '0' && match.shown.aoLamps.includes(true) &&
          match.shown.clock !== '1:30', JSON.stringify(match.shown));

    if (shots) {
      fs.mkdirSync(shots, { recursive: true });
      await page.setViewport({ width: 1920, height: 1080 });
      await page.screenshot({ path: path.join(shots, 'live-board-1920x1080.png') });
      await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2 });
      await page.screenshot({ path: path.join(shots, 'live-board-phone.png') });
      await page.setViewport({ width: 1280, height: 720 });
    }

    // The program restarts with another match: the page finds it by itself.
    await stop(match.proc);
    await page.waitForFunction(() => document.body.dataset.connected === '0', { timeout: 10000 });
    match = await playMatch(port, 'second');
    r = await waitForSame(page, match.shown, 20000);
    check('board reconnects after the program restarts', r.ok,
          'window ' + JSON.stringify(match.shown) + ' page ' + JSON.stringify(r.seen));
    check('no script errors or policy violations on the board', problems.length === 0, problems.join(' | '));

    const overlay = await browser.newPage();
    await overlay.setViewport({ width: 1280, height: 720 });
    await overlay.goto(base + '/overlay?pos=top-right&scale=1.5&margin=10', { waitUntil: 'load' });
    await overlay.waitForFunction(() => !document.getElementById('bar').hidden, { timeout: 10000 });
    const box = await overlay.evaluate(() => {
      const b = document.getElementById('bar').getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, text: document.getElementById('bar').innerText };
    });
    const png = decodePng(await overlay.screenshot({ omitBackground: true }));
    const cx = Math.round((box.left + box.right) / 2), cy = Math.round((box.top + box.bottom) / 2);
    check('overlay is transparent around the bar', png.bpp === 4 && png.alpha(5, 5) === 0 &&
          png.alpha(5, png.height - 5) === 0 && png.alpha(cx, png.height - 5) === 0,
          'alpha ' + png.alpha(5, 5) + ' ' + png.alpha(5, png.height - 5));
    check('overlay bar drawn top right', png.alpha(cx, cy) === 255 && Math.abs(box.right - 1270) < 2 &&
          Math.abs(box.top - 10) < 2, JSON.stringify(box));
    check('overlay shows the scores', box.text.includes(match.shown.scr) && box.text.includes(match.shown.scb),
          box.text);
    if (shots) {
      const clip = { x: box.left - 30, y: 0, width: box.right - box.left + 40, height: box.bottom + 30 };
      await overlay.screenshot({ path: path.join(shots, 'live-overlay.png'), omitBackground: true, clip });
    }
  } catch (e) {
    check('browser test ran to the end', false, String(e && e.stack || e));
  } finally {
    if (match) await stop(match.proc);
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
})();
