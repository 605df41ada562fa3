'use strict';
// A compact bar for a live stream on a transparent page: names, penalties,
// Senshu, scores and the clock (or the KO count). Placed by the query:
// pos = top-left | top | top-right | bottom-left | bottom | bottom-right,
// scale = 0.5 to 4, margin = 0 to 500 pixels. Anything else takes the default.
(function () {
  const q = new URLSearchParams(location.search);
  const positions = ['top-left', 'top', 'top-right', 'bottom-left', 'bottom', 'bottom-right'];
  const pos = positions.includes(q.get('pos')) ? q.get('pos') : 'bottom-left';
  const number = (v, lo, hi, d) => {
    const n = Number(v);
    return v !== null && v !== '' && Number.isFinite(n) ? Math.min(hi, Math.max(lo, n)) : d;
  };
  const scale = number(q.get('scale'), 0.5, 4, 1);
  const margin = number(q.get('margin'), 0, 500, 24);

  const bar = document.getElementById('bar');
  bar.classList.add(pos);
  bar.style.setProperty('--m', margin + 'px');
  bar.style.transform = 'scale(' + scale + ')';
  bar.style.transformOrigin = (pos.startsWith('top') ? 'top ' : 'bottom ') +
    (pos.endsWith('left') ? 'left' : pos.endsWith('right') ? 'right' : 'center');
  if (pos === 'top' || pos === 'bottom') bar.style.transform = 'translateX(-50%) scale(' + scale + ')';

  const left = document.getElementById('left'), right = document.getElementById('right');
  const time = document.getElementById('time');
  function fill(el, side, s) {
    el.className = 'side ' + side;
    // The competitor's name once the program knows it.
    el.querySelector('.name').textContent = (s.name || '').trim() || (side === 'aka' ? 'AKA' : 'AO');
    el.querySelector('.score').textContent = String(s.score ?? 0);
    el.querySelector('.score').classList.toggle('dim', s.digitsShown === false);
    el.querySelector('.senshu').hidden = !s.senshu;
    const pens = el.querySelector('.pens');
    pens.textContent = '';
    for (let c = 0; c < 2; ++c) {
      const row = document.createElement('span');
      row.className = 'row';
      for (let k = 0; k < 4; ++k) {
        const dot = document.createElement('i');
        if (s.penalties && s.penalties[c] && s.penalties[c][k]) dot.className = k === 3 ? 'on h' : 'on';
        row.appendChild(dot);
      }
      pens.appendChild(row);
    }
  }
  function show(state) {
    // Aka stands where it stands on the scoreboard.
    const [l, r] = state.mirrored ? ['ao', 'aka'] : ['aka', 'ao'];
    fill(left, l, state[l] || {});
    fill(right, r, state[r] || {});
    const clock = state.clock || {}, ko = state.ko || {};
    time.textContent = ko.shown ? 'KO ' + (ko.count ?? '00') : (clock.text ?? '');
    time.classList.toggle('warning', !!clock.warning && !ko.shown);
    bar.hidden = false;
  }
  window.liveFeed(show);
})();
