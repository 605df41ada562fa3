// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The board for the hall (WKF rules, team matches) as the window draws it:
// the rooms, the texts each may show and the numbers by which a text is
// fitted come from the table (boardtable.js, layouts of kind "hall"); this
// file places the same items the window places and paints them on a canvas.
(function () {
  const family = 'Arial, "Liberation Sans", Helvetica, sans-serif';
  const measurer = document.createElement('canvas').getContext('2d');

  // ---- reading the match, as the window reads it
  function valueAt(state, path) {
    let v = state;
    for (const key of path.split('.')) {
      if (v === null || typeof v !== 'object') return undefined;
      if (Array.isArray(v)) v = /^\d+$/.test(key) ? v[Number(key)] : undefined;
      else v = Object.hasOwn(v, key) ? v[key] : undefined;
    }
    return v;
  }
  function asText(v) {
    if (typeof v === 'boolean') return v ? 'true' : 'false';
    if (typeof v === 'number' || typeof v === 'string') return String(v);
    return '';
  }
  // "path", "path=text", "path>=n", each turned round by a leading "!".
  function holds(state, condition) {
    const negated = condition.startsWith('!');
    const c = negated ? condition.slice(1) : condition;
    let result;
    const ge = c.indexOf('>=');
    const eq = c.indexOf('=');
    if (ge > 0) {
      const v = valueAt(state, c.slice(0, ge));
      result = typeof v === 'number' && v >= Number(c.slice(ge + 2));
    } else if (eq > 0) {
      const v = valueAt(state, c.slice(0, eq));
      result = v !== undefined && v !== null && asText(v) === c.slice(eq + 1);
    } else {
      result = !!valueAt(state, c);
    }
    return negated ? !result : result;
  }
  const allHold = (state, conditions) => (conditions || []).every((c) => holds(state, c));

  function argument(shared, state, arg) {
    const colon = arg.indexOf(':');
    const how = colon > 0 ? arg.slice(0, colon) : '';
    const v = valueAt(state, colon > 0 ? arg.slice(colon + 1) : arg);
    const whole = Number.isInteger(v) ? v : 0;
    if (how === 'mss') {
      const seconds = Math.max(0, whole);
      return Math.floor(seconds / 60) + ':' + String(seconds % 60).padStart(2, '0');
    }
    if (how === 'next') return String(whole + 1);
    if (how === 'how') {
      const source = typeof v === 'string' && Object.hasOwn(shared.hows, v) ? shared.hows[v] : '';
      return source ? translated(shared, source) : '';
    }
    return asText(v);
  }
  // %1..%9 replaced once each, left to right.
  function fill(format, args) {
    let out = '';
    for (let i = 0; i < format.length; ++i) {
      const c = format[i], d = format[i + 1];
      if (c === '%' && d !== undefined && d >= '1' && d <= '9') {
        const n = Number(d);
        if (n <= args.length) out += args[n - 1];
        ++i;
        continue;
      }
      out += c;
    }
    return out;
  }
  const translated = (shared, source) => (Object.hasOwn(shared.texts, source) ? shared.texts[source] : source);

  // ---- placing, as the window places
  function placer(shared, flags) {
    const rule = shared.rule, font = shared.font;
    const fontOf = (px) => (font.bold ? 'bold ' : '') + px + 'px ' + family;
    const advance = (text, px) => {
      measurer.font = fontOf(px);
      return measurer.measureText(text).width;
    };
    const pad = (px) => Math.ceil(px * rule.padPerPixel) + rule.padExtra;
    const inkHeight = (c) => font.above[c] + font.below[c];
    const tallest = (height, c) =>
      Math.max(rule.minPixels, Math.floor((height - rule.inkSpare) / inkHeight(c)));
    function fitted(text, maxPx, width, extraPerPx) {
      let px = Math.max(rule.minPixels, maxPx);
      for (let tries = 0; tries < 64; ++tries) {
        const w = Math.ceil(advance(text, px)) + 2 * pad(px) + extraPerPx * px + rule.widthExtra;
        if (w <= width || px <= rule.minPixels) break;
        const next = Math.floor((px * width) / w);
        px = Math.max(rule.minPixels, Math.min(next, px - 1));
      }
      return px;
    }
    const baselineIn = (room, px, c) => room.y + (room.h - inkHeight(c) * px) / 2 + font.above[c] * px;
    const scaled = (r, W, H) => ({ x: r[0] * W, y: r[1] * H, w: r[2] * W, h: r[3] * H });
    const shrink = (r, by) => ({ x: r.x + by, y: r.y + by, w: r.w - 2 * by, h: r.h - 2 * by });

    function textItem(name, text, room, px, c, align, look) {
      const adv = advance(text, px);
      let x = room.x + room.w / 2 - adv / 2;
      if (align === 'left') x = room.x + pad(px);
      else if (align === 'right') x = room.x + room.w - pad(px) - adv;
      return { kind: 'text', name, text, px, x, width: adv, baseline: baselineIn(room, px, c), room,
               ink: look.ink, strike: !!look.strike };
    }
    const boxItem = (name, rect, fill) => ({ kind: 'box', name, rect, fill });

    function placeText(f, state, W, H, out) {
      for (const c of f.choices) {
        if (!allHold(state, c.when)) continue;
        const args = c.arguments.map((a) => argument(shared, state, a));
        const text = fill(translated(shared, c.format), args).trim();
        const room = scaled(f.room, W, H);
        const inner = shrink(room, f.inset * room.h);
        const px = text ? fitted(text, tallest(inner.h, f.ink), inner.w, 0) : 0;
        // Too small to read: the next choice has a shorter text.
        if (text && font.capHeight * px < (c.minCapHeight || 0) * H) continue;
        if (c.fill) out.push(boxItem(f.name + 'Box', room, c.fill));
        if (!text) return;
        out.push(textItem(f.name, text, inner, px, f.ink, f.align, c));
        return;
      }
    }

    // Where a name breaks onto two lines: at the blank that leaves the
    // wider line narrowest.
    function splitName(name, extraPerPx) {
      const px = 100;
      let best = null, narrowest = 0;
      for (let i = name.indexOf(' '); i > 0; i = name.indexOf(' ', i + 1)) {
        const first = name.slice(0, i).trim(), second = name.slice(i + 1).trim();
        if (!first || !second) continue;
        const wider = Math.max(advance(first, px) + extraPerPx * px, advance(second, px));
        if (!best || wider < narrowest) {
          best = [first, second];
          narrowest = wider;
        }
      }
      return best;
    }

    function placeLines(f, state, W, H, out) {
      const room = scaled(f.room, W, H);
      const nameOf = (path) => {
        const v = valueAt(state, path);
        return typeof v === 'string' ? v.trim() : '';
      };
      const name = nameOf(f.namePath), club = nameOf(f.clubPath);
      const twoLines = f.lines > 1;
      const nameRoom = twoLines ? { x: room.x, y: room.y, w: room.w, h: room.h * rule.nameShare } : room;
      const clubRoom = { x: room.x, y: nameRoom.y + nameRoom.h, w: room.w, h: room.y + room.h - nameRoom.y - nameRoom.h };
      const withFlag = club.length >= 2 && club.length <= 3 && Object.hasOwn(flags, club);
      const extra = withFlag ? font.capHeight * rule.flagAspect + rule.flagGap * (font.ascent + font.descent) : 0;
      let namePx = 0;
      if (name) {
        let first = name, second = '', firstRoom = nameRoom, secondRoom = null;
        const tallest1 = tallest(nameRoom.h, 2);
        namePx = fitted(name, tallest1, nameRoom.w, extra);
        if (twoLines && (!club || withFlag) && namePx < tallest1) {
          const split = splitName(name, extra);
          if (split) {
            const top = { x: room.x, y: room.y, w: room.w, h: room.h / 2 };
            const tallest2 = tallest(top.h, 2);
            const px = Math.min(fitted(split[0], tallest2, room.w, extra), fitted(split[1], tallest2, room.w, 0));
            if (px > namePx) {
              namePx = px;
              [first, second] = split;
              firstRoom = top;
              secondRoom = { x: top.x, y: top.y + top.h, w: top.w, h: top.h };
            }
          }
        }
        if (twoLines && !second && !club) firstRoom = room;
        const flagH = withFlag ? Math.round(font.capHeight * namePx) : 0;
        const flagW = withFlag ? Math.round(flagH * rule.flagAspect) : 0;
        const gap = withFlag ? Math.round((font.ascent + font.descent) * namePx * rule.flagGap) : 0;
        const text = textItem(f.name, first, firstRoom, namePx, 2, f.align, { ink: '#ffffff' });
        if (f.align === 'left') text.x += flagW + gap;
        out.push(text);
        if (withFlag) {
          out.push({ kind: 'flag', name: f.name + 'Flag', code: club,
                     rect: { x: text.x - gap - flagW, y: text.baseline - flagH, w: flagW, h: flagH } });
        }
        if (second) {
          out.push(textItem(f.name + 'Line2', second, secondRoom, namePx, 2, f.align, { ink: '#ffffff' }));
          return;
        }
      }
      if (twoLines && club) {
        let maxPx = tallest(clubRoom.h, 2);
        if (namePx > 0) maxPx = Math.min(maxPx, namePx);
        const px = fitted(club, maxPx, clubRoom.w, 0);
        out.push(textItem(f.name + 'Club', club, clubRoom, px, 2, f.align, { ink: '#ffffff' }));
      }
    }

    // A team match's bouts, one cell each.
    function placeStrip(f, state, W, H, out) {
      const bouts = valueAt(state, 'team.bouts');
      const list = Array.isArray(bouts) ? bouts : [];
      const countValue = valueAt(state, 'team.boutCount');
      const count = Number.isInteger(countValue) ? countValue : 0;
      const currentValue = valueAt(state, 'team.boutIndex');
      const current = Number.isInteger(currentValue) ? currentValue : -1;
      const mirrored = holds(state, 'mirrored');
      const n = Math.max(count, list.length);
      if (n <= 0) return;
      const room = scaled(f.room, W, H);
      const gap = room.h * rule.stripGap;
      const w = (room.w - (n - 1) * gap) / n;
      const colours = shared.colours;
      for (let i = 0; i < n; ++i) {
        const b = (list[i] && typeof list[i] === 'object') ? list[i] : {};
        const result = typeof b.result === 'string' ? b.result : '';
        const cell = { x: room.x + i * (w + gap), y: room.y, w, h: room.h };
        let look = { ink: colours.pendingInk, fill: colours.pending };
        let text = i >= count ? translated(shared, shared.extraBout) : String(i + 1);
        if (result) {
          const aka = Number.isInteger(b.akaPoints) ? b.akaPoints : 0;
          const ao = Number.isInteger(b.aoPoints) ? b.aoPoints : 0;
          text = mirrored ? ao + ':' + aka : aka + ':' + ao;
          look = { ink: '#ffffff', fill: result === 'aka' || result === 'ao' ? shared.sides[result] : colours.draw };
        } else if (i === current) {
          look = { ink: '#000000', fill: '#ffffff' };
        }
        out.push(boxItem(f.name + i, cell, look.fill));
        const inner = shrink(cell, room.h * rule.stripInset);
        const px = fitted(text, tallest(inner.h, 1), inner.w, 0);
        out.push(textItem(f.name + i + 'Text', text, inner, px, 1, 'centre', look));
      }
    }

    return function place(fields, state, W, H) {
      const out = [];
      for (const f of fields) {
        if (f.kind === 'box') out.push(boxItem(f.name, scaled(f.room, W, H), f.fill));
        else if (f.kind === 'text') placeText(f, state, W, H, out);
        else if (f.kind === 'lines' && allHold(state, f.when)) placeLines(f, state, W, H, out);
        else if (f.kind === 'strip' && allHold(state, f.when)) placeStrip(f, state, W, H, out);
      }
      return out;
    };
  }

  // ---- painting
  function paintFlag(g, r, flag) {
    const c = flag.colours;
    if (flag.kind === 'disc') {
      g.fillStyle = c[0];
      g.fillRect(r.x, r.y, r.w, r.h);
      g.fillStyle = c[1];
      g.beginPath();
      g.arc(r.x + r.w / 2, r.y + r.h / 2, r.h * 0.3, 0, 2 * Math.PI);
      g.fill();
    } else {
      for (let i = 0; i < c.length; ++i) {
        g.fillStyle = c[i];
        if (flag.kind === 'horizontal') g.fillRect(r.x, r.y + (r.h * i) / c.length, r.w, r.h / c.length);
        else g.fillRect(r.x + (r.w * i) / c.length, r.y, r.w / c.length, r.h);
      }
    }
    // A thin grey edge keeps a white stripe apart from a light background.
    g.strokeStyle = '#808080';
    g.lineWidth = 1;
    g.strokeRect(r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
  }

  function paint(g, items, W, H, shared, flags) {
    g.fillStyle = '#000000';
    g.fillRect(0, 0, W, H);
    g.textBaseline = 'alphabetic';
    for (const item of items) {
      if (item.kind === 'box') {
        g.fillStyle = item.fill;
        g.fillRect(item.rect.x, item.rect.y, item.rect.w, item.rect.h);
      } else if (item.kind === 'flag') {
        paintFlag(g, item.rect, flags[item.code]);
      } else {
        g.font = (shared.font.bold ? 'bold ' : '') + item.px + 'px ' + family;
        g.fillStyle = item.ink;
        g.fillText(item.text, item.x, item.baseline);
        if (item.strike) {
          // Through the middle of the lower-case letters.
          g.fillRect(item.x, item.baseline - item.px * 0.28, item.width, Math.max(1, item.px / 14));
        }
      }
    }
  }

  // Draws the layout `layout` (of kind "hall") of `table` for `state` on
  // `canvas`, W x H page pixels; returns the items placed.
  function draw(canvas, table, layout, state, W, H) {
    // The texts in the program's language, as the server gives them; the
    // table's (those of the build) where it gives none.
    const shared = Object.assign({ sides: table.sides }, table.hall, window.hallTexts ? { texts: window.hallTexts } : {});
    const fields = holds(state, 'mirrored') ? layout.mirrored : layout.plain;
    const items = placer(shared, table.flags)(fields, state, W, H);
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(W * ratio);
    canvas.height = Math.round(H * ratio);
    canvas.style.width = W + 'px';
    canvas.style.height = H + 'px';
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    paint(g, items, W, H, shared, table.flags);
    return items;
  }

  window.hallBoard = { holds, draw };
})();
