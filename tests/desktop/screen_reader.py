"""What the AT-SPI scripts share: starting the program with accessibility on,
finding its windows by caption and its controls by accessible name, using
them through their actions and text interfaces as a screen reader would,
measuring windows on the X screen, and ending the program with its exit
code checked.

The scripts run inside a real X session with a window manager and a session
bus (run_desktop_test.sh sets that up). Each check prints one line; a script
ends with `sys.exit(finish())`.
"""
import os
import re
import subprocess
import time

import pyatspi

MAIN_CAPTION = "Калорин"
FAILURES = []
PASSES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (PASSES if condition else FAILURES).append(what)
    return bool(condition)


def finish():
    """Prints the tally; the script's exit status."""
    print(f"{len(PASSES)} passed, {len(FAILURES)} failed")
    return 1 if FAILURES or not PASSES else 0


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while True:
        try:
            value = predicate()
        except Exception:  # the tree changes under us while windows come and go
            value = None
        if value or time.monotonic() >= end:
            return value
        time.sleep(0.05)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRoleName() == role and a.name == name)


def find_all(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a is not None and a.getRoleName() == role)


def showing(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING)


def window(app, caption):
    for w in app:
        if w is not None and w.name == caption:
            return w
    return None


def shown_window(app, caption, seconds=10.0):
    """The window with this caption once it shows, or None."""
    return wait_for(lambda: showing(window(app, caption)) and window(app, caption), seconds)


def hidden(app, caption, seconds=5.0):
    return wait_for(lambda: not showing(window(app, caption)), seconds) is True


def showing_captions(app):
    return sorted(w.name for w in app if w is not None and showing(w))


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("press", "click", "toggle"):
        for i, name in enumerate(names):
            if name.lower() == wanted:
                action.doAction(i)
                return
    action.doAction(0)


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def set_text(acc, value):
    acc.queryEditableText().setTextContents(value)


def start(exe):
    """Starts the program with accessibility on; (process, application,
    main window), the last two None when they do not appear."""
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    proc = subprocess.Popen([exe], env=env)
    app = wait_for(lambda: application(proc.pid), 20)
    check(app is not None, "the program appears on the accessibility bus")
    main_window = shown_window(app, MAIN_CAPTION) if app is not None else None
    check(main_window is not None, f"the main window \"{MAIN_CAPTION}\" shows")
    return proc, app, main_window


def choose_menu_item(main_window, item):
    entry = wait_for(lambda: find(main_window, "menu item", item))
    if check(entry is not None, f"the menu has the item \"{item}\""):
        press(entry)
    return entry is not None


def exit_code_after(proc, main_window, control, what):
    """Uses the main window's exit control (the picture button "ВИХІД" or the
    menu item "Выход") and checks that the process ends with exit code 0."""
    if control == "Выход":
        choose_menu_item(main_window, control)
    else:
        press(find(main_window, "push button", control))
    try:
        code = proc.wait(10)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, f"\"{control}\" {what} ends the program with exit code 0 (got {code})")


def stop(proc):
    if proc.poll() is None:
        proc.kill()
        proc.wait()


# The X screen, as xwininfo and xprop report it.

def x_window(caption):
    """The X window id of the top-level window with this caption, or None."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        match = re.match(r'\s*(0x[0-9a-f]+) "(.*)": \(', line)
        if match and match.group(2) == caption:
            geometry = client_geometry(match.group(1))
            if geometry and geometry[2] > 1 and geometry[3] > 1:
                return match.group(1)
    return None


def client_geometry(xid):
    """(left, top, width, height) of the window's client area on the screen."""
    info = subprocess.run(["xwininfo", "-id", xid], capture_output=True, text=True).stdout
    values = {}
    for key, name in (("Absolute upper-left X", "x"), ("Absolute upper-left Y", "y"), ("Width", "w"),
                      ("Height", "h")):
        match = re.search(rf"{key}:\s*(-?\d+)", info)
        if not match:
            return None
        values[name] = int(match.group(1))
    return values["x"], values["y"], values["w"], values["h"]


def frame_extents(xid):
    """(left, right, top, bottom) of the window manager's frame, or None."""
    out = subprocess.run(["xprop", "-id", xid, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    return tuple(int(v) for v in match.groups()) if match else None


def outer_frame(caption):
    """(left, top, width, height) of the window's outer frame on the screen,
    once the window manager has framed it; None while it is not."""
    xid = x_window(caption)
    if xid is None:
        return None
    client, extents = client_geometry(xid), frame_extents(xid)
    if client is None or extents is None or extents == (0, 0, 0, 0):
        return None
    left, right, top, bottom = extents
    x, y, w, h = client
    return x - left, y - top, w + left + right, h + top + bottom


def screen_size():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
    return (int(re.search(r"Width:\s*(\d+)", info).group(1)), int(re.search(r"Height:\s*(\d+)", info).group(1)))


def settled_frame(caption, seconds=5.0):
    """The outer frame once it has stayed the same for a few polls."""
    last, same = None, 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        frame = outer_frame(caption)
        if frame is not None and frame == last:
            same += 1
            if same >= 3:
                return frame
        else:
            same = 0
        last = frame
        time.sleep(0.05)
    return last
