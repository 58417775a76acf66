"""What the desktop tests share: starting the program with AT-SPI switched
on, finding its windows and controls as a screen reader does, pressing them,
and the X properties that the window manager keeps for its windows."""
import ctypes
import os
import subprocess
import time

import pyatspi

FAILURES = []
PASSES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (PASSES if condition else FAILURES).append(what)


def summary():
    print(f"{len(PASSES)} passed, {len(FAILURES)} failed")
    return 1 if FAILURES else 0


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except Exception:  # the tree changes under us while windows come and go
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


def start(exe):
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    return subprocess.Popen([exe], env=env)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRoleName() == role and a.name == name)


def showing(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING)


def focused(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_FOCUSED)


def window(app, caption):
    for w in app:
        if w is not None and w.name == caption:
            return w
    return None


def shown_window(app, caption, seconds=10.0):
    return wait_for(lambda: showing(window(app, caption)) and window(app, caption), seconds)


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "Click", "toggle", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def run(exe, body):
    """Starts the program, waits for its main window, hands the application
    and the main window to `body`, then ends the program with its exit button
    and checks the exit code. Returns the exit code of the test."""
    proc = start(exe)
    try:
        app = wait_for(lambda: application(proc.pid), 20)
        check(app is not None, "the program appears on the accessibility bus")
        main_window = app and shown_window(app, "Калорин")
        check(bool(main_window), "the main window \"Калорин\" shows")
        if not main_window:
            return 1
        body(app, main_window)
        press(find(main_window, "push button", "ВИХІД"))
        try:
            code = proc.wait(10)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"\"ВИХІД\" ends the program with exit code 0 (got {code})")
    finally:
        if proc.poll() is None:
            proc.kill()
    return summary()


# ---- X windows, as the window manager sees them ----

def _xprop(*args):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(["xprop", *args], capture_output=True, text=True, env=env).stdout


def x_window(caption):
    """The X window of a managed top-level window with this caption, or None."""
    ids = _xprop("-root", "_NET_CLIENT_LIST").partition("#")[2]
    for wid in (w.strip() for w in ids.split(",") if w.strip()):
        if _xprop("-id", wid, "_NET_WM_NAME").strip().endswith(f'= "{caption}"'):
            return int(wid, 16)
    return None


def wm_state(wid):
    """"Normal", "Iconic" or "Withdrawn", as the window manager has set it."""
    for line in _xprop("-id", hex(wid), "WM_STATE").splitlines():
        if "window state:" in line:
            return line.split(":", 1)[1].strip()
    return None


def active_x_window():
    value = _xprop("-root", "_NET_ACTIVE_WINDOW").partition("#")[2].strip()
    return int(value.split(",")[0], 16) if value else None


def iconify(wid):
    """Asks the window manager to minimise a window, as its minimise button does."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x11.XIconifyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    try:
        if not x11.XIconifyWindow(display, wid, x11.XDefaultScreen(display)):
            raise RuntimeError("XIconifyWindow failed")
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)
