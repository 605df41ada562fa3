'use strict';
// The scoreboard as the scoreboard window draws it: the same fields, colours
// and proportions, laid out in twips (16005 x 9000) and scaled as a whole to
// the browser window.
(function () {
  const W = 16005, H = 9000;
  const px = (t) => t / 15 + 'px';          // 15 twips to the CSS pixel
  const pt = (p) => (p * 4) / 3 + 'px';     // 20 twips to the point
  const board = document.getElementById('board');

  function place(el, l, t, w, h) {
    el.style.left = px(l);
    el.style.top = px(t);
    if (w !== undefined) el.style.width = px(w);
    if (h !== undefined) el.style.height = px(h);
  }
  function rect(parent, id, fill, l, t, w, h) {
    const el = document.createElement('div');
    el.id = id;
    el.className = 'rect';
    el.style.background = fill;
    place(el, l, t, w, h);
    parent.appendChild(el);
    return el;
  }
  // Rounded boxes and circles draw their border inside, as wide as set.
  function shape(parent, id, kind, fill, border, bw, l, t, w, h) {
    const el = document.createElement('div');
    el.id = id;
    el.className = 'shape';
    el.style.background = fill;
    el.style.border = bw / 15 + 'px solid ' + border;
    if (kind === 'circle') {
      const d = Math.min(w, h);
      place(el, l + (w - d) / 2, t + (h - d) / 2, d, d);
      el.style.borderRadius = '50%';
    } else {
      el.style.borderRadius = (Math.min(w, h) - bw) / 6 / 15 + 'px';
      place(el, l, t, w, h);
    }
    parent.appendChild(el);
    return el;
  }
  // Labels size themselves to their text, which starts at their left edge.
  function label(parent, id, text, fore, points, l, t, back) {
    const el = document.createElement('div');
    el.id = id;
    el.className = 'label';
    el.textContent = text;
    el.style.color = fore;
    el.style.fontSize = pt(points);
    if (back) el.style.background = back;
    place(el, l, t);
    parent.appendChild(el);
    return el;
  }
  function panel(id, back, l, t, w, h) {
    const el = rect(board, id, back, l, t, w, h);
    el.className = 'panel';
    return el;
  }

  // Bottom first, as on the window.
  const f = {};
  f.Shape2 = rect(board, 'Shape2', '#0000c0', 8000, 0, 8000, 9000);
  f.Shape1 = rect(board, 'Shape1', '#c00000', 0, 0, 7995, 9000);
  f.senshuBoxAo = shape(board, 'Shape4_38', 'round', '#000070', '#c0c0c0', 2, 9875, 480, 2175, 735);
  f.senshuBoxAka = shape(board, 'Shape4_37', 'round', '#700000', '#c0c0c0', 2, 4020, 480, 2175, 735);
  f.scr = label(board, 'scr', '0', '#ffffff', 189.75, 1560, 1080);
  f.scb = label(board, 'scb', '0', '#ffffff', 189.75, 12345, 1100);
  shape(board, 'Shape3', 'round', '#ffffff', '#800000', 2, 5040, 2400, 5880, 2895);
  label(board, 'label1_9', 'CATEGORY 1', '#e0e0e0', 30, 6000, 6100);
  f.aoName = label(board, 'label1_12', 'Ao', '#ffffc0', 60, 13920, 45);
  f.akaName = label(board, 'label1_11', 'Aka', '#ffffc0', 60, 480, 45);
  label(board, 'label1_10', 'CATEGORY 2', '#e0e0e0', 30, 6000, 7550);
  shape(board, 'Shape5', 'round', '#ffffff', '#800000', 2, 6840, 120, 2295, 2175);
  label(board, 'label1_13', 'Tatami', '#000000', 20.25, 7320, 120);
  f.field = label(board, 'Label4', '', '#000000', 99.75, 7440, 240);
  f.koBack = shape(board, 'Shape4_21', 'round', '#ffffff', '#800000', 1, 5280, 120, 5400, 3975);
  f.senshuAo = label(board, 'label1_16', 'Senshu', '#ffffff', 26.25, 10050, 555);
  f.senshuAka = label(board, 'label1_15', 'Senshu', '#ffffff', 26.25, 4205, 555);

  f.clock = panel('Frame1', '#ffffff', 5160, 2760, 5415, 2175);
  f.colon = label(f.clock, 'Label7', ':', '#000000', 129.75, 1600, -480);
  f.minutes = label(f.clock, 'Label5', '', '#000000', 129.75, 120, -360, '#ffffff');
  f.tens = label(f.clock, 'Label6', '', '#000000', 129.75, 2520, -360, '#ffffff');
  f.units = label(f.clock, 'Label8', '', '#000000', 129.75, 3960, -360, '#ffffff');

  f.ko = panel('Frame2', '#ffffff', 5880, 520, 4215, 3135);
  f.koCount = label(f.ko, 'label1_14', '00', '#000000', 129.75, 720, 120, '#ffffff');

  // The two penalty panels: Aka's red, Ao's blue; lamps by category and
  // step (C, K, HC, H); H lamps are red.
  const lampLeft = [240, 1320, 2400, 3480];
  const rowTop = [1000, 2480];
  function penalties(id, back, dark, bar, left, side) {
    const p = panel(id, back, left, 5040, 4575, 3495);
    shape(p, id + '_bar2', 'round', bar, '#808080', 2, 0, 2280, 4455, 1095);
    shape(p, id + '_bar1', 'round', bar, '#808080', 2, 0, 840, 4455, 1095);
    const lamps = [[], []];
    for (let c = 0; c < 2; ++c)
      for (let s = 0; s < 4; ++s)
        shape(p, '', 'circle', dark, '#808080', 1, lampLeft[s], rowTop[c], 705, 705);
    for (let c = 0; c < 2; ++c)
      for (let s = 0; s < 4; ++s) {
        const h = s === 3;
        const lamp = shape(p, side + '-lamp-' + c + '-' + s, 'circle', h ? '#ff0000' : '#ffffff',
                           h ? '#ffffff' : '#000000', 1, lampLeft[s], rowTop[c], 705, 705);
        lamp.hidden = true;
        lamps[c][s] = lamp;
      }
    label(p, '', 'K', '#ffffff', 39.75, 1320, 0);
    label(p, '', 'HC', '#ffffff', 39.75, 2160, 0);
    label(p, '', 'H', '#ffffff', 39.75, 3600, 0);
    label(p, '', 'C', '#ffffff', 39.75, 360, 0);
    return { panel: p, lamps: lamps };
  }
  f.akaPens = penalties('Frame3', '#c00000', '#400000', '#700000', 360, 'aka');
  f.aoPens = penalties('Frame4', '#0000c0', '#000040', '#000070', 11160, 'ao');

  // Left edges of the fields that change sides when the board is mirrored.
  const sides = [
    [f.akaName, 480, 13500], [f.aoName, 13920, 480], [f.akaPens.panel, 360, 11160],
    [f.aoPens.panel, 11160, 360], [f.Shape1, 0, 8000], [f.Shape2, 8000, 0], [f.scr, 1560, 12700],
    [f.scb, 12345, 1800], [f.senshuBoxAka, 4020, 9875], [f.senshuBoxAo, 9875, 4020],
    [f.senshuAka, 4205, 10050], [f.senshuAo, 10050, 4205],
  ];

  function fit() {
    const s = Math.min(innerWidth / (W / 15), innerHeight / (H / 15));
    const x = (innerWidth - (W / 15) * s) / 2, y = (innerHeight - (H / 15) * s) / 2;
    board.style.transform = 'translate(' + x + 'px,' + y + 'px) scale(' + s + ')';
  }
  addEventListener('resize', fit);
  fit();

  const colours = { aka: '#c00000', ao: '#0000c0' };
  function show(state) {
    const mirrored = !!state.mirrored;
    for (const [el, normal, mirror] of sides) el.style.left = px(mirrored ? mirror : normal);
    for (const side of ['aka', 'ao']) {
      const s = state[side] || {};
      const score = side === 'aka' ? f.scr : f.scb;
      score.textContent = String(s.score ?? 0);
      score.style.color = s.digitsShown === false ? colours[side] : '#ffffff';
      const senshu = !!s.senshu;
      (side === 'aka' ? f.senshuBoxAka : f.senshuBoxAo).hidden = !senshu;
      (side === 'aka' ? f.senshuAka : f.senshuAo).hidden = !senshu;
      const lamps = (side === 'aka' ? f.akaPens : f.aoPens).lamps;
      for (let c = 0; c < 2; ++c)
        for (let k = 0; k < 4; ++k) lamps[c][k].hidden = !(s.penalties && s.penalties[c] && s.penalties[c][k]);
    }
    const clock = state.clock || {};
    f.minutes.textContent = clock.minutes ?? '';
    f.tens.textContent = clock.tens ?? '';
    f.units.textContent = clock.units ?? '';
    const ink = clock.warning ? '#8f0000' : '#000000';
    for (const el of [f.minutes, f.tens, f.units, f.colon]) el.style.color = ink;
    const ko = state.ko || {};
    f.clock.hidden = !!ko.shown;
    f.ko.hidden = !ko.shown;
    f.koBack.hidden = !ko.shown;
    f.koCount.textContent = ko.count ?? '00';
    f.field.textContent = state.fieldNumber ?? '';
  }
  show({ ko: {}, clock: {} });

  const offline = document.getElementById('offline');
  let offlineTimer = 0;
  window.liveFeed(show, function (connected) {
    clearTimeout(offlineTimer);
    if (connected) offline.hidden = true;
    else offlineTimer = setTimeout(function () { offline.hidden = false; }, 2000);
  });
})();
