#!/usr/bin/python3
"""When the display goes away under the program (the desktop session ends, a
remote display drops), Qt ends the process through exit() with the code 1.
The program must end so, like a bare Qt window, and not die of a signal while
the exit handlers run, also with a calculator and its solution window open.

Run inside run_desktop_test.sh. Opens the specific-heat calculator through
AT-SPI, calculates, shows the solution window from the result field's context
menu (the menu key, then Up past its last item, «Проверить свой ответ…»,
to «Показать решение», and Enter), then ends the X server of the test's own display and waits for the
program to end. Nothing after that touches the display.
"""
import os
import signal
import sys
import tempfile
import time

import pyatspi

from desktop import (check, exit_code, find, find_field, main_window_of, press, set_text, shown_window, start, summary,
                     text_of, wait_for)

CALCULATOR = "Определение удельной теплоемкости"
SOLUTION = "Решение"
MENU_KEYSYM, UP_KEYSYM, RETURN_KEYSYM = 0xFF67, 0xFF52, 0xFF0D


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def open_solution_window(app, main_window):
    """The specific-heat calculator, a calculation in it and its solution
    window; whether all of them show."""
    press(find(main_window, "push button", "Продовжити"))
    question = shown_window(app, "Вопрос")
    if not check(question is not None, "\"Продовжити\" shows the question window"):
        return False
    press(wait_for(lambda: find(question, "radio button", "Удельную теплоемкость тела")))
    calculator = shown_window(app, CALCULATOR)
    if not check(calculator is not None, f"choosing the specific heat shows \"{CALCULATOR}\""):
        return False
    for name, value in (("Q", "23000"), ("m", "0.25"), ("t1", "-20"), ("t2", "80")):
        set_text(wait_for(lambda: find_field(calculator, name)), value)
    press(find(calculator, "push button", "Обчислити"))
    result = find_field(calculator, "c")
    if not check(wait_for(lambda: text_of(result).strip() == "920.00", 5) is True,
                 f"the calculation shows c = 920.00 (reads \"{text_of(result)}\")"):
        return False
    result.queryComponent().grabFocus()
    check(wait_for(lambda: result.getState().contains(pyatspi.STATE_FOCUSED), 5) is True,
          "the result field takes the focus")
    for attempt in range(3):  # a key sent before the menu is up is lost: try again
        key(MENU_KEYSYM)
        time.sleep(0.5)
        key(UP_KEYSYM)
        time.sleep(0.2)
        key(UP_KEYSYM)
        time.sleep(0.2)
        key(RETURN_KEYSYM)
        if shown_window(app, SOLUTION, 3) is not None:
            break
    return check(shown_window(app, SOLUTION, 1) is not None,
                 "«Показать решение» in the result field's context menu shows the solution window")


def own_x_server():
    """The process id of the X server of $DISPLAY, from its lock file, once
    it is confirmed to be an Xvfb; None otherwise."""
    number = os.environ.get("DISPLAY", "").partition(":")[2].partition(".")[0]
    try:
        with open(f"/tmp/.X{number}-lock") as lock:
            pid = int(lock.read().strip())
        with open(f"/proc/{pid}/comm") as comm:
            return pid if comm.read().strip() == "Xvfb" else None
    except (OSError, ValueError):
        return None


def describe(code):
    if code is None:
        return "still running"
    return f"signal {signal.Signals(-code).name}" if code < 0 else f"status {code}"


def end_the_display_under(proc):
    """Opens the windows, ends the X server and checks how the program ends."""
    app, main_window = main_window_of(proc)
    if not (main_window and open_solution_window(app, main_window)):
        return
    server = own_x_server()
    if not check(server is not None, f"the X server of {os.environ.get('DISPLAY')} is found by its lock file"):
        return
    os.kill(server, signal.SIGTERM)
    code = exit_code(proc, 20)
    check(code == 1, f"with the display gone the program ends with status 1 and no signal, as a bare Qt window "
                     f"does (got {describe(code)})")


def main(exe):
    # On a sanitizer build the leak check is off for this run: Qt ends the
    # process through exit() with everything still in use, and what only Qt's
    # global objects held, which the exit handlers destroy, is then reported
    # as leaked, of a bare Qt window as well. Every other finding is kept; as
    # a crash under AddressSanitizer ends with its report and the status 1,
    # the report is looked for in the program's error output.
    with tempfile.TemporaryFile(mode="w+") as log:
        proc = start(exe, stderr=log, leak_check=False)
        try:
            end_the_display_under(proc)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        log.seek(0)
        errors = log.read()
    sys.stdout.write(errors)
    findings = [line for line in errors.splitlines() if "ERROR: AddressSanitizer" in line or "runtime error:" in line]
    check(not findings, f"no sanitizer reports a fault on the way out: {findings}")
    return summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
