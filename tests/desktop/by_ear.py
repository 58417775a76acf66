#!/usr/bin/python3
"""The whole task by ear, with a real screen reader: Orca, on an X desktop
with openbox, speaking Russian into a silent sound sink; what it says is read
from its log.

By keyboard alone: the main window says the problem as one sentence; F10 and
Return choose «Запустить»; the question window says its question; Tab and
Space choose the heat-quantity calculator; the substance list gets «Вода»
typed and c is said; m, t1 and t2 are typed and Enter says the answer; Ctrl+
Enter opens the answer check, a right answer and a wrong one get their
verdicts; «Показать решение» opens the solution; Escape, three times, lands
the keyboard in the check, in the calculator's field t2, and in the main
window, each said with its window. A failing step prints what Orca said.
"""
import os
import re
import subprocess
import sys
import time

from desktop import check, summary
from screen_reader import ScreenReader, missing_tools

MAIN = "Калорин"
# Every symbol, number and unit is said in words the speech engine reads
# right: «тэ один», not the English voice's «tee».
PROBLEM = ("Тело имеет массу эм, изготовлено с некоторого материала, удельной теплоемкостью це, "
           "нагревается от температуры тэ один до температуры тэ два. "
           "Количество теплоты, нужное для нагревания тела равно ку.")
CALCULATOR = "Определение количества теплоты"
CHECK = "Проверка ответа"


def plain(text):
    """A spoken text with its no-break spaces and runs of blanks as one blank."""
    return re.sub(r"\s+", " ", text.replace("\u00a0", " ")).strip()


class Walk:
    def __init__(self, reader, env):
        self.reader = reader
        self.env = env

    def focus_settled(self, seconds=5):
        """Waits until the X keyboard focus rests on a window that is shown.
        A window closed by Escape hands the keyboard back by asking the window
        manager to activate the next one, which it does a moment later; a key
        sent before that would go to the closed window and be lost, as no
        person types that fast."""
        end = time.monotonic() + seconds
        resting, since = None, time.monotonic()
        while time.monotonic() < end:
            focus = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, capture_output=True, text=True)
            window = focus.stdout.strip()
            shown = False
            if window:
                info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True)
                # A window of the program has its title; the root has none.
                titled = re.search(r'^xwininfo: Window id: \S+ "(.+)"$', info.stdout, re.M)
                shown = bool(titled) and "IsViewable" in info.stdout
            if not shown or window != resting:
                resting, since = (window if shown else None), time.monotonic()
            elif time.monotonic() - since >= 0.3:
                # The program has had the focus event a moment before the key.
                return
            time.sleep(0.05)

    def keys(self, *names):
        self.focus_settled()
        subprocess.run(["xdotool", "key", "--delay", "120", *names], env=self.env, check=False)

    def type(self, text):
        self.focus_settled()
        subprocess.run(["xdotool", "type", "--delay", "120", text], env=self.env, check=False)

    def hear(self, what, *phrases, seconds=30):
        """Checks that Orca says every phrase (in this order, each within one
        utterance or across them) after the last step; prints what it said
        when it does not."""
        wanted = [plain(p) for p in phrases]

        def heard(said):
            spoken = " | ".join(plain(s) for s in said)
            at = 0
            for phrase in wanted:
                at = spoken.find(phrase, at)
                if at < 0:
                    return False
                at += len(phrase)
            return True

        said = self.reader.wait_for_speech(heard, seconds)
        ok = check(said is not None, what)
        if ok:
            print("     Orca said: " + repr(said))
        else:
            print("     wanted, in this order: " + " … ".join(wanted))
            print("     Orca said since the last step: " + repr(self.reader.speech()[self.reader.read_upto:]))
            print("     Orca's last 40 utterances: " + repr(self.reader.speech()[-40:]))
        # Lets Orca finish what it says about this step before the next key.
        self.reader.settle()
        return ok


# The walk: what is pressed or typed, then what Orca must say after it (in
# this order), or None where it only echoes the keys.
STEPS = [
    (None, "the main window is said with the problem as one sentence, the symbols in their places",
     [MAIN, PROBLEM]),
    ("F10", "F10 opens the menu «Файл» on «Запустить»", ["Запустить"]),
    ("Return", "«Запустить» opens the question window, said with its question", ["Вопрос", "Что вам нужно найти?"]),
    ("Tab", "Tab reaches the first choice", ["Количество теплоты, необходимое для нагревания"]),
    ("space", "Space chooses it: the calculator is said with the field that has the keyboard", [CALCULATOR, "эм"]),
    ("shift+Tab", "Shift+Tab reaches the substance list", ["Название вещества"]),
    ("=Во", "typing «Во» picks water and its c is said", ["це равно 4200 джоулей на килограмм-градус Цельсия"]),
    ("Tab", "Tab goes on to m", ["эм", "масса тела, в килограммах"]),
    ("=2", None, None),
    ("Tab Tab", "Tab, past the result Q, reaches t1", ["тэ один", "начальная температура, в градусах Цельсия"]),
    ("=20", None, None),
    ("Tab", "Tab reaches t2", ["тэ два", "конечная температура, в градусах Цельсия"]),
    ("=50", None, None),
    ("Return", "Enter in t2 says the answer while the keyboard stays there", ["ку равно 252000 джоулей."]),
    ("ctrl+Return", "Ctrl+Enter opens the answer check, said with its question", [CHECK, "Найти: ку, в джоулях", "Ваш ответ"]),
    ("=252000", None, None),
    ("Return", "a right answer is said to be right", ["Верно."]),
    ("shift+Tab", "Shift+Tab goes back to the answer", ["Ваш ответ"]),
    ("ctrl+a", None, None),
    ("=25200", None, None),
    ("Return", "a wrong answer is said to be wrong", ["Неверно"]),
    ("Tab Tab", "Tab reaches «Показать решение»", ["Показать решение"]),
    ("space", "«Показать решение» opens the solution", ["Решение", "Дано"]),
    ("Down", "Down reads the solution's next line in words, the screen showing «m = 2 кг»",
     ["эм равно 2 килограмма"]),
    ("Down", "and the next", ["тэ один равно 20 градусов Цельсия"]),
    ("Escape", "Escape closes the solution: the keyboard is back in the answer check, on «Показать решение»",
     [CHECK, "Показать решение"]),
    ("Escape", "Escape closes the answer check: the keyboard is back in the calculator's field t2",
     [CALCULATOR, "тэ два", "конечная температура"]),
    ("Escape", "Escape hides the calculator: the main window is said with its problem again", [MAIN, PROBLEM]),
]


def walk(exe, reader, steps):
    """Takes the steps (as STEPS is written) in the program started from
    `exe`; stops at the first one Orca does not say."""
    env = dict(reader.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([exe], env=env)
    w = Walk(reader, env)
    try:
        for step, (action, what, phrases) in enumerate(steps):
            if action is None:
                pass
            elif action.startswith("="):
                w.type(action[1:])
            else:
                w.keys(*action.split())
            if phrases is None:
                reader.settle()
            # The program's start takes longest: Orca must first find it.
            # Later steps get as long: Qt holds each key until the screen
            # reader's keyboard listener answers, and on a loaded machine
            # that answer can take D-Bus's whole 25 s before the key reaches
            # the window (Qt then prints «QSpiApplication::keyEventError»).
            elif not w.hear(what, *phrases, seconds=60):
                return
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()


def main(exe, steps=STEPS):
    missing = missing_tools()
    if missing:
        print("SKIPPED: the screen reader's test needs " + ", ".join(missing) + " (make test installs them)")
        return 77
    reader = ScreenReader()
    try:
        started = reader.start()
        if not check(started, "Orca starts and speaks"):
            print("     Orca's output: " + reader.tail("orca.out"))
            return summary()
        walk(exe, reader, steps)
    finally:
        reader.stop()
    return summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
