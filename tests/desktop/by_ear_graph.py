#!/usr/bin/python3
"""The heating curve by ear, with the real screen reader Orca (set up as
by_ear.py sets it up, what it says read from its log).

By keyboard alone: the heat-quantity calculator is reached as in by_ear.py;
«Лёд» is picked by typing, 1 kg from −10 to 10 °С typed and Enter says the
answer; Ctrl+G opens the window «График» with the keyboard on its chart,
said with the number of its segments; Right, Right, End and Home go from
segment to segment, each said in words («участок БВ: плавление льда при температуре 0
градусов Цельсия, 340 килоджоулей»); Escape closes the graph and the
keyboard is back in the calculator's field t2.
"""
import sys

from by_ear import CALCULATOR, MAIN, PROBLEM, main

GRAPH = "График"
FIRST = "участок АБ: нагревание льда от минус десяти до нуля градусов Цельсия, 21 килоджоуль"
SECOND = "участок БВ: плавление льда при температуре 0 градусов Цельсия, 340 килоджоулей"
LAST = "участок ВГ: нагревание воды от нуля до десяти градусов Цельсия, 42 килоджоуля"

STEPS = [
    (None, "the main window is said with its problem", [MAIN, PROBLEM]),
    ("F10", "F10 opens the menu «Файл» on «Запустить»", ["Запустить"]),
    ("Return", "«Запустить» opens the question window", ["Вопрос"]),
    ("Tab", "Tab reaches the first choice", ["Количество теплоты, необходимое для нагревания"]),
    ("space", "Space chooses it: the calculator is said", [CALCULATOR, "эм"]),
    ("shift+Tab", "Shift+Tab reaches the substance list", ["Название вещества"]),
    ("=Лё", "typing «Лё» picks ice and its c is said", ["це равно 2100 джоулей на килограмм-градус Цельсия"]),
    ("Tab", "Tab goes on to m", ["эм"]),
    ("=1", None, None),
    ("Tab Tab", "Tab, past the result Q, reaches t1", ["тэ один"]),
    ("minus 1 0", None, None),
    ("Tab", "Tab reaches t2", ["тэ два"]),
    ("=10", None, None),
    ("Return", "Enter in t2 says the answer while the keyboard stays there", ["ку равно 42000 джоулей."]),
    ("ctrl+g", "Ctrl+G opens the graph, said with its segments' count and keys", [GRAPH, "Участков: 3"]),
    ("Right", "Right reaches the first segment, said in words", [FIRST]),
    ("Right", "Right goes on to the melting", [SECOND]),
    ("End", "End goes to the last segment", [LAST]),
    ("Home", "Home goes back to the first", [FIRST]),
    ("Escape", "Escape closes the graph: the keyboard is back in the calculator's field t2",
     [CALCULATOR, "тэ два"]),
]

if __name__ == "__main__":
    sys.exit(main(sys.argv[1], STEPS))
