#!/usr/bin/python3
"""The keyboard's way back to a calculator, on a real X desktop with openbox.

In the mass window, by the keyboard: the solution window opened from the
result field's context menu (Shift+F10, the arrow keys, Return) stands with
its whole frame on the screen, measured on the X screen; closed by Escape,
by its close box or by Alt+F4, it leaves the calculator the active window
with the focus in the result field. A faulting Enter in t2, answered by
Return on the error box's button, leaves the focus in t2. Run once as set
up and once at QT_SCALE_FACTOR=2 (tests/desktop/CMakeLists.txt); given
"clear-of-fields" after the executable (on a screen with room beside the
mass window's fields, such as 1024x600), the solution window's frame also
stands clear of the fields it explains.
"""
import os
import sys
import time

import pyatspi

from desktop import (activate_by_window_manager, active_x_window, check, close_by_window_manager, find, find_all,
                     find_field, focused, hidden, press, run, screen_size, set_text, settled_frame, shown_window,
                     text_of, wait_for, x_window)

MASS = "Определение массы"
SOLUTION = "Решение"
ERROR_BOX = "kalorin"

TAB, UP, DOWN, RETURN, ESCAPE, F4, F10 = 0xFF09, 0xFF52, 0xFF54, 0xFF0D, 0xFF1B, 0xFFC1, 0xFFC7
SHIFT_KEYCODE, ALT_KEYCODE = 50, 64  # Shift_L and Alt_L in the X server's default keymap


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.05)


def chord(modifier, keysym):
    pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_PRESS)
    key(keysym)
    pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_RELEASE)
    time.sleep(0.05)


def is_active(caption):
    wid = x_window(caption)
    return wid is not None and active_x_window() == wid


def open_mass_window(app, main_window):
    press(find(main_window, "push button", "Продовжити"))
    question = shown_window(app, "Вопрос")
    if not check(question is not None, "\"Продовжити\" shows the question window"):
        return None
    radio = wait_for(lambda: find(question, "radio button", "Массу тела"))
    if not check(radio is not None, "the question window has the radio button \"Массу тела\""):
        return None
    press(radio)
    mass = shown_window(app, MASS)
    check(mass is not None, f"\"Массу тела\" shows \"{MASS}\"")
    return mass


def fields_of(mass):
    fields = {name: wait_for(lambda: find_field(mass, name)) for name in ("Q", "t1", "t2", "m", "c")}
    missing = [name for name, field in fields.items() if field is None]
    check(not missing, f"\"{MASS}\" has the fields Q, t1, t2, m and c (missing: {missing})")
    return None if missing else fields


def pick_water(mass, fields):
    """The capacity field takes the focus, Tab moves it on to the list, four
    rows down from none is water."""
    substances = find(mass, "combo box", "Название вещества")
    fields["c"].queryComponent().grabFocus()
    wait_for(lambda: focused(fields["c"]), 5)
    key(TAB)
    check(wait_for(lambda: focused(substances), 5) is True, "Tab moves the focus on to the substance list")
    for _ in range(4):
        key(DOWN)
        time.sleep(0.15)
    return check(wait_for(lambda: text_of(fields["c"]) == "4200", 5) is True, "four rows down picks water")


def focus(field, name):
    field.queryComponent().grabFocus()
    return check(wait_for(lambda: focused(field), 5) is True, f"the field \"{name}\" takes the keyboard focus")


def open_solution_window(app, result):
    """Shift+F10 in the result field, Up past the menu's last item
    «Проверить свой ответ…» to «Показать решение», Return."""
    if not focus(result, "m"):
        return None
    chord(SHIFT_KEYCODE, F10)
    time.sleep(0.5)
    key(UP)
    key(UP)
    key(RETURN)
    window = shown_window(app, SOLUTION, 5)
    if not check(window is not None, "Shift+F10, Up, Up and Return in the result field show the window «Решение»"):
        return None
    check(wait_for(lambda: is_active(SOLUTION), 5) is True, "the solution window is the active window")
    text = wait_for(lambda: find(window, "text", SOLUTION))
    check(text is not None and wait_for(lambda: focused(text), 5) is True, "the solution's text has the keyboard focus")
    return window


CLEAR_OF_FIELDS = "clear-of-fields" in sys.argv[2:]


def solution_on_screen(fields):
    wid = wait_for(lambda: x_window(SOLUTION))
    frame = settled_frame(wid) if wid is not None else None
    if not check(frame is not None, "the solution window is framed by the window manager"):
        return
    left, top, width, height = frame
    screen_w, screen_h = screen_size()
    check(left >= 0 and top >= 0 and left + width <= screen_w and top + height <= screen_h,
          f"the solution window's frame {width}x{height} at ({left}, {top}) lies inside the screen "
          f"{screen_w}x{screen_h} (QT_SCALE_FACTOR={os.environ.get('QT_SCALE_FACTOR', '1')})")
    if CLEAR_OF_FIELDS:
        over = []
        for name, field in fields.items():
            box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.x < left + width and left < box.x + box.width and box.y < top + height and top < box.y + box.height:
                over.append(f"{name} {box.width}x{box.height} at ({box.x}, {box.y})")
        check(not over, f"the solution window's frame {width}x{height} at ({left}, {top}) stands clear of the "
                        f"fields it explains (over: {over})")


def close_solution_window(how):
    if how == "Escape":
        key(ESCAPE)
    elif how == "Alt+F4":
        chord(ALT_KEYCODE, F4)
    else:
        close_by_window_manager(x_window(SOLUTION))


def walk(app, main_window):
    mass = open_mass_window(app, main_window)
    fields = mass and fields_of(mass)
    if not fields or not pick_water(mass, fields):
        return
    for name, value in (("Q", "672000"), ("t1", "20"), ("t2", "100")):
        set_text(fields[name], value)
    if not focus(fields["t2"], "t2"):
        return
    key(RETURN)
    if not check(wait_for(lambda: text_of(fields["m"]).strip() == "2.000000", 5) is True,
                 f"Enter in t2 calculates m = 2 (reads \"{text_of(fields['m'])}\")"):
        return

    solution_window_closed_three_ways(app, fields)
    faulting_enter(app, fields)


def solution_window_closed_three_ways(app, fields):
    for how in ("Escape", "the close box", "Alt+F4"):
        if open_solution_window(app, fields["m"]) is None:
            return
        solution_on_screen(fields)
        close_solution_window(how)
        if not check(hidden(app, SOLUTION), f"{how} closes the solution window"):
            return
        check(wait_for(lambda: is_active(MASS), 5) is True,
              f"after {how} on the solution window \"{MASS}\" is the active window (active: {active_x_window()}, "
              f"the mass window: {x_window(MASS)})")
        check(wait_for(lambda: focused(fields["m"]), 5) is True,
              f"after {how} on the solution window the result field m has the focus")


def faulting_enter(app, fields):
    """t1 = t2 divides by zero."""
    if not is_active(MASS):  # as a click on its frame
        activate_by_window_manager(x_window(MASS))
        wait_for(lambda: is_active(MASS), 5)
    set_text(fields["t2"], "20")
    if not focus(fields["t2"], "t2"):
        return
    key(RETURN)
    box = wait_for(lambda: next((w for w in app if w is not None and w.name == ERROR_BOX and
                                 w.getState().contains(pyatspi.STATE_SHOWING)), None), 10)
    if not check(box is not None, "a faulting Enter in t2 shows the error box"):
        return
    buttons = find_all(box, "push button")
    check([b.name for b in buttons] == ["OK"], f"the error box has the one button \"OK\" ({[b.name for b in buttons]})")
    check(wait_for(lambda: is_active(ERROR_BOX), 5) is True, "the error box is the active window")
    key(RETURN)
    check(hidden(app, ERROR_BOX), "Return on the error box's button closes it")
    check(wait_for(lambda: is_active(MASS), 5) is True, f"\"{MASS}\" is the active window again")
    check(wait_for(lambda: focused(fields["t2"]), 5) is True,
          "after the error box the field t2, where Enter was pressed, has the focus "
          f"(m focused: {focused(fields['m'])})")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk))
