// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The hall overview: one tile per mat of the event, kept live from the MQTT
// broker the mats publish to. Query parameters: broker (the websocket address
// of the broker, ws://host:9001 of this page's host when absent) and event.
// Served by a mat's program, the page connects only to the brokers that
// program allows (hall/brokers.json), and each tile opens the board of its
// mat, drawn from the same broker.

(function () {
  const params = new URLSearchParams(location.search);
  // The event's topic level as the mats make it.
  const eventName = (params.get('event') || 'event').trim();
  const event = eventName.replace(/[\/+#\u0000-\u001f]/g, '_') || '-';
  const broker = params.get('broker') ||
    ('ws://' + (location.hostname || '127.0.0.1') + ':9001');
  const served = location.protocol === 'http:' || location.protocol === 'https:';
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
    const title = served ? el('a', 'mat', 'Mat ' + mat) : el('span', 'mat', 'Mat ' + mat);
    if (served) {
      const q = new URLSearchParams({ broker: broker, event: eventName, mat: mat });
      title.href = '../board?' + q.toString();
    }
    top.appendChild(title);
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

  function showName(tile, side, st) {
    const s = st[side] || {};
    const name = (s.name || '').trim(), club = (s.club || '').trim();
    const text = name && club ? name + ' (' + club + ')' : name || club;
    tile.querySelector('.name.' + side).textContent = text;
    tile.dataset[side + 'Name'] = text;
  }

  function showState(mat, st) {
    const tile = tileFor(mat);
    delete tile.dataset.senshu;
    delete tile.dataset.winner;
    showSide(tile, 'aka', st);
    showSide(tile, 'ao', st);
    showName(tile, 'aka', st);
    showName(tile, 'ao', st);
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

  // scheme://host[:port] of a websocket address, or '' for anything else.
  function brokerOrigin(address) {
    try {
      const u = new URL(address);
      return u.protocol === 'ws:' || u.protocol === 'wss:' ? u.protocol + '//' + u.host.toLowerCase() : '';
    } catch (e) {
      return '';
    }
  }
  // Opened as a file there is no program to ask: the query is the user's own.
  function allowed() {
    if (!served) return Promise.resolve(!!brokerOrigin(broker));
    return fetch('brokers.json', { cache: 'no-store' })
      .then((r) => r.json())
      .then((list) => (list.brokers || []).includes(brokerOrigin(broker)))
      .catch(() => false);
  }
  allowed().then((ok) => {
    if (ok) {
      connect();
      return;
    }
    brokerLabel.textContent = 'broker not allowed here: ' + broker;
    brokerLabel.dataset.connected = 'false';
    brokerLabel.dataset.refused = 'true';
  });

  function connect() {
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
  }
})();
