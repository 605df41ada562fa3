// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The live view in Debian's Chromium: /board shows what the scoreboard
// window shows, field by field, for a table of match states, also on phones
// and also when it takes the match from the hall's broker; the page finds the
// program again after a restart; /overlay draws on a transparent page; the
// pages use only the brokers the program allows.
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

// A desktop for the control window with the scoreboard's screen beside it,
// 16:9 like the browser window the board is compared in. (The offscreen
// platform orders its screens by name and takes the first as the main one.)
function desktop() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vurodo-screens-'));
  const file = path.join(dir, 'screens.json');
  const screen = (name, x) => ({ name, x, y: 0, width: 1280, height: 720, logicalDpi: 96 });
  fs.writeFileSync(file, JSON.stringify({ screens: [screen('main', 0), screen('scoreboard', 1280)] }));
  return 'offscreen:configfile=' + file;
}
const platform = desktop();

// Starts the control window with the live view on and plays a match; the
// promise holds the process and what its scoreboard window shows.
function playMatch(port, script) {
  return new Promise((resolve, reject) => {
    const proc = spawn(driver, ['--port', String(port), '--script', script],
                       { env: { ...process.env, QT_QPA_PLATFORM: platform }, stdio: ['ignore', 'pipe', 'inherit'] });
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
    if (proc.exitCode !== null || proc.signalCode !== null) {
      resolve();
      return;
    }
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
    // Lit lamps, category 1 C K HC H then category 2, as the window counts
    // its shapes.
    const lamps = (first) => {
      const out = [];
      for (let n = first; n < first + 8; ++n) out.push(on('Shape4(' + n + ')'));
      return out;
    };
    return {
      scr: t('scr'), scb: t('scb'),
      clock: on('Frame1') ? t('Label5') + t('Label7') + t('Label6') + t('Label8') : '',
      akaSenshu: on('Shape4(37)') && on('label1(15)'), aoSenshu: on('Shape4(38)') && on('label1(16)'),
      akaLamps: lamps(5), aoLamps: lamps(13), field: t('Label4'),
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
  return { width, height, bpp, alpha: (x, y) => (bpp === 4 ? px[(y * width + x) * 4 + 3] : 255),
           rgb: (x, y) => [0, 1, 2].map((c) => px[(y * width + x) * bpp + c]) };
}


// A Mosquitto of the test's own on loopback, with a websockets listener for
// the pages; null when it is not installed.
async function startBroker() {
  const program = ['/usr/sbin/mosquitto', '/usr/bin/mosquitto'].find((p) => fs.existsSync(p));
  if (!program) return null;
  const port = await freePort(), ws = await freePort();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vurodo-broker-'));
  let conf = 'per_listener_settings false\nallow_anonymous true\nlog_type error\n' +
             'listener ' + port + ' 127.0.0.1\nlistener ' + ws + ' 127.0.0.1\nprotocol websockets\n';
  // Run as root, the broker would otherwise become user mosquitto.
  if (process.getuid && process.getuid() === 0) conf += 'user root\n';
  fs.writeFileSync(path.join(dir, 'm.conf'), conf);
  const proc = spawn(program, ['-c', path.join(dir, 'm.conf')], { stdio: ['ignore', 'ignore', 'inherit'] });
  const accepts = (p) => new Promise((resolve) => {
    const c = net.connect(p, '127.0.0.1', () => { c.destroy(); resolve(true); });
    c.on('error', () => resolve(false));
  });
  for (let i = 0; i < 100; ++i) {
    if (await accepts(port) && await accepts(ws)) return { proc, port, ws };
    await new Promise((r) => setTimeout(r, 50));
  }
  proc.kill();
  return null;
}

// The control window in its "states" script: put(state) puts a state on it
// and resolves with what it then shows.
function stateDriver(port, extra) {
  const proc = spawn(driver, ['--port', String(port), '--script', 'states', ...extra],
                     { env: { ...process.env, QT_QPA_PLATFORM: platform }, stdio: ['pipe', 'pipe', 'inherit'] });
  let out = '';
  const waiting = [];
  proc.stdout.on('data', (d) => {
    out += d;
    let nl;
    while ((nl = out.indexOf('\n')) >= 0) {
      const line = out.slice(0, nl);
      out = out.slice(nl + 1);
      if (line.startsWith('SHOWN ') && waiting.length) waiting.shift()(JSON.parse(line.slice(6)));
    }
  });
  const next = () => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the match program did not report')), 30000);
    waiting.push((shown) => { clearTimeout(timer); resolve(shown); });
  });
  const first = next();
  return {
    proc, first,
    put(state) {
      const answer = next();
      proc.stdin.write(JSON.stringify(state) + '\n');
      return answer;
    },
  };
}

// What decides the layout of a state, for waiting until a page has it.
function layoutKey(s) {
  const side = (x) => ({ score: x.score, name: x.name, club: x.club, winner: x.winner });
  return JSON.stringify({ aka: side(s.aka || {}), ao: side(s.ao || {}), field: s.fieldNumber, mirrored: s.mirrored,
                          decision: s.decision, ko: !!(s.ko && s.ko.shown) });
}

// Resolves with '' once the page has the state, else with what it has.
async function waitForState(page, state, ms) {
  const want = layoutKey(state);
  const until = Date.now() + ms;
  let key = '';
  while (Date.now() < until) {
    const seen = await page.evaluate(() => (window.boardState ? JSON.stringify(window.boardState) : ''));
    key = seen ? layoutKey(JSON.parse(seen)) : 'nothing';
    if (key === want) return '';
    await new Promise((r) => setTimeout(r, 50));
  }
  return 'the page has ' + key + ' for ' + want;
}

// Every field the page shows: place and size relative to the board, and
// the font size of a text, as the window reports its fields.
function pageFields(page) {
  return page.evaluate(() => {
    const board = document.getElementById('board');
    const b = board.getBoundingClientRect();
    const out = {};
    for (const el of board.querySelectorAll('[id]')) {
      if (!el.checkVisibility()) continue;
      const r = el.getBoundingClientRect();
      const g = [r.left - b.left, r.top - b.top, r.width, r.height];
      if (el.classList.contains('text')) g.push(parseFloat(getComputedStyle(el).fontSize));
      out[el.id] = g;
    }
    return out;
  });
}

// The same fields shown, each edge within the tolerance, each font within a
// pixel. Both draw with the same font files (Liberation Sans for Arial), so
// what differs is rounding: the window rounds each field's edges and its
// font to whole pixels at a scale of 1.2, the page at 1280/1067 of the
// table's board, and a room taken from other fields' rounded edges moves
// with them. That moves an edge by up to 3 pixels, and the end of a long
// text by up to about 1 % of its width (Qt and Chromium place glyphs with
// their own sub-pixel steps). A room that is within a fraction of a pixel
// of what the next font size needs may give that size on one side and not
// on the other: a text one font pixel apart may differ by its width per
// pixel of font. A text in another room or rule is off by far more.
function compareFields(win, pg) {
  const problems = [];
  for (const name of new Set([...Object.keys(win), ...Object.keys(pg)])) {
    const a = win[name], b = pg[name];
    if (!a || !b) {
      problems.push(name + (a ? ' not on the page' : ' only on the page'));
      continue;
    }
    const fontApart = a.length > 4 ? Math.abs(a[4] - b[4]) : 0;
    const tolX = 3 + 0.012 * a[2] + (fontApart ? a[2] / a[4] : 0);
    const tolY = 3 + (fontApart ? a[3] / a[4] : 0);
    const edges = [[a[0], b[0], tolX], [a[1], b[1], tolY], [a[0] + a[2], b[0] + b[2], tolX],
                   [a[1] + a[3], b[1] + b[3], tolY]];
    if (edges.some(([x, y, tol]) => Math.abs(x - y) > tol) || fontApart > 1)
      problems.push(name + ' window ' + JSON.stringify(a) + ' page ' + JSON.stringify(b.map((v) => +v.toFixed(1))));
  }
  return problems;
}

// States the board must show as the window does, each put on the window as
// the operator would (scores, names, a decision, the mirror switch).
function matchState(change) {
  const side = (o) => Object.assign({ score: 0, penalties: [[false, false, false, false], [false, false, false, false]],
                                      senshu: false, winner: false, digitsShown: true, name: '', club: '' }, o);
  const s = { clock: { minutes: '1', tens: '3', units: '0' }, ko: { shown: false }, fieldNumber: '3',
              mirrored: false, decision: '' };
  Object.assign(s, change);
  s.aka = side(change.aka || {});
  s.ao = side(change.ao || {});
  return s;
}
const longNames = { aka: { name: 'Alexandra Papadopoulou-Kowalczyk', club: 'Budokan Thessaloniki Karate Academy' },
                    ao: { name: 'Yuki Tanaka', club: 'JPN' } };
const states = [
  ['scores 14:13', matchState({ aka: { score: 14 }, ao: { score: 13 } })],
  ['scores 99:99', matchState({ aka: { score: 99 }, ao: { score: 99 } })],
  ['field 16', matchState({ fieldNumber: '16', aka: { score: 1 } })],
  ['long names, the club on a second line, a flag',
   matchState({ aka: Object.assign({ score: 2 }, longNames.aka), ao: Object.assign({ score: 10 }, longNames.ao) })],
  ['short name with its club on one line', matchState({ aka: { name: 'Ana Li', club: 'Kyoto' }, ao: { name: 'Bo' } })],
  ['hantei for Ao', matchState({ clock: { minutes: '0', tens: '0', units: '0' }, decision: 'hantei',
                                 aka: Object.assign({ score: 4 }, longNames.aka),
                                 ao: Object.assign({ score: 4, winner: true }, longNames.ao) })],
  ['hikiwake', matchState({ clock: { minutes: '0', tens: '0', units: '0' }, decision: 'hikiwake',
                            aka: { score: 2, name: 'Ana Li' }, ao: { score: 2, name: 'Bo' } })],
  ['mirrored, 14:13 with names', matchState({ mirrored: true,
                                              aka: Object.assign({ score: 14 }, longNames.aka),
                                              ao: Object.assign({ score: 13 }, longNames.ao) })],
  ['KO display, mirrored', matchState({ mirrored: true, ko: { shown: true }, ao: { score: 3 } })],
];

// The board for the hall: a WKF bout and a team match in progress, put on
// the window as an undo would.
const wkfBout = Object.assign(matchState({
  aka: { score: 12, name: 'Sato Kenji', club: 'JPN', senshu: true, wkfPenalty: '2C', review: { cards: 1 } },
  ao: { score: 9, name: 'Dupont Jean-Baptiste', club: 'FRA', wkfPenalty: 'HC', review: { cards: 0 } },
}), { rules: 'wkf', category: 'Senior Male -67 kg', round: 'Final', onDeck: { aka: 'Rossi Marco', ao: 'Weber Jonas' } });
const teamBout = Object.assign(matchState({
  aka: { score: 3, name: 'Tanaka Ryo', review: { cards: 1 } },
  ao: { score: 1, name: 'Martin Hugo', wkfPenalty: '1C', review: { cards: 1 } },
}), { rules: 'wkf', category: 'Team Male', round: 'Bronze',
      team: { active: true, akaTeam: 'Japan', akaClub: 'JPN', aoTeam: 'France', aoClub: 'FRA', boutCount: 5, boutIndex: 2,
              bouts: [{ aka: 'A', ao: 'B', result: 'aka', akaPoints: 5, aoPoints: 2 },
                      { aka: 'C', ao: 'D', result: 'ao', akaPoints: 1, aoPoints: 3 },
                      { aka: 'Tanaka Ryo', ao: 'Martin Hugo', result: '' }, { aka: 'E', ao: 'F' }, { aka: 'G', ao: 'H' }],
              akaVictories: 1, aoVictories: 1, akaPoints: 6, aoPoints: 5, stage: '' } });
// Won by a name too long to read beside how: the side's name stands in.
const wkfWon = Object.assign({}, wkfBout, { ao: Object.assign({}, wkfBout.ao, { winner: true, how: 'wazaari' }) });
const hallStates = [['WKF bout', wkfBout], ['WKF bout won by Ao', wkfWon], ['team match', teamBout],
                    ['team match, mirrored', Object.assign({}, teamBout, { mirrored: true })]];

// The items the page's board for the hall drew, once its texts are those
// the window shows (or after `ms`).
async function pageHallItems(page, win, ms) {
  const want = JSON.stringify(win.items.map((i) => i.text || ''));
  const until = Date.now() + ms;
  let items = null;
  while (Date.now() < until) {
    items = await page.evaluate(() => window.hallItems || null);
    if (items && JSON.stringify(items.map((i) => i.text || '')) === want) break;
    await new Promise((r) => setTimeout(r, 50));
  }
  return items || [];
}

// The same items in the same order and, within the browser's and Qt's own
// sub-pixel steps, in the same places: a text's font size within a pixel,
// its left edge within 3 pixels plus 1.5 % of its width, its baseline
// within 3 pixels; a box or flag's edges within 2 pixels.
function compareHall(win, pg) {
  const problems = [];
  if (win.items.length !== pg.length) problems.push('window ' + win.items.length + ' items, page ' + pg.length);
  for (let i = 0; i < Math.min(win.items.length, pg.length); ++i) {
    const a = win.items[i], b = pg[i];
    const say = (why) => problems.push(a.name + ': ' + why + ' (window ' + JSON.stringify(a) + ', page ' +
      JSON.stringify({ name: b.name, text: b.text, px: b.px, x: b.x, baseline: b.baseline, rect: b.rect }) + ')');
    if (a.name !== b.name) say('another item');
    else if (a.text !== undefined) {
      if (a.text !== b.text) say('another text');
      else if (Math.abs(a.px - b.px) > 1) say('another size');
      else if (Math.abs(a.x - b.x) > 3 + 0.015 * a.px * a.text.length || Math.abs(a.baseline - b.baseline) > 3) say('elsewhere');
    } else {
      const r = [b.rect.x, b.rect.y, b.rect.w, b.rect.h];
      if (a.rect.some((v, k) => Math.abs(v - r[k]) > 2)) say('elsewhere');
    }
  }
  return problems;
}

// The board field by field against the window, on a desktop browser and on
// phones, from the program and from the hall's broker.
async function boardAsTheWindow(browser) {
  const port = await freePort();
  const base = 'http://127.0.0.1:' + port;
  const broker = await startBroker();
  check('a broker for the hall views', !!broker, 'mosquitto is not installed (scripts/deps.sh installs it)');
  const brokerUrl = broker ? 'ws://127.0.0.1:' + broker.ws : '';
  const mat = stateDriver(port, broker ? ['--hall', String(broker.port), '--broker', brokerUrl] : []);
  try {
    await mat.first;
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (/Content Security Policy/.test(m.text())) errors.push(m.text()); });
    await page.setViewport({ width: 1280, height: 720 });
    await page.goto(base + '/board', { waitUntil: 'load' });
    let fromBroker = null;
    if (broker) {
      fromBroker = await browser.newPage();
      fromBroker.on('pageerror', (e) => errors.push(String(e)));
      fromBroker.on('console', (m) => { if (/Content Security Policy/.test(m.text())) errors.push(m.text()); });
      await fromBroker.setViewport({ width: 1280, height: 720 });
      await fromBroker.goto(base + '/board?mat=3&event=browser&broker=' + encodeURIComponent(brokerUrl),
                            { waitUntil: 'load' });
    }
    let last;
    for (const [name, state] of states) {
      const shown = await mat.put(state);
      last = shown;
      const missing = await waitForState(page, shown.state, 10000);
      const problems = missing ? [missing] : compareFields(shown.fields, await pageFields(page));
      check('board as the window: ' + name, problems.length === 0, problems.join('; '));
      if (shots) {
        // A tab in the background draws no frame to take.
        await page.bringToFront();
        await page.screenshot({ path: path.join(shots, 'board-' + name.replace(/\W+/g, '-') + '.png') });
      }
      if (fromBroker && /names|hantei|mirrored, 14/.test(name)) {
        const missing = await waitForState(fromBroker, shown.state, 10000);
        const p = missing ? [missing] : compareFields(shown.fields, await pageFields(fromBroker));
        check('board from the broker as the window: ' + name, p.length === 0, p.join('; '));
      }
    }
    if (fromBroker) {
      // The viewers of the broker cost the mat no feed of its own.
      check('the broker board takes nothing from the mat', last.feeds === 1 &&
            (await fromBroker.evaluate(() => document.body.dataset.source)) === 'broker', 'feeds ' + last.feeds);
    }
    // The overlay follows: the WKF penalty line and the cards, the teams.
    const overlay = await browser.newPage();
    overlay.on('pageerror', (e) => errors.push(String(e)));
    await overlay.goto(base + '/overlay', { waitUntil: 'load' });
    const overlayWants = {
      'WKF bout': { left: ['2C', 'VR', 'Sato Kenji'], right: ['HC', 'Dupont'], none: ['Bout'] },
      'WKF bout won by Ao': { left: ['2C'], right: ['HC'], none: ['Bout'] },
      'team match': { left: ['Japan 1', 'VR', 'Tanaka Ryo'], right: ['France 1', '1C', 'VR'], time: ['Bout 3/5'] },
      'team match, mirrored': { left: ['France 1', '1C'], right: ['Japan 1'], time: ['Bout 3/5'] },
    };
    for (const [name, state] of hallStates) {
      const shown = await mat.put(state);
      const want = overlayWants[name];
      let seen = null;
      for (const until = Date.now() + 10000; Date.now() < until;) {
        seen = await overlay.evaluate(() => {
          const text = (id) => document.getElementById(id).innerText.replace(/\s+/g, ' ');
          return { left: text('left'), right: text('right'), time: text('time') };
        });
        const has = (where, list) => (list || []).every((t) => seen[where].includes(t));
        if (has('left', want.left) && has('right', want.right) && has('time', want.time) &&
            !(want.none || []).some((t) => (seen.left + seen.right + seen.time).includes(t))) break;
        seen.missing = true;
        await new Promise((r) => setTimeout(r, 50));
      }
      check('overlay follows the board for the hall: ' + name, !seen.missing, JSON.stringify(seen));
      if (shots) {
        await overlay.bringToFront();
        await overlay.screenshot({ path: path.join(shots, 'overlay-hall-' + name.replace(/\W+/g, '-') + '.png'),
                                   omitBackground: true });
      }
      const win = shown.hall;
      check('the window opens the board for the hall: ' + name, !!win && win.layout === (state.team ? 'team' : 'wkf'),
            JSON.stringify(win && win.layout));
      if (!win) continue;
      const pageSize = await page.evaluate(() => [innerWidth, innerHeight, document.getElementById('board').dataset.layout]);
      check('the page draws the same layout: ' + name, pageSize[2] === win.layout && pageSize[0] === win.size[0] &&
            pageSize[1] === win.size[1], JSON.stringify({ page: pageSize, window: win.size }));
      const problems = compareHall(win, await pageHallItems(page, win, 10000));
      check('board for the hall as the window: ' + name, problems.length === 0, problems.slice(0, 6).join('; '));
      if (name === 'WKF bout won by Ao') {
        const event = win.items.find((i) => i.name === 'event');
        check('the banner names the side where the name is too long', !!event && event.text === 'Ao  More Waza-ari',
              JSON.stringify(event));
      }
      if (shots) {
        await page.bringToFront();
        await page.screenshot({ path: path.join(shots, 'board-hall-' + name.replace(/\W+/g, '-') + '.png') });
      }
    }
    await overlay.close();
    check('no script errors or policy violations on the boards', errors.length === 0, errors.join(' | '));

    // Phones as Chrome on Android lays out pages: the board fills the
    // visible part, whole, held either way.
    await mat.put(states[0][1]);
    for (const [w, h] of [[844, 390], [390, 844]]) {
      const phone = await browser.newPage();
      await phone.setViewport({ width: w, height: h, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
      await phone.goto(base + '/board', { waitUntil: 'load' });
      await phone.waitForFunction(() => document.body.dataset.seq, { timeout: 10000 });
      const m = await phone.evaluate(() => {
        const r = document.getElementById('board').getBoundingClientRect();
        return { iw: innerWidth, ih: innerHeight, vw: visualViewport.width, vh: visualViewport.height,
                 l: r.left, t: r.top, r: r.right, b: r.bottom };
      });
      const png = decodePng(await phone.screenshot());
      // Aka's red in the left half and Ao's blue in the right one, in the
      // middle of the board's height.
      const at = (fx) => png.rgb(Math.round((m.l + (m.r - m.l) * fx) * 2), Math.round((m.t + m.b)));
      const left = at(0.03), right = at(0.97);
      const fits = m.iw === w && m.ih === h && m.l >= -0.5 && m.t >= -0.5 && m.r <= w + 0.5 && m.b <= h + 0.5 &&
                   (Math.abs(m.r - m.l - w) < 2 || Math.abs(m.b - m.t - h) < 2);
      check('phone ' + w + 'x' + h + ': the whole board in view', fits, JSON.stringify(m));
      check('phone ' + w + 'x' + h + ': the board is drawn', left[0] > 150 && left[2] < 60 && right[2] > 150 &&
            right[0] < 60, JSON.stringify({ left, right }));
      if (shots) await phone.screenshot({ path: path.join(shots, 'board-phone-' + w + 'x' + h + '.png') });
      await phone.close();
    }

    if (broker) {
      // The hall page: the names on the tiles, each tile opening its
      // mat's board from the broker.
      await mat.put(states[3][1]);
      const hall = await browser.newPage();
      await hall.goto(base + '/hall/?event=browser&broker=' + encodeURIComponent(brokerUrl), { waitUntil: 'load' });
      let tile = null;
      try {
        await hall.waitForFunction(() => {
          const t = document.getElementById('mat-3');
          return t && t.dataset.akaName;
        }, { timeout: 10000 });
        tile = await hall.evaluate(() => {
          const t = document.getElementById('mat-3');
          return { aka: t.dataset.akaName, ao: t.dataset.aoName, href: t.querySelector('a.mat').href };
        });
      } catch (e) {
        tile = { error: String(e) };
      }
      check('hall tiles show the names', tile.aka === longNames.aka.name + ' (' + longNames.aka.club + ')' &&
            tile.ao === longNames.ao.name + ' (JPN)', JSON.stringify(tile));
      check('a hall tile opens its board from the broker', !!tile.href && tile.href.startsWith(base + '/board?') &&
            tile.href.includes('mat=3') && tile.href.includes(encodeURIComponent(brokerUrl)), JSON.stringify(tile));
      await hall.close();
    }

    // Only the brokers the program allows.
    const refused = await browser.newPage();
    await refused.goto(base + '/hall/?event=browser&broker=ws://198.51.100.7:9001', { waitUntil: 'load' });
    const hallRefused = await refused.waitForFunction(() => document.getElementById('broker').dataset.refused,
                                                      { timeout: 10000 }).then(() => true, () => false);
    check('the hall page refuses a broker it is not allowed', hallRefused);
    await refused.goto(base + '/board?mat=3&broker=ws://198.51.100.7:9001', { waitUntil: 'load' });
    const boardRefused = await refused.waitForFunction(() => document.body.dataset.refused,
                                                       { timeout: 10000 }).then(() => true, () => false);
    check('the board refuses a broker it is not allowed', boardRefused);
    await refused.close();
  } finally {
    await stop(mat.proc);
    if (broker) broker.proc.kill();
  }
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
    await stop(match.proc);
    match = null;
    await boardAsTheWindow(browser);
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
