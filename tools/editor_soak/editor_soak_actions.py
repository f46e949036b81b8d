"""The soak's random actions: on the stage map and the palette windows, the
stage editor's keys, menus and tool bar, the world map editor, and every
dialog and sheet they open; boxes, menus and drop-down lists answered."""

import re
import time

from editor_soak_look import Fault

# The menu commands the soak gives, as the access keys typed after Alt, with
# their weights. Never: file "n" new, "o" open, "c" close, "a" save as;
# stage "l" and "a", the stage palette files; test play "t" and "g".
STAGE_MENUS = [
    (("f", "s"), 4), (("f", "b"), 1),
    (("e", "u"), 3), (("e", "r"), 3),
    (("e", "p", "b"), 2), (("e", "p", "c"), 2), (("e", "p", "i"), 2),
    (("e", "c", "a"), 1), (("e", "c", "b"), 1), (("e", "c", "c"), 1), (("e", "c", "i"), 1),
    (("v", "c"), 1), (("v", "s"), 1), (("v", "g"), 1),
    (("s", "e"), 4), (("s", "o"), 2),
    (("p", "d"), 5), (("p", "w"), 3), (("p", "s"), 4), (("p", "o"), 3),
    (("o", "b"), 1),
]
WORLD_MENUS = [
    (("f", "s"), 2), (("f", "e"), 2),
    (("e", "u"), 3), (("e", "r"), 3), (("e", "p", "m"), 2), (("e", "p", "e"), 2),
    (("e", "c", "m"), 1), (("e", "c", "v"), 1),
    (("s", "w"), 2),
]
PALETTE_MENUS = [(("e", "c"), 1), (("e", "m"), 1)]

OK_TEXTS = ("OK",)
# The dialogs and sheets a menu opens that show what their OK stored when
# the menu opens them again.
REOPENED_BY_MENU = ("ステージの設定", "ステージオプション", "プロジェクトオプション", "システムの設定",
                    "ワールドマップの設定", "データ数")
CANCEL_TEXTS = ("キャンセル", "ｷｬﾝｾﾙ")
APPLY_TEXTS = ("適用", "適用(&A)")
DIGITS = "0123456789"
TEXT_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_."


class Actions:
    """The soak's choices (a part of the soak)."""

    def step(self):
        top = self.look_top()
        self.watch()
        kind = self.kind(top)
        if top.h == self.dwell_top:
            self.dwell += 1
        else:
            self.dwell_top, self.dwell = top.h, 0
        if kind in ("dialog", "world") and top.h not in self.seen_dialogs:
            self.seen_dialogs.add(top.h)
            self.sheets[top.title] += 1
            if self.menu_opener is not None and top.title in REOPENED_BY_MENU:
                self.openers[top.h] = self.menu_opener
        self.menu_opener = None
        if kind == "box":
            self.answer_box(top)
        elif kind == "file":
            self.cancel_file_dialog(top)
        elif kind == "menu":
            self.in_menu(top)
        elif kind == "dropdown":
            self.in_dropdown(top)
        elif kind == "base":
            self.on_base()
        elif kind == "world":
            self.on_world(top)
        elif kind == "dialog":
            self.on_dialog(top)
        else:
            self.act("key Escape on a window of class %s" % top.cls)
            self.keys("Escape")
        self.expect_popup = self.expect_popup and kind not in ("menu",)
        self.sync()

    def answer_box(self, w, safe=False):
        kids = self.kids(w)
        text = self.box_text(kids)
        over = self.owner_title(w)
        if w.title == "エラー" and not self.expected_error(text, over):
            raise Fault("an error box over \"%s\": %s" % (over, text))
        buttons = [k for k in kids if k.cls == "Button" and k.enabled]
        if not buttons:
            raise Fault("a box without buttons: %s / %s" % (w.title, text))
        ids = {k.id: k for k in buttons}
        ends_editor = w.title in ("保存確認", "終了確認") and not text.startswith("ワールドマップ")
        if ends_editor:
            # Its other answers end the editor: always cancelled.
            pick = ids.get(2) or ids.get(7) or ids.get(1) or buttons[0]
        elif safe and text.startswith("ワールドマップ"):
            # Closing: the world map editor's question closes it either way.
            pick = ids.get(self.rng.choice([6, 7])) or ids.get(2) or buttons[0]
        elif safe:
            pick = ids.get(2) or ids.get(7) or ids.get(1) or buttons[0]
        else:
            pick = self.rng.choice(buttons)
        self.act("box \"%s\" (%s): %s" % (w.title, text[:80], pick.text))
        self.click_kid(pick)

    def cancel_file_dialog(self, w):
        kids = self.kids(w)
        cancel = [k for k in kids if k.cls == "Button" and k.id == 2]
        self.act("file dialog \"%s\": cancelled" % w.title)
        if cancel:
            self.click_kid(cancel[0])
        else:
            self.keys("Escape")

    def in_menu(self, w):
        if self.expect_popup and self.rng.random() < 0.85:
            n = self.rng.randint(0, 9)
            self.act("pop-up menu: %d down, Return" % n)
            self.keys(*(["Down"] * n + ["Return"]))
        else:
            self.act("menu: Escape")
            self.keys("Escape")
        self.expect_popup = False

    def in_dropdown(self, w, pick=False):
        r = self.rng.random()
        if r < 0.6 or pick:
            p = self.free_point(w, w.l + 2, w.t + 2, w.r - 20, w.b - 2)
            if p:
                self.act("drop-down list: click %d,%d" % (p[0] - w.l, p[1] - w.t))
                self.click(*p)
                return
        if r < 0.9:
            n = self.rng.randint(1, 6)
            self.act("drop-down list: %d down, Return" % n)
            self.keys(*(["Down"] * n + ["Return"]))
        else:
            self.act("drop-down list: Escape")
            self.keys("Escape")

    def view(self, stage):
        kids = self.kids(stage)
        for k in kids:
            if k.id == 1006:
                return k
        return None

    def on_base(self):
        stage = self.stage_window()
        if stage is None:
            raise Fault("no stage editor window")
        choices = [
            (self.map_click, 16), (self.map_drag, 10), (self.map_right_drag, 8),
            (self.map_double, 3), (self.map_right_double, 8), (self.map_wheel, 3),
            (self.palette_click, 12), (self.palette_right, 10), (self.palette_tool, 5),
            (self.palette_menu, 2), (self.palette_wheel, 2),
            (self.stage_keys, 8), (self.stage_menu, 9), (self.stage_tool_bar, 3),
            (self.group_click, 1), (self.close_box, 1), (self.flow_tour, 25),
        ]
        f = self.weighted(choices)
        f(stage)

    def cell_point(self, stage, view):
        if view is None:
            return None
        cols = max(1, (view.r - view.l) // 32)
        rows = max(1, (view.b - view.t) // 32)
        for _ in range(8):
            c, r = self.rng.randrange(cols), self.rng.randrange(rows)
            x, y = view.l + 32 * c + self.rng.randint(4, 28), view.t + 32 * r + self.rng.randint(4, 28)
            if x < view.r and y < view.b and self.free_point(stage, x, y, x + 1, y + 1, 1):
                return c, r, x, y
        return None

    def shift_hold(self):
        return self.rng.random() < 0.12

    def map_click(self, stage):
        p = self.cell_point(stage, self.view(stage))
        if p is None:
            return
        shift = self.shift_hold()
        self.act("map: %sclick cell %d,%d of the view" % ("shift+" if shift else "", p[0], p[1]))
        if shift:
            self.xdo("keydown", "shift", "mousemove", p[2], p[3], "click", 1, "keyup", "shift")
        else:
            self.click(p[2], p[3])

    def drag_path(self, stage, view, start):
        path = []
        x, y = start[2], start[3]
        for _ in range(self.rng.randint(1, 5)):
            x = min(max(view.l + 2, x + self.rng.randint(-96, 96)), view.r - 3)
            y = min(max(view.t + 2, y + self.rng.randint(-96, 96)), view.b - 3)
            path.append((x, y))
        return path

    def map_drag(self, stage):
        view = self.view(stage)
        p = self.cell_point(stage, view)
        if p is None:
            return
        path = self.drag_path(stage, view, p)
        shift = self.shift_hold()
        self.act("map: %sleft drag from cell %d,%d through %s" % ("shift+" if shift else "", p[0], p[1],
                                                               self.cells_of(view, path)))
        self.drag(p, path, 1, shift=shift)

    def cells_of(self, view, path):
        return " ".join("%d,%d" % ((x - view.l) // 32, (y - view.t) // 32) for x, y in path)

    def map_right_drag(self, stage):
        view = self.view(stage)
        p = self.cell_point(stage, view)
        if p is None:
            return
        path = self.drag_path(stage, view, p)
        key = self.rng.choice([None, "d", "q", "r", "d", "q"])
        shift = self.shift_hold()
        self.act("map: %sright drag from cell %d,%d through %s%s" % (
            "shift+" if shift else "", p[0], p[1], self.cells_of(view, path), ", key " + key if key else ""))
        self.drag(p, path, 3, during=key, shift=shift)

    def map_double(self, stage):
        p = self.cell_point(stage, self.view(stage))
        if p is None:
            return
        self.act("map: double click cell %d,%d" % (p[0], p[1]))
        self.click(p[2], p[3], repeat=2)

    def map_right_double(self, stage):
        p = self.cell_point(stage, self.view(stage))
        if p is None:
            return
        self.act("map: right double click cell %d,%d" % (p[0], p[1]))
        self.click(p[2], p[3], button=3, repeat=2)

    def map_wheel(self, stage):
        p = self.cell_point(stage, self.view(stage))
        if p is None:
            return
        button = self.rng.choice([4, 5])
        n = self.rng.randint(1, 3)
        ctrl = self.rng.random() < 0.3
        self.act("map: %swheel %s x%d" % ("ctrl+" if ctrl else "", "up" if button == 4 else "down", n))
        args = ["keydown", "ctrl"] if ctrl else []
        args += ["mousemove", p[2], p[3], "click", "--repeat", n, "--delay", 60, button]
        if ctrl:
            args += ["keyup", "ctrl"]
        self.xdo(*args)

    def palette_parts(self, w):
        kids = self.kids(w)
        canvas = [k for k in kids if k.id == 1006]
        bar = [k for k in kids if k.cls == "ToolbarWindow32"]
        status = [k for k in kids if k.cls == "msctls_statusbar32"]
        return (canvas[0] if canvas else None, bar[0] if bar else None, status[0] if status else None)

    def pick_palette(self):
        ps = self.palettes()
        return self.rng.choice(ps) if ps else None

    def palette_cell(self, w, canvas):
        if canvas is None:
            return None
        rows = max(1, (canvas.b - canvas.t) // 32)
        c, r = self.rng.randrange(8), self.rng.randrange(min(rows, 12))
        x, y = canvas.l + 32 * c + 16, canvas.t + 32 * r + 16
        if x >= canvas.r or y >= canvas.b or not self.free_point(w, x, y, x + 1, y + 1, 1):
            return None
        return c, r, x, y

    def choose_palette_entry(self, w, canvas, status, who):
        """Clicks random cells of a palette window until one holds an entry
        (the status line shows its number): the cell and the number, or
        None after a few tries."""
        for _ in range(6):
            p = self.palette_cell(w, canvas)
            if p is None or (p[0], p[1]) == (0, 0):
                continue
            self.act("%s: %s click entry at column %d, row %d" % (who, w.title, p[0], p[1]))
            self.click(p[2], p[3])
            self.sync()
            shown = [k for k in self.kids(w) if k.h == status.h]
            m = re.match(r"^\s*(\d+) :", shown[0].text if shown else "")
            if m and int(m.group(1)) >= 1:
                return p, m.group(1)
        return None

    def palette_click(self, stage):
        w = self.pick_palette()
        if w is None:
            return self.map_click(stage)
        canvas, _, _ = self.palette_parts(w)
        p = self.palette_cell(w, canvas)
        if p is None:
            return
        self.act("%s: click entry at column %d, row %d" % (w.title, p[0], p[1]))
        self.click(p[2], p[3])

    def palette_right(self, stage):
        w = self.pick_palette()
        if w is None:
            return self.map_right_double(stage)
        canvas, _, _ = self.palette_parts(w)
        p = self.palette_cell(w, canvas)
        if p is None:
            return
        self.act("%s: right click entry at column %d, row %d" % (w.title, p[0], p[1]))
        self.expect_popup = True
        self.click(p[2], p[3], button=3)

    def palette_tool(self, stage):
        w = self.pick_palette()
        if w is None:
            return
        _, bar, _ = self.palette_parts(w)
        if bar is None:
            return
        # Five pen tools, a separator and the two right-click modes: any
        # point of the bar is harmless.
        p = self.free_point(w, bar.l + 1, bar.t + 2, min(bar.r, bar.l + 7 * self.button_width(bar) + 8),
                            bar.b - 2)
        if p is None:
            return
        self.act("%s: tool bar at %d" % (w.title, p[0] - bar.l))
        self.click(*p)

    def palette_menu(self, stage):
        w = self.pick_palette()
        if w is None:
            return
        path = self.weighted([(p, wt) for p, wt in PALETTE_MENUS])
        self.act("%s: menu %s" % (w.title, "+".join(path)))
        self.menu(w, path)
        self.menu_opener = (w.title, path)

    def palette_wheel(self, stage):
        w = self.pick_palette()
        if w is None:
            return
        canvas, _, _ = self.palette_parts(w)
        if canvas is None:
            return
        p = self.free_point(w, canvas.l, canvas.t, canvas.r, canvas.b)
        if p is None:
            return
        button = self.rng.choice([4, 5])
        self.act("%s: wheel %s" % (w.title, "up" if button == 4 else "down"))
        self.xdo("mousemove", p[0], p[1], "click", button)

    def stage_keys(self, stage):
        key = self.weighted([("ctrl+z", 5), ("ctrl+y", 4), ("ctrl+s", 3), ("space", 1), ("ctrl+c", 1),
                             ("ctrl+v", 1), ("Delete", 1), ("ctrl+x", 1), ("ctrl+d", 1), ("ctrl+i", 1),
                             ("d", 1), ("q", 1), ("r", 1)])
        # Undo and redo come in runs now and then.
        n = self.rng.randint(2, 8) if key in ("ctrl+z", "ctrl+y") and self.rng.random() < 0.3 else 1
        self.act("stage editor: key %s%s" % (key, " x%d" % n if n > 1 else ""))
        self.focus_window(stage)
        self.keys(*([key] * n))

    def stage_menu(self, stage):
        path = self.weighted(STAGE_MENUS)
        self.act("stage editor: menu %s" % "+".join(path))
        self.menu(stage, path)
        self.menu_opener = (None, path)

    def stage_tool_bar(self, stage):
        bar = [k for k in self.kids(stage) if k.id == 124]
        if not bar:
            return
        bw = self.button_width(bar[0])
        # Buttons 2 to 7 (save, undo, redo and the three palette kinds)
        # stand after the new and open buttons and one separator; the
        # others are never pressed.
        slots = [(2, 0), (3, 1), (4, 1), (5, 2), (6, 2), (7, 2)]
        n, seps = self.rng.choice(slots)
        x = bar[0].l + bw * n + 8 * seps + bw // 2
        y = (bar[0].t + bar[0].b) // 2
        self.act("stage editor: tool bar button %d" % n)
        self.click(x, y)

    def button_width(self, bar):
        size = [int(v) for v in self.probe.ask("tbsize %d" % bar.h)[0].split()]
        return size[0] if size and size[0] > 0 else 23

    def group_click(self, stage):
        ws = [w for w in self.editor_wins() if w.title == "キャラのグループ情報"]
        if not ws:
            return self.palette_click(stage)
        return self.on_dialog(ws[0], label="group window")

    def close_box(self, stage):
        """The editor asks before it loses changes (the question is then
        cancelled); with nothing to lose it ends, and is started again."""
        self.act("stage editor: close box")
        self.close_box_of(stage)
        limit = time.monotonic() + 30
        while self.editor.poll() is None:
            self.look()
            top = self.top()
            if top is not None and self.kind(top) == "box":
                return
            if time.monotonic() > limit:
                raise Fault("the stage editor's close box neither asked nor ended the editor")
            time.sleep(0.3)
        self.ended_by_user()

    def on_world(self, top):
        world = [w for w in self.editor_wins() if w.title.startswith("ワールドマップ") and w.cls == "#32770"]
        r = self.rng.random()
        if world and r < 0.15:
            path = self.weighted(WORLD_MENUS)
            if path == ("f", "e") and self.dwell < 20 and self.rng.random() < 0.7:
                path = ("e", "u")
            self.act("world map: menu %s" % "+".join(path))
            self.menu(world[0], path)
            self.menu_opener = (world[0].title, path)
        elif world and r < 0.25:
            key = self.rng.choice(["ctrl+z", "ctrl+y", "ctrl+s"])
            self.act("world map: key %s" % key)
            self.focus_window(world[0])
            self.keys(key)
        else:
            ws = [w for w in self.editor_wins() if self.world_titles(w)]
            self.on_dialog(self.rng.choice(ws), label="world map", right=0.3)

    def on_dialog(self, w, label=None, right=0.08):
        name = label or "\"%s\"" % w.title
        kids = [k for k in self.kids(w) if k.enabled and k.r - k.l > 2 and k.b - k.t > 2]
        closers = [k for k in kids if k.cls == "Button" and (k.text in OK_TEXTS + CANCEL_TEXTS + APPLY_TEXTS
                                                             or k.id in (1, 2, 1000, 1001))]
        close_weight = 1 + self.dwell // 8
        r = self.rng.random()
        if self.rng.random() < close_weight / (close_weight + 40.0) and label is None:
            if closers and self.rng.random() < 0.9:
                k = self.rng.choice(closers)
                self.act("%s: button \"%s\"" % (name, k.text))
                if w.h in self.openers and (k.text in OK_TEXTS or k.id in (1, 1000)):
                    return self.confirm_reopened(w, k, self.openers.pop(w.h))
                return self.press_closer(w, k)
            self.act("%s: close box" % name)
            return self.close_box_of(w)
        if r < 0.12:
            key = self.weighted([("Tab", 4), ("shift+Tab", 2), ("Down", 3), ("Up", 3), ("Left", 2),
                                 ("Right", 2), ("Next", 1), ("Prior", 1), ("Home", 1), ("End", 1),
                                 ("space", 2), ("Return", 1), ("ctrl+Tab", 2), ("ctrl+Next", 1),
                                 ("Escape", 1 if self.dwell > 10 else 0)])
            self.act("%s: key %s" % (name, key))
            return self.keys(key)
        weights = {"Edit": 24, "ComboBox": 12, "Button": 14, "ListBox": 14, "SysTabControl32": 9,
                   "msctls_updown32": 5, "SysListView32": 5, "Static": 6, "ScrollBar": 2,
                   "msctls_trackbar32": 3, "SysTreeView32": 2, "#32770": 0, "ToolbarWindow32": 3}
        # Labels take a click now and then; pictures and canvases (statics
        # without text) are where the work is.
        pool = [(k, 1 if k.cls == "Static" and k.text else weights.get(k.cls, 1)) for k in kids]
        pool = [(k, wt) for k, wt in pool if wt > 0 and not (k.cls == "Button" and (k.style & 0xF) == 7)]
        if not pool:
            self.act("%s: key Escape (nothing to click)" % name)
            return self.keys("Escape")
        k = self.weighted(pool)
        desc = "%s %d \"%s\"" % (k.cls, k.id, k.text[:30])
        p = self.free_point(w, k.l + 1, k.t + 1, k.r - 1, k.b - 1)
        if p is None:
            return
        if k.cls == "Edit":
            return self.edit_field(w, k, p, name, desc)
        if k.cls == "SysTabControl32":
            # The tabs stand along the control's top.
            p = self.free_point(w, k.l + 2, k.t + 2, k.r - 2, min(k.b, k.t + 20))
            if p is None:
                return
        if k.cls == "ListBox" and self.rng.random() < right:
            self.act("%s: right click %s at %d,%d" % (name, desc, p[0] - k.l, p[1] - k.t))
            self.expect_popup = True
            return self.click(*p, button=3)
        if k.cls in ("Static",) and self.rng.random() < right:
            self.act("%s: right click %s at %d,%d" % (name, desc, p[0] - k.l, p[1] - k.t))
            self.expect_popup = True
            return self.click(*p, button=3)
        if k.cls in ("ListBox", "Static", "SysListView32") and self.rng.random() < 0.2:
            self.act("%s: double click %s at %d,%d" % (name, desc, p[0] - k.l, p[1] - k.t))
            return self.click(*p, repeat=2)
        if k.cls == "Static" and self.rng.random() < 0.25:
            path = [(min(max(k.l + 1, p[0] + self.rng.randint(-80, 80)), k.r - 2),
                     min(max(k.t + 1, p[1] + self.rng.randint(-80, 80)), k.b - 2))
                    for _ in range(self.rng.randint(1, 4))]
            self.act("%s: drag on %s from %d,%d" % (name, desc, p[0] - k.l, p[1] - k.t))
            return self.drag((0, 0, p[0], p[1]), path, 1)
        self.act("%s: click %s at %d,%d" % (name, desc, p[0] - k.l, p[1] - k.t))
        self.click(*p)

    def press_closer(self, w, k):
        """OK or Cancel: the dialog closes, or a box (a question, a
        refusal of what was typed) or another window comes up over it."""
        self.click_kid(k)
        if k.text in APPLY_TEXTS:
            return
        # A modeless sheet the user closed goes with the next message, as
        # the hand leaving the button sends one.
        self.xdo("mousemove_relative", "--", 4, 4)
        limit = time.monotonic() + 5
        while True:
            self.sync()
            top = self.look_top()
            if top.h != w.h or not any(v.h == w.h for v in self.wins):
                return
            if time.monotonic() > limit:
                raise Fault("\"%s\" stayed open after its button \"%s\"" % (w.title, k.text))
            time.sleep(0.3)

    def edit_field(self, w, k, p, name, desc):
        self.click(*p)
        self.sync()
        self.look()
        top = self.top()
        if top is None or top.h != w.h:
            self.act("%s: click %s (a window came up)" % (name, desc))
            return
        if self.is_text_edit(k) and self.rng.random() < 0.5:
            return self.type_into(w, k, self.random_text(k), name)
        r = self.rng.random()
        keys = []
        if r < 0.5:
            keys = ["End", "shift+Home"]
        if self.rng.random() < 0.75:
            text = "".join(self.rng.choice(DIGITS) for _ in range(self.rng.randint(1, 5)))
            if self.rng.random() < 0.1:
                text = "-" + text
        else:
            text = "".join(self.rng.choice(TEXT_CHARS) for _ in range(self.rng.randint(1, 12)))
        after = self.rng.choice([None, None, "Tab", "BackSpace", "Delete"])
        self.act("%s: %s typed \"%s\"%s" % (name, desc, text, ", " + after if after else ""))
        if keys:
            self.keys(*keys)
        self.type_text(text)
        if after:
            self.keys(after)
