#!/usr/bin/python3
"""Reads and drives the program's windows through AT-SPI, as a screen reader does.

    atspi.py PID wait WINDOW [SECONDS]      wait until the program shows WINDOW in the tree
    atspi.py PID audit WINDOW               print the unnamed controls and headings of WINDOW;
                                            the last line counts unnamed of shown:
                                            "controls N/M headers N/M cells N/M" (an empty
                                            cell may rightly say nothing)
    atspi.py PID find WINDOW TEXT [SECONDS] wait until a shown object of WINDOW carries TEXT
                                            (its name, description or text)
    atspi.py PID name WINDOW ROLE NAME      print the name of the first ROLE named NAME or
                                            starting with "NAME " / "NAME: " (roles as AT-SPI names them)
    atspi.py PID press WINDOW ROLE NAME     run the first action of the first ROLE named NAME
    atspi.py PID where WINDOW ROLE NAME     print the screen point at the middle of it: X Y
    atspi.py PID dump WINDOW                print the tree of WINDOW
    atspi.py PID texts WINDOW               print every text a user meets in WINDOW, its own
                                            name included: each shown object's name,
                                            description and text, one a line, once each
    atspi.py PID listen SECONDS             print the program's name, description, selection,
                                            showing and focus events for that long, one a line
                                            ("EVENT ROLE "NAME" [DESCRIPTION]"), after a
                                            first line "ready" once listening
    atspi.py PID info WINDOW                print the role, name, description and states of
                                            WINDOW itself

    atspi.py PID serve                      run the commands above (but listen) read one a
                                            line from standard input, in the shell's
                                            quoting; after each, its output, then a line
                                            of the byte 0x1E and its status

WINDOW is a top-level window's name (its title). Exit status 1 when what was asked is
not there.
"""
import shlex
import sys
import time

import pyatspi

# Controls a user works with: each needs a name.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU,
}
# Headings of tables: each needs a name too.
HEADERS = {pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_ROW_HEADER}
# What tables and lists hold: an empty cell may rightly say nothing, so these are counted,
# not required.
CELLS = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM}
# Rows of a table or list looked at: the shown part of any of ours is smaller.
MAX_ITEMS = 400


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def window(pid, name):
    app = application(pid)
    if app is None:
        return None
    for w in app:
        try:
            if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        except Exception:
            pass
    return None


def wait_window(pid, name, seconds):
    deadline = time.time() + seconds
    while True:
        w = window(pid, name)
        if w is not None:
            return w
        if time.time() > deadline:
            sys.exit(f'no window "{name}" in the accessibility tree')
        time.sleep(0.2)


def walk(obj, depth=0):
    """Shown objects under obj, depth first, with their depth; hidden parts are skipped."""
    try:
        count = obj.childCount
    except Exception:
        return
    for i in range(min(count, MAX_ITEMS)):
        try:
            child = obj.getChildAtIndex(i)
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
        except Exception:
            continue
        yield child, depth + 1
        yield from walk(child, depth + 1)


def role_name(obj):
    return obj.getRoleName().replace(' ', '_')


def texts(obj):
    found = [obj.name or '', obj.description or '']
    try:
        t = obj.queryText()
        found.append(t.getText(0, t.characterCount))
    except NotImplementedError:
        pass
    except Exception:
        pass
    return found


def audit(w):
    """Unnamed controls and headings, one a line; last the counts, unnamed of all shown."""
    count = {'controls': [0, 0], 'headers': [0, 0], 'cells': [0, 0]}
    for obj, _ in walk(w):
        role = obj.getRole()
        kind = ('controls' if role in CONTROLS else 'headers' if role in HEADERS
                else 'cells' if role in CELLS else None)
        if kind is None:
            continue
        named = bool((obj.name or '').strip())
        count[kind][1] += 1
        count[kind][0] += not named
        if not named and kind != 'cells':
            parent = obj.parent
            print(f'unnamed {role_name(obj)} in {role_name(parent)} "{parent.name}"'
                  f' (description "{obj.description}")')
    print(' '.join(f'{kind} {n}/{total}' for kind, (n, total) in count.items()))


def first(w, role, name):
    for obj, _ in walk(w):
        if role_name(obj) != role:
            continue
        n = obj.name or ''
        if n == name or n.startswith(name + ' ') or n.startswith(name + ': '):
            return obj
    return None


def listen(pid, seconds):
    from gi.repository import GLib

    def heard(event):
        try:
            source = event.source
            if source.get_process_id() != pid:
                return
            print(f'{event.type} {role_name(source)} "{source.name}" [{source.description}]',
                  flush=True)
        except Exception:
            pass

    events = ['object:property-change:accessible-name',
              'object:property-change:accessible-description',
              'object:state-changed:selected', 'object:state-changed:showing', 'focus:']
    pyatspi.Registry.registerEventListener(heard, *events)

    def ready():
        print('ready', flush=True)
        return False

    # The program learns of a new listener from the registry: a moment before acting.
    GLib.timeout_add(1000, ready)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


def serve(pid):
    """One reader for a whole test: starting Python and pyatspi for each look costs more
    than the look."""
    for line in sys.stdin:
        words = shlex.split(line)
        if not words:
            continue
        status = 0
        try:
            run(pid, words[0], words[1:])
        except SystemExit as e:
            if e.code not in (None, 0):
                status = 1
                if isinstance(e.code, str):
                    print(e.code)
        except Exception as e:  # a reply that broke off: the test reports it
            status = 1
            print(f'error: {e!r}')
        print(f'\x1e{status}', flush=True)


def main():
    pid = int(sys.argv[1])
    verb = sys.argv[2]
    if verb == 'listen':
        listen(pid, float(sys.argv[3]))
    elif verb == 'serve':
        serve(pid)
    else:
        run(pid, verb, sys.argv[3:])


def run(pid, verb, args):
    if verb == 'wait':
        wait_window(pid, args[0], float(args[1]) if len(args) > 1 else 10)
        return
    w = wait_window(pid, args[0], 5)
    if verb == 'audit':
        audit(w)
    elif verb == 'find':
        text = args[1]
        deadline = time.time() + (float(args[2]) if len(args) > 2 else 0)
        while True:
            for obj, _ in walk(w):
                if any(text in t for t in texts(obj)):
                    print(f'{role_name(obj)} "{obj.name}"')
                    return
            if time.time() > deadline:
                sys.exit(f'"{text}" is nowhere in "{args[0]}"')
            time.sleep(0.2)
    elif verb in ('name', 'press', 'where'):
        obj = first(w, args[1], args[2])
        if obj is None:
            sys.exit(f'no {args[1]} "{args[2]}" in "{args[0]}"')
        if verb == 'name':
            print(obj.name)
        elif verb == 'where':
            box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x + box.width // 2, box.y + box.height // 2)
        else:
            obj.queryAction().doAction(0)
    elif verb == 'info':
        states = sorted(pyatspi.stateToString(s) for s in w.getState().getStates())
        print(f'{role_name(w)} "{w.name}" [{w.description}] {" ".join(states)}')
    elif verb == 'texts':
        seen = set()
        for obj in [w] + [o for o, _ in walk(w)]:
            for t in texts(obj):
                for line in t.splitlines():
                    if line.strip() and line not in seen:
                        seen.add(line)
                        print(line)
    elif verb == 'dump':
        for obj, depth in walk(w):
            print('  ' * depth + f'{role_name(obj)} "{obj.name}" [{obj.description}]')
    else:
        sys.exit(f'unknown verb {verb}')


if __name__ == '__main__':
    main()
