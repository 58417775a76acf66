#!/usr/bin/python3
"""Opens the reference windows from the main menu through AT-SPI, as a
screen reader user would, and reads what they say.

Run inside a real X session with a window manager and a session bus
(tests/desktop/run_desktop_test.sh sets that up):
    atspi_reference_windows.py EXECUTABLE
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from desktop import check, choose_menu_item, find, hidden, press, run, shown_window, wait_for  # noqa: E402

DEFINITIONS = {
    "Горение": "Горение топлива - это самоускоряющийся процесс окисления все новых и новых атомов Углерода "
               "(Карбона) атомами Кислорода (Оксигена); соединение атомов Углерода с атомами Кислорода, "
               "содержащегося в воздухе, в результате чего образуются молекулы углекислого газа",
    "Конвекция": "Конвекция - это теплообмен в жидких и газообразных средах, осуществляемый потоками (или струями) "
                 "вещества",
}
TRIANGLE = "Магический треугольник"


def labels(root):
    """The texts of the labels below root, in the order a screen reader meets them."""
    found = []
    def walk(acc):
        for child in acc:
            if child is None:
                continue
            if child.getRoleName() == "label":
                found.append(child.name)
            walk(child)
    walk(root)
    return found


def open_from_menu(app, main_window, item, caption):
    if not choose_menu_item(main_window, item):
        return None
    shown = shown_window(app, caption)
    check(shown is not None, f"\"{item}\" shows the window \"{caption}\"")
    return shown


def read_reference_windows(app, main_window):
    for caption, text in DEFINITIONS.items():
        shown = open_from_menu(app, main_window, caption, caption)
        if shown is not None:
            check(wait_for(lambda: text in labels(shown)) is True, f"\"{caption}\" reads its definition")

    triangle = open_from_menu(app, main_window, f"\"{TRIANGLE}\"", TRIANGLE)
    if triangle is not None:
        texts = wait_for(lambda: labels(triangle)) or []
        joined = " ".join(texts or [])
        check("Например с даной формулы для Q нужно вивести формулу для m." in texts,
              "the sentence reads with its red letters")
        check("Q = m · с ( t 2 − t 1 )" in joined, "the heat equation reads in order")
        check("m = Q / с ( t 2 − t 1 )" in joined, "the derived formula reads in order")

    about = open_from_menu(app, main_window, "О программе", "О программе")
    if about is not None:
        texts = wait_for(lambda: labels(about)) or []
        for text in ("Калорин", "Version 3.0.rus", "учитель физики", "Разработка програми 23.12.2007г."):
            check(text in texts, f"the about window reads \"{text}\"")
        ok = wait_for(lambda: find(about, "push button", "OK"))
        check(ok is not None, "the about window has a button named \"OK\"")
        if ok is not None:
            press(ok)
            check(hidden(app, "О программе"), "\"OK\" hides it")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], read_reference_windows))
