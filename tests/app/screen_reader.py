#!/usr/bin/python3
# The AT-SPI client of screen_reader_end_to_end.sh: finds the running game on the accessibility
# bus, walks its tree and checks what a screen reader would read. Each step is a command:
#   screen_reader.py tree                 prints every named object (for a person reading a log)
#   screen_reader.py cell ROW COL         prints the name of a board cell (1-based)
#   screen_reader.py buttons              prints "name" of every button and check box, one a line
#   screen_reader.py watch-focus SECONDS  prints the name of each cell that gets the focus
#   screen_reader.py watch SECONDS        prints "focus<TAB>role<TAB>name" for everything that
#                                         gets the focus and "shown<TAB>name" for each
#                                         notification that shows, as a reader hears them
#   screen_reader.py windows              prints "role<TAB>name" of each of the game's windows
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def fail(message):
    print("screen_reader: " + message, file=sys.stderr)
    sys.exit(1)


def game():
    names = []
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        names = []
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            names.append(app.get_name() if app is not None else "?")
            if app is not None and app.get_name().lower() == "vantrel":
                return app
        time.sleep(0.1)
    fail("the game is not on the accessibility bus, only: %s" % ", ".join(names))


def walk(node, depth=0):
    yield node, depth
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None and child.get_role() != Atspi.Role.TABLE_CELL:
            yield from walk(child, depth + 1)
        elif child is not None:
            yield child, depth + 1


def board():
    for node, _ in walk(game()):
        if node.get_role() == Atspi.Role.TABLE:
            if Atspi.Table.get_n_rows(node) == 9 and Atspi.Table.get_n_columns(node) == 9:
                if node.get_child_count() != 81:
                    fail("the board has %d cells" % node.get_child_count())
                return node
    fail("no table of 9 x 9 cells")


def cell(row, col):
    return Atspi.Table.get_accessible_at(board(), row - 1, col - 1)


def buttons():
    roles = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX}
    for node, _ in walk(game()):
        if node.get_role() in roles and node.get_state_set().contains(Atspi.StateType.SHOWING):
            yield node


def watch_focus(seconds):
    def on_event(event):
        source = event.source
        if source.get_role() == Atspi.Role.TABLE_CELL and event.detail1 == 1:
            print(source.get_name(), flush=True)

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:focused")
    print("listening", flush=True)
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def watch(seconds):
    def on_focus(event):
        if event.detail1 == 1:
            source = event.source
            print("focus\t%s\t%s" % (source.get_role_name(), source.get_name()), flush=True)

    def on_showing(event):
        if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            print("shown\t%s" % event.source.get_name(), flush=True)

    focus = Atspi.EventListener.new(on_focus)
    focus.register("object:state-changed:focused")
    showing = Atspi.EventListener.new(on_showing)
    showing.register("object:state-changed:showing")
    print("listening", flush=True)
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "tree"
    if command == "tree":
        for node, depth in walk(game()):
            if node.get_role() != Atspi.Role.TABLE_CELL:
                print("  " * depth + "%s: %s" % (node.get_role_name(), node.get_name()))
    elif command == "cell":
        node = cell(int(sys.argv[2]), int(sys.argv[3]))
        print(node.get_name())
        if node.get_description():
            print(node.get_description())
    elif command == "buttons":
        for node in buttons():
            print("%s\t%s" % (node.get_role_name(), node.get_name()))
    elif command == "windows":
        app = game()
        for i in range(app.get_child_count()):
            window = app.get_child_at_index(i)
            print("%s\t%s" % (window.get_role_name(), window.get_name()))
    elif command == "watch":
        watch(float(sys.argv[2]))
    elif command == "watch-focus":
        watch_focus(float(sys.argv[2]))
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main()
