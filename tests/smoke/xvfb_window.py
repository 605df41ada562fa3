#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the real program under Xvfb, waits for its window, checks its title
and size (and, given its desktop entry, that the entry's StartupWMClass is
the window's WM_CLASS, by which a desktop matches the two), asks it to close
the way a window manager does (WM_DELETE_WINDOW) and checks that the process
ends with status 0. With --wm, a window manager runs on the display first:
the window's inside keeps its size whatever frame that draws around it.
With --view-size, the desktop is an operator's 1050x800 screen beside a
1920x1080 public one, the control window starts at that view size, and the
window with its frame must stay wholly on the operator's screen.
    xvfb_window.py [--wm <window manager>] [--view-size <percent>] <vurodo executable> [<desktop entry>]"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

TITLE = "Tavor Vurodo 1.2.2"
# Outer size in twips, less the standard border and title bar the program
# reserves when no window manager draws a frame; 15 twips a pixel at 96 DPI.
EXPECTED = (round(10450 / 15) - 2 * 4, round(6900 / 15) - 2 * 4 - 23)


def find_window(d, title):
    pending = [d.screen().root]
    while pending:
        w = pending.pop()
        try:
            name = w.get_wm_name()
            net = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
            if name == title or (net and net.value.decode("utf-8", "replace") == title):
                return w
            pending.extend(w.query_tree().children)
        except Exception:
            continue
    return None


OPERATOR = (1050, 800)


def on_operator_screen(d, window):
    """Whether the window with the frame the window manager drew (or, with
    none, the one the program reserves) lies wholly on the operator's
    screen, the desktop's left part."""
    geom = window.get_geometry()
    at = window.translate_coords(d.screen().root, 0, 0)
    left, top = -at.x, -at.y
    extents = window.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), 0)
    fl, fr, ft, fb = extents.value if extents else (4, 4, 27, 4)
    outer = (left - fl, top - ft, left + geom.width + fr, top + geom.height + fb)
    print("window", hex(window.id), "with its frame", outer, "operator screen", OPERATOR)
    return outer[0] >= 0 and outer[1] >= 0 and outer[2] <= OPERATOR[0] and outer[3] <= OPERATOR[1]


def startup_wm_class(entry):
    with open(entry, encoding="utf-8") as f:
        for line in f:
            if line.startswith("StartupWMClass="):
                return line.split("=", 1)[1].strip()
    return None


def main():
    args = sys.argv[1:]
    wm = None
    view_size = None
    while args[:1] in (["--wm"], ["--view-size"]):
        if args[0] == "--wm":
            wm = args[1]
        else:
            view_size = int(args[1])
        args = args[2:]
    exe = args[0]
    entry = args[1] if len(args) > 1 else None
    read_fd, write_fd = os.pipe()
    xvfb_log = tempfile.TemporaryFile()
    screens = ["-screen", "0", "1280x1024x24"]
    if view_size:
        screens = ["+xinerama", "-screen", "0", "%dx%dx24" % OPERATOR, "-screen", "1", "1920x1080x24"]
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd)] + screens + ["-dpi", "96", "-nolisten", "tcp"],
                            pass_fds=[write_fd], stderr=xvfb_log)
    os.close(write_fd)
    # Xvfb writes the number and the line end separately; the pipe stays open
    # until both have arrived, or Xvfb fails on the second write.
    text = b""
    while not text.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        text += chunk
    os.close(read_fd)
    number = text.decode().strip()
    env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    prog = None
    manager = None
    try:
        with tempfile.TemporaryDirectory() as runtime:
            env["XDG_RUNTIME_DIR"] = runtime
            # The match journal goes here, not into the user's data folder.
            env["XDG_DATA_HOME"] = os.path.join(runtime, "data")
            env["XDG_CONFIG_HOME"] = os.path.join(runtime, "config")
            if view_size:
                os.makedirs(os.path.join(runtime, "config", "tavor-vurodo"))
                with open(os.path.join(runtime, "config", "tavor-vurodo", "vurodo.ini"), "w") as f:
                    f.write("[view]\nsize=%d\n" % view_size)
            if wm:
                manager = subprocess.Popen([wm], env=env, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                # The manager takes the display before the window appears.
                time.sleep(1.5)
                if manager.poll() is not None:
                    print("window manager", wm, "ended with status", manager.returncode)
                    return 1
            prog = subprocess.Popen([exe], env=env, stdin=subprocess.DEVNULL)
            d = None
            deadline = time.time() + 10
            while d is None:
                try:
                    d = display.Display(":" + number)
                except Exception as e:
                    if time.time() > deadline or xvfb.poll() is not None:
                        print("cannot connect to Xvfb:", e, "- Xvfb status", xvfb.poll())
                        xvfb_log.seek(0)
                        print(xvfb_log.read().decode(errors="replace")[-3000:])
                        return 1
                    time.sleep(0.2)
            window = None
            deadline = time.time() + 30
            while window is None and time.time() < deadline:
                if prog.poll() is not None:
                    print("program ended early with status", prog.returncode)
                    return 1
                window = find_window(d, TITLE)
                if window is None:
                    time.sleep(0.2)
            if window is None:
                print("no window titled", TITLE)
                return 1
            # Let the window settle on its fixed size.
            time.sleep(0.5)
            geom = window.get_geometry()
            size = (geom.width, geom.height)
            if view_size:
                if not on_operator_screen(d, window):
                    return 1
            else:
                print("window", hex(window.id), "size", size, "expected", EXPECTED)
                if size != EXPECTED:
                    return 1
            hints = window.get_wm_normal_hints()
            if not (hints.min_width == hints.max_width == size[0]
                    and hints.min_height == hints.max_height == size[1]):
                print("window is resizable:", hints)
                return 1
            if entry:
                wm_class = window.get_wm_class()
                wanted = startup_wm_class(entry)
                print("WM_CLASS", wm_class, "StartupWMClass", repr(wanted))
                if not wm_class or wm_class[1] != wanted:
                    return 1

            wm_protocols = d.intern_atom("WM_PROTOCOLS")
            wm_delete = d.intern_atom("WM_DELETE_WINDOW")
            event = protocol.event.ClientMessage(window=window, client_type=wm_protocols,
                                                 data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
            window.send_event(event)
            d.flush()
            try:
                rc = prog.wait(timeout=15)
            except subprocess.TimeoutExpired:
                print("program did not end after the close request")
                return 1
            print("program ended with status", rc)
            return 0 if rc == 0 else 1
    finally:
        if prog and prog.poll() is None:
            prog.kill()
        if manager and manager.poll() is None:
            manager.terminate()
            manager.wait()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
