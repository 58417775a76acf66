#!/usr/bin/python3
"""The heat-exchange window from the keyboard, as a screen reader's user
reaches it: Alt opens the main window's menu bar, the arrows lead to
«Задачи» → «Теплообмен тел…», Return opens the window; the first body
becomes ice (Down in its list), the fields take 8,36 kg of ice at 0 °С and
3,1 kg of water at 90 °С, Enter solves, and the result field gives the
answer and, as its description, the worked solution. Escape closes the
window, and the program ends with its exit button.
"""
import sys
import time

import pyatspi

from desktop import check, find, find_all, find_field, focused, run, showing, shown_window, text_of, wait_for, window

RIGHT, DOWN, RETURN, ESCAPE = 0xFF53, 0xFF54, 0xFF0D, 0xFF1B
ALT_KEYCODE = 64  # Alt_L in the X server's default keymap
CAPTION = "Теплообмен тел"


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.15)


def open_by_keyboard(app):
    """Alt alone puts the keyboard on the menu bar's first menu; the fourth
    is «Задачи»; Down opens it on its item, Return chooses it."""
    pyatspi.Registry.generateKeyboardEvent(ALT_KEYCODE, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(ALT_KEYCODE, None, pyatspi.KEY_RELEASE)
    time.sleep(0.3)
    for _ in range(3):
        key(RIGHT)
    key(DOWN)
    time.sleep(0.3)
    key(RETURN)
    return shown_window(app, CAPTION)


def list_named(root, name):
    """A list by its name, or by the caption that labels it: on this
    platform a list with a row picked reads as that row."""
    for combo in find_all(root, "combo box"):
        if combo.name == name:
            return combo
        for relation in combo.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            if any(relation.getTarget(i).name.rstrip(":") == name for i in range(relation.getNTargets())):
                return combo
    return None


def focus(control, name):
    control.queryComponent().grabFocus()
    return check(wait_for(lambda: focused(control), 5) is True, f"«{name}» takes the keyboard focus")


def walk(app, main_window):
    time.sleep(0.5)  # the main window is active once the window manager has framed it
    exchange = open_by_keyboard(app)
    if not check(exchange is not None, "Alt, Right ×3, Down and Return open the window «Теплообмен тел»"):
        return
    names = ["m1", "t1", "c1", "m2", "t2", "c2", "θ", "mт", "P", "τ", "η"]
    fields = {name: wait_for(lambda: find_field(exchange, name)) for name in names}
    missing = [name for name, field in fields.items() if field is None]
    if not check(not missing, f"the window has the fields {names} (missing: {missing})"):
        return
    for name in ("Тело 1", "Тело 2", "Тело 3", "Тело 4", "Источник", "Топливо", "Найти"):
        check(list_named(exchange, name) is not None, f"the window has a list named or captioned «{name}»")
    check(find(exchange, "push button", "Обчислити") is not None, "the window has the button «Обчислити»")
    check(text_of(fields["c1"]) == "4200", f"the first body is water by default (c1 shows \"{text_of(fields['c1'])}\")")

    first = list_named(exchange, "Тело 1")
    if not focus(first, "Тело 1"):
        return
    for _ in range(7):  # from «Вода» to «Лёд»
        key(DOWN)
    check(wait_for(lambda: text_of(fields["c1"]) == "2100", 5) is True,
          f"seven rows down from water is ice: c1 shows \"2100\" (got \"{text_of(fields['c1'])}\")")
    for name, value in (("m1", "8,36"), ("t1", "0"), ("m2", "3,1"), ("t2", "90")):
        fields[name].queryEditableText().setTextContents(value)
        check(wait_for(lambda: text_of(fields[name]) == value, 5) is True, f"{name} takes \"{value}\"")
    if not focus(fields["t2"], "t2"):
        return
    key(RETURN)
    expected = "0 °С: льда ≈ 8,36 − 3,45 = 4,91 кг, воды ≈ 6,55 кг"
    check(wait_for(lambda: text_of(fields["θ"]) == expected, 5) is True,
          f"Enter solves: θ shows \"{expected}\" (got \"{text_of(fields['θ'])}\")")
    # A screen reader is handed the solution in words.
    solution = fields["θ"].description
    answer = ("Ответ: тэта равно 0 градусов Цельсия; растает примерно три целых сорок пять сотых килограмма льда "
              "из восьми целых тридцати шести сотых килограмма.")
    check("Дано:" in solution and answer in solution,
          f"the result field's description is the worked solution in words (got \"{solution[:80]}…\")")
    check("вышло бы тэта примерно минус 34,7 градуса Цельсия" in solution,
          "the solution remarks what melting all the ice would give")
    check(focused(fields["t2"]), "the keyboard stays in the field Enter was pressed in")
    key(ESCAPE)
    check(wait_for(lambda: not showing(window(app, CAPTION)), 5) is True, "Escape closes the window")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk))
