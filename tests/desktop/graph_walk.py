#!/usr/bin/python3
"""The graph window walked by the keyboard, on a real X desktop with openbox,
as a screen reader meets it through AT-SPI.

In the heat-quantity window: ice picked (Tab from c to the list, eleven
rows down it), 1 kg
from −10 to 10 °С, Enter in t2; Ctrl+G there opens the window «График»
beside the calculator, its whole frame on the screen, the keyboard on its
chart. The chart is a chart named «График» whose children are the three
segments, each named by what is said for it; Right, Right, End, Home, Left
go from segment to segment, each segment reached focused (its focus event
sent) and said through the window's notification; the table of the segments has its five columns
and a row a segment. Escape closes the window and the keyboard is back in
t2. Run at the scale of 1 and of 2 and on screens of 1024x600 and 800x600
(tests/desktop/CMakeLists.txt).
"""
import sys
import time

import pyatspi

from desktop import (FocusEvents, check, find, find_field, find_all, focused, hidden, press, run, screen_size,
                     settled_frame, shown_window, text_of, wait_for, x_window)

HEAT = "Определение количества теплоты"
GRAPH = "График"

TAB, RIGHT, LEFT, DOWN, RETURN, ESCAPE, HOME, END, G = (0xFF09, 0xFF53, 0xFF51, 0xFF54, 0xFF0D, 0xFF1B, 0xFF50,
                                                     0xFF57, 0x67)
CONTROL_KEYCODE = 37  # Control_L in the X server's default keymap

SAID = [
    "участок АБ: нагревание льда от минус десяти до нуля градусов Цельсия, 21 килоджоуль",
    "участок БВ: плавление льда при температуре 0 градусов Цельсия, 340 килоджоулей",
    "участок ВГ: нагревание воды от нуля до десяти градусов Цельсия, 42 килоджоуля",
]


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.1)


def control(keysym):
    pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_PRESS)
    key(keysym)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_RELEASE)
    time.sleep(0.1)


def focus(control_, name):
    control_.queryComponent().grabFocus()
    return check(wait_for(lambda: focused(control_), 5) is True, f"«{name}» takes the keyboard focus")


def solve_ice(app, main_window):
    """The question window's «Количество теплоты …», ice in the list, the
    fields typed, Enter in t2."""
    press(find(main_window, "push button", "Продовжити"))
    question = shown_window(app, "Вопрос")
    if not check(question is not None, "«Продовжити» shows the question window"):
        return None, None
    radio = wait_for(lambda: find(question, "radio button", "Количество теплоты, необходимое для нагревания"))
    if not check(radio is not None, "the question window offers the quantity of heat"):
        return None, None
    press(radio)
    heat = shown_window(app, HEAT)
    if not check(heat is not None, f"the choice shows «{HEAT}»"):
        return None, None
    fields = {name: wait_for(lambda: find_field(heat, name)) for name in ("m", "t1", "t2", "c", "Q")}
    if not check(all(fields.values()), f"«{HEAT}» has the fields m, t1, t2, c and Q"):
        return None, None
    # The list takes the keyboard by Tab from the field c before it.
    substances = find(heat, "combo box", "Название вещества")
    if not (check(substances is not None, "the window has its substance list") and focus(fields["c"], "c")):
        return None, None
    key(TAB)
    if not check(wait_for(lambda: focused(substances), 5) is True, "Tab moves the keyboard on to the substance list"):
        return None, None
    for _ in range(11):  # from no row to «Лёд»
        key(DOWN)
    check(wait_for(lambda: text_of(fields["c"]) == "2100", 5) is True,
          f"eleven rows down is ice: c shows \"2100\" (got \"{text_of(fields['c'])}\")")
    for name, value in (("m", "1"), ("t1", "-10"), ("t2", "10")):
        fields[name].queryEditableText().setTextContents(value)
        check(wait_for(lambda: text_of(fields[name]) == value, 5) is True, f"{name} takes \"{value}\"")
    if not focus(fields["t2"], "t2"):
        return None, None
    key(RETURN)
    check(wait_for(lambda: text_of(fields["Q"]) != "", 5) is True, "Enter in t2 calculates")
    return heat, fields


def notification_says(graph, text):
    return wait_for(lambda: find(graph, "notification", text), 3) is not None


def walk(app, main_window):
    time.sleep(0.5)  # the main window is active once the window manager has framed it
    heat, fields = solve_ice(app, main_window)
    if heat is None:
        return
    control(G)
    graph = shown_window(app, GRAPH)
    if not check(graph is not None, "Ctrl+G in t2 opens the window «График»"):
        return
    wid = wait_for(lambda: x_window(GRAPH))
    frame = settled_frame(wid) if wid is not None else None
    width, height = screen_size()
    check(frame is not None and frame[0] >= 0 and frame[1] >= 0 and frame[0] + frame[2] <= width and
          frame[1] + frame[3] <= height,
          f"the whole frame of «График» is on the {width}×{height} screen (frame {frame})")

    chart = wait_for(lambda: find(graph, "chart", GRAPH))
    if not check(chart is not None, "the window holds a chart named «График»"):
        return
    check(wait_for(lambda: focused(chart), 5) is True, "the chart has the keyboard")
    names = [chart.getChildAtIndex(i).name for i in range(chart.childCount)]
    check(names == SAID, f"the chart's children are its three segments, each named as it is said (got {names})")

    with FocusEvents() as events:
        for keysym, index, what in ((RIGHT, 0, "Right"), (RIGHT, 1, "Right"), (END, 2, "End"), (HOME, 0, "Home"),
                                    (RIGHT, 1, "Right"), (LEFT, 0, "Left")):
            events.sources.clear()
            key(keysym)
            check(notification_says(graph, SAID[index]), f"{what} says «{SAID[index]}»")
            segment = chart.getChildAtIndex(index)
            check(wait_for(lambda: segment.getState().contains(pyatspi.STATE_FOCUSED), 3) is True,
                  f"{what}: the segment {SAID[index][8:10]} is the focused child of the chart")
            heard = events.wait(lambda source, said=SAID[index]: source.name == said, 3)
            check(heard is not None, f"{what}: a screen reader is told the focus is on the segment "
                                     f"{SAID[index][8:10]} (heard {[s.name for s in events.sources if s]})")

    tables = [t for t in find_all(graph, "table") if t.name == "Участки графика"]
    if check(len(tables) == 1, "the window holds the table «Участки графика»"):
        table = tables[0].queryTable()
        headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
        check(headers == ["Участок", "Процесс", "t от, °С", "t до, °С", "Q"],
              f"the table's columns are участок, процесс, t от, t до, Q (got {headers})")
        rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
        check(rows[1:2] == [["БВ", "плавление льда", "0", "0", "340 кДж"]] and len(rows) == 3,
              f"the table has a row a segment, the plateau's as «БВ, плавление льда, 0, 0, 340 кДж» (got {rows})")

    key(ESCAPE)
    check(hidden(app, GRAPH), "Escape closes «График»")
    check(wait_for(lambda: focused(fields["t2"]), 5) is True, "the keyboard is back in t2")
    press(find(heat, "push button", "Спочатку"))


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], walk))
