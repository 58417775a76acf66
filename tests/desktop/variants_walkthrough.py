#!/usr/bin/python3
"""Variants for a class on a desktop, through AT-SPI as a screen reader's
user works: Alt and the arrows reach «Задачи» → «Варианты для класса…»; the
list «Вид задачи», the fields «Число вариантов» and «Номер листа» and the
two buttons are named; Space checks two kinds; Tab reaches «Сохранить
PDF…», Space opens Qt's save dialog, which speaks Russian («Сохранить»,
«Отмена»); the file's name typed and Return write the sheet there, and the
window's message says so. Then «Задачи» → «Вариант по коду…» takes the code
17-05-6 and opens the heat-quantity calculator with the ice's 3 kg.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from desktop import check, find, find_all, focused, run, shown_window, showing, text_of, wait_for, window

RIGHT, DOWN, RETURN, ESCAPE, SPACE, TAB = 0xFF53, 0xFF54, 0xFF0D, 0xFF1B, 0x20, 0xFF09
ALT_KEYCODE = 64  # Alt_L in the X server's default keymap
CAPTION = "Варианты для класса"


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.2)


def open_from_tasks(app, downs, caption):
    """Alt alone puts the keyboard on the menu bar's first menu; the fourth
    is «Задачи»; Down opens it, each further Down moves one item."""
    pyatspi.Registry.generateKeyboardEvent(ALT_KEYCODE, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(ALT_KEYCODE, None, pyatspi.KEY_RELEASE)
    time.sleep(0.3)
    for _ in range(3):
        key(RIGHT)
    for _ in range(downs):
        key(DOWN)
    time.sleep(0.3)
    key(RETURN)
    return shown_window(app, caption)


def descendants(root, role):
    """The descendants of a role, past the children a dialog's file views
    leave empty (the walk of pyatspi stops at them)."""
    found, stack = [], [root]
    while stack:
        acc = stack.pop()
        try:
            children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
        except Exception:
            continue
        for child in children:
            if child is None:
                continue
            if child.getRoleName() == role:
                found.append(child)
            if child.getRoleName() not in ("table", "tree table", "list"):
                stack.append(child)
    return found


def checked_rows(items):
    return [i for i, item in enumerate(items) if item.getState().contains(pyatspi.STATE_CHECKED)]


def make_a_sheet(app, folder):
    variants = open_from_tasks(app, 2, CAPTION)
    if not check(variants is not None, "Alt, Right ×3, Down ×2 and Return open the window «Варианты для класса»"):
        return
    kinds = wait_for(lambda: find(variants, "list", "Вид задачи"))
    count = wait_for(lambda: find(variants, "text", "Число вариантов"))
    sheet = wait_for(lambda: find(variants, "text", "Номер листа"))
    pdf = wait_for(lambda: find(variants, "push button", "Сохранить PDF…"))
    odf = wait_for(lambda: find(variants, "push button", "Сохранить для правки…"))
    for control, name in ((kinds, "list «Вид задачи»"), (count, "field «Число вариантов»"),
                          (sheet, "field «Номер листа»"), (pdf, "button «Сохранить PDF…»"),
                          (odf, "button «Сохранить для правки…»")):
        check(control is not None, f"the window has the {name}")
    if None in (kinds, count, sheet, pdf, odf):
        return
    items = find_all(kinds, "list item")
    check(len(items) == 16, f"the list holds the 16 kinds (has {len(items)})")
    check(items and items[5].name == "6. Q — лёд нагревается и плавится",
          f"its sixth row is «6. Q — лёд нагревается и плавится» (is «{items[5].name if items else ''}»)")
    kinds.queryComponent().grabFocus()
    check(wait_for(lambda: focused(kinds), 5) is True, "the list takes the keyboard")
    key(SPACE)
    for _ in range(5):
        key(DOWN)
    key(SPACE)
    check(wait_for(lambda: checked_rows(items) == [0, 5], 5) is True,
          f"Space checks the first row and, five rows down, the sixth (checked: {checked_rows(items)})")
    key(TAB)
    check(wait_for(lambda: focused(count), 5) is True, "Tab goes from the list to «Число вариантов»")
    count.queryEditableText().setTextContents("3")
    sheet.queryEditableText().setTextContents("17")
    key(TAB)
    key(TAB)
    check(wait_for(lambda: focused(pdf), 5) is True, "two Tabs more reach «Сохранить PDF…»")
    key(SPACE)
    dialog = wait_for(lambda: next((w for w in app if w is not None and showing(w) and w.name == "Сохранить лист"),
                                   None))
    if not check(dialog is not None, "Space on the button opens the save dialog «Сохранить лист»"):
        return
    buttons = [b.name for b in descendants(dialog, "push button")]
    check("Сохранить" in buttons and "Отмена" in buttons,
          f"the save dialog speaks Russian: «Сохранить» and «Отмена» (buttons: {buttons})")
    name_field = wait_for(lambda: next((t for t in descendants(dialog, "text") if focused(t)), None))
    if not check(name_field is not None, "the dialog's file name field has the keyboard"):
        return
    path = os.path.join(folder, "лист-17.pdf")
    name_field.queryEditableText().setTextContents(path)
    time.sleep(0.3)
    key(RETURN)
    check(wait_for(lambda: os.path.exists(path), 10) is True, f"Return writes the sheet to {path}")
    message = find(variants, "label", "Сообщение")
    expected = f"Лист 17 (вариантов: 3) записан в файл «{path}»."
    check(message is not None and wait_for(lambda: message.description == expected, 5) is True,
          f"the window's message says «{expected}» (says «{message.description if message else ''}»)")
    if os.path.exists(path):
        text = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True).stdout
        check("Лист 17, вариант 3" in text and "Ответы. Лист 17" in text,
              "the written file holds the third variant and the key")
    check(sorted(os.listdir(folder)) == ["лист-17.pdf"], f"nothing else is written there ({os.listdir(folder)})")
    check(wait_for(lambda: focused(pdf), 5) is True, "the dialog closed, the keyboard is back on «Сохранить PDF…»")
    key(ESCAPE)
    check(wait_for(lambda: not showing(window(app, CAPTION)), 5) is True, "Escape closes the window")


def bring_in_a_variant(app):
    code = open_from_tasks(app, 3, "Вариант по коду")
    if not check(code is not None, "Alt, Right ×3, Down ×3 and Return open the window «Вариант по коду»"):
        return
    field = wait_for(lambda: find(code, "text", "Код варианта"))
    if not check(field is not None, "the window has the field «Код варианта»"):
        return
    check(wait_for(lambda: focused(field), 5) is True, "the code's field has the keyboard")
    field.queryEditableText().setTextContents("17-05-6")
    key(RETURN)
    calculator = shown_window(app, "Определение количества теплоты")
    if not check(calculator is not None, "Return opens the heat-quantity calculator"):
        return
    mass = wait_for(lambda: find(calculator, "text", "эм"))
    check(mass is not None and text_of(mass) == "3", f"its field m holds the variant's 3 kg (holds «{text_of(mass) if mass else ''}»)")
    key(ESCAPE)


def walk(app, main_window):
    time.sleep(0.5)  # the main window is active once the window manager has framed it
    with tempfile.TemporaryDirectory() as folder:
        make_a_sheet(app, folder)
    time.sleep(0.5)
    bring_in_a_variant(app)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk))
