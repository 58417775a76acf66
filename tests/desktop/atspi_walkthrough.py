#!/usr/bin/python3
"""Drives the program through AT-SPI, as a screen reader would.

Run inside a real X session with a window manager and a session bus
(run_desktop_test.sh sets that up). Starts the program, finds its controls
by their accessible names, presses them through their actions and checks
which windows show, then ends the program with its exit button and checks
the exit code.
"""
import os
import subprocess
import sys
import time

import pyatspi

EXE = sys.argv[1]
FAILURES = []
PASSES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    (PASSES if condition else FAILURES).append(what)


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except Exception:  # the tree changes under us while windows come and go
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRoleName() == role and a.name == name)


def showing(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING)


def window(app, caption):
    for w in app:
        if w is not None and w.name == caption:
            return w
    return None


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "Click", "toggle", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    proc = subprocess.Popen([EXE], env=env)
    try:
        app = wait_for(lambda: application(proc.pid), 20)
        check(app is not None, "the program appears on the accessibility bus")
        if app is None:
            return 1
        main_window = wait_for(lambda: showing(window(app, "Калорин")) and window(app, "Калорин"))
        check(main_window is not None, "the main window \"Калорин\" shows")
        for name in ("Продовжити", "ВИХІД"):
            check(wait_for(lambda: find(main_window, "push button", name)) is not None,
                  f"the main window has a button named \"{name}\"")
        press(find(main_window, "push button", "Продовжити"))
        question = wait_for(lambda: showing(window(app, "Вопрос")) and window(app, "Вопрос"))
        check(question is not None, "\"Продовжити\" shows the question window")
        if question is not None:
            names = ["Количество теплоты, необходимое для нагревания", "Массу тела", "Начальную температуру тела",
                     "Конечную температуру тела", "Удельную теплоемкость тела"]
            for name in names:
                check(find(question, "radio button", name) is not None, f"a radio button is named \"{name}\"")
            press(find(question, "radio button", "Массу тела"))
            mass = wait_for(lambda: showing(window(app, "Определение массы")) and window(app, "Определение массы"))
            check(mass is not None, "choosing \"Массу тела\" shows the mass window")
            check(wait_for(lambda: not showing(window(app, "Вопрос")), 5) is True,
                  "the question window hides after the choice")
        press(find(main_window, "push button", "ВИХІД"))
        try:
            code = proc.wait(10)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"\"ВИХІД\" ends the program with exit code 0 (got {code})")
    finally:
        if proc.poll() is None:
            proc.kill()
    print(f"{len(PASSES)} passed, {len(FAILURES)} failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
