#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs an installed copy of the program as an ordinary user under Xvfb,
opens the setup row, presses "Save" and checks that kumite.tvr lands in that
user's ~/.config/tavor-vurodo and not beside the program. Needs root, to
start the program as the user "nobody".
    check-installed-settings.py /usr/bin/vurodo"""
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import xtest

TITLE = "Tavor Vurodo 1.2.2"
USER = "nobody"


def find_window(d, title):
    pending = [d.screen().root]
    while pending:
        w = pending.pop()
        try:
            if w.get_wm_name() == title:
                return w
            pending.extend(w.query_tree().children)
        except Exception:
            continue
    return None


def twips(v):
    # 15 twips a pixel at the 96 DPI Xvfb is started with.
    return round(v / 15)


def click(d, window, x, y):
    pos = d.screen().root.translate_coords(window, x, y)
    xtest.fake_input(d, X.MotionNotify, x=pos.x, y=pos.y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()


def wait_for(condition, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-dpi", "96",
                             "-nolisten", "tcp"], pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    text = b""
    while not text.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        text += chunk
    os.close(read_fd)
    return xvfb, ":" + text.decode().strip()


def main():
    exe = sys.argv[1]
    exe_dir = os.path.dirname(os.path.realpath(exe))
    user = pwd.getpwnam(USER)
    home = tempfile.mkdtemp(prefix="vurodo-home-")
    os.chown(home, user.pw_uid, user.pw_gid)
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    os.chown(runtime, user.pw_uid, user.pw_gid)
    saved = os.path.join(home, ".config", "tavor-vurodo", "kumite.tvr")
    beside = os.path.join(exe_dir, "kumite.tvr")
    if os.path.exists(beside):
        print("a settings file already lies beside the program:", beside)
        return 1

    xvfb, name = start_xvfb()
    prog = None
    try:
        env = {"PATH": "/usr/bin:/bin", "HOME": home, "DISPLAY": name, "XDG_RUNTIME_DIR": runtime,
               "LC_ALL": "C.UTF-8"}
        prog = subprocess.Popen([exe], env=env, cwd=home, user=user.pw_uid, group=user.pw_gid, extra_groups=[],
                                stdin=subprocess.DEVNULL)
        d = None
        deadline = time.time() + 10
        while d is None:
            try:
                d = display.Display(name)
            except Exception as e:
                # Xvfb may still be getting ready.
                if time.time() > deadline or xvfb.poll() is not None:
                    print("cannot connect to Xvfb:", e, "- Xvfb status", xvfb.poll())
                    return 1
                time.sleep(0.2)
        if not wait_for(lambda: prog.poll() is None and find_window(d, TITLE) is not None, 30):
            print("no window titled", TITLE, "- program status", prog.poll())
            return 1
        window = find_window(d, TITLE)
        time.sleep(0.5)
        closed_height = window.get_geometry().height
        # The controls are placed in twips below the menu bar, whose height
        # depends on the font: try the likely heights until the setup row
        # opens (the window grows).
        menu = None
        for guess in (22, 20, 24, 18, 26, 28):
            # "Setup": Frame14 at (8280, 4750), the button at (120, 160), 1695 x 375.
            click(d, window, twips(8280 + 120 + 1695 / 2), guess + twips(4750 + 160 + 375 / 2))
            if wait_for(lambda: window.get_geometry().height > closed_height, 2):
                menu = guess
                print("setup row opened with a menu bar of", menu, "pixels")
                break
        if menu is None:
            print("the setup row did not open")
            return 1
        time.sleep(0.3)
        # "Save": Frame16 at (9240, 6240), the button at (120, 1080), 735 x 375.
        click(d, window, twips(9240 + 120 + 735 / 2), menu + twips(6240 + 1080 + 375 / 2))
        if not wait_for(lambda: os.path.exists(saved), 10):
            print("no settings file at", saved)
            return 1
        with open(saved, "rb") as f:
            lines = f.read().split(b"\r\n")
        print("saved", saved, "with", len(lines) - 1, "lines; owner uid", os.stat(saved).st_uid)
        if os.path.exists(beside):
            print("the settings file was written beside the program too:", beside)
            return 1
        if len(lines) != 9 or lines[-1] != b"" or os.stat(saved).st_uid != user.pw_uid:
            print("unexpected settings file:", lines)
            return 1
        return 0
    finally:
        if prog and prog.poll() is None:
            prog.kill()
            prog.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
