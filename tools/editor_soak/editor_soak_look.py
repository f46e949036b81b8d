"""What the editor shows, as the soak's probe inside Wine tells it: the
windows in their order on the screen, their controls, and what kind of
window takes the input now (a box, a file dialog, a menu, a drop-down list,
the stage editor with its palettes, the world map editor or another
dialog)."""

import collections
import os
import re
import select
import subprocess
import time


class Fault(Exception):
    """A fault of the editor: the run stops and says what it saw."""


class ToolError(Exception):
    """The soak's own trouble (not the editor's)."""


# Windows of the probe's answers.
Win = collections.namedtuple("Win", "h own enabled l t r b cls title")
Kid = collections.namedtuple("Kid", "h id enabled l t r b style cls text")

# Error boxes that refuse bad input as the editor is told to: answered, not
# faults. Any other error box is one.
EXPECTED_ERRORS = {
    "プレイヤーキャラは塗りつぶしモードで配置できません！",
    # A sound or music file the preview cannot play (under Wine without a
    # sound device, any).
    "読み込み失敗！",
}
# Refusals of a picture file named in a field: expected when the file the
# box names is not in the project.
MISSING_FILE_ERRORS = [re.compile(r"^(.+) が読み込めません！$"), re.compile(r"^(.+) の読み込みに失敗！$")]

FILE_DIALOG_TITLES = ("ファイルの選択", "ファイルを開く", "名前を付けて保存", "フォルダの参照",
                      "ステージの選択", "ステージパレットの選択")
BOX_BUTTON_IDS = {1, 2, 3, 4, 5, 6, 7}


class Probe:
    """The probe program under Wine, asked one command at a time."""

    def __init__(self, wine_run, prefix, exe, errlog):
        self.p = subprocess.Popen([wine_run, prefix, exe], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=errlog)
        self.buf = b""

    def ask(self, command, seconds=60):
        try:
            self.p.stdin.write((command + "\n").encode())
            self.p.stdin.flush()
        except BrokenPipeError:
            raise ToolError("the probe ended")
        lines = []
        limit = time.monotonic() + seconds
        fd = self.p.stdout.fileno()
        while True:
            while b"\n" in self.buf:
                line, self.buf = self.buf.split(b"\n", 1)
                line = line.rstrip(b"\r").decode("cp932", "replace")
                if line == ".":
                    return lines
                lines.append(line)
            left = limit - time.monotonic()
            if left <= 0:
                raise ToolError("the probe did not answer '%s'" % command)
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    raise ToolError("the probe ended")
                self.buf += chunk

    def close(self):
        try:
            self.ask("quit", 5)
        except ToolError:
            pass
        try:
            self.p.wait(5)
        except subprocess.TimeoutExpired:
            self.p.kill()


def parse_win(line):
    head, _, title = line.partition("\t")
    f = head.split(" ", 8)
    return Win(int(f[1]), int(f[2]), int(f[3]), int(f[4]), int(f[5]), int(f[6]), int(f[7]), f[8], title)


def parse_kid(line):
    head, _, text = line.partition("\t")
    f = head.split(" ", 9)
    return Kid(int(f[1]), int(f[2]), int(f[3]), int(f[4]), int(f[5]), int(f[6]), int(f[7]),
               int(f[8], 16), f[9], text)


def inside(w, x, y):
    return w.l <= x < w.r and w.t <= y < w.b


class Look:
    """The soak's eyes (a part of the soak)."""

    def look(self):
        self.wins = [parse_win(l) for l in self.probe.ask("wins") if l.startswith("w ")]
        return self.wins

    def gui(self):
        """The editor's active window, focus, capture and menu mode."""
        return [int(v) for v in self.probe.ask("gui")[0].split()]

    def kids(self, w):
        return [parse_kid(l) for l in self.probe.ask("kids %d" % w.h) if l.startswith("c ")]

    def editor_wins(self):
        # The frame window lies outside the screen; tool tips take no input.
        return [w for w in self.wins if w.own and w.l < 5000 and w.cls != "tooltips_class32"]

    def top(self):
        ws = self.editor_wins()
        return ws[0] if ws else None

    def look_top(self):
        """The topmost window, after a look. A dialog may hide the windows
        it stands for before it shows itself, and a modal dialog shows
        itself only once its queue ran empty, its owner disabled already: a
        moment without any window, or with a disabled one on top, is waited
        out."""
        limit = time.monotonic() + 15
        while True:
            self.look()
            top = self.top()
            if top is not None and (top.enabled or time.monotonic() > limit):
                return top
            if time.monotonic() > limit:
                raise Fault("the editor shows no window")
            time.sleep(0.1)

    def stage_window(self):
        for w in self.editor_wins():
            if w.cls == "#32770" and w.title.startswith("クォルヴェイン"):
                return w
        return None

    def palettes(self):
        return [w for w in self.editor_wins() if w.title.endswith("パレット") and w.title.startswith("[")]

    def base_titles(self, w):
        return (w.title.startswith("クォルヴェイン") or (w.title.startswith("[") and w.title.endswith("パレット"))
                or w.title == "キャラのグループ情報")

    def world_titles(self, w):
        return w.title in ("ワールドマップ", "マップチップパレット", "イベントパレット") or \
            w.title.startswith("ワールドマップ ")

    def kind(self, w):
        if w.cls == "#32768":
            return "menu"
        if w.cls == "ComboLBox":
            return "dropdown"
        if w.cls != "#32770":
            return "other"
        if self.base_titles(w):
            return "base"
        if self.world_titles(w):
            return "world"
        if any(t in w.title for t in FILE_DIALOG_TITLES):
            return "file"
        kids = self.kids(w)
        if any(k.cls in ("SHELLDLL_DefView", "SysTreeView32") and "参照" in w.title for k in kids) or \
                any(k.cls == "SHELLDLL_DefView" for k in kids):
            return "file"
        if kids and all(k.cls in ("Static", "Button") for k in kids) and \
                all(k.id in BOX_BUTTON_IDS for k in kids if k.cls == "Button") and \
                any(k.cls == "Button" for k in kids) and len(kids) <= 8:
            return "box"
        return "dialog"

    def box_text(self, kids):
        texts = [k.text for k in kids if k.cls == "Static" and k.text]
        return " / ".join(texts)

    def foreign_boxes(self):
        return [w for w in self.wins if not w.own and w.cls == "#32770"]

    def expected_error(self, text):
        if text in EXPECTED_ERRORS:
            return True
        for pattern in MISSING_FILE_ERRORS:
            m = pattern.match(text)
            if m:
                path = os.path.join(self.project, m.group(1).replace("\\", "/"))
                return not os.path.isfile(path)
        return False
