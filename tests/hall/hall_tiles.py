#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the hall page in headless Chromium, waits (in real time) until it
shows the expected number of tiles with the broker connected, and prints
every tile's data attributes as JSON. Talks to Chromium over its DevTools
pipe, so that nothing beyond Chromium and Python is needed.

usage: hall_tiles.py CHROMIUM URL TILES [TIMEOUT_S]
"""
import json
import os
import subprocess
import sys
import tempfile
import time

READ_TILES = """(() => {
  const broker = document.getElementById('broker');
  const tiles = [...document.querySelectorAll('section.tile')].map(t => Object.assign({}, t.dataset));
  return JSON.stringify({connected: broker && broker.dataset.connected === 'true', tiles});
})()"""


def main():
    chromium, url, want = sys.argv[1], sys.argv[2], int(sys.argv[3])
    timeout = float(sys.argv[4]) if len(sys.argv) > 4 else 30
    to_chrome_r, to_chrome_w = os.pipe()
    from_chrome_r, from_chrome_w = os.pipe()

    def child_fds():
        os.dup2(to_chrome_r, 3)
        os.dup2(from_chrome_w, 4)
        # dup2 onto itself keeps close-on-exec.
        os.set_inheritable(3, True)
        os.set_inheritable(4, True)

    profile = tempfile.TemporaryDirectory()
    browser = subprocess.Popen(
        [chromium, '--headless', '--no-sandbox', '--disable-gpu', '--remote-debugging-pipe',
         '--user-data-dir=' + profile.name, url],
        preexec_fn=child_fds, close_fds=False,
        stdout=subprocess.DEVNULL, stderr=None if os.environ.get("HALL_TILES_DEBUG") else subprocess.DEVNULL)
    os.close(to_chrome_r)
    os.close(from_chrome_w)
    out = os.fdopen(to_chrome_w, 'wb', buffering=0)
    inp = os.fdopen(from_chrome_r, 'rb', buffering=0)
    pending = b''
    next_id = [0]

    def call(method, params=None, session=None):
        next_id[0] += 1
        msg = {'id': next_id[0], 'method': method, 'params': params or {}}
        if session:
            msg['sessionId'] = session
        out.write(json.dumps(msg).encode() + b'\0')
        nonlocal pending
        while True:
            while b'\0' not in pending:
                chunk = inp.read(65536)
                if not chunk:
                    raise RuntimeError('Chromium closed the pipe')
                pending += chunk
            raw, pending = pending.split(b'\0', 1)
            reply = json.loads(raw)
            if reply.get('id') == next_id[0]:
                if 'error' in reply:
                    raise RuntimeError(str(reply['error']))
                return reply['result']

    try:
        deadline = time.monotonic() + timeout
        page = None
        while page is None and time.monotonic() < deadline:
            targets = call('Target.getTargets')['targetInfos']
            page = next((t for t in targets if t['type'] == 'page'), None)
            if page is None:
                time.sleep(0.1)
        if page is None:
            raise RuntimeError('no page opened')
        session = call('Target.attachToTarget', {'targetId': page['targetId'], 'flatten': True})['sessionId']
        shown = {}
        while time.monotonic() < deadline:
            result = call('Runtime.evaluate', {'expression': READ_TILES, 'returnByValue': True}, session)
            value = result.get('result', {}).get('value')
            if value:
                shown = json.loads(value)
                if shown['connected'] and len(shown['tiles']) >= want:
                    break
            time.sleep(0.1)
        # Late messages, if any, land before the tiles are read once more.
        time.sleep(0.3)
        result = call('Runtime.evaluate', {'expression': READ_TILES, 'returnByValue': True}, session)
        print(result['result']['value'])
        try:
            call('Browser.close')
        except RuntimeError:
            pass
    finally:
        try:
            browser.wait(timeout=10)
        except subprocess.TimeoutExpired:
            browser.kill()


if __name__ == '__main__':
    main()
