"""The soak's hands: real input through the X test extension (xdotool),
typed one key at a time, and the commands it never gives."""

import re
import subprocess
import time

from editor_soak_look import ToolError, inside

# Keys the soak never gives: they would leave the project (new, open, test
# play) or end the editor.
NEVER_KEYS = {"ctrl+n", "ctrl+o", "ctrl+t", "ctrl+g", "F5", "F7", "alt+F4"}


class Input:
    """The soak's hands (a part of the soak)."""

    def xdo(self, *args):
        r = subprocess.run(["xdotool"] + [str(a) for a in args], stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
        if r.returncode != 0:
            raise ToolError("xdotool %s: %s" % (" ".join(map(str, args)), r.stderr.decode().strip()))

    def click(self, x, y, button=1, repeat=1):
        self.xdo("mousemove", x, y, "click", "--repeat", repeat, "--delay", 80, button)

    def keys(self, *names):
        for k in names:
            if k in NEVER_KEYS:
                raise ToolError("the soak was about to send %s" % k)
        self.xdo("key", "--delay", 40, *names)

    def type_text(self, text):
        """Types text one key at a time, as a user types. Characters no key
        of the X keyboard carries (Japanese) come as an input method hands
        them on, through the probe: Wine finds the character of a key the
        X server maps only for a moment by its virtual key, which such
        keys share. The two ways do not wait for each other: each run waits
        until the editor has handled the one before."""
        runs = re.findall(r"[\x20-\x7e]+|[^\x20-\x7e]+", text)
        for i, run in enumerate(runs):
            if i:
                self.sync()
            if run[0] < "\x7f":
                # The text comes through the standard input, where a
                # leading "-" is no option.
                r = subprocess.run(["xdotool", "type", "--delay", "60", "--file", "-"], input=run.encode(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                if r.returncode != 0:
                    raise ToolError("xdotool type %s: %s" % (run, r.stderr.decode().strip()))
            else:
                units = " ".join("%X" % u for u in memoryview(run.encode("utf-16-le")).cast("H"))
                if self.probe.ask("type 60 %s" % units, 60)[0] != "ok":
                    raise ToolError("the probe did not type %s" % run)

    def click_kid(self, k, button=1, repeat=1):
        x = self.rng.randint(k.l + 2, max(k.l + 2, k.r - 3))
        y = self.rng.randint(k.t + 2, max(k.t + 2, k.b - 3))
        self.click(x, y, button, repeat)

    def free_point(self, w, l, t, r, b, tries=12):
        """A random point of the rectangle that no window above w covers."""
        above = []
        for v in self.wins:
            if v.h == w.h:
                break
            if v.cls != "tooltips_class32" and v.l < 5000:
                above.append(v)
        for _ in range(tries):
            if r <= l or b <= t:
                return None
            x = self.rng.randint(l, r - 1)
            y = self.rng.randint(t, b - 1)
            if not any(inside(v, x, y) for v in above):
                return x, y
        return None

    def focus_window(self, w):
        """Gives a window the keys without changing anything: a click on
        its caption, left of its buttons. The keys wait for the activation:
        a window brought forward with the windows it owns takes a while."""
        self.click(w.l + min(60, (w.r - w.l) // 3), w.t + 10)
        limit = time.monotonic() + 5
        while True:
            self.sync()
            if self.gui()[0] == w.h or time.monotonic() > limit:
                return
            time.sleep(0.1)

    def menu(self, w, path):
        # Alt alone takes the menu bar; Alt held with the letter would also
        # choose the pop-up's first item as Alt is let go.
        # Each key waits for the one before: the menu's own loop answers.
        self.focus_window(w)
        self.xdo("key", "alt")
        for k in path:
            self.sync()
            self.xdo("key", k)

    def drag(self, start, path, button, during=None, shift=False):
        args = []
        if shift:
            args += ["keydown", "shift"]
        args += ["mousemove", start[2], start[3], "mousedown", button]
        for x, y in path:
            args += ["sleep", "0.05", "mousemove", x, y]
        if during:
            args += ["sleep", "0.05", "key", during]
        args += ["sleep", "0.05", "mouseup", button]
        if shift:
            args += ["keyup", "shift"]
        self.xdo(*args)

    def close_box_of(self, w):
        # The caption's close box stands at its right end.
        self.click(w.r - 14, w.t + 11)

    def weighted(self, choices):
        total = sum(w for _, w in choices)
        r = self.rng.uniform(0, total)
        for f, w in choices:
            r -= w
            if r <= 0:
                return f
        return choices[-1][0]
