'use strict';
// The live feed: the state at once on connecting and every change after it.
// The page draws what it gets and runs no clock of its own. When the program
// goes away the page tries again, waiting longer each time (up to 10 s), and
// starts over from the state the program sends when it is back.
window.liveFeed = function (onState, onConnected) {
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
