#!/usr/bin/python3
"""Drives the program through AT-SPI, as a screen reader would.

Run inside a real X session with a window manager and a session bus
(run_desktop_test.sh sets that up). Starts the program, finds its controls
by their accessible names, presses them through their actions and checks
which windows show, does one calculation in the mass window, then ends the program with its exit button and checks
the exit code.
"""
import sys

import time

import pyatspi

from desktop import check, find, find_field, focused, press, run, showing, shown_window, text_of, wait_for, window


def calculate_mass(mass):
    """Picks water, types Q, t1 and t2, presses "Обчислити" and reads m."""
    fields = {name: find_field(mass, name) for name in ("Q", "t1", "t2", "m", "c")}
    for name, field in fields.items():
        check(field is not None, f"the mass window has a field named \"{name}\"")
    if None in fields.values():
        return
    substances = find(mass, "combo box", "Название вещества")
    check(substances is not None, "the mass window has a list named \"Название вещества\"")
    if substances is None:
        return
    # The capacity field takes the focus, Tab moves it on to the list; four
    # rows down from none is "Вода".
    fields["c"].queryComponent().grabFocus()
    check(wait_for(lambda: fields["c"].getState().contains(pyatspi.STATE_FOCUSED), 5) is True,
          "the read-only capacity field takes the keyboard focus")
    pyatspi.Registry.generateKeyboardEvent(0xFF09, None, pyatspi.KEY_SYM)  # Tab
    check(wait_for(lambda: substances.getState().contains(pyatspi.STATE_FOCUSED), 5) is True,
          "Tab moves the focus on to the list")
    for _ in range(4):
        pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
        time.sleep(0.2)
    check(wait_for(lambda: text_of(fields["c"]) == "4200", 5) is True,
          f"four rows down picks water: c shows \"4200\" (got \"{text_of(fields['c'])}\")")
    for name, value in (("Q", "672000"), ("t1", "20"), ("t2", "100")):
        fields[name].queryEditableText().setTextContents(value)
        check(wait_for(lambda: text_of(fields[name]) == value, 5) is True, f"{name} takes \"{value}\"")
    fields["m"].queryEditableText().setTextContents("5")
    check(text_of(fields["m"]) == "", "the result field m takes no typed text")
    press(find(mass, "push button", "Обчислити"))
    expected = " " * 9 + "2.000000"
    check(wait_for(lambda: text_of(fields["m"]) == expected, 5) is True,
          f"\"Обчислити\" writes the mass \"{expected}\" (got \"{text_of(fields['m'])}\")")
    press(find(mass, "push button", "Спочатку"))
    check(wait_for(lambda: not showing(mass), 5) is True, "\"Спочатку\" hides the mass window")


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
    mass = shown_window(app, "Определение массы")
    check(mass is not None, "choosing \"Массу тела\" shows the mass window")
    check(wait_for(lambda: not showing(window(app, "Вопрос")), 5) is True,
          "the question window hides after the choice")
    if mass is not None:
        calculate_mass(mass)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk))
