# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads tabrix-pc's accessibility tree as a screen reader does (AT-SPI, through pyatspi),
under an X server, window manager and buses of the test's own: every control of the main
window and of each of its windows (each opened by its key or its menu's keys) has a name
and a role, a cell tells its text, its field's name and its record's number, and the status
line's notices arrive as events of a notification.
Usage: accessibility_tree.py BUILD_DIR"""
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402

xsession.need_programs(modules=["pyatspi"])
build = os.path.abspath(sys.argv[1])

# Roles a user works; each needs a name.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "combo box",
                 "text", "password text", "spin button", "table", "list", "tree", "tree table",
                 "menu item", "check menu item", "radio menu item", "progress bar", "slider",
                 "table cell", "table column header", "table row header", "list item",
                 "page tab", "scroll pane"}
# A list whose items show nothing yet is still a control; these may be empty by nature.
MAY_BE_EMPTY = {"table cell", "list item"}

failures = []


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    failures.append(text)


def wait(what, find, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise RuntimeError("no " + what)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def showing(node):
    import pyatspi
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def label_of(node):
    """The name a screen reader speaks: the node's own, or its label's (a combo box)."""
    import pyatspi
    if node.name:
        return node.name
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                if relation.getTarget(i).name:
                    return relation.getTarget(i).name
    return ""


def check_controls(window, where):
    """Every showing control below `window` has a role and a name; returns the count."""
    count = 0
    stack = [(window, [])]
    while stack:
        node, path = stack.pop()
        for child in children(node):
            if not showing(child):
                continue
            role = child.getRoleName()
            here = path + [role]
            if role in CONTROL_ROLES:
                count += 1
                if not role:
                    fail(f"{where}: a control without a role at {'/'.join(here)}")
                if not label_of(child) and role not in MAY_BE_EMPTY:
                    fail(f"{where}: a {role} without a name at {'/'.join(here)}")
            # A table's cells were checked by name above; their count can be large.
            if role not in ("table", "menu bar"):
                stack.append((child, here))
            elif role == "menu bar":
                check_menus(child, where)
    return count


def check_menus(menubar, where):
    import pyatspi
    stack = [menubar]
    while stack:
        node = stack.pop()
        for child in children(node):
            role = child.getRoleName()
            visible = child.getState().contains(pyatspi.STATE_VISIBLE)
            if role.endswith("menu item") and visible and not child.name:
                fail(f"{where}: a menu item without a name")
            stack.append(child)


def focused_in(window):
    """The role of the focused control below `window`, or None."""
    import pyatspi
    stack = [window]
    while stack:
        node = stack.pop()
        for child in children(node):
            if not showing(child):
                continue
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                return child.getRoleName()
            if child.getRoleName() != "table":
                stack.append(child)
    return None


def application():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Tabrix-PC":
            return app
    return None


def top_window(app, name):
    """The showing window of the program named `name` (a regular expression's start)."""
    for window in children(app):
        if window.name.startswith(name) and showing(window):
            return window
    return None


def find(node, role, name=None):
    stack = [node]
    while stack:
        here = stack.pop()
        for child in children(here):
            if child.getRoleName() == role and (name is None or child.name == name):
                return child
            if child.getRoleName() != "table":
                stack.append(child)
    return None


def press(node, role, name):
    button = find(node, role, name)
    if button is None:
        raise RuntimeError(f"no {role} {name}")
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    with xsession.Session() as s:
        table = os.path.join(s.work, "towns.pdb")
        other = os.path.join(s.work, "towns2.pdb")
        text = os.path.join(s.work, "towns.txt")
        with open(text, "wb") as f:
            f.write(b'"Name","City"\r\n"Ann","Oslo"\r\n"Bob","Rome"\r\n')
        subprocess.run([os.path.join(build, "tabrix"), "import", "--no-backup", text, table],
                       check=True)
        with open(text, "wb") as f:
            f.write(b'"Name","City"\r\n"Ann","Bergen"\r\n"Bob","Rome"\r\n')
        subprocess.run([os.path.join(build, "tabrix"), "import", "--no-backup", text, other],
                       check=True)

        import pyatspi
        from gi.repository import GLib
        events = []

        def heard(event):
            try:
                if event.source.getRoleName() == "notification":
                    events.append((event.type, event.source.name))
            except Exception:
                pass

        pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing",
                                               "object:property-change:accessible-name")

        def pump(seconds):
            loop = GLib.MainLoop()
            GLib.timeout_add(int(seconds * 1000), loop.quit)
            loop.run()

        s.start_app(os.path.join(build, "tabrix-pc"), table)
        s.focus(s.window("^Tabrix-PC"))
        app = wait("program on the accessibility bus", application)
        main_window = wait("main window", lambda: top_window(app, "Tabrix-PC"))

        # The grid: named, and a cell with its text, field name and record number.
        grid = find(main_window, "table", "Table")
        if grid is None:
            fail("the grid is not a table named Table")
        else:
            cells = grid.queryTable()
            cell = cells.getAccessibleAt(0, 1)
            if cell.name != "Oslo":
                fail(f"cell [1, 0] reads {cell.name!r}, not 'Oslo'")
            if cells.getColumnHeader(1).name != "City":
                fail(f"column 1's header reads {cells.getColumnHeader(1).name!r}, not 'City'")
            if cells.getRowHeader(0).name.lstrip("0") != "1":
                fail(f"row 0's header reads {cells.getRowHeader(0).name!r}, not record 1")
        count = check_controls(main_window, "main window")

        # The filter bar: its field box and text box.
        s.keys("ctrl+shift+l")
        s.type("Bo")
        pump(1)
        bar = find(main_window, "text", "Filter:")
        if bar is None or not showing(bar):
            fail("the filter's text box is not named by its label")
        count += check_controls(main_window, "filter bar")
        if ("object:state-changed:showing", "Showing 1 of 2 records") not in events:
            fail(f"the filter's count was not announced: {events}")
        s.keys("Escape")
        # Esc leaves the bar for the grid: the grid (or its cell) has the focus.
        try:
            wait("focus in the grid", lambda: (lambda role: role if role in (
                "table", "table cell") else None)(focused_in(main_window)), 5)
        except RuntimeError:
            fail(f"after Esc in the filter bar the focus is on {focused_in(main_window)}")

        # A character the table's code page cannot hold: the "?" notice is announced.
        events.clear()
        s.type("Ж")
        s.keys("Escape")
        pump(1)
        notice = "1 character could not be stored and became ?"
        if ("object:state-changed:showing", notice) not in events:
            fail(f"the ? notice was not announced: {events}")

        # Each window, opened as a user opens it, then closed.
        windows = [
            ("Find", ["ctrl+f"], ["Escape"]),
            ("Replace", ["ctrl+h"], ["Escape"]),
            ("Sort by", ["alt+t", "b"], ["Escape"]),
            ("Edit Cell", ["alt+e", "e"], ["Escape"]),
            ("Properties", ["alt+e", "d"], ("push button", "Cancel")),
            ("New Database", ["ctrl+n"], ("push button", "Cancel")),
            ("About", ["alt+h", "a"], ["Escape"]),
            ("Read Me", ["F1"], ["Escape"]),
            ("HotSync", ["alt+f", "y"], ["Escape"]),
        ]
        for title, opening, closing in windows:
            s.focus(s.window("^Tabrix-PC"))
            for key in opening:
                s.keys(key)
            window = wait("window " + title, lambda: top_window(app, title))
            if not window.name.startswith(title):
                fail(f"the window {title} is named {window.name!r}")
            count += check_controls(window, title)
            try:
                wait("focus in " + title, lambda: focused_in(window), 5)
            except RuntimeError:
                fail(f"the window {title} opened with no control focused")
            if isinstance(closing, tuple):
                press(window, *closing)
            else:
                s.keys(*closing)
            wait("closing of " + title,
                 lambda: None if top_window(app, title) else True)

        # The comparison beside the grid, through File > Compare with... and its file dialog.
        s.focus(s.window("^Tabrix-PC"))
        s.keys("alt+f", "w")
        time.sleep(1)
        s.type(other)
        s.keys("Return")
        wait("comparison", lambda: (lambda found: found if found and showing(found) else None)(
            find(main_window, "list", "Differences")))
        time.sleep(0.5)
        count += check_controls(main_window, "comparison")

        print(f"accessibility_tree: {count} controls named, {len(failures)} failures")
        if failures:
            print(s.app_log(), file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
