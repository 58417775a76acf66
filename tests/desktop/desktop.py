"""What the desktop tests share: starting the program with AT-SPI switched
on, finding its windows and controls as a screen reader does, pressing them,
and the X properties that the window manager keeps for its windows."""
import ctypes
import os
import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

FAILURES = []
PASSES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (PASSES if condition else FAILURES).append(what)
    return bool(condition)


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


def start(exe, stderr=None, leak_check=True):
    """Starts the program with AT-SPI switched on, its error output going to
    `stderr` (the test's own by default). On a sanitizer build, leak_check
    False turns LeakSanitizer off for this run only."""
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    if not leak_check and "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    return subprocess.Popen([exe], env=env, stderr=stderr)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRoleName() == role and a.name == name)


# A field's symbol, as the window draws it, and the name a screen reader is
# given for it.
NUMBERS = {"1": "один", "2": "два", "3": "три", "4": "четыре"}
LETTERS = {"Q": "ку", "m": "эм", "t": "тэ", "c": "це", "θ": "тэта", "P": "пэ", "τ": "тау", "η": "эта"}


def spoken_symbol(symbol):
    """«t1» -> «тэ один», «mт» -> «эм топлива», «θ» -> «тэта»."""
    said = LETTERS[symbol[0]]
    index = symbol[1:]
    if index == "т":
        return said + " топлива"
    return said + (" " + NUMBERS[index] if index else "")


def find_field(root, symbol):
    """The text field of a symbol, by the name a screen reader hears."""
    return find(root, "text", spoken_symbol(symbol))


def find_all(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a is not None and a.getRoleName() == role)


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


def hidden(app, caption, seconds=5.0):
    return wait_for(lambda: not showing(window(app, caption)), seconds) is True


def showing_captions(app):
    return sorted(w.name for w in app if w is not None and showing(w))


def choose_menu_item(main_window, item):
    """Chooses a menu item of the main window by its caption; False when there is none."""
    entry = wait_for(lambda: find(main_window, "menu item", item))
    check(entry is not None, f"the menu has the item \"{item}\"")
    if entry is not None:
        press(entry)
    return entry is not None


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def set_text(acc, value):
    acc.queryEditableText().setTextContents(value)


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "Click", "toggle", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def main_window_of(proc):
    """The started program on the accessibility bus and its main window, once
    it shows; None for what does not appear."""
    app = wait_for(lambda: application(proc.pid), 20)
    check(app is not None, "the program appears on the accessibility bus")
    main_window = app and shown_window(app, "Калорин")
    check(bool(main_window), "the main window \"Калорин\" shows")
    return app, main_window or None


def exit_code(proc, seconds):
    """The program's exit code once it has ended, within so many seconds;
    None if it still runs then."""
    try:
        return proc.wait(seconds)
    except subprocess.TimeoutExpired:
        return None


def run(exe, body, exit_by="ВИХІД"):
    """Starts the program, waits for its main window, hands the application
    and the main window to `body`, then ends the program with its exit
    picture button (or the menu item "Выход", or the close box) and checks
    the exit code.
    Returns the exit code of the test."""
    proc = start(exe)
    try:
        app, main_window = main_window_of(proc)
        if not main_window:
            return 1
        body(app, main_window)
        open_now = showing_captions(app)
        if exit_by == "Выход":
            choose_menu_item(main_window, exit_by)
        elif exit_by == "close box":
            close_by_window_manager(x_window("Калорин"))
        else:
            press(find(main_window, "push button", exit_by))
        code = exit_code(proc, 10)
        check(code == 0, f"\"{exit_by}\" ends the program with exit code 0 (got {code}) with these windows open: "
                         f"{open_now}")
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


def _x11():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XIconifyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def _with_display(act):
    x11 = _x11()
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    try:
        act(x11, display)
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def iconify(wid):
    """Asks the window manager to minimise a window, as its minimise button does."""
    def act(x11, display):
        if not x11.XIconifyWindow(display, wid, x11.XDefaultScreen(display)):
            raise RuntimeError("XIconifyWindow failed")
    _with_display(act)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def _ask_window_manager(wid, message, data):
    """Sends the window manager a request about a window, as a pager or the
    window's frame would (EWMH client message to the root window)."""
    def act(x11, display):
        event = _ClientMessage(type=33, send_event=1, window=wid, format=32,
                               message_type=x11.XInternAtom(display, message, 0))
        for i, value in enumerate(data):
            event.data[i] = value
        mask = (1 << 19) | (1 << 20)  # SubstructureNotify, SubstructureRedirect
        if not x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0, mask, ctypes.byref(event)):
            raise RuntimeError("XSendEvent failed")
    _with_display(act)


def close_by_window_manager(wid):
    """Closes a window as the close box of its frame does: the window manager
    sends it WM_DELETE_WINDOW."""
    _ask_window_manager(wid, b"_NET_CLOSE_WINDOW", [0, 2])  # no timestamp; from a pager


def activate_by_window_manager(wid):
    """Activates a window as a pager or a click on its frame would."""
    _ask_window_manager(wid, b"_NET_ACTIVE_WINDOW", [2, 0, 0])  # from a pager, no timestamp


def drag(x, y, dx, dy):
    """Presses the first mouse button at (x, y) on the screen, moves the
    pointer by (dx, dy) in steps, as a hand does, and releases it there."""
    registry = pyatspi.Registry
    registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
    registry.generateMouseEvent(x, y, pyatspi.MOUSE_B1P)
    time.sleep(0.1)
    for step in range(1, 11):
        registry.generateMouseEvent(x + dx * step // 10, y + dy * step // 10, pyatspi.MOUSE_ABS)
        time.sleep(0.03)
    registry.generateMouseEvent(x + dx, y + dy, pyatspi.MOUSE_B1R)


def outer_frame(wid):
    """(left, top, width, height) of a window's outer frame on the screen: its
    client area as xwininfo measures it and the frame the window manager
    drew around it. None until the window manager has framed it."""
    info = subprocess.run(["xwininfo", "-id", hex(wid)], capture_output=True, text=True).stdout
    extents = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", _xprop("-id", hex(wid), "_NET_FRAME_EXTENTS"))
    client = [re.search(rf"{key}:\s*(-?\d+)", info) for key in
              ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    if extents is None or not all(client):
        return None
    left, right, top, bottom = (int(v) for v in extents.groups())
    x, y, w, h = (int(m.group(1)) for m in client)
    return x - left, y - top, w + left + right, h + top + bottom


def settled_frame(wid, seconds=5.0):
    """The outer frame once three polls in a row measure the same."""
    last, same = None, 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        frame = outer_frame(wid)
        same = same + 1 if frame is not None and frame == last else 0
        if same >= 2:
            return frame
        last = frame
        time.sleep(0.05)
    return last


def screen_size():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
    return tuple(int(re.search(rf"{key}:\s*(\d+)", info).group(1)) for key in ("Width", "Height"))


class Events:
    """The sources of the events of one kind a screen reader is told of while
    the block runs (`heard` picks which of them count)."""

    def __init__(self, kind, heard=lambda event: True):
        self.kind = kind
        self.counts = heard

    def __enter__(self):
        self.sources = []
        pyatspi.Registry.registerEventListener(self._heard, self.kind)
        return self

    def __exit__(self, *exc):
        pyatspi.Registry.deregisterEventListener(self._heard, self.kind)

    def _heard(self, event):
        if self.counts(event):
            self.sources.append(event.source)

    def last(self):
        return self.sources[-1] if self.sources else None

    def wait(self, predicate, seconds=5.0):
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            for source in self.sources:
                if source is not None and predicate(source):
                    return source
            time.sleep(0.05)
        return None


class FocusEvents(Events):
    """What takes the focus while the block runs, as a screen reader hears
    of it: a popup menu is no child of the application's tree, only its
    items' focus events name it."""

    def __init__(self):
        super().__init__("object:state-changed:focused", lambda event: bool(event.detail1))
