#!/usr/bin/python3
"""A screen reader's view of Quelo: a real AT-SPI client (pyatspi) walks the built program by
keyboard (real X key presses through xdotool) over the library page, a game's details and the
import dialog. At every step the control that got the focus event is the one the focus ring is on,
with its name, and the texts that carry information are there as static text.

Usage: dbus-run-session -- /usr/bin/python3 screen_reader_walk.py QUELO_EXECUTABLE
on the X display in DISPLAY (one of its own: nothing else may type there); the program gets a
fresh home folder and a session bus of its own.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

STEP_TIMEOUT = 10.0

LIBRARY = [
    {"title": "Lantern Fall", "console": "PC", "playtime": "2h 5m"},
    {"title": "Sky Fort", "console": "Super Famicom", "playtime": "0h 0m"},
    {"title": "Moon Hopper", "console": "Nintendo DS", "playtime": "0h 40m"},
]
STEAM_GAME = "Glass Harbour"


def stored_game(game, index):
    emulated = game["console"] != "PC"
    return {
        "title": game["title"],
        "console": game["console"],
        "imagePath": "",
        "description": "",
        "executablePath": "" if emulated else "/usr/bin/true",
        "romPath": f"/nowhere/{index}.rom" if emulated else "",
        "type": 1 if emulated else 0,
        "isCustomImage": False,
        "playtime": game["playtime"],
        "tags": [],
    }


def make_home(home):
    import json

    store = os.path.join(home, ".local/share/Quelo/store")
    os.makedirs(store)
    with open(os.path.join(store, "settings.json"), "w", encoding="utf-8") as f:
        json.dump({"userName": "Mira"}, f)
    with open(os.path.join(store, "myLibrary.json"), "w", encoding="utf-8") as f:
        json.dump([stored_game(g, i) for i, g in enumerate(LIBRARY)], f)
    steam = os.path.join(home, ".local/share/Steam")
    os.makedirs(os.path.join(steam, "steamapps/common", STEAM_GAME))
    with open(os.path.join(steam, "steamapps/libraryfolders.vdf"), "w", encoding="utf-8") as f:
        f.write('"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n}\n' % steam)
    with open(os.path.join(steam, "steamapps/appmanifest_620.acf"), "w", encoding="utf-8") as f:
        f.write('"AppState"\n{\n\t"appid"\t\t"620"\n\t"name"\t\t"%s"\n\t"StateFlags"\t\t"4"\n'
                '\t"installdir"\t\t"%s"\n}\n' % (STEAM_GAME, STEAM_GAME))
    runtime = os.path.join(home, ".run")
    os.makedirs(runtime, mode=0o700)
    return {
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime,
    }


class Failure(Exception):
    pass


class Walk:
    app_of_last_run = None

    def __init__(self):
        self.focus_events = []
        self.app = None

    # --- the AT-SPI side -------------------------------------------------------------------
    def on_focus(self, event):
        if event.detail1 == 1:
            self.focus_events.append(event.source)

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, what, condition, timeout=STEP_TIMEOUT):
        end = time.monotonic() + timeout
        while True:
            context = GLib.MainContext.default()
            while context.iteration(False):
                pass
            try:
                value = condition()
            except Exception:  # a node went away while it was read
                value = None
            if value:
                return value
            if time.monotonic() > end:
                raise Failure(f"timed out waiting for {what}; focus events {[s.name for s in self.focus_events]}, focused {[n.name for n in self.focused_nodes()]}")
            time.sleep(0.02)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Quelo":
                return app
        return None

    def nodes(self, node=None):
        node = node if node is not None else self.app
        stack = [node]
        while stack:
            current = stack.pop()
            yield current
            for i in range(current.childCount - 1, -1, -1):
                child = current.getChildAtIndex(i)
                if child is not None:
                    stack.append(child)

    @staticmethod
    def has(node, state):
        return node.getState().contains(state)

    def showing(self, role=None):
        for node in self.nodes():
            if (role is None or node.getRole() == role) and self.has(node, pyatspi.STATE_SHOWING):
                yield node

    def texts(self):
        return {node.name for node in self.showing(pyatspi.ROLE_LABEL) if node.name}

    def focused_nodes(self):
        return [node for node in self.nodes() if self.has(node, pyatspi.STATE_FOCUSED)]

    # --- the steps -------------------------------------------------------------------------
    def key(self, name, expect, role=None, moves=True):
        """Presses a key; the next focus event names `expect`, and that node alone holds the focus.
        A key that only shows the ring (the first one) moves nothing and sends no event."""
        self.focus_events.clear()
        subprocess.run(["xdotool", "key", name], check=True)
        if moves:
            source = self.wait_for(f"a focus event on {expect!r} after {name}",
                                   lambda: next((s for s in self.focus_events if s.name == expect), None))
            names = [s.name for s in self.focus_events]
            if names[-1] != expect:
                raise Failure(f"after {name} the focus went on to {names}")
        else:
            self.pump(0.3)
            if self.focus_events:
                raise Failure(f"{name} moved the focus to {[s.name for s in self.focus_events]}")
        focused = self.wait_for(f"{expect!r} focused", lambda: [n for n in self.focused_nodes() if n.name == expect])
        # Besides the control, only the dialog that holds it may count as focused.
        others = [n.name for n in self.focused_nodes() if n.name != expect and n.getRole() != pyatspi.ROLE_DIALOG]
        if others:
            raise Failure(f"after {name} {others} are focused too")
        source = focused[0]
        if role is not None and source.getRole() != role:
            raise Failure(f"{expect!r} is a {source.getRoleName()}")
        print(f"ok: {name} -> {source.getRoleName()} {expect!r}")
        return source

    def expect_marked(self, where, state, marked, unmarked):
        """The showing nodes named in `marked` have the state; those named in `unmarked` do not."""
        having = {n.name for n in self.showing() if self.has(n, state)}
        if set(marked) - having or set(unmarked) & having:
            raise Failure(f"{where}: marked {state} are {sorted(having)}, not {marked} (nor {unmarked})")
        print(f"ok: {where} marks {marked} {state}")

    def expect_texts(self, where, wanted):
        missing = self.wait_for(f"the texts of {where}", lambda: not (set(wanted) - self.texts()) or None,
                                timeout=STEP_TIMEOUT) and set()
        if missing:
            raise Failure(f"{where}: no static text {sorted(missing)}")
        print(f"ok: {where} shows {sorted(wanted)}")

    def dialog(self, name):
        """The dialog is open, and nothing behind it shows: no card, no control of the page."""
        dialog = self.wait_for(f"a dialog named {name!r}", lambda: next(
            (n for n in self.showing(pyatspi.ROLE_DIALOG) if n.name == name), None))
        behind = []

        def alone():
            behind[:] = self.showing_behind(dialog)
            return not behind
        try:
            self.wait_for(f"nothing showing behind the dialog {name!r}", alone)
        except Failure:
            raise Failure(f"behind the dialog {name!r} these show: {behind}") from None
        print(f"ok: the dialog {name!r} shows alone")
        return dialog

    def showing_behind(self, dialog):
        """The showing nodes outside the dialog, besides the application and its window."""
        behind = []
        stack = [(self.app, False)]
        while stack:
            node, inside = stack.pop()
            inside = inside or node == dialog
            if not inside and node.getRole() not in (pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME) \
                    and self.has(node, pyatspi.STATE_SHOWING):
                behind.append(f"{node.getRoleName()} {node.name!r}")
            for i in range(node.childCount - 1, -1, -1):
                child = node.getChildAtIndex(i)
                if child is not None:
                    stack.append((child, inside))
        return behind

    def run(self):
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        self.app = self.wait_for("Quelo on the accessibility bus", self.find_app, timeout=30)
        Walk.app_of_last_run = self.app
        # No window manager runs: the keyboard goes to the window that is given it.
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Project Quelo$"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

        # The library page: the heading and the status; the first key shows the ring on the
        # first card, the arrows move it from card to card and up to the page's controls.
        self.expect_texts("the library page", ["Ready.", "Your Sanctuary"])
        self.expect_marked("the view and category", pyatspi.STATE_CHECKED, ["Grid View", "All"],
                           ["List View", "Carousel View", "PC", "Emulation", "Favourites"])
        self.expect_marked("the dock", pyatspi.STATE_SELECTED, ["Library"], ["Network", "Web Engine", "Notes"])
        self.key("Down", "Lantern Fall, PC", pyatspi.ROLE_PUSH_BUTTON, moves=False)
        self.key("Right", "Sky Fort, Super Famicom", pyatspi.ROLE_PUSH_BUTTON)
        self.key("Right", "Moon Hopper, Nintendo DS", pyatspi.ROLE_PUSH_BUTTON)
        self.key("Left", "Sky Fort, Super Famicom", pyatspi.ROLE_PUSH_BUTTON)

        # A game's details: a dialog named after the game, alone on screen for the screen reader,
        # its title, console and play time, the focus on "Play"; Escape gives the focus back to the card.
        self.key("Return", "Play", pyatspi.ROLE_PUSH_BUTTON)
        self.dialog("Sky Fort")
        self.expect_texts("the details", ["Sky Fort", "Super Famicom", "0h 0m played"])
        self.key("Right", "Add to Favourites", pyatspi.ROLE_PUSH_BUTTON)
        self.key("Escape", "Sky Fort, Super Famicom", pyatspi.ROLE_PUSH_BUTTON)
        # Closed, it gives the page back: the cards and the status line show again.
        self.expect_texts("the library page after the details", ["Viewing Sky Fort.", "Your Sanctuary"])

        # The import dialog, from the row above the grid: its sources, then Steam's games found.
        self.key("Up", "All", pyatspi.ROLE_PUSH_BUTTON)
        for control in ["PC", "Emulation", "Favourites", "Import Games"]:
            self.key("Right", control, pyatspi.ROLE_PUSH_BUTTON)
        self.key("Return", "ROM Folder", pyatspi.ROLE_PUSH_BUTTON)
        self.dialog("Import Games")
        self.key("Down", "Steam", pyatspi.ROLE_PUSH_BUTTON)
        # The games found: each system's tick box first, then its games.
        self.key("Return", "PC · 1 game", pyatspi.ROLE_CHECK_BOX)
        self.key("Down", STEAM_GAME, pyatspi.ROLE_CHECK_BOX)
        self.expect_texts("the games found", [STEAM_GAME])
        self.key("Escape", "Import Games", pyatspi.ROLE_PUSH_BUTTON)


def dump(node, depth=0):
    state = node.getState()
    flags = "".join(c for c, s in (("S", pyatspi.STATE_SHOWING), ("F", pyatspi.STATE_FOCUSED),
                                   ("M", pyatspi.STATE_MODAL), ("C", pyatspi.STATE_CHECKED),
                                   ("s", pyatspi.STATE_SELECTED)) if state.contains(s))
    print("  " * depth + f'{node.getRoleName()} "{node.name}" [{flags}]')
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1)


def main():
    executable = sys.argv[1]
    home = tempfile.mkdtemp(prefix="quelo-screen-reader-")
    program = None
    try:
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QUICK_CONTROLS_STYLE="Basic", **make_home(home))
        # The accessibility bus first: the program finds it at its start.
        pyatspi.Registry.getDesktop(0)
        program = subprocess.Popen([executable], env=environment)
        Walk().run()
        print("1 passed, 0 failed")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        dump(Walk.app_of_last_run) if Walk.app_of_last_run else None
        print("0 passed, 1 failed")
        return 1
    finally:
        if program is not None:
            program.kill()
            program.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
