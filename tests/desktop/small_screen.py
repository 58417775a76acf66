#!/usr/bin/python3
"""On a small screen, a netbook's 1024x600 or an old 800x600, every window
opened from the main window's menus, the question window and a calculator
stand inside the screen. A window that fits where it first belongs (centred
on the screen, or at its stored place) stands there; one that would reach
past an edge of the screen is moved inside by the least distance, and one
larger than the screen stands at its top-left corner.

Run inside run_desktop_test.sh with KALORIN_SCREEN set to the small screen;
the windows are opened through AT-SPI and measured on the X screen with
their frames.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "end_to_end"))
from atspi_end_to_end import MAIN_CAPTION, MENU_WINDOWS, QUESTION  # noqa: E402
from desktop import (check, choose_menu_item, find, press, run, screen_size, settled_frame, shown_window,  # noqa: E402
                     wait_for, x_window)

CALCULATOR_CHOICE, CALCULATOR = "Удельную теплоемкость тела", "Определение удельной теплоемкости"


def first_place(stored, size, screen):
    """Where a window's outer frame of `size` first stands on a screen of
    `screen` with nothing taken by panels: centred (stored None) or at its
    stored place, then moved inside along each side where it reaches out."""
    (width, height), (screen_w, screen_h) = size, screen
    wanted = stored if stored is not None else (max((screen_w - width) // 2, 0), max((screen_h - height) // 2, 0))

    def inside(start, extent, length):
        return 0 if extent >= length else min(max(start, 0), length - extent)

    return inside(wanted[0], width, screen_w), inside(wanted[1], height, screen_h)


def check_inside(caption, stored):
    wid = wait_for(lambda: x_window(caption))
    frame = settled_frame(wid) if wid is not None else None
    if not check(frame is not None, f"\"{caption}\" is framed by the window manager"):
        return
    left, top, width, height = frame
    screen_w, screen_h = screen_size()
    check(left >= 0 and top >= 0 and left + width <= screen_w and top + height <= screen_h,
          f"\"{caption}\" stands inside the {screen_w}x{screen_h} screen: outer frame {width}x{height} at "
          f"({left}, {top})")
    expected = first_place(stored, (width, height), (screen_w, screen_h))
    where = "centred" if stored is None else f"stored at {stored}"
    check((left, top) == expected, f"\"{caption}\" ({where}) stands at {expected}, where it belongs or moved "
                                   f"inside by the least distance: at ({left}, {top})")


def walk(app, main_window):
    check_inside(MAIN_CAPTION, None)
    for item, caption, stored in MENU_WINDOWS:
        if choose_menu_item(main_window, item) and check(shown_window(app, caption) is not None,
                                                         f"\"{item}\" shows the window \"{caption}\""):
            check_inside(caption, stored)
    question = shown_window(app, QUESTION)
    choice = question and wait_for(lambda: find(question, "radio button", CALCULATOR_CHOICE))
    if not check(choice is not None, f"the question window offers \"{CALCULATOR_CHOICE}\""):
        return
    press(choice)
    if check(shown_window(app, CALCULATOR) is not None, f"the choice shows \"{CALCULATOR}\""):
        check_inside(CALCULATOR, None)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk, exit_by="Выход"))
