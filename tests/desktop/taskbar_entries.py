#!/usr/bin/python3
"""The program has one taskbar entry, its main window's. Opens every window
of the program through AT-SPI, as a pupil would through the main window's
menus and buttons (and the error box through a calculation that fails), and
reads on the X screen, with xprop, what an EWMH taskbar goes by: a window is
listed unless it carries the state _NET_WM_STATE_SKIP_TASKBAR or is
transient for another (WM_TRANSIENT_FOR). Every window but the main one must
carry one of the two; the main window neither, nor _NET_WM_STATE_SKIP_PAGER.
The formula-triangle window, the one sizeable window besides the main one,
is checked again after it was closed and opened again, and after it was
minimised and opened again; it stays an ordinary window that the window
manager lets the pupil minimise, maximise, size and close.

Run inside run_desktop_test.sh.
"""
import sys

from desktop import (check, choose_menu_item, close_by_window_manager, find, find_field, hidden, iconify, press, run,
                     set_text, shown_window, wait_for, wm_state, x_window, _xprop)

MAIN_CAPTION = "Калорин"
QUESTION = "Вопрос"
TRIANGLE = "Магический треугольник"
ERROR_BOX = "kalorin"

MENU_WINDOWS = [  # (menu item, caption)
    ("Запустить", QUESTION),
    ("Теплообмен", "Теплообмен"),
    ("Теплопроводность", "Теплопроводность"),
    ("Конвекция", "Конвекция"),
    ("Лучистый теплообмен", "Лучистый теплообмен"),
    ("Количество теплоты", "Количество теплоты"),
    ("Нагревание", "Нагревание"),
    ("Охлаждение", "Охлаждение"),
    ("Плавление", "Плавление"),
    ("Отвердевание", "Отвердевание"),
    ("Парообразование", "Парообразование"),
    ("Конденсация", "Конденсация"),
    ("Горение", "Горение"),
    ("\"Магический треугольник\"", TRIANGLE),
    ("О программе", "О программе"),
]
CALCULATORS = [  # (radio button of the question window, caption)
    ("Количество теплоты, необходимое для нагревания", "Определение количества теплоты"),
    ("Массу тела", "Определение массы"),
    ("Начальную температуру тела", "Определение начальной температуры"),
    ("Конечную температуру тела", "Определение конечной температуры"),
    ("Удельную теплоемкость тела", "Определение удельной теплоемкости"),
]
ALL_WINDOWS = 1 + len(MENU_WINDOWS) + len(CALCULATORS)  # the main window besides


def taskbar_hints(wid):
    """(the atoms of _NET_WM_STATE, the window WM_TRANSIENT_FOR names or None)."""
    state = _xprop("-id", hex(wid), "_NET_WM_STATE")
    atoms = [a.strip() for a in state.partition("=")[2].split(",") if a.strip()] if "=" in state else []
    transient = _xprop("-id", hex(wid), "WM_TRANSIENT_FOR")
    owner = transient.partition("#")[2].strip() if "window id #" in transient else None
    return atoms, owner


def describe(atoms, owner):
    return f"_NET_WM_STATE {atoms or 'empty'}, WM_TRANSIENT_FOR {owner or 'none'}"


def check_window(caption, when=""):
    """The window with this caption on the X screen keeps off the taskbar, or,
    the main window, is on it."""
    wid = wait_for(lambda: x_window(caption))
    if not check(wid is not None, f"\"{caption}\" is a window of the window manager{when}"):
        return
    atoms, owner = taskbar_hints(wid)
    if caption == MAIN_CAPTION:
        check("_NET_WM_STATE_SKIP_TASKBAR" not in atoms and "_NET_WM_STATE_SKIP_PAGER" not in atoms
              and owner is None, f"the main window has a taskbar entry: {describe(atoms, owner)}")
    else:
        check("_NET_WM_STATE_SKIP_TASKBAR" in atoms or owner is not None,
              f"\"{caption}\"{when} has no taskbar entry: {describe(atoms, owner)}")


def program_windows(pid):
    """The managed top-level windows of the program's process: (id, caption)."""
    ids = _xprop("-root", "_NET_CLIENT_LIST").partition("#")[2]
    windows = []
    for wid in (w.strip() for w in ids.split(",") if w.strip()):
        if _xprop("-id", wid, "_NET_WM_PID").partition("=")[2].strip() == str(pid):
            name = _xprop("-id", wid, "_NET_WM_NAME").partition("=")[2].strip().strip('"')
            windows.append((int(wid, 16), name))
    return windows


def open_calculators(app, main_window):
    proceed = find(main_window, "push button", "Продовжити")
    if not check(proceed is not None, "the main window has a button named \"Продовжити\""):
        return
    for row_name, caption in CALCULATORS:
        press(proceed)
        question = shown_window(app, QUESTION)
        if not check(question is not None, "\"Продовжити\" shows the question window"):
            continue
        check_window(QUESTION)
        radio = wait_for(lambda: find(question, "radio button", row_name))
        if not check(radio is not None, f"the question window has a radio button named \"{row_name}\""):
            continue
        press(radio)
        if check(shown_window(app, caption) is not None, f"\"{row_name}\" shows the window \"{caption}\""):
            check_window(caption)


def open_error_box(app):
    """0 J on 0 kg: the capacity calculator's error box, answered with OK."""
    calculator = shown_window(app, CALCULATORS[-1][1])
    if not check(calculator is not None, "the capacity calculator is open"):
        return
    for name, value in (("Q", "0"), ("m", "0"), ("t1", "0"), ("t2", "1")):
        edit = wait_for(lambda: find_field(calculator, name))
        if not check(edit is not None, f"the capacity calculator has a field named \"{name}\""):
            return
        set_text(edit, value)
    press(find(calculator, "push button", "Обчислити"))
    box = shown_window(app, ERROR_BOX)
    if not check(box is not None, "Q = 0 and m = 0 open the error box"):
        return
    check_window(ERROR_BOX)
    ok = wait_for(lambda: find(box, "push button", "OK"))
    if check(ok is not None, "the error box has a button \"OK\""):
        press(ok)
        check(hidden(app, ERROR_BOX), "\"OK\" closes the error box")


FRAME_ACTIONS = ["_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                 "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_CLOSE"]


def reopen_triangle(app, main_window):
    item = "\"Магический треугольник\""
    wid = x_window(TRIANGLE)
    if not check(wid is not None, f"\"{TRIANGLE}\" is open"):
        return
    kind = _xprop("-id", hex(wid), "_NET_WM_WINDOW_TYPE").partition("=")[2].strip()
    check(kind == "_NET_WM_WINDOW_TYPE_NORMAL", f"\"{TRIANGLE}\" is an ordinary window (type {kind})")
    allowed = _xprop("-id", hex(wid), "_NET_WM_ALLOWED_ACTIONS").partition("=")[2]
    missing = [a for a in FRAME_ACTIONS if a not in allowed]
    check(not missing, f"the window manager lets \"{TRIANGLE}\" be minimised, maximised, sized and closed "
                       f"(missing: {missing})")
    close_by_window_manager(wid)
    check(hidden(app, TRIANGLE), f"the close box hides \"{TRIANGLE}\"")
    if choose_menu_item(main_window, item) and check(shown_window(app, TRIANGLE) is not None,
                                                     f"{item} shows \"{TRIANGLE}\" again"):
        check_window(TRIANGLE, " opened again after its close box")
    wid = x_window(TRIANGLE)
    if wid is None:
        return
    iconify(wid)
    check(wait_for(lambda: wm_state(wid) == "Iconic") is True, f"the window manager minimises \"{TRIANGLE}\"")
    check_window(TRIANGLE, " minimised")
    if choose_menu_item(main_window, item):
        check(wait_for(lambda: wm_state(wid) == "Normal") is True, f"{item} restores \"{TRIANGLE}\"")
        check_window(TRIANGLE, " restored")


def walk(app, main_window):
    check_window(MAIN_CAPTION)
    open_calculators(app, main_window)
    open_error_box(app)
    for item, caption in MENU_WINDOWS:
        if choose_menu_item(main_window, item) and check(shown_window(app, caption) is not None,
                                                         f"\"{item}\" shows the window \"{caption}\""):
            check_window(caption)
    reopen_triangle(app, main_window)

    # Every window the program has on the screen now, found by its process.
    windows = program_windows(app.get_process_id())
    check(len(windows) == ALL_WINDOWS,
          f"all {ALL_WINDOWS} windows of the program are open: {sorted(name for _, name in windows)}")
    listed = []
    for wid, name in windows:
        atoms, owner = taskbar_hints(wid)
        if "_NET_WM_STATE_SKIP_TASKBAR" not in atoms and owner is None:
            listed.append(name)
    check(listed == [MAIN_CAPTION], f"of all open windows only the main window has a taskbar entry: {listed}")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk, exit_by="Выход"))
