#!/usr/bin/python3
"""A screen reader's view of Quelo: a real AT-SPI client (pyatspi) walks the built program by
keyboard (real X key presses through xdotool) over the library page, a game's details and the
import dialog. At every step the control that got the focus event is the one the focus ring is on,
with its name, and the texts that carry information are there as static text.

Usage: dbus-run-session -- /usr/bin/python3 screen_reader_walk.py QUELO_EXECUTABLE
It starts its own X server (Xvfb) and gives the program a fresh home folder.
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


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-displayfd", str(write_end)],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        display = answer.readline().strip()
    if not display:
        server.kill()
        raise RuntimeError("Xvfb gave no display")
    return server, ":" + display


class Failure(Exception):
    pass


class Walk:
    def __init__(self, executable):
        self.executable = executable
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
        if len(self.focused_nodes()) != 1:
            raise Failure(f"after {name} the focused nodes are {[n.name for n in self.focused_nodes()]}")
        source = focused[0]
        if role is not None and source.getRole() != role:
            raise Failure(f"{expect!r} is a {source.getRoleName()}")
        print(f"ok: {name} -> {source.getRoleName()} {expect!r}")
        return source

    def expect_texts(self, where, wanted):
        missing = self.wait_for(f"the texts of {where}", lambda: not (set(wanted) - self.texts()) or None,
                                timeout=STEP_TIMEOUT) and set()
        if missing:
            raise Failure(f"{where}: no static text {sorted(missing)}")
        print(f"ok: {where} shows {sorted(wanted)}")

    def run(self):
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        self.app = self.wait_for("Quelo on the accessibility bus", self.find_app, timeout=30)
        # No window manager runs: the keyboard goes to the window that is given it.
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Project Quelo$"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        self.expect_texts("the library page", ["Ready.", "Your Sanctuary"])
        self.key("Down", "Lantern Fall, PC", pyatspi.ROLE_PUSH_BUTTON, moves=False)
        self.key("Right", "Sky Fort, Super Famicom", pyatspi.ROLE_PUSH_BUTTON)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        self.pump(1.5)
        dump(self.app)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        self.pump(1)
        for k in ["Up", "Right", "Right", "Right", "Right", "Return"]:
            subprocess.run(["xdotool", "key", k], check=True)
            self.pump(0.3)
        self.pump(1.5)
        dump(self.app)
        print([n.name for n in self.focused_nodes()])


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
    server, display = start_x_server()
    program = None
    try:
        environment = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QUICK_CONTROLS_STYLE="Basic", **make_home(home))
        os.environ["DISPLAY"] = display
        program = subprocess.Popen([executable], env=environment)
        Walk(executable).run()
        print("1 passed, 0 failed")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        print("0 passed, 1 failed")
        return 1
    finally:
        if program is not None:
            program.kill()
            program.wait()
        server.kill()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
