#!/usr/bin/python3
"""The heat-exchange window by ear, with the real screen reader Orca (set up
as by_ear.py sets it up, what it says read from its log).

By keyboard alone: F10 opens the main window's menu bar, Right three times
reaches «Задачи» on «Теплообмен тел…», Return opens the window, said with
its first body's list; Tab reaches m1, and Enter there says the answer of
the textbook's case (0,2 kg of water at 100 °С poured into 0,8 kg at 25 °С:
θ = 40 °С) while the keyboard stays; Ctrl+Enter opens the answer check, a
right answer and a wrong one get their verdicts; Escape lands the keyboard
back in m1, then closes the window, the main window said again.
"""
import sys

from by_ear import CHECK, MAIN, PROBLEM, main

WINDOW = "Теплообмен тел"

STEPS = [
    (None, "the main window is said with its problem", [MAIN, PROBLEM]),
    ("F10", "F10 opens the menu «Файл»", ["Запустить"]),
    ("Right Right Right", "Right three times reaches «Задачи» on its item", ["Теплообмен тел"]),
    ("Return", "Return opens the window, said with the first body's list", [WINDOW, "Тело 1"]),
    ("Tab", "Tab reaches m1", ["эм один", "масса тела 1, в килограммах"]),
    ("Return", "Enter in m1 says the textbook case's answer while the keyboard stays there", ["тэта равно 40 градусов Цельсия."]),
    ("ctrl+Return", "Ctrl+Enter opens the answer check, said with its question",
     [CHECK, "Найти: тэта, в градусах Цельсия", "Ваш ответ"]),
    ("=40", None, None),
    ("Return", "a right answer is said to be right", ["Верно."]),
    ("shift+Tab", "Shift+Tab goes back to the answer", ["Ваш ответ"]),
    ("ctrl+a", None, None),
    ("=62,5", None, None),
    ("Return", "a wrong answer is said to be wrong", ["Неверно"]),
    ("Escape", "Escape closes the answer check: the keyboard is back in the window's field m1",
     [WINDOW, "эм один", "масса тела 1"]),
    ("Escape", "Escape closes the window: the main window is said with its problem again", [MAIN, PROBLEM]),
]

if __name__ == "__main__":
    sys.exit(main(sys.argv[1], STEPS))
