"""The undo check: the history emptied (a new undo limit empties it), a
save, map edits and now and then a placed object's sheet confirmed, a
save, every step undone, a save compared with the first, every step redone,
a save compared with the second."""

import os
import shutil
import subprocess
import time

from editor_soak_actions import CANCEL_TEXTS
from editor_soak_flows import SHEET_TITLES, SHEETS
from editor_soak_look import Fault, ToolError


class Undo:
    """The soak's undo check (a part of the soak)."""

    def settle(self):
        """Closes every sheet, dialog, box and menu: the stage editor and
        its palettes are left."""
        for _ in range(60):
            top = self.look_top()
            kind = self.kind(top)
            if kind == "base":
                return
            if kind == "box":
                self.answer_box(top, safe=True)
            elif kind == "file":
                self.cancel_file_dialog(top)
            elif kind == "dropdown":
                # A pick closes the list whoever has the keys.
                self.in_dropdown(top, pick=True)
            elif kind in ("menu", "other"):
                self.act("settle: Escape")
                self.keys("Escape")
            elif kind == "world":
                world = [w for w in self.editor_wins() if w.title == "ワールドマップ"]
                self.act("settle: world map menu f+e")
                self.menu(world[0] if world else top, ("f", "e"))
            else:
                kids = self.kids(top)
                cancel = [k for k in kids if k.cls == "Button" and k.enabled and
                          (k.text in CANCEL_TEXTS or k.id in (2, 1001))]
                if cancel:
                    self.act("settle: \"%s\" cancelled" % top.title)
                    self.press_closer(top, cancel[0])
                elif self.rng.random() < 0.5:
                    self.act("settle: \"%s\" Escape" % top.title)
                    self.focus_window(top)
                    self.keys("Escape")
                else:
                    self.act("settle: \"%s\" close box" % top.title)
                    self.close_box_of(top)
            self.sync()
        raise Fault("the editor's windows could not be closed to the stage editor")

    def stage_file(self):
        return os.path.join(self.project, self.stage_path)

    def file_stamp(self):
        try:
            st = os.stat(self.stage_file())
            return (st.st_mtime_ns, st.st_ino, st.st_size)
        except FileNotFoundError:
            return None

    def save(self, tag, expect_write):
        """Ctrl+S in the stage editor; the stage file copied as <tag>."""
        stage = self.stage_window()
        before = self.file_stamp()
        self.act("undo check: ctrl+s (%s)" % tag)
        self.focus_window(stage)
        self.keys("ctrl+s")
        work_copy = os.path.join(self.project, "data", "work", os.path.basename(self.stage_file()))
        limit = time.monotonic() + 60
        while True:
            self.sync()
            self.look()
            top = self.top()
            if top is not None and self.kind(top) == "box":
                self.answer_box(top, safe=True)
                continue
            written = self.file_stamp() != before and self.file_stamp() is not None and \
                not os.path.exists(work_copy)
            if written or not expect_write:
                break
            if time.monotonic() > limit:
                raise Fault("Ctrl+S did not write %s within 60 s" % self.stage_path)
            time.sleep(0.3)
        copy = os.path.join(self.work, "undo", "%s.lumd_896" % tag)
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        shutil.copyfile(self.stage_file(), copy)
        return copy

    def same_cells(self, a, b):
        def win(p):
            return "Z:" + p.replace("/", "\\")
        r = subprocess.run([self.wine_run, self.o.prefix, self.o.cells, "same", win(a), win(b)],
                           cwd=self.project, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        out = r.stdout.decode("cp932", "replace").replace("\r", "").strip()
        if r.returncode not in (0, 1):
            raise ToolError("stage_cells did not run (exit code %d): %s" % (r.returncode, out))
        if "does not load" in out:
            raise Fault("a saved stage does not load: %s" % out)
        return r.returncode == 0, out

    def undo_state(self):
        a = self.probe.ask("undo")[0].split()
        if len(a) != 2:
            raise Fault("the stage editor's undo button is gone")
        return int(a[0]), int(a[1])

    def set_undo_limit(self, limit):
        stage = self.stage_window()
        self.act("undo check: stage options, undo limit %d" % limit)
        self.menu(stage, ("s", "o"))
        self.sync()
        dlg = None
        for _ in range(40):
            self.look()
            top = self.top()
            if top is not None and top.title == "ステージオプション":
                dlg = top
                break
            time.sleep(0.25)
        if dlg is None:
            raise Fault("Alt+S, O opened no \"ステージオプション\" (active, focus, capture, menu mode: %s)"
                        % self.gui())
        kids = self.kids(dlg)
        edit = [k for k in kids if k.id == 1036]
        ok = [k for k in kids if k.id == 1000]
        if edit[0].text.strip() == str(limit):
            # An unchanged limit keeps the history (random input may have
            # set this one): the other is taken.
            limit = 17 - limit
            self.act("undo check: the limit is %s already; %d instead" % (edit[0].text.strip(), limit))
        self.click_kid(edit[0])
        self.keys("End", "shift+Home")
        self.type_text(str(limit))
        self.sync()
        self.click_kid(ok[0])
        self.sync()
        self.look()
        if self.top() is not None and self.top().title == "ステージオプション":
            raise Fault("\"ステージオプション\" did not close on OK")
        return limit

    def undo_check(self):
        self.settle()
        begun = self.n + 1
        self.limit = self.set_undo_limit(8 if self.limit == 9 else 9)
        if self.undo_state() != (0, 0):
            raise Fault("a new undo limit left steps in the history: %s" % (self.undo_state(),))
        h = self.save("start", True)
        # Map edits, fewer than the history holds: each press of the left
        # button and each D, Q or R stores at most one step.
        stage = self.stage_window()
        w = self.pick_palette()
        if w is not None:
            _, bar, _ = self.palette_parts(w)
            if bar is not None:
                tool = self.rng.randrange(4)
                # The pen tools are the first four buttons.
                bw = self.button_width(bar)
                self.act("undo check: %s tool %d" % (w.title, tool))
                self.click(bar.l + bw * tool + bw // 2, (bar.t + bar.b) // 2)
                self.sync()
        edits = self.rng.randint(2, self.limit - 2)
        sheet_at = self.rng.randrange(edits - 1) if self.rng.random() < 0.6 else -1
        done = 0
        sheet_steps = 0
        while done < edits:
            self.look()
            if self.kind(self.top()) != "base":
                self.settle()
            if done == sheet_at:
                steps = self.map_sheet_edit(stage)
                if steps:
                    sheet_steps = steps
                    done += steps
                    continue
            done += 1
            if self.rng.random() < 0.25:
                # Another brush: not an edit of the map.
                self.palette_click(stage)
                self.sync()
            f = self.weighted([(self.map_click, 5), (self.map_drag, 5), (self.map_right_drag, 3)])
            f(stage)
            self.sync()
        self.settle()
        undo, _ = self.undo_state()
        # The sheet's check saved the stage: the edits after it may have
        # changed nothing, and an unchanged stage is not written again.
        a = self.save("edited", undo == 1 and not sheet_steps)
        steps = 0
        while self.undo_state()[0]:
            steps += 1
            if steps > self.limit:
                raise Fault("more than %d undo steps after %d edits" % (self.limit, edits))
            self.act("undo check: ctrl+z")
            self.focus_window(stage)
            self.keys("ctrl+z")
            self.sync()
            self.settle()
        b = self.save("undone", steps > 0)
        same, out = self.same_cells(h, b)
        if not same:
            raise Fault("undoing %d steps did not bring back the stage saved at the history's start "
                        "(undo check begun at action %d): %s" % (steps, begun, out))
        redo = 0
        while self.undo_state()[1]:
            redo += 1
            if redo > self.limit:
                raise Fault("more than %d redo steps" % self.limit)
            self.act("undo check: ctrl+y")
            self.focus_window(stage)
            self.keys("ctrl+y")
            self.sync()
            self.settle()
        if redo != steps:
            raise Fault("%d undo steps but %d redo steps (undo check begun at action %d)"
                        % (steps, redo, begun))
        c = self.save("redone", redo > 0)
        same, out = self.same_cells(a, c)
        if not same:
            raise Fault("redoing %d steps did not bring back the edited stage (undo check begun at action "
                        "%d): %s" % (redo, begun, out))
        self.undo_checks += 1
        if sheet_steps == 2:
            self.sheet_undo_checks += 1
        self.note("undo check %d: %d edits%s, %d steps undone and redone" % (
            self.undo_checks, edits, " (a sheet's OK among them)" if sheet_steps == 2 else "", steps))

    def map_sheet_edit(self, stage):
        """A palette entry placed on the map, then the placed object's sheet
        opened (a right double click), changed and confirmed: two steps of
        the history, or one when the sheet was cancelled; none when nothing
        could be placed."""
        w = self.pick_palette()
        if w is None:
            return 0
        canvas, bar, status = self.palette_parts(w)
        if canvas is None or bar is None or status is None:
            return 0
        self.act("undo check: %s pen \"普通\"" % w.title)
        self.click(bar.l + self.button_width(bar) // 2, (bar.t + bar.b) // 2)
        self.sync()
        chosen = self.choose_palette_entry(w, canvas, status, "undo check")
        if chosen is None:
            return 0
        cell = self.cell_point(stage, self.view(stage))
        if cell is None:
            return 0
        self.act("undo check: place entry %s at cell %d,%d" % (chosen[1], cell[0], cell[1]))
        self.click(cell[2], cell[3])
        self.sync()
        placed = self.save("placed", True)

        def reopen(x=cell[2], y=cell[3]):
            self.act("map: right double click cell %d,%d (the placed object's sheet)" % (cell[0], cell[1]))
            self.click(x, y, button=3, repeat=2)
            return self.wait_for(lambda t: t.title in SHEET_TITLES)
        sheet = reopen()
        if sheet is None or sheet.title not in SHEET_TITLES:
            self.settle()
            return 1
        target = [t for t, v in SHEETS.items() if v[0] == sheet.title][0]
        confirmed = self.tour_sheet(self.fit_on_screen(sheet), target, reopen, ops=self.rng.randint(1, 3),
                                    list_ops=self.rng.random() < 0.3)
        self.settle()
        if not confirmed:
            return 1
        # The sheet's OK is one step of its own: one undo brings back the
        # object as placed, one redo the object as confirmed.
        stage = self.stage_window()
        edited = self.save("sheet", True)
        for key, tag, want in (("ctrl+z", "sheet undone", placed), ("ctrl+y", "sheet redone", edited)):
            self.act("undo check: %s after the sheet's OK" % key)
            self.focus_window(stage)
            self.keys(key)
            self.sync()
            self.settle()
            same, out = self.same_cells(want, self.save(tag, True))
            if not same:
                raise Fault("%s after the OK of a placed object's sheet did not bring back the stage saved %s "
                            "it: %s" % (key, "before" if key == "ctrl+z" else "after", out))
        return 2
