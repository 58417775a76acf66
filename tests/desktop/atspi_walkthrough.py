#!/usr/bin/python3
"""Drives the program through AT-SPI, as a screen reader would.

Run inside a real X session with a window manager and a session bus
(run_desktop_test.sh sets that up). Starts the program, finds its controls
by their accessible names, presses them through their actions and checks
which windows show, then ends the program with its exit button and checks
the exit code.
"""
import sys

import time

from desktop import check, find, focused, press, run, shown_window, showing, wait_for, window


def walk(app, main_window):
    for name in ("Продовжити", "ВИХІД"):
        check(wait_for(lambda: find(main_window, "push button", name)) is not None,
              f"the main window has a button named \"{name}\"")
    press(find(main_window, "push button", "Продовжити"))
    question = shown_window(app, "Вопрос")
    check(question is not None, "\"Продовжити\" shows the question window")
    if question is None:
        return
    names = ["Количество теплоты, необходимое для нагревания", "Массу тела", "Начальную температуру тела",
             "Конечную температуру тела", "Удельную теплоемкость тела"]
    for name in names:
        check(find(question, "radio button", name) is not None, f"a radio button is named \"{name}\"")
    time.sleep(0.5)  # the focus arrives once the window manager has activated the window
    check(not any(focused(find(question, "radio button", name)) for name in names),
          "no radio button has the focus on the fresh question window")
    press(find(question, "radio button", "Массу тела"))
    check(shown_window(app, "Определение массы") is not None, "choosing \"Массу тела\" shows the mass window")
    check(wait_for(lambda: not showing(window(app, "Вопрос")), 5) is True,
          "the question window hides after the choice")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk))
