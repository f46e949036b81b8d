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
Win = collections.namedtuple("Win", "h own enabled l t r b owner cls title")
Kid = collections.namedtuple("Kid", "h id enabled l t r b style cls text")
# A control's value: an edit's text, a combo box's row and text, a check
# box's state, a track bar's position, a list box's rows.
Val = collections.namedtuple("Val", "id enabled cls value")
Row = collections.namedtuple("Row", "index l t r b selected text")
Tab = collections.namedtuple("Tab", "index l t r b current text")

# The movement dialogs, which refuse a distance too short for the speed.
MOVE_TITLES = ("直線移動", "地上折り返し移動", "円移動", "突撃移動", "誘導移動", "画面外回避移動", "移動の無効化",
               "ワープ")
# The expression checker's refusals of a code ("コードの実行").
CHECKER_ERRORS = [re.compile(p) for p in (
    r'^"\)"が見つかりません！$', r'^関数 .* で"\)"が見つかりません！$', r'^関数 .* の引数が不正です！$',
    r'^オブジェクト ".*\." が認識できません！$', r'^定数 ".*" が認識できません！$', r'^演算子 ".*" の使い方が不正です！$',
    r'^代入先が不正です！$', r'^sys のメンバーは使えません！$', r'^式が複雑すぎます！$')]
# Error boxes that refuse bad input as the editor is told to, with the
# titles of the windows each may come up over: answered, not faults. Any
# other error box is one, and so is one of these over another window.
EXPECTED_ERRORS = [
    ("プレイヤーキャラは塗りつぶしモードで配置できません！", None),
    # A sound or music file the preview cannot play (under Wine without a
    # sound device, any).
    ("読み込み失敗！", None),
    ("「距離÷速度」を0.10以上、または-0.10以下にして下さい！", MOVE_TITLES),
    # A distance condition goes into no appearance conditions of blocks
    # and items.
    ("「距離条件」の貼り付けはできません！", ("ブロックデータ", "アイテムデータ")),
]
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
    f = head.split(" ", 9)
    return Win(int(f[1]), int(f[2]), int(f[3]), int(f[4]), int(f[5]), int(f[6]), int(f[7]), int(f[8]), f[9], title)


def parse_kid(line):
    head, _, text = line.partition("\t")
    f = head.split(" ", 9)
    return Kid(int(f[1]), int(f[2]), int(f[3]), int(f[4]), int(f[5]), int(f[6]), int(f[7]),
               int(f[8], 16), f[9], text)


def parse_val(line):
    head, _, value = line.partition("\t")
    f = head.split(" ", 3)
    return Val(int(f[1]), int(f[2]), f[3], value)


def parse_row(line, kind):
    head, _, text = line.partition("\t")
    f = head.split(" ")
    return kind(*[int(v) for v in f[1:7]], text)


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

    def vals(self, w):
        return [parse_val(l) for l in self.probe.ask("vals %d" % w.h) if l.startswith("v ")]

    def rows(self, k):
        return [parse_row(l, Row) for l in self.probe.ask("rows %d" % k.h) if l.startswith("r ")]

    def tabs(self, k):
        return [parse_row(l, Tab) for l in self.probe.ask("tabs %d" % k.h) if l.startswith("t ")]

    def owner_title(self, w):
        for v in self.wins:
            if v.h == w.owner:
                return v.title
        return None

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

    def expected_error(self, text, over=None):
        """Whether an error box's text refuses bad input where it may: over
        is the title of the window it came up over."""
        for expected, titles in EXPECTED_ERRORS:
            if text == expected:
                return titles is None or over in titles
        if any(p.match(text) for p in CHECKER_ERRORS):
            return over == "コードの実行"
        for pattern in MISSING_FILE_ERRORS:
            m = pattern.match(text)
            if m:
                path = os.path.join(self.project, m.group(1).replace("\\", "/"))
                return not os.path.isfile(path)
        return False
