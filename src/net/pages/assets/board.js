// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The scoreboard as the scoreboard window draws it. Every field, colour,
// font size and the room each text is fitted into come from the table the
// program takes from that window (boardtable.js); this page only draws the
// table at the size of the browser window and fits the texts by the same
// rule: the largest font, up to the field's own, whose text fits its room.
(function () {
  const table = window.boardTable;
  const rule = table.rule;
  const family = 'Arial, "Liberation Sans", Helvetica, sans-serif';
  const board = document.getElementById('board');
  const canvas = document.createElement('canvas').getContext('2d');
  const els = {};
  let layoutName = null;
  let layout = null;
  let state = {};

  function value(path) {
    let v = state;
    for (const key of path.split('.')) {
      if (v === null || v === undefined) return undefined;
      v = v[key];
    }
    return v;
  }
  // A condition on the state as the window reads it ("path", "path=text",
  // "path>=n", "!..." for the opposite).
  const holds = (condition) => window.hallBoard.holds(state, condition);

  // Font measures at a whole pixel size, as the window's are: the width
  // and the ink of a text from the browser, the line's height from the
  // font's proportions as the window has them.
  function measure(px, text) {
    canvas.font = 'bold ' + px + 'px ' + family;
    const m = canvas.measureText(text);
    const ascent = rule.ascentPerPixel * px;
    return {
      width: m.width, ascent: ascent, height: ascent + rule.descentPerPixel * px,
      inkTop: -m.actualBoundingBoxAscent, inkBottom: m.actualBoundingBoxDescent,
    };
  }
  const sidePad = (px) => Math.ceil((rule.averageCharPerPixel * px) / rule.padDivisor) + rule.padExtra;
  const fieldHeight = (px) => Math.ceil(measure(px, '').height * rule.lineHeights) + rule.lineExtra;

  // The largest font up to maxPx in which the text with its air (and
  // extraPerPx pixels per pixel of size, for a flag) fits the room.
  function fittedPx(text, maxPx, roomW, roomH, extraPerPx) {
    let px = Math.max(rule.minPixels, maxPx);
    for (let tries = 0; tries < 64; ++tries) {
      const w = Math.ceil(measure(px, text).width) + 2 * sidePad(px) + extraPerPx * px + rule.widthExtra;
      const h = fieldHeight(px);
      if ((h <= roomH && w <= roomW) || px <= rule.minPixels) break;
      const next = Math.floor(px * Math.min(roomH / h, roomW / w));
      px = Math.max(rule.minPixels, Math.min(next, px - 1));
    }
    return px;
  }

  function build(name) {
    board.textContent = '';
    for (const k of Object.keys(els)) delete els[k];
    layoutName = name;
    layout = table.layouts[name];
    if (layout.kind === 'hall') {
      // The board for the hall paints itself on one canvas.
      els.hall = document.createElement('canvas');
      els.hall.id = 'hall';
      board.appendChild(els.hall);
      return;
    }
    for (const f of layout.fields) {
      const el = document.createElement('div');
      el.id = f.name;
      el.className = f.kind;
      (f.parent ? els[f.parent] : board).appendChild(el);
      els[f.name] = el;
      if (f.kind === 'text') el.textContent = f.text;
    }
  }

  // A field as the state places it: its own box and fit, changed by every
  // condition of the layout that holds.
  function effective(f) {
    let out = f;
    for (const w of layout.when) {
      const change = w.fields[f.name];
      if (change && holds(w.state)) out = Object.assign({}, out, change);
    }
    return out;
  }

  // Edges are rounded, not sizes, so that neighbouring fields meet.
  function place(el, x, y, w, h) {
    const l = Math.round(x), t = Math.round(y);
    el.style.left = l + 'px';
    el.style.top = t + 'px';
    el.style.width = Math.max(0, Math.round(x + w) - l) + 'px';
    el.style.height = Math.max(0, Math.round(y + h) - t) + 'px';
  }
  function setFont(el, px) {
    el.style.fontSize = px + 'px';
    el.style.lineHeight = measure(px, '').height + 'px';
  }

  function drawShape(el, f, k) {
    const [l, t, w, h] = f.box;
    place(el, l * k, t * k, w * k, h * k);
    el.style.background = f.fill || 'transparent';
    if (f.kind === 'panel') return;
    const bw = f.borderPixels || 0;
    el.style.border = bw ? bw + 'px solid ' + f.border : 'none';
    if (f.kind === 'round') {
      el.style.borderRadius = Math.max(0, (Math.min(w * k, h * k) - bw) / 6) + 'px';
    } else if (f.kind === 'circle') {
      // The largest circle in the box, in its middle.
      const d = Math.min(w, h);
      place(el, (l + (w - d) / 2) * k, (t + (h - d) / 2) * k, d * k, d * k);
      el.style.borderRadius = '50%';
    }
  }

  function drawText(el, f, text, ink, k, fontOf) {
    el.textContent = text;
    el.style.color = ink;
    el.style.background = f.back || 'transparent';
    el.style.textAlign = f.centred ? 'center' : 'left';
    const [l, t] = f.box;
    const px0 = fontOf(f.points);
    let px = px0, left = l * k, top = t * k;
    let w = measure(px, text).width;
    const fit = f.fit;
    if (fit && fit.kind === 'aroundCentre' && text.length > 1) {
      // Centred where one character's middle is; shrunk into its span,
      // keeping the digits' middle where it was.
      const centre = l * k + measure(px0, '0').width / 2;
      const room = fit.span ? 2 * Math.min(centre - fit.span[0] * k, fit.span[1] * k - centre) : w;
      if (w > room && px0 > 1) {
        const inkMiddle = (p) => {
          const m = measure(p, text);
          return m.ascent + (m.inkTop + m.inkBottom) / 2;
        };
        const before = inkMiddle(px0);
        px = Math.max(1, Math.floor(px0 * Math.max(0, room) / w));
        for (;; --px) {
          w = measure(px, text).width;
          if (w <= room || px === 1) break;
        }
        top += before - inkMiddle(px);
      }
      left = centre - w / 2;
    }
    setFont(el, px);
    place(el, left, top, w, measure(px, text).height);
  }

  function hide(...names) {
    for (const n of names) if (els[n]) els[n].hidden = true;
  }

  function drawFlag(el, code) {
    const flag = table.flags[code];
    const c = flag.colours;
    if (flag.kind === 'disc') {
      const h = parseFloat(el.style.height);
      el.style.background = 'radial-gradient(circle ' + (h * 0.3) + 'px at 50% 50%, ' + c[1] + ' 99%, ' + c[0] + ' 100%)';
    } else {
      const stops = c.map((col, i) => col + ' ' + (100 * i / c.length) + '% ' + (100 * (i + 1) / c.length) + '%');
      el.style.background = 'linear-gradient(' + (flag.kind === 'vertical' ? 'to right' : 'to bottom') + ', ' +
        stops.join(', ') + ')';
    }
  }

  // A side's name (and club) in the band under "Aka" or "Ao", on one line or,
  // when that reads larger, the club on a second line; a flag before it for
  // a country code.
  function drawName(f, k, fontOf) {
    const fit = f.fit;
    const side = state[fit.side] || {};
    const name = side.name || '', club = side.club || '';
    const line = name + (club ? (name ? '  ' : '') + club : '');
    const el = els[f.name], clubEl = els[fit.club], flagEl = els[fit.flag];
    hide(f.name, fit.club, fit.flag);
    const [x0, top, x1, bottom] = fit.room.map((v) => v * k);
    const roomW = x1 - x0, roomH = bottom - top;
    if (!line || roomW < rule.minRoomWidth || roomH < rule.minRoomHeight) return;
    const code = club.trim();
    const withFlag = code.length >= 2 && code.length <= 3 && Object.hasOwn(table.flags, code);
    const flagPerPx = withFlag ? rule.flagPerPixel : 0;
    const maxPx = fontOf(fieldByName(fit.like).points);
    const oneLine = fittedPx(line, maxPx, roomW, roomH, flagPerPx);
    const namePx = fittedPx(name, maxPx, roomW, roomH * rule.nameShare, flagPerPx);
    const clubPx = fittedPx(club, maxPx, roomW, roomH * rule.clubShare, 0);
    const twoLines = name && club && namePx > oneLine * rule.twoLinesGain;
    const px = twoLines ? namePx : oneLine;
    const nameH = fieldHeight(px);
    const blockH = nameH + (twoLines ? fieldHeight(clubPx) : 0);
    const y = Math.round(top + (roomH - blockH) / 2);
    const put = (target, p, text, lineY, lead) => {
      const w = Math.ceil(measure(p, text).width) + 2 * sidePad(p);
      const left = fit.toLeft ? Math.ceil(x0) + lead : Math.floor(x1) - w;
      target.textContent = text;
      target.style.color = '#ffffff';
      target.style.textAlign = 'center';
      setFont(target, p);
      place(target, left, lineY, w, fieldHeight(p));
      target.hidden = false;
      return left;
    };
    const flagH = withFlag ? Math.round(rule.capHeightPerPixel * px) : 0;
    const flagW = withFlag ? Math.round(flagH * rule.flagAspect) : 0;
    const gap = withFlag ? Math.round(measure(px, '').height * rule.flagGap) : 0;
    const nameLeft = put(el, px, twoLines ? name : line, y, flagW + gap);
    if (twoLines) put(clubEl, clubPx, club, y + nameH, 0);
    if (withFlag) {
      const baseline = y + measure(px, '').ascent;
      place(flagEl, nameLeft - gap - flagW, Math.round(baseline - flagH), flagW, flagH);
      drawFlag(flagEl, code);
      flagEl.hidden = false;
    }
  }

  // The end of a bout: Hikiwake, Hantei with the winner's name, or the
  // winner's name alone, on the winner's colour.
  function caption() {
    const winners = ['aka', 'ao'].filter((s) => state[s] && state[s].winner);
    const winner = winners.length === 1 ? winners[0] : null;
    const nameOf = (s) => (state[s] && state[s].name) || '';
    if (state.decision === 'hikiwake') return { text: 'Hikiwake', back: '#000000' };
    if (state.decision === 'hantei' && winner)
      return { text: nameOf(winner) ? 'Hantei  ' + nameOf(winner) : 'Hantei', back: table.sides[winner] };
    if (winner && nameOf(winner)) return { text: nameOf(winner), back: table.sides[winner] };
    return { text: '', back: '' };
  }

  function drawCaption(f, k, fontOf) {
    const el = els[f.name];
    const { text, back } = caption();
    const [, top, , bottom] = f.fit.room.map((v) => v * k);
    const roomW = (f.fit.room[2] - f.fit.room[0]) * k, roomH = bottom - top;
    el.hidden = true;
    if (!text || roomW < rule.minRoomWidth || roomH < rule.minRoomHeight) return;
    const px = fittedPx(text, fontOf(fieldByName(f.fit.like).points), roomW, roomH, 0);
    const w = Math.ceil(measure(px, text).width) + 2 * sidePad(px);
    const h = fieldHeight(px);
    el.textContent = text;
    el.style.color = '#ffffff';
    el.style.background = back;
    el.style.textAlign = 'center';
    setFont(el, px);
    place(el, Math.floor(f.fit.centre * k) - Math.floor(w / 2), Math.round(top + (roomH - h) / 2), w, h);
    el.hidden = false;
  }

  function fieldByName(name) {
    return layout.fields.find((f) => f.name === name);
  }

  // The part of the browser window in view: on a phone the page may be
  // zoomed, and the board fills what is seen.
  function viewSize() {
    const v = window.visualViewport;
    return v ? { w: v.width, h: v.height } : { w: innerWidth, h: innerHeight };
  }

  function draw() {
    const wanted = table.choose.find((c) => holds(c.state));
    const name = wanted ? wanted.layout : table.default;
    if (name !== layoutName) build(name);
    const view = viewSize();
    if (layout.kind === 'hall') {
      // It fills the window, as the window fills its screen.
      const w = Math.floor(view.w), h = Math.floor(view.h);
      place(board, 0, 0, w, h);
      window.hallItems = window.hallBoard.draw(els.hall, table, layout, state, w, h);
      board.dataset.layout = name;
      return;
    }
    delete board.dataset.layout;
    const W = layout.width / 15, H = layout.height / 15;
    const s = Math.min(view.w / W, view.h / H);
    const k = s / 15; // page pixels per twip
    const x = Math.floor((view.w - W * s) / 2), y = Math.floor((view.h - H * s) / 2);
    board.style.left = x + 'px';
    board.style.top = y + 'px';
    board.style.width = Math.round(W * s) + 'px';
    board.style.height = Math.round(H * s) + 'px';
    // Points at 96 dots per inch, scaled with the board.
    const fontOf = (points) => Math.max(1, Math.round(points * s * 4 / 3));
    const later = [];
    for (const base of layout.fields) {
      const f = effective(base);
      const el = els[f.name];
      const bind = layout.bind[f.name] || {};
      if (f.fit && (f.fit.kind === 'name' || f.fit.kind === 'caption')) {
        later.push(f);
        continue;
      }
      el.hidden = bind.shown !== undefined ? !holds(bind.shown) : f.hidden;
      if (f.kind === 'text') {
        const v = bind.text !== undefined ? value(bind.text) : f.text;
        let ink = f.ink;
        for (const [condition, colour] of bind.inkWhen || []) {
          if (holds(condition)) {
            ink = colour;
            break;
          }
        }
        drawText(el, f, v === undefined || v === null ? '' : String(v), ink, k, fontOf);
      } else if (f.kind !== 'flag') {
        drawShape(el, f, k);
      }
    }
    // The names and the caption take the room left once the rest is placed.
    for (const f of later) {
      if (f.fit.kind === 'name') drawName(f, k, fontOf);
      else drawCaption(f, k, fontOf);
    }
  }

  function show(s) {
    state = s || {};
    window.boardState = state;
    draw();
  }
  addEventListener('resize', draw);
  if (window.visualViewport) visualViewport.addEventListener('resize', draw);
  show({ ko: {}, clock: {} });

  const offline = document.getElementById('offline');
  let offlineTimer = 0;
  window.liveFeed(show, function (connected, why) {
    clearTimeout(offlineTimer);
    if (connected) offline.hidden = true;
    else {
      offline.textContent = why || 'Reconnecting…';
      offlineTimer = setTimeout(function () { offline.hidden = false; }, why ? 0 : 2000);
    }
  });
})();
