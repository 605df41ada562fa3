#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that an installed copy of the program draws the menu item
"日本語" (Language > Japanese) with real glyphs, not with the empty boxes a
font without Japanese gives.

The program is started twice under Xvfb and its Language menu opened with
the mouse each time: once with the fonts as installed, once with every
font that covers Japanese hidden from fontconfig, which leaves only boxes
for those three characters. Everything else in the menu is Latin text that
both runs draw alike, so the two pictures of the menu are the same exactly
when the installed fonts give boxes too.
    check-japanese-glyphs.py /usr/bin/vurodo"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import xtest

TITLE = "Tavor Vurodo 1.2.2"
# The installed fonts, less those that cover Japanese.
WITHOUT_JAPANESE = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <cachedir>{cache}</cachedir>
  <selectfont>
    <rejectfont><pattern><patelt name="lang"><string>ja</string></patelt></pattern></rejectfont>
  </selectfont>
</fontconfig>
"""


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


def wait_for(condition, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return condition()


def find_window(d, title):
    for w in d.screen().root.query_tree().children:
        try:
            if w.get_wm_name() == title:
                return w
        except Exception:
            continue
    return None


def shown_popup(d, main):
    """The menu Qt has mapped over the window, if any."""
    for w in d.screen().root.query_tree().children:
        try:
            attributes = w.get_attributes()
            if w.id != main.id and attributes.override_redirect and attributes.map_state == X.IsViewable:
                return w
        except Exception:
            continue
    return None


def click(d, window, x, y):
    pos = d.screen().root.translate_coords(window, x, y)
    xtest.fake_input(d, X.MotionNotify, x=pos.x, y=pos.y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()


def open_last_menu(d, window):
    """Clicks along the menu bar from its middle leftwards: the first title
    hit is the last one, "Language". The program's own keys leave no way to
    the menus from the keyboard."""
    width = window.get_geometry().width
    for x in range(width // 2, 0, -6):
        click(d, window, x, 8)
        popup = wait_for(lambda: shown_popup(d, window), 0.3)
        if popup:
            return popup
    return None


def language_menu(exe, name, env):
    """Starts the program, opens its Language menu and returns the menu's
    size and pixels; closes the program again."""
    prog = subprocess.Popen([exe], env=env, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        d = wait_for(lambda: connect(name), 10)
        window = wait_for(lambda: prog.poll() is None and find_window(d, TITLE), 30)
        if not window:
            raise RuntimeError("no window titled %s - program status %s" % (TITLE, prog.poll()))
        time.sleep(0.5)
        popup = open_last_menu(d, window)
        if not popup:
            raise RuntimeError("the Language menu did not open")
        # Drawn once it has settled: two pictures in a row agree.
        previous = None
        for _ in range(20):
            geometry = popup.get_geometry()
            picture = popup.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
            if picture == previous:
                return (geometry.width, geometry.height), picture
            previous = picture
            time.sleep(0.2)
        raise RuntimeError("the Language menu kept changing")
    finally:
        prog.kill()
        prog.wait()


def connect(name):
    try:
        return display.Display(name)
    except Exception:
        return None


def japanese_fonts(env):
    out = subprocess.run(["fc-list", ":lang=ja", "family"], env=env, capture_output=True, text=True)
    return sorted(set(line.split(",")[0] for line in out.stdout.splitlines() if line))


def main():
    exe = sys.argv[1]
    work = tempfile.mkdtemp(prefix="vurodo-glyphs-")
    xvfb, name = start_xvfb()
    try:
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = {"PATH": "/usr/bin:/bin", "HOME": work, "DISPLAY": name, "XDG_RUNTIME_DIR": runtime,
               "XDG_CONFIG_HOME": os.path.join(work, "config"), "XDG_DATA_HOME": os.path.join(work, "data"),
               "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "xcb"}
        boxes_conf = os.path.join(work, "fonts.conf")
        with open(boxes_conf, "w") as f:
            f.write(WITHOUT_JAPANESE.format(cache=os.path.join(work, "fontconfig")))
        boxes_env = dict(env, FONTCONFIG_FILE=boxes_conf)

        installed = japanese_fonts(env)
        hidden = japanese_fonts(boxes_env)
        print("fonts with Japanese:", ", ".join(installed) or "none")
        if hidden:
            print("cannot hide the fonts with Japanese from fontconfig:", hidden)
            return 1
        size, glyphs = language_menu(exe, name, env)
        boxes_size, boxes = language_menu(exe, name, boxes_env)
        print("Language menu", "%dx%d" % size, "as installed,", "%dx%d" % boxes_size, "without Japanese fonts")
        if (size, glyphs) == (boxes_size, boxes):
            print("FAIL: the menu item for Japanese shows boxes, as without any Japanese font")
            return 1
        differing = sum(1 for a, b in zip(glyphs, boxes) if a != b)
        print("the menu item for Japanese is drawn with glyphs (%d bytes of the menu differ from boxes)" % differing
              if size == boxes_size else "the menu item for Japanese is drawn with glyphs (the menu's size differs)")
        return 0
    except RuntimeError as e:
        print("FAIL:", e)
        return 1
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
