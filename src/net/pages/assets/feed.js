// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// The live feed: the state at once on connecting and every change after it.
// The page draws what it gets and runs no clock of its own. When the program
// goes away the page tries again, waiting longer each time (up to 10 s), and
// starts over from the state the program sends when it is back.
//
// With ?mat= the page takes the state of that mat from the hall's MQTT
// broker instead (?broker=ws://host:9001, port 9001 of this page's host when
// absent; ?event=, "event" when absent), so that any number of viewers cost
// the mat nothing. Only brokers this server allows are used.
(function () {
  // A topic level as the mats make it.
  function level(text) {
    return (text || '').trim().replace(/[\/+#\u0000-\u001f]/g, '_') || '-';
  }
  // scheme://host[:port] of a websocket address, or '' for anything else.
  function brokerOrigin(address) {
    try {
      const u = new URL(address);
      return u.protocol === 'ws:' || u.protocol === 'wss:' ? u.protocol + '//' + u.host.toLowerCase() : '';
    } catch (e) {
      return '';
    }
  }
  // The broker if this server allows it, else null.
  window.allowedBroker = function (address, listUrl) {
    const origin = brokerOrigin(address);
    if (!origin) return Promise.resolve(null);
    return fetch(listUrl, { cache: 'no-store' })
      .then((r) => r.json())
      .then((list) => ((list.brokers || []).includes(origin) ? address : null))
      .catch(() => null);
  };

  function fromBroker(q, onState, onConnected) {
    const address = q.get('broker') || 'ws://' + (location.hostname || '127.0.0.1') + ':9001';
    const base = 'kumite/' + level(q.get('event') || 'event') + '/mat/' + level(q.get('mat'));
    document.body.dataset.source = 'broker';
    window.allowedBroker(address, 'hall/brokers.json').then((broker) => {
      if (!broker) {
        document.body.dataset.refused = address;
        if (onConnected) onConnected(false, 'This server does not allow the broker ' + address);
        return;
      }
      const script = document.createElement('script');
      script.src = 'hall/mqtt.min.js';
      script.onload = function () {
        let seq = 0;
        const client = window.mqtt.connect(broker, { protocolVersion: 5, reconnectPeriod: 1000, clean: true });
        client.on('connect', () => {
          document.body.dataset.connected = '1';
          if (onConnected) onConnected(true);
          // Each message is the whole state, and the broker keeps the last
          // one: QoS 0 spares it an acknowledgement per viewer and message.
          client.subscribe([base + '/state', base + '/status'], { qos: 0 });
        });
        client.on('close', () => {
          document.body.dataset.connected = '0';
          if (onConnected) onConnected(false);
        });
        client.on('message', (topic, payload) => {
          let msg;
          try {
            msg = JSON.parse(new TextDecoder().decode(payload));
          } catch (e) {
            return;
          }
          if (!msg || typeof msg !== 'object') return;
          if (topic === base + '/status') {
            if (onConnected) onConnected(!!msg.online, msg.online ? '' : 'The mat is offline');
            return;
          }
          onState(msg);
          document.body.dataset.seq = String(++seq);
        });
      };
      document.head.appendChild(script);
    });
  }

  window.liveFeed = function (onState, onConnected) {
    const q = new URLSearchParams(location.search);
    if (q.has('mat')) {
      fromBroker(q, onState, onConnected);
      return;
    }
    let wait = 500;
    let lastSeq = 0;
    function open() {
      const url = new URL('events', location.href);
      url.protocol = location.protocol === 'https:' ? 'wss:' : 'ws:';
      let ws;
      try {
        ws = new WebSocket(url.href);
      } catch (e) {
        retry();
        return;
      }
      ws.onopen = function () {
        wait = 500;
        lastSeq = 0; // a restarted program counts from 1 again
        document.body.dataset.connected = '1';
        if (onConnected) onConnected(true);
      };
      ws.onmessage = function (ev) {
        let msg;
        try {
          msg = JSON.parse(ev.data);
        } catch (e) {
          return;
        }
        if (!msg || typeof msg.seq !== 'number' || !msg.state || msg.seq <= lastSeq) return;
        lastSeq = msg.seq;
        onState(msg.state);
        document.body.dataset.seq = String(msg.seq);
      };
      ws.onclose = function () {
        document.body.dataset.connected = '0';
        if (onConnected) onConnected(false);
        retry();
      };
    }
    function retry() {
      const delay = wait * (0.75 + Math.random() * 0.5);
      wait = Math.min(wait * 2, 10000);
      setTimeout(open, delay);
    }
    open();
  };
})();
