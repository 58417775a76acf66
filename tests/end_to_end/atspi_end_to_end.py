#!/usr/bin/python3
"""The built program on a real X desktop, used only through AT-SPI as a
screen reader would use it: windows found by caption, controls by accessible
name, buttons and radio buttons used through their actions, texts set and
read through the text interfaces, the substance list opened and a row
clicked. Where windows stand is measured on the X screen with their frames.

Run inside a real X session with a window manager and a session bus
(tests/desktop/run_desktop_test.sh sets that up):
    atspi_end_to_end.py EXECUTABLE SCENARIO
with SCENARIO one of: menus, calculations, faults, moved, enter.
"""
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
import desktop  # noqa: E402

check, wait_for, find, press = desktop.check, desktop.wait_for, desktop.find, desktop.press

MAIN_CAPTION = "Калорин"
QUESTION = "Вопрос"

# Where a window's outer frame stands on its first showing: None for centred
# on the screen, else the stored top-left corner.
MENU_WINDOWS = [  # (menu item, caption, stored place)
    ("Запустить", QUESTION, None),
    ("Теплообмен", "Теплообмен", None),
    ("Теплопроводность", "Теплопроводность", None),
    ("Конвекция", "Конвекция", None),
    ("Лучистый теплообмен", "Лучистый теплообмен", None),
    ("Количество теплоты", "Количество теплоты", None),
    ("Нагревание", "Нагревание", None),
    ("Охлаждение", "Охлаждение", None),
    ("Плавление", "Плавление", None),
    ("Отвердевание", "Отвердевание", None),
    ("Парообразование", "Парообразование", (192, 114)),
    ("Конденсация", "Конденсация", (241, 347)),
    ("Горение", "Горение", None),
    ("\"Магический треугольник\"", "Магический треугольник", (153, 189)),
    ("О программе", "О программе", None),
    ("Теплообмен тел…", "Теплообмен тел", None),
]


def check_first_place(caption, stored):
    """The outer frame, measured on the screen, is centred on the screen or at
    its stored place."""
    wid = wait_for(lambda: desktop.x_window(caption))
    frame = desktop.settled_frame(wid) if wid is not None else None
    if not check(frame is not None, f"\"{caption}\" is framed by the window manager"):
        return
    left, top, width, height = frame
    if stored is None:
        screen_w, screen_h = desktop.screen_size()
        expected = (max((screen_w - width) // 2, 0), max((screen_h - height) // 2, 0))
        place = "centred on the screen"
    else:
        expected, place = stored, "at its stored place"
    check((left, top) == expected,
          f"\"{caption}\" first shows {place}: outer frame {width}x{height} at ({left}, {top}), "
          f"expected ({expected[0]}, {expected[1]})")


# Every menu item opens its window where it first belongs; "Выход" ends the
# program while all of them are open.
def menus(app, main_window):
    check_first_place(MAIN_CAPTION, None)
    for item, caption, stored in MENU_WINDOWS:
        if not desktop.choose_menu_item(main_window, item):
            continue
        shown = desktop.shown_window(app, caption)
        if check(shown is not None, f"\"{item}\" shows the window \"{caption}\""):
            check_first_place(caption, stored)
    captions = [caption for _, caption, _ in MENU_WINDOWS]
    open_now = desktop.showing_captions(app)
    check(all(c in open_now for c in captions), f"all {len(captions)} windows stay open side by side: {open_now}")


# The substance list, opened through its action; the row is clicked with the
# pointer where AT-SPI says it stands.
def pick_substance(app, calculator, name):
    combo = wait_for(lambda: find(calculator, "combo box", "Название вещества"))
    if not check(combo is not None, "the window has the substance list \"Название вещества\""):
        return False
    press(combo)

    def visible_row():
        for root in (combo, app):
            row = find(root, "list item", name)
            if row is not None and desktop.showing(row):
                return row
        return None

    row = wait_for(visible_row, 5)
    if not check(row is not None, f"the opened list shows the row \"{name}\""):
        return False
    x, y, w, h = row.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, pyatspi.MOUSE_B1C)
    text_part = wait_for(lambda: find_role(combo, "text"))
    check(text_part is not None and wait_for(lambda: desktop.text_of(text_part) == name, 5) is True,
          f"a click on \"{name}\" puts it into the list's text part")
    return True


def find_role(root, role):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRoleName() == role)


def field(calculator, name):
    return wait_for(lambda: desktop.find_field(calculator, name))


def open_calculator(app, main_window, row_name, caption, first):
    """From the main window: the continue button, then the radio button of
    the row; the calculator that shows, or None."""
    press(find(main_window, "push button", "Продовжити"))
    question = desktop.shown_window(app, QUESTION)
    if not check(question is not None, "\"Продовжити\" shows the question window"):
        return None
    if first:
        check_first_place(QUESTION, None)
    radio = wait_for(lambda: find(question, "radio button", row_name))
    if not check(radio is not None, f"the question window has a radio button named \"{row_name}\""):
        return None
    press(radio)
    calculator = desktop.shown_window(app, caption)
    if check(calculator is not None, f"\"{row_name}\" shows the window \"{caption}\""):
        check(desktop.hidden(app, QUESTION), "the question window hides after the choice")
        check_first_place(caption, None)
    return calculator


# One calculation in each calculator: (row of the question window, caption,
# substance and its capacity text or None, inputs by field name, result
# field, the result text, the suggested substance or None).
CALCULATIONS = [
    ("Количество теплоты, необходимое для нагревания", "Определение количества теплоты", ("Алюминий", "900"),
     {"m": "0.5", "t1": "20", "t2": "80"}, "Q", "     27000.000000", None),
    ("Массу тела", "Определение массы", ("Железо", "460"),
     {"Q": "34500", "t1": "-15", "t2": "35"}, "m", "         1.500000", None),
    ("Начальную температуру тела", "Определение начальной температуры", ("Бетон", "880"),
     {"Q": "44000", "m": "2.5", "t2": "75"}, "t1", "            55.00", None),
    ("Конечную температуру тела", "Определение конечной температуры", ("Керосин", "2130"),
     {"Q": "8520", "m": "0.25", "t1": "12.5"}, "t2", "            28.50", None),
    ("Удельную теплоемкость тела", "Определение удельной теплоемкости", None,
     {"Q": "23000", "m": "0.25", "t1": "-20", "t2": "80"}, "c", "   920.00", "Кирпич"),
]


def calculate(calculator, caption, inputs, result_name):
    """Types the inputs and presses "Обчислити"; the result field, or None
    when a control is missing (the press is then not made)."""
    for name, value in inputs.items():
        edit = field(calculator, name)
        if not check(edit is not None, f"\"{caption}\" has a field named \"{name}\""):
            return None
        desktop.set_text(edit, value)
        check(wait_for(lambda: desktop.text_of(edit) == value, 3) is True, f"the field \"{name}\" takes \"{value}\"")
    result = field(calculator, result_name)
    button = find(calculator, "push button", "Обчислити")
    if not (check(result is not None, f"\"{caption}\" has a result field named \"{result_name}\"")
            and check(button is not None, f"\"{caption}\" has a button named \"Обчислити\"")):
        return None
    press(button)
    return result


def calculations(app, main_window):
    for index, (row_name, caption, substance, inputs, result_name, expected, suggestion) in enumerate(CALCULATIONS):
        calculator = open_calculator(app, main_window, row_name, caption, index == 0)
        if calculator is None:
            continue
        if substance is not None:
            name, capacity = substance
            if not pick_substance(app, calculator, name):
                continue
            capacity_field = field(calculator, "c")
            check(capacity_field is not None and wait_for(lambda: desktop.text_of(capacity_field) == capacity, 3),
                  f"picking \"{name}\" shows its capacity {capacity} in the field \"c\"")
        result = calculate(calculator, caption, inputs, result_name)
        if result is None:
            continue
        got = wait_for(lambda: desktop.text_of(result) == expected and expected, 5)
        check(got == expected, f"\"{caption}\": {inputs} gives \"{expected}\" (reads \"{desktop.text_of(result)}\")")
        if suggestion is not None:
            check(wait_for(lambda: find(calculator, "label", suggestion), 3) is not None,
                  f"\"{caption}\" suggests \"{suggestion}\"")
    captions = [caption for _, caption, *_ in CALCULATIONS]
    open_now = desktop.showing_captions(app)
    check(all(c in open_now for c in captions), f"the five calculators stay open side by side: {open_now}")


# A fault in a calculation: the error box with its exact text and caption,
# answered, and the window still usable with its fields as they were.
# (row, caption, substance, inputs before, inputs of the fault, result
# field, result before, what else is shown and stays: the capacity field or
# the suggested substance, error text, inputs after, result after)
FAULTS = [
    ("Массу тела", "Определение массы", "Вода",
     {"Q": "21000", "t1": "30", "t2": "35"}, {"t2": "30"}, "m", "         1.000000", {"c": "4200"},
     "Floating point division by zero.", {"t2": "40"}, "         0.500000"),
    ("Удельную теплоемкость тела", "Определение удельной теплоемкости", None,
     {"Q": "2100", "m": "1", "t1": "0", "t2": "1"}, {"Q": "0", "m": "0"}, "c", "  2100.00", {"suggestion": "Лёд"},
     "Invalid floating point operation.", {"m": "2"}, "     0.00"),
]
APPLICATION_TITLE = "kalorin"


def error_box(app):
    for w in app:
        if w is not None and w.name == APPLICATION_TITLE and desktop.showing(w):
            return w
    return None


def stays(predicate, seconds):
    """Whether predicate holds all the time for so many seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not predicate():
            return False
        time.sleep(0.05)
    return predicate()


def blocked_while_box_is_up(calculator, caption, result, fault):
    """While the error box is up the window says it is disabled, and neither a
    screen reader's edit nor its press of "Обчислити" reaches it."""
    check(not calculator.getState().contains(pyatspi.STATE_SENSITIVE),
          f"while the error box is up \"{caption}\" is disabled")
    name, value = next(iter(fault.items()))
    edit, shown = field(calculator, name), desktop.text_of(result)
    desktop.set_text(edit, "777")
    try:
        press(find(calculator, "push button", "Обчислити"))
    except Exception:  # a disabled button offers no action to press
        pass
    check(stays(lambda: desktop.text_of(edit) == value and desktop.text_of(result) == shown, 0.5),
          f"while the error box is up an edit of \"{name}\" and a press of \"Обчислити\" change nothing")


def faults(app, main_window):
    for row_name, caption, substance, before, fault, result_name, result_before, kept, message, after, result_after \
            in FAULTS:
        calculator = open_calculator(app, main_window, row_name, caption, False)
        if calculator is None:
            continue
        if substance is not None and not pick_substance(app, calculator, substance):
            continue
        result = calculate(calculator, caption, before, result_name)
        if result is None or not check(wait_for(lambda: desktop.text_of(result) == result_before, 5) is True,
                                       f"\"{caption}\" first shows \"{result_before}\""):
            continue
        if "suggestion" in kept:
            check(wait_for(lambda: find(calculator, "label", kept["suggestion"]), 3) is not None,
                  f"\"{caption}\" suggests \"{kept['suggestion']}\"")
        if calculate(calculator, caption, fault, result_name) is None:
            continue
        box = wait_for(lambda: error_box(app), 10)
        if not check(box is not None, f"{fault} opens the error box captioned \"{APPLICATION_TITLE}\""):
            continue
        xid = wait_for(lambda: desktop.x_window(APPLICATION_TITLE), 5)
        check(xid is not None, f"the error box's window on the X screen is titled \"{APPLICATION_TITLE}\"")
        texts = [label.name for label in desktop.find_all(box, "label")]
        check(message in texts, f"the error box says \"{message}\" (says {texts})")
        blocked_while_box_is_up(calculator, caption, result, fault)
        buttons = desktop.find_all(box, "push button")
        if not check([b.name for b in buttons] == ["OK"], f"the error box has one button, \"OK\" (has "
                                                          f"{[b.name for b in buttons]})"):
            continue
        press(buttons[0])
        check(wait_for(lambda: error_box(app) is None, 5) is True, "\"OK\" closes the error box")
        check(wait_for(lambda: calculator.getState().contains(pyatspi.STATE_ACTIVE), 5) is True,
              f"\"{caption}\" is the active window again")
        check(calculator.getState().contains(pyatspi.STATE_SENSITIVE), f"\"{caption}\" is enabled again")
        expected = dict(before, **fault, **{result_name: result_before}, **kept)
        shown = {name: desktop.text_of(field(calculator, name)) for name in expected if name != "suggestion"}
        if "suggestion" in expected:
            shown["suggestion"] = expected["suggestion"] if find(calculator, "label", expected["suggestion"]) else None
        check(shown == expected, f"everything \"{caption}\" shows is as it was before the press: {shown}")
        check(desktop.showing(desktop.window(app, caption)), f"\"{caption}\" stays open")
        calculate(calculator, caption, after, result_name)
        check(wait_for(lambda: desktop.text_of(result) == result_after, 5) is True,
              f"the next press in \"{caption}\" with {after} shows \"{result_after}\" "
              f"(reads \"{desktop.text_of(result)}\")")


# A window that the user dragged by its title bar (and, if it is sizeable,
# sized by its frame's corner), closed by its close box and opened again
# comes back as it was left, not where it first showed. (how it is opened,
# its caption, how far it is dragged, how much its size changes or None)
MOVED = [
    (("menu", "Теплообмен"), "Теплообмен", (-300, -300), None),
    (("menu", "\"Магический треугольник\""), "Магический треугольник", (250, 200), (-120, -80)),
    (("button", "Продовжити"), QUESTION, (200, -200), None),
]


def open_by(main_window, how):
    kind, name = how
    if kind == "menu":
        return desktop.choose_menu_item(main_window, name)
    button = find(main_window, "push button", name)
    if check(button is not None, f"the main window has a button named \"{name}\""):
        press(button)
    return button is not None


def moved(app, main_window):
    for how, caption, (dx, dy), resize in MOVED:
        if not (open_by(main_window, how) and check(desktop.shown_window(app, caption) is not None,
                                                    f"\"{how[1]}\" shows \"{caption}\"")):
            continue
        wid = wait_for(lambda: desktop.x_window(caption))
        first = desktop.settled_frame(wid) if wid is not None else None
        if not check(first is not None, f"\"{caption}\" is framed by the window manager"):
            continue
        left, top, width, height = first
        desktop.drag(left + 60, top + 8, dx, dy)  # by the title bar
        wanted = (left + dx, top + dy, width, height)
        if resize is not None:
            # The corner is pressed only once the move has ended where it was
            # dragged to and the window manager's double-click time has passed,
            # so that the second press starts a new drag and nothing else.
            wait_for(lambda: desktop.outer_frame(wid) == wanted, 5)
            time.sleep(0.6)
            desktop.drag(left + dx + width - 2, top + dy + height - 2, *resize)  # by the lower right corner
            wanted = (left + dx, top + dy, width + resize[0], height + resize[1])
        left_as = wait_for(lambda: desktop.outer_frame(wid) == wanted and desktop.settled_frame(wid), 5)
        if not check(left_as == wanted, f"dragging \"{caption}\" leaves it at {wanted} (got {left_as}, "
                     f"stands at {desktop.outer_frame(wid)}, first at {first})"):
            continue
        desktop.close_by_window_manager(wid)
        check(desktop.hidden(app, caption), f"the close box hides \"{caption}\"")
        if not open_by(main_window, how) or desktop.shown_window(app, caption) is None:
            check(False, f"\"{how[1]}\" shows \"{caption}\" again")
            continue
        again = wait_for(lambda: desktop.x_window(caption))
        back = desktop.settled_frame(again) if again is not None else None
        check(back == left_as, f"\"{caption}\" opened again stands as it was left: {back}, left as {left_as}")


# Calculations started from the keyboard: Enter in the last input field, the
# worked solution then read, in words, through the result field's description, and
# shown in the solution window from the result field's context menu, opened
# by the menu key or Shift+F10 and worked with the arrow keys and Enter. (row,
# caption, substance or None, inputs in typing order, result field, the
# result text, lines the solution holds)
ENTER_CALCULATIONS = [
    ("Массу тела", "Определение массы", "Железо", {"Q": "34500", "t1": "-15", "t2": "35"}, "m",
     "         1.500000",
     ["Дано:", "тэ один равно минус 15 градусов Цельсия",
      "це равно 460 джоулей на килограмм-градус Цельсия (Железо)", "Найти: эм",
      "эм равно 34500 разделить на скобка открывается 460 умножить на скобка открывается 35 минус минус 15 скобка "
      "закрывается скобка закрывается равно 1,5 килограмма", "Ответ: эм равно 1,5 килограмма."]),
    ("Удельную теплоемкость тела", "Определение удельной теплоемкости", None,
     {"Q": "9,2e3", "m": "0.25", "t1": "-20", "t2": "80"}, "c", "     0.36",
     ["В поле ку записано «девять запятая два е три»: программа отделяет дробную часть только точкой и прочитала 9.",
      "Введите девять точка два е три.",
      "Ответ: це равно ноль целых тридцать шесть сотых джоуля на килограмм-градус Цельсия.",
      "Такого вещества в таблице нет: ближе всего Свинец (126 джоулей на килограмм-градус Цельсия), но у него це "
      "больше в 350 раз."]),
    ("Количество теплоты, необходимое для нагревания", "Определение количества теплоты", "Вода",
     {"m": "1", "t1": "-10", "t2": "10"}, "Q", "     84000.000000",
     ["Ответ: ку равно 84000 джоулей.", "С учётом плавления:",
      "ку два равно лямбда умножить на эм равно 3,4 умножить на десять в пятой степени умножить на 1 равно 340000 "
      "джоулей (плавление)",
      "ку равно ку один плюс ку два плюс ку три равно 21000 плюс 340000 плюс 42000 равно 403000 джоулей",
      "Ответ с учётом плавления: ку равно 403000 джоулей.",
      "ку три равно це воды умножить на эм умножить на скобка открывается тэ два минус тэ плавления скобка "
      "закрывается равно 4200 умножить на 1 умножить на скобка открывается 10 минус 0 скобка закрывается равно "
      "42000 джоулей (нагревание воды)"]),
]

RETURN_KEYSYM = 0xFF0D
MENU_KEYSYM = 0xFF67
F10_KEYSYM = 0xFFC7
ESCAPE_KEYSYM = 0xFF1B
SHIFT_KEYCODE = 50  # Shift_L in the X server's default keymap
CONTROL_KEYCODE = 37  # Control_L in the X server's default keymap
ANSWER_CHECK = "Проверка ответа"


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def shift_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(SHIFT_KEYCODE, None, pyatspi.KEY_PRESS)
    key(keysym)
    pyatspi.Registry.generateKeyboardEvent(SHIFT_KEYCODE, None, pyatspi.KEY_RELEASE)


def control_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_PRESS)
    key(keysym)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_RELEASE)


DOWN_KEYSYM = 0xFF54


def solution_by_keyboard(app, calculator, caption, result, open_menu, how, answer):
    """Opens the result field's context menu from the keyboard, checks its
    solution items, and shows the solution window through it."""
    result.queryComponent().grabFocus()
    check(wait_for(lambda: desktop.focused(result), 5) is True, f"\"{caption}\": the result field takes the focus")
    with desktop.FocusEvents() as focused:
        open_menu()
        key(DOWN_KEYSYM)  # the menu's first item takes the focus, as a screen reader then reads it
        item = focused.wait(lambda acc: acc.getRoleName() == "menu item")
        menu = item.parent if item is not None else None
        copy = find(menu, "menu item", "Копировать решение") if menu is not None else None
        show = find(menu, "menu item", "Показать решение") if menu is not None else None
        if not (check(copy is not None and show is not None,
                      f"\"{caption}\": {how} opens the result field's menu with «Копировать решение» and "
                      f"«Показать решение»")):
            key(ESCAPE_KEYSYM)
            return
        # Down to «Показать решение», then Enter, as a keyboard user chooses it.
        for _ in range(len(menu)):
            if focused.last() is not None and focused.last().name == "Показать решение":
                break
            focused.sources.clear()
            key(DOWN_KEYSYM)
            focused.wait(lambda acc: acc.getRoleName() == "menu item")
        check(focused.last() is not None and focused.last().name == "Показать решение",
              "the arrow keys reach «Показать решение»")
        key(RETURN_KEYSYM)
    window = desktop.shown_window(app, "Решение")
    if not check(window is not None, f"\"{caption}\": «Показать решение» shows the window «Решение»"):
        return
    text = wait_for(lambda: find(window, "text", "Решение"))
    shown = desktop.text_of(text) if text is not None else ""
    check(answer in shown, f"\"{caption}\": the solution window reads \"{answer}\"")
    check(find(window, "push button", "Копировать") is not None, "the solution window has the button «Копировать»")
    check(text is not None and wait_for(lambda: desktop.focused(text), 5) is True,
          "the solution's text takes the keyboard focus")
    key(ESCAPE_KEYSYM)
    check(desktop.hidden(app, "Решение"), "Escape hides the solution window")


def answer_by_keyboard(app, caption, input_field, answer, verdict):
    """Ctrl+Enter in an input field opens the answer check; the answer typed
    into «Ваш ответ» and Return give the verdict, which takes the focus, so
    that a screen reader reads it at once; Escape gives the keyboard back to
    the field."""
    input_field.queryComponent().grabFocus()
    if not check(wait_for(lambda: desktop.focused(input_field), 5) is True,
                 f"\"{caption}\": the field \"{input_field.name}\" takes the focus for Ctrl+Enter"):
        return
    control_key(RETURN_KEYSYM)
    window = desktop.shown_window(app, ANSWER_CHECK, 5)
    if not check(window is not None, f"\"{caption}\": Ctrl+Enter in \"{input_field.name}\" shows «{ANSWER_CHECK}» "
                                     f"(showing: {desktop.showing_captions(app)})"):
        return
    entry = find(window, "text", "Ваш ответ")
    if not check(entry is not None and wait_for(lambda: desktop.focused(entry), 5) is True,
                 "the field «Ваш ответ» takes the keyboard focus"):
        key(ESCAPE_KEYSYM)
        return
    for character in answer:  # digits and the comma: their keysyms are their codes
        key(ord(character))
    check(wait_for(lambda: desktop.text_of(entry) == answer, 5) is True,
          f"«Ваш ответ» reads \"{answer}\" as typed (reads \"{desktop.text_of(entry)}\")")
    with desktop.FocusEvents() as focused:
        key(RETURN_KEYSYM)
        heard = focused.wait(lambda acc: acc.getRoleName() == "label" and bool(acc.name))
    name = heard.name if heard is not None else None
    check(name == verdict, f"Return in «Ваш ответ» focuses the verdict, read as \"{verdict}\" (heard \"{name}\")")
    check(heard is not None and heard.description == verdict, "the verdict is its own description as well")
    check(find(window, "push button", "Показать решение") is not None,
          "after the check the window offers «Показать решение»")
    key(ESCAPE_KEYSYM)
    check(desktop.hidden(app, ANSWER_CHECK), f"Escape hides «{ANSWER_CHECK}»")
    check(wait_for(lambda: desktop.focused(input_field), 5) is True,
          f"after Escape the field \"{input_field.name}\" has the keyboard again")


def enter(app, main_window):
    for index, (row_name, caption, substance, inputs, result_name, expected, lines) in enumerate(ENTER_CALCULATIONS):
        calculator = open_calculator(app, main_window, row_name, caption, index == 0)
        if calculator is None or (substance is not None and not pick_substance(app, calculator, substance)):
            continue
        last = None
        for name, value in inputs.items():
            last = field(calculator, name)
            if not check(last is not None, f"\"{caption}\" has a field named \"{name}\""):
                return
            desktop.set_text(last, value)
        result = field(calculator, result_name)
        if not check(result is not None, f"\"{caption}\" has a result field named \"{result_name}\""):
            continue
        description = result.description
        last.queryComponent().grabFocus()
        check(wait_for(lambda: desktop.focused(last), 5) is True, f"the field \"{name}\" takes the keyboard focus")
        # A screen reader that keeps what it was told hears that the result's
        # description changed.
        with desktop.Events("object:property-change:accessible-description") as told:
            pyatspi.Registry.generateKeyboardEvent(RETURN_KEYSYM, None, pyatspi.KEY_SYM)
            got = wait_for(lambda: desktop.text_of(result) == expected and expected, 5)
            check(got == expected, f"\"{caption}\": Enter in \"{name}\" calculates \"{expected}\" "
                                   f"(reads \"{desktop.text_of(result)}\")")
            changed = told.wait(lambda source: source.name == result.name and source.getRole() == result.getRole())
        check(changed is not None, f"\"{caption}\": a screen reader is told that the result's description changed")
        solution = wait_for(lambda: result.description if result.description != description else None, 5) or ""
        for line in lines:
            check(line in solution.split("\n") or line in solution,
                  f"\"{caption}\": the result's description holds the solution's line \"{line}\"")
        if index == 0:
            solution_by_keyboard(app, calculator, caption, result, lambda: key(MENU_KEYSYM), "the menu key", lines[-1])
            answer_by_keyboard(app, caption, last, "1,5", "Верно.")
        else:
            solution_by_keyboard(app, calculator, caption, result, lambda: shift_key(F10_KEYSYM), "Shift+F10",
                                 lines[-2])


# (the body, the main window's control that ends the program after it)
SCENARIOS = {"menus": (menus, "Выход"), "calculations": (calculations, "ВИХІД"), "faults": (faults, "close box"),
             "moved": (moved, "ВИХІД"), "enter": (enter, "ВИХІД")}


if __name__ == "__main__":
    body, exit_by = SCENARIOS[sys.argv[2]]
    sys.exit(desktop.run(sys.argv[1], body, exit_by))
