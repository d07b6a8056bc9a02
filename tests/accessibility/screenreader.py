#!/usr/bin/python3
"""What a screen reader finds in the game, through the desktop's accessibility bus.

    screenreader.py GAME GAMEDIR HERO

Starts, on a private session bus (it runs itself under dbus-run-session when
none is its own), the accessibility bus, a virtual X server and the game
GAME in a scratch folder that holds the pictures and sounds of GAMEDIR and
the saved hero HERO. Then, as a screen reader would, it reads the game's
tree: the main menu's three buttons must be there by name, every picture
shown must be named, and the hidden screens must not be shown. It presses
"Load Character" through the bus and reads the hub the same way, its status
line by its text. Everything it started is ended, whatever happens; each
wait has its limit.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LIMIT = 20  # seconds for each thing awaited
MAIN_MENU = ["New Game", "Load Character", "Hotseat"]
# The hero of the fixture holds 1500 gold; the hub's status line tells it.
STATUS = re.compile(r"Gold: 1500 .*Jewels: \d+")


def fail(why):
    raise SystemExit("screen reader check failed: " + why)


def await_(what, probe, limit=LIMIT):
    """Asks probe() until it answers something, for `limit` seconds."""
    end = time.monotonic() + limit
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            fail("waited %d s for %s" % (limit, what))
        time.sleep(0.2)


def start_x(children):
    """A virtual X server on a free display; returns the display's name."""
    read, write = os.pipe()
    x = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                         pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    children.append(x)
    os.close(write)
    number = b""
    end = time.monotonic() + LIMIT
    while not number.endswith(b"\n") and time.monotonic() < end:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    if not number.strip():
        fail("Xvfb did not start")
    return ":" + number.decode().strip()


def start_bus(children):
    """The accessibility bus, its launcher owning org.a11y.Bus on the session bus."""
    from gi.repository import Gio, GLib
    children.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def owned():
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()[0]
    await_("the accessibility bus", owned)


def walk(node, depth=0):
    """Every object under node; one that vanishes while read is passed over."""
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def seen(app):
    """(role, name, showing, object) of every object of the game."""
    import pyatspi
    try:
        app.clear_cache()
    except Exception:
        pass
    out = []
    for node in walk(app):
        try:
            out.append((node.getRoleName(), node.name or "", node.getState().contains(pyatspi.STATE_SHOWING), node))
        except Exception:
            continue
    return out


def check_pictures(objects, at, least):
    pictures = [o for o in objects if o[0] == "image" and o[2]]
    unnamed = [o for o in pictures if not o[1].strip()]
    if unnamed:
        fail("%s: %d shown picture(s) without a name" % (at, len(unnamed)))
    if len(pictures) < least:
        fail("%s: %d shown picture(s) found, %d expected" % (at, len(pictures), least))
    print("  %s: the pictures are read as %s" % (at, ", ".join('"%s"' % o[1] for o in pictures)))


def shown_button(objects, name):
    for role, said, showing, node in objects:
        if role == "push button" and said == name and showing:
            return node
    return None


def check(game, gamedir, hero):
    children = []
    scratch = tempfile.mkdtemp(prefix="moravelle-a11y-")
    game_log = open(os.path.join(scratch, "game.log"), "wb")
    try:
        # The game as played from a checkout: pictures, sounds and the
        # player's files in its working folder.
        for f in os.listdir(gamedir):
            if f.endswith((".bmp", ".png", ".wav")):
                os.symlink(os.path.join(gamedir, f), os.path.join(scratch, f))
        shutil.copy(hero, os.path.join(scratch, "Figure1.char"))

        display = start_x(children)
        start_bus(children)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=scratch)
        env.pop("XDG_DATA_HOME", None)
        env.pop("WAYLAND_DISPLAY", None)
        children.append(subprocess.Popen([game], cwd=scratch, env=env, stdout=game_log, stderr=game_log))

        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)

        def the_game():
            if children[-1].poll() is not None:
                fail("the game ended (%d) before it was read" % children[-1].returncode)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "moravelle":
                    return app
            return None
        app = await_("the game on the accessibility bus", the_game)

        menu = await_("the main menu's buttons",
                      lambda: (lambda o: o if all(shown_button(o, n) for n in MAIN_MENU) else None)(seen(app)))
        print("  main menu: the buttons " + ", ".join('"%s"' % n for n in MAIN_MENU) + " are read out")
        check_pictures(menu, "main menu", 1)

        # Into the world as a screen reader's user goes: the button pressed
        # through the bus.
        shown_button(menu, "Load Character").queryAction().doAction(0)

        def at_hub():
            objects = seen(app)
            for role, said, showing, node in objects:
                # A message box over the hub is answered.
                if role == "push button" and said == "OK" and showing:
                    node.queryAction().doAction(0)
            if any(STATUS.search(o[1]) and o[2] for o in objects):
                return objects
            return None
        hub = await_("the hub's status line", at_hub)
        status = next(o[1] for o in hub if STATUS.search(o[1]) and o[2])
        print('  hub: the status line is read as "%s"' % re.sub(r"\s+", " ", status))
        check_pictures(hub, "hub", 2)
        hidden = [n for n in MAIN_MENU if shown_button(hub, n)]
        if hidden:
            fail("hub: the hidden main menu is still read out: " + ", ".join(hidden))
        print("  hub: the hidden main menu is not read out")
    finally:
        for child in reversed(children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(5)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
        game_log.close()
        if sys.exc_info()[0] is not None:
            with open(os.path.join(scratch, "game.log"), "rb") as log:
                sys.stderr.write(log.read().decode(errors="replace")[-3000:])
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    # A session bus of its own, ended with it.
    if os.environ.get("MORAVELLE_A11Y_BUS") != "own":
        os.environ["MORAVELLE_A11Y_BUS"] = "own"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    game, gamedir, hero = (os.path.abspath(a) for a in sys.argv[1:4])
    print("The game as a screen reader reads it:")
    check(game, gamedir, hero)
    print("screen reader check: passed")


if __name__ == "__main__":
    main()
