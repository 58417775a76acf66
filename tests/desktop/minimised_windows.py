#!/usr/bin/python3
"""Under a real window manager a pupil can minimise the question window and
the formula-triangle window, though neither has a taskbar entry. Opening such
a window again from the main window must bring it back, in front and active.

Run inside run_desktop_test.sh. Minimises through the window manager, as the
minimise button of a frame does, and opens through AT-SPI actions.
"""
import sys

from desktop import active_x_window, check, find, iconify, press, run, shown_window, wait_for, wm_state, x_window


def minimise_and_reopen(caption, reopen):
    wid = wait_for(lambda: x_window(caption))
    check(wid is not None, f"\"{caption}\" is a window of the window manager")
    if wid is None:
        return
    check(wait_for(lambda: wm_state(wid) == "Normal") is True, f"\"{caption}\" shows")
    iconify(wid)
    check(wait_for(lambda: wm_state(wid) == "Iconic") is True, f"the window manager minimises \"{caption}\"")
    reopen()
    check(wait_for(lambda: wm_state(wid) == "Normal") is True, f"opening \"{caption}\" again restores it")
    check(wait_for(lambda: active_x_window() == wid) is True, f"the restored \"{caption}\" is the active window")


def walk(app, main_window):
    proceed = find(main_window, "push button", "Продовжити")
    press(proceed)
    check(shown_window(app, "Вопрос") is not None, "\"Продовжити\" shows the question window")
    minimise_and_reopen("Вопрос", lambda: press(proceed))

    triangle_item = find(main_window, "menu item", "\"Магический треугольник\"")
    check(triangle_item is not None, "the menu item \"Магический треугольник\" is found")
    if triangle_item is not None:
        press(triangle_item)
        check(shown_window(app, "Магический треугольник") is not None, "the menu item shows its window")
        minimise_and_reopen("Магический треугольник", lambda: press(triangle_item))


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk))
