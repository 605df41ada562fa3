// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// A compact bar for a live stream on a transparent page: names, penalties,
// Senshu, scores and the clock (or the KO count). Under the WKF rules the
// penalty is its symbol (1C to H, S, KK) with an orange "VR" while the side
// holds a video review card; in a team match each side shows its team and
// victories, and the clock which bout this is. Placed by the query:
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
  // A text of the board for the hall in the program's language, its %1 and
  // %2 filled in.
  function say(source, ...args) {
    const texts = window.hallTexts || {};
    const format = Object.hasOwn(texts, source) ? texts[source] : source;
    return format.replace(/%([1-9])/g, (m, n) => (Number(n) <= args.length ? String(args[n - 1]) : ''));
  }
  // The WKF penalty line: Kiken, Shikkaku, else the step reached.
  function wkfMarks(pens, s) {
    const symbol = s.kiken ? 'KK' : s.shikkaku ? 'S' : (s.wkfPenalty || '');
    const review = s.review || {};
    for (const [text, kind, on] of [[symbol, 'penalty', !!symbol], ['VR', 'review', review.cards > 0 || review.inReview]]) {
      if (!on) continue;
      const mark = document.createElement('b');
      mark.className = 'mark ' + kind;
      mark.textContent = text;
      pens.appendChild(mark);
    }
  }
  function fill(el, side, s, state) {
    el.className = 'side ' + side;
    // The competitor's name once the program knows it.
    el.querySelector('.name').textContent = (s.name || '').trim() || (side === 'aka' ? 'AKA' : 'AO');
    el.querySelector('.score').textContent = String(s.score ?? 0);
    el.querySelector('.score').classList.toggle('dim', s.digitsShown === false);
    el.querySelector('.senshu').hidden = !s.senshu;
    const pens = el.querySelector('.pens');
    pens.textContent = '';
    const wkf = state.rules === 'wkf';
    pens.classList.toggle('wkf', wkf);
    if (wkf) wkfMarks(pens, s);
    const team = state.team || {};
    const teamEl = el.querySelector('.team');
    teamEl.hidden = !team.active;
    teamEl.textContent = team.active ? (team[side + 'Team'] || '') + ' ' + (team[side + 'Victories'] ?? 0) : '';
    for (let c = 0; c < 2 && !wkf; ++c) {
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
    fill(left, l, state[l] || {}, state);
    fill(right, r, state[r] || {}, state);
    const clock = state.clock || {}, ko = state.ko || {}, team = state.team || {};
    time.querySelector('.clock').textContent = ko.shown ? 'KO ' + (ko.count ?? '00') : (clock.text ?? '');
    const bout = time.querySelector('.bout');
    bout.hidden = !team.active;
    bout.textContent = !team.active ? ''
      : team.stage === 'extra' ? say('Extra bout')
        : team.stage === 'decided' || team.stage === 'over' ? say('Match decided')
          : say('Bout %1/%2', (team.boutIndex ?? 0) + 1, team.boutCount ?? 0);
    time.classList.toggle('warning', !!clock.warning && !ko.shown);
    bar.hidden = false;
  }
  window.liveFeed(show);
})();
