'use strict';
// The hall overview: one tile per mat of the event, kept live from the MQTT
// broker the mats publish to. Query parameters: broker (the websocket address
// of the broker, ws://host:9001 of this page's host when absent) and event.

(function () {
  const params = new URLSearchParams(location.search);
  // The event's topic level as the mats make it.
  const eventName = (params.get('event') || 'event').trim();
  const event = eventName.replace(/[\/+#\u0000-\u001f]/g, '_') || '-';
  const broker = params.get('broker') ||
    ('ws://' + (location.hostname || '127.0.0.1') + ':9001');
  const steps = ['C', 'K', 'HC', 'H'];
  const mats = document.getElementById('mats');
  const brokerLabel = document.getElementById('broker');
  document.getElementById('event').textContent = eventName;
  document.title = 'Hall: ' + eventName;

  function el(tag, cls, text) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function sideBox(side) {
    const box = el('div', 'side ' + side);
    box.appendChild(el('div', 'score', '0'));
    for (let c = 0; c < 2; ++c) {
      const row = el('div', 'pen');
      row.dataset.category = String(c);
      for (const s of steps) row.appendChild(el('span', '', s));
      box.appendChild(row);
    }
    box.appendChild(el('div', 'senshu', 'SENSHU'));
    return box;
  }

  function tileFor(mat) {
    let tile = document.getElementById('mat-' + mat);
    if (tile) return tile;
    tile = el('section', 'tile');
    tile.id = 'mat-' + mat;
    tile.dataset.mat = mat;
    tile.dataset.online = 'true';
    const top = el('div', 'top');
    top.appendChild(el('span', 'mat', 'Mat ' + mat));
    top.appendChild(el('span', 'offline', 'OFFLINE'));
    tile.appendChild(top);
    // Competitors' names, once the program knows them.
    const names = el('div', 'names');
    names.appendChild(el('span', 'name aka'));
    names.appendChild(el('span', 'name ao'));
    tile.appendChild(names);
    const sides = el('div', 'sides');
    sides.appendChild(sideBox('aka'));
    sides.appendChild(el('div', 'clock', '-:--'));
    sides.appendChild(sideBox('ao'));
    tile.appendChild(sides);
    // In mat order, numbers as numbers.
    const key = (m) => [isNaN(parseFloat(m)) ? Infinity : parseFloat(m), m];
    const [n, s] = key(mat);
    let before = null;
    for (const other of mats.children) {
      const [on, os] = key(other.dataset.mat);
      if (on > n || (on === n && os > s)) { before = other; break; }
    }
    mats.insertBefore(tile, before);
    return tile;
  }

  function showSide(tile, side, st) {
    const box = tile.querySelector('.side.' + side);
    const s = st[side] || {};
    box.querySelector('.score').textContent = String(s.score ?? 0);
    box.classList.toggle('winner', !!s.winner);
    box.querySelector('.senshu').classList.toggle('on', !!s.senshu);
    const pens = s.penalties || [];
    box.querySelectorAll('.pen').forEach((row, c) => {
      row.querySelectorAll('span').forEach((span, i) => {
        span.classList.toggle('on', !!(pens[c] && pens[c][i]));
      });
    });
    tile.dataset[side] = String(s.score ?? 0);
    tile.dataset[side + 'Penalties'] = pens.map((r) => r.map((b) => (b ? 1 : 0)).join('')).join('/');
    if (s.senshu) tile.dataset.senshu = side;
    if (s.winner) tile.dataset.winner = side;
  }

  function showState(mat, st) {
    const tile = tileFor(mat);
    delete tile.dataset.senshu;
    delete tile.dataset.winner;
    showSide(tile, 'aka', st);
    showSide(tile, 'ao', st);
    const clock = tile.querySelector('.clock');
    const ko = st.ko || {};
    const c = st.clock || {};
    clock.textContent = ko.shown ? ko.count : (c.text || '');
    clock.classList.toggle('ko', !!ko.shown);
    clock.classList.toggle('warning', !ko.shown && !!c.warning);
    tile.dataset.clock = clock.textContent;
  }

  function showStatus(mat, status) {
    tileFor(mat).dataset.online = status.online ? 'true' : 'false';
  }

  function forget(mat) {
    const tile = document.getElementById('mat-' + mat);
    if (tile) tile.remove();
  }

  const base = 'kumite/' + event + '/mat/';
  const client = mqtt.connect(broker, { protocolVersion: 5, reconnectPeriod: 1000, clean: true });
  client.on('connect', () => {
    brokerLabel.textContent = broker;
    brokerLabel.dataset.connected = 'true';
    client.subscribe([base + '+/state', base + '+/status'], { qos: 1 });
  });
  client.on('close', () => {
    brokerLabel.textContent = 'broker not reached: ' + broker;
    brokerLabel.dataset.connected = 'false';
  });
  client.on('message', (topic, payload) => {
    const rest = topic.slice(base.length).split('/');
    if (rest.length !== 2) return;
    const [mat, kind] = rest;
    if (payload.length === 0) {
      // The mat took another field number: its old topics were cleared.
      if (kind === 'state') forget(mat);
      return;
    }
    let json;
    try { json = JSON.parse(new TextDecoder().decode(payload)); } catch (e) { return; }
    if (kind === 'state') showState(mat, json);
    else if (kind === 'status') showStatus(mat, json);
  });
})();
