"""The tour of the data sheets and the flow editors: a character, item or
block sheet opened from a palette window (or from the map), its pages, and
in their lists every command, condition and key condition dialog the
choosers offer, filled with random values, random text and random code,
confirmed or cancelled. What a dialog or a sheet showed at its OK must show
again when it is opened again."""

import collections
import re
import time

from editor_soak_look import Fault
from editor_soak_text import code as random_code

SHEETS = {
    "chara": ("キャラデータ", "c", "キャラパレット"),
    "item": ("アイテムデータ", "i", "アイテムパレット"),
    "block": ("ブロックデータ", "b", "ブロックパレット"),
}
SHEET_TITLES = tuple(v[0] for v in SHEETS.values())
# The lists of the pages and dialogs, with their insert and edit buttons
# and what their entries are.
ListSpec = collections.namedtuple("ListSpec", "list insert edit kind")
LISTS = [ListSpec(1095, 1068, 1070, "command"), ListSpec(1086, 1083, 1084, "condition"),
         ListSpec(1044, 1041, 1042, "condition"), ListSpec(1094, 1091, 1092, "key")]
CHOOSER_TITLES = {"command": "コマンド", "condition": "条件"}
KEY_TITLE = "キー条件"
FLOW_PAGE_TITLE = "フローデータ"
# Buttons the tour presses only on purpose: OK, Cancel, Apply, and the
# steps to another palette entry (the check opens the entry again).
CLOSERS = {1, 2, 1000, 1001, 12321}
STEPS = {1021, 1022}
# The lists' insert and edit buttons, pressed by the list operations (which
# then see what was confirmed), not as buttons at random.
LIST_BUTTONS = {b for spec in LISTS for b in (spec.insert, spec.edit)}
SCREEN_W, SCREEN_H = 1280, 1024
OK_TEXTS = ("OK",)


class ListOp:
    """A list of a dialog, as one of the dialog's controls to work on."""

    def __init__(self, spec, lst, ins):
        self.spec, self.lst, self.ins = spec, lst, ins


class Context:
    """Where the tour is: the command set of the list it works in (the
    character set, or the item set on the item sheet's command page) and
    the code typed last into a "コードの実行" dialog."""

    def __init__(self, cmd_set):
        self.cmd_set = cmd_set
        self.code = None


class Flows:
    """The tour (a part of the soak)."""

    # --- finding windows

    def wait_for(self, pred, seconds=10):
        """The topmost editor window once pred holds for it, or a box that
        came up meanwhile, or None after the time."""
        limit = time.monotonic() + seconds
        while True:
            self.sync()
            top = self.look_top()
            if pred(top) or self.kind(top) == "box":
                return top
            if time.monotonic() > limit:
                return None
            time.sleep(0.2)

    def kid(self, w, ident, cls=None):
        for k in self.kids(w):
            if k.id == ident and (cls is None or k.cls == cls):
                return k
        return None

    def gone(self, w):
        self.look()
        return not any(v.h == w.h for v in self.wins)

    def fit_on_screen(self, w):
        """Drags a window by its caption until it lies on the screen: its
        buttons are clicked where the screen shows them."""
        if w.l >= 0 and w.t >= 0 and w.r <= SCREEN_W and w.b <= SCREEN_H:
            return w
        x = min(max(0, w.l), max(0, SCREEN_W - (w.r - w.l)))
        y = min(max(0, w.t), max(0, SCREEN_H - (w.b - w.t)))
        grab = (w.l + min(60, (w.r - w.l) // 3), w.t + 10)
        self.act("\"%s\": dragged by its caption to %d,%d" % (w.title, x, y))
        self.xdo("mousemove", grab[0], grab[1], "mousedown", 1, "sleep", "0.1", "mousemove", grab[0] + x - w.l,
                 grab[1] + y - w.t, "sleep", "0.1", "mouseup", 1)
        self.sync()
        self.look()
        for v in self.wins:
            if v.h == w.h:
                return v
        return w

    # --- the tour

    def flow_tour(self, stage):
        target = self.weighted([("chara", 5), ("item", 3), ("block", 1)])
        opened = self.open_palette_sheet(stage, target)
        if opened is None:
            return
        sheet, reopen = opened
        self.tour_sheet(sheet, target, reopen, ops=self.rng.randint(2, 6))

    def open_palette_sheet(self, stage, target):
        """Opens the sheet of a palette entry of the kind (a right click in
        the palette's editing mode): the sheet and how to open it again."""
        title, letter, suffix = SHEETS[target]
        self.act("tour: palette kind %s" % suffix)
        self.menu(stage, ("e", "p", letter))
        self.sync()
        self.look()
        ws = [w for w in self.palettes() if w.title.endswith(suffix)]
        if not ws:
            self.note("tour: no %s window" % suffix)
            return None
        w = self.rng.choice(ws)
        canvas, bar, status = self.palette_parts(w)
        if canvas is None or bar is None or status is None:
            return None
        bw = self.button_width(bar)
        self.act("tour: %s right click opens the sheet" % w.title)
        self.click(bar.l + 5 * bw + 8 + bw // 2, (bar.t + bar.b) // 2)
        chosen = self.choose_palette_entry(w, canvas, status, "tour")
        if chosen is None:
            return None
        p, number = chosen
        self.act("tour: %s entry %s, right click" % (w.title, number))

        def reopen(x=p[2], y=p[3]):
            self.click(x, y, button=3)
            return self.wait_for(lambda t: t.title == title)
        sheet = reopen()
        if sheet is None or sheet.title != title:
            self.note("tour: no sheet came up")
            return None
        return self.fit_on_screen(sheet), reopen

    def tour_sheet(self, sheet, target, reopen, ops, list_ops=True):
        """Works on a page of an open sheet, then confirms it (and checks
        that it shows the same when opened again) or cancels it."""
        self.sheets[sheet.title] += 1
        self.seen_dialogs.add(sheet.h)
        pages = {"chara": [(0, 2), (1, 1), (2, 1), (3, 8)], "item": [(0, 3), (1, 6)], "block": [(0, 1)]}[target]
        page = self.weighted(pages)
        page = self.show_page(sheet, page)
        if page is None:
            return False
        ctx = Context("item" if target == "item" else "chara")
        for _ in range(ops):
            if self.top().h != sheet.h:
                break
            self.page_op(sheet, ctx, 0, list_ops)
        if self.top().h != sheet.h:
            return False
        if self.rng.random() < 0.15:
            cancel = self.kid(sheet, 2)
            self.act("tour: \"%s\" cancelled" % sheet.title)
            if cancel is not None:
                self.press_closer(sheet, cancel)
            return False
        return self.confirm_sheet(sheet, page, reopen)

    def show_page(self, sheet, page):
        tab = [k for k in self.kids(sheet) if k.cls == "SysTabControl32"]
        if not tab:
            return 0
        tabs = self.tabs(tab[0])
        if page >= len(tabs):
            page = len(tabs) - 1
        if tabs[page].current:
            return page
        t = tabs[page]
        self.act("\"%s\": tab \"%s\"" % (sheet.title, t.text))
        self.click((t.l + t.r) // 2, (t.t + t.b) // 2)
        for _ in range(20):
            self.sync()
            if any(x.current and x.index == page for x in self.tabs(tab[0])):
                return page
            time.sleep(0.2)
        self.note("tour: the tab did not come to the front")
        return None

    def confirm_sheet(self, sheet, page, reopen):
        flows = self.kid(sheet, 1082, "ListBox")
        if flows is not None and flows.enabled:
            # The sheet opens again on the first flow.
            rows = self.rows(flows)
            if rows:
                self.act("\"%s\": the first flow" % sheet.title)
                self.click_row(rows[0])
        self.leave_field(sheet)
        before = self.snapshot(sheet)
        ok = self.kid(sheet, 1)
        if ok is None:
            return False
        self.act("tour: \"%s\" OK" % sheet.title)
        self.press_closer(sheet, ok)
        again = reopen()
        if again is None or again.title != sheet.title:
            raise Fault("\"%s\" did not open again after its OK" % sheet.title)
        again = self.fit_on_screen(again)
        if self.show_page(again, page) != page:
            raise Fault("\"%s\" opened again has no page %d" % (sheet.title, page + 1))
        self.compare(before, again, "\"%s\" page %d" % (sheet.title, page + 1))
        cancel = self.kid(again, 2)
        self.act("tour: \"%s\" opened again, cancelled" % sheet.title)
        self.press_closer(again, cancel)
        return True

    def confirm_reopened(self, w, ok, opener):
        """OK on a dialog or sheet a menu opened, then the menu again: it
        must show what it showed at the OK."""
        owner_title, path = opener
        tab = [k for k in self.kids(w) if k.cls == "SysTabControl32"]
        page = ([t.index for t in self.tabs(tab[0]) if t.current] or [0])[0] if tab else 0
        self.leave_field(w)
        before = self.snapshot(w)
        self.press_closer(w, ok)
        if not self.gone(w):
            # A box refused what it showed, or asks: the random input goes on.
            return
        owner = self.stage_window() if owner_title is None else \
            ([v for v in self.editor_wins() if v.title == owner_title] or [None])[0]
        if owner is None or not owner.enabled:
            return
        self.act("%s: menu %s again, to see what \"%s\" stored" % (owner.title, "+".join(path), w.title))
        self.menu(owner, path)
        again = self.wait_for(lambda t: t.title == w.title)
        if again is None or again.title != w.title:
            self.note("\"%s\" did not come up again; not compared" % w.title)
            return
        again = self.fit_on_screen(again)
        if tab and self.show_page(again, page) != page:
            return
        self.compare_and_cancel(before, again, "\"%s\" (menu %s)" % (w.title, "+".join(path)))

    def compare_and_cancel(self, before, again, what):
        """Compares a dialog opened again with what it showed at its OK,
        then cancels it."""
        self.compare(before, again, what)
        cancel = self.kid(again, 1001) or self.kid(again, 2)
        self.act("\"%s\": cancelled" % again.title)
        if cancel is not None:
            self.press_closer(again, cancel)
        else:
            self.close_box_of(again)

    def leave_field(self, w):
        """Takes the focus out of a one-line edit (the field then shows what
        it holds)."""
        focus = self.gui()[1]
        for k in self.kids(w):
            if k.h == focus and k.cls == "Edit" and not (k.style & 0x4):
                self.act("\"%s\": Tab out of edit %d" % (w.title, k.id))
                self.keys("Tab")
                self.sync()
                return

    def click_row(self, row, repeat=1):
        self.click(self.rng.randint(row.l + 2, max(row.l + 2, min(row.r - 3, row.l + 120))),
                   (row.t + row.b) // 2, repeat=repeat)
        self.sync()

    # --- pages and dialogs

    def lists_of(self, w):
        kids = {k.id: k for k in self.kids(w) if k.cls in ("ListBox", "Button")}
        out = []
        for spec in LISTS:
            lst, ins = kids.get(spec.list), kids.get(spec.insert)
            if lst is not None and ins is not None and lst.cls == "ListBox":
                out.append((spec, lst, ins, kids.get(spec.edit)))
        return out

    def inherit_off(self, w, lists):
        """Unticks the inheritance that disables a page's lists."""
        if all(lst.enabled for _, lst, _, _ in lists):
            return
        ticked = [v for v in self.vals(w) if v.cls == "Button" and v.value == "1" and v.enabled]
        names = {k.id: k for k in self.kids(w) if k.cls == "Button" and k.text.startswith("継承")}
        for v in ticked:
            k = names.get(v.id)
            if k is not None:
                self.act("\"%s\": untick \"%s\" %d" % (w.title, k.text, k.id))
                self.click_kid(k)
                self.sync()

    def page_op(self, w, ctx, depth, list_ops=True):
        lists = self.lists_of(w) if list_ops else []
        if lists and self.rng.random() < 0.8:
            self.inherit_off(w, lists)
            lists = self.lists_of(w)
        usable = [x for x in lists if x[1].enabled and x[2].enabled]
        r = self.rng.random()
        if usable and r < 0.75:
            # Commands most: they have the most kinds.
            spec, lst, ins, edit = self.weighted([(x, 3 if x[0].kind == "command" else 1) for x in usable])
            rows = self.rows(lst)
            if len(rows) > 1 and self.rng.random() < 0.3:
                return self.list_edit(w, spec, lst, rows, ctx, depth)
            if self.rng.random() < 0.1:
                return self.list_clipboard(w, spec, lst, rows)
            return self.list_insert(w, spec, lst, ins, rows, ctx, depth)
        self.dialog_action(w, ctx, depth)

    def list_clipboard(self, w, spec, lst, rows):
        """Copies a row, or pastes: a distance condition copied on a
        character's page is refused on a block's or an item's."""
        if not rows:
            return
        row = self.rng.choice(rows)
        self.click_row(row)
        key = self.rng.choice(["ctrl+c", "ctrl+c", "ctrl+v"])
        self.act("\"%s\": list %d row %d, key %s" % (w.title, spec.list, row.index, key))
        self.keys(key)
        self.settle_popups(w)

    def list_insert(self, w, spec, lst, ins, rows, ctx, depth):
        if not rows:
            return
        row = self.rng.choice(rows)
        self.act("\"%s\": list %d row %d, \"%s\"" % (w.title, spec.list, row.index, ins.text))
        self.click_row(row)
        self.click_kid(ins)
        self.fill_row_dialog(w, spec, row, ctx, depth)

    def list_edit(self, w, spec, lst, rows, ctx, depth):
        entries = [r for r in rows if not r.text.startswith("-----")]
        if not entries:
            return
        row = self.rng.choice(entries)
        self.act("\"%s\": list %d double click row %d \"%s\"" % (w.title, spec.list, row.index, row.text[:40]))
        self.click_row(row, repeat=2)
        self.fill_row_dialog(w, spec, row, ctx, depth)

    def fill_row_dialog(self, w, spec, row, ctx, depth):
        """The dialog an insert or an edit at a row opened: filled,
        confirmed and seen again."""
        dlg = self.open_kind(w, spec, ctx)
        if dlg is None:
            return
        before = self.fill_and_confirm(dlg, ctx, depth + 1)
        if before is not None:
            self.check_row(w, spec, row.index, dlg.title, before)

    def open_kind(self, w, spec, ctx):
        """After an insert or an edit: the dialog of the entry's kind, its
        kind chosen in the chooser where the chooser shows."""
        top = self.wait_for(lambda t: t.h != w.h)
        if top is None:
            self.note("tour: no dialog came up")
            return None
        if self.kind(top) == "box":
            self.answer_box(top)
            return None
        if spec.kind == "key":
            if top.title != KEY_TITLE:
                raise Fault("the key condition list opened \"%s\", not \"%s\"" % (top.title, KEY_TITLE))
            self.opened[(KEY_TITLE, KEY_TITLE)] += 1
            return self.fit_on_screen(top)
        if top.title == CHOOSER_TITLES[spec.kind]:
            chooser = self.fit_on_screen(top)
            kind = self.chooser_label(spec, ctx)
            buttons = [k for k in self.kids(chooser) if k.cls == "Button" and k.enabled and k.text and
                       k.id not in CLOSERS]
            if not buttons:
                raise Fault("the chooser \"%s\" offers no kind" % chooser.title)
            least = min(self.opened[(kind, b.text)] for b in buttons)
            pool = [b for b in buttons if self.opened[(kind, b.text)] == least]
            k = self.rng.choice(pool if self.rng.random() < 0.7 else buttons)
            self.act("\"%s\": kind \"%s\"" % (chooser.title, k.text))
            self.offered[kind] = max(self.offered.get(kind, 0), len(buttons))
            self.click_kid(k)
            top = self.wait_for(lambda t: t.h != chooser.h)
            if top is None:
                raise Fault("the kind \"%s\" of \"%s\" opened no dialog" % (k.text, chooser.title))
            if self.kind(top) == "box":
                self.answer_box(top)
                return None
            if top.title != k.text:
                raise Fault("the kind \"%s\" opened \"%s\"" % (k.text, top.title))
            self.opened[(kind, k.text)] += 1
            return self.fit_on_screen(top)
        # An existing entry opens its kind's dialog at once.
        self.opened[(KEY_TITLE if top.title == KEY_TITLE else self.chooser_label(spec, ctx), top.title)] += 1
        return self.fit_on_screen(top)

    def chooser_label(self, spec, ctx):
        if spec.kind == "condition":
            return "condition"
        return "command (%s)" % ("item" if ctx.cmd_set == "item" else "character")

    def check_row(self, w, spec, index, title, before):
        """Opens the entry again (a double click on its row) and compares."""
        lst = self.kid(w, spec.list, "ListBox")
        rows = [r for r in self.rows(lst)] if lst is not None else []
        row = [r for r in rows if r.index == index]
        if not row:
            self.note("tour: row %d of list %d is not in view; not opened again" % (index, spec.list))
            return
        self.act("\"%s\": list %d double click row %d to see it again" % (w.title, spec.list, index))
        self.click_row(row[0], repeat=2)
        again = self.wait_for(lambda t: t.h != w.h and t.title == title)
        if again is None or again.title != title:
            raise Fault("row %d of list %d of \"%s\" did not open \"%s\" again" % (index, spec.list, w.title, title))
        self.compare(before, again, "\"%s\" (row %d of list %d)" % (title, index, spec.list))
        cancel = self.kid(again, 1001) or self.kid(again, 2)
        self.act("\"%s\": cancelled" % title)
        self.press_closer(again, cancel)
        if self.top().h != w.h:
            raise Fault("the cancelled \"%s\" left \"%s\" on top, not \"%s\"" % (title, self.top().title, w.title))

    def fill_and_confirm(self, dlg, ctx, depth):
        """Random values into a dialog, then OK (the values it showed, when
        it closed on them), Cancel or its close box (None)."""
        ctx.code = None
        code_edit = self.kid(dlg, 1377, "Edit") if dlg.title == "コードの実行" else None
        if code_edit is not None:
            ctx.code = random_code(self.rng)
            self.type_into(dlg, code_edit, ctx.code.text, "\"%s\"" % dlg.title)
        for _ in range(self.rng.randint(0 if code_edit else 1, 6)):
            if self.top().h != dlg.h:
                break
            self.dialog_action(dlg, ctx, depth)
        if self.top().h != dlg.h:
            return None
        r = self.rng.random()
        if r < 0.12:
            cancel = self.kid(dlg, 1001) or self.kid(dlg, 2)
            self.act("\"%s\": cancelled" % dlg.title)
            self.press_closer(dlg, cancel)
            return None
        if r < 0.16:
            self.act("\"%s\": close box" % dlg.title)
            self.close_box_of(dlg)
            if self.wait_for(lambda t: t.h != dlg.h, 5) is None:
                raise Fault("\"%s\" stayed open after its close box" % dlg.title)
            return None
        return self.confirm(dlg, ctx)

    def confirm(self, dlg, ctx):
        """OK: the dialog closes, or refuses what it shows with a box and
        stays open (a code the checker refuses, a distance too short for
        the speed); a code is checked against what the soak expects."""
        self.leave_field(dlg)
        before = self.snapshot(dlg)
        ok = self.kid(dlg, 1000) or self.kid(dlg, 1)
        if ok is None:
            return None
        code = ctx.code
        self.act("\"%s\": OK%s" % (dlg.title, " (code \"%s\")" % code.text if code else ""))
        self.click_kid(ok)
        boxes = []
        limit = time.monotonic() + 10
        while True:
            self.sync()
            if self.gone(dlg):
                if code is not None:
                    self.codes["accepted"] += 1
                    if code.expect not in (None, "any"):
                        raise Fault("the checker accepted the code \"%s\" (expected a refusal: %s)"
                                    % (code.text, code.expect))
                return before
            top = self.top()
            if top is not None and self.kind(top) == "box":
                text = self.box_text(self.kids(top))
                if code is not None and not boxes and top.title == "エラー":
                    if code.expect is None:
                        raise Fault("the checker refused the code \"%s\": %s" % (code.text, text))
                    if code.expect != "any" and not re.match(code.expect, text):
                        raise Fault("the checker refused the code \"%s\" with \"%s\" (expected %s)"
                                    % (code.text, text, code.expect))
                boxes.append(text)
                self.answer_box(top)
                continue
            if top is not None and top.h == dlg.h and boxes:
                # Refused: the dialog stays open with what it shows.
                if code is not None:
                    self.codes["refused"] += 1
                cancel = self.kid(dlg, 1001) or self.kid(dlg, 2)
                self.act("\"%s\": refused (%s), cancelled" % (dlg.title, boxes[0][:60]))
                self.press_closer(dlg, cancel)
                return None
            if time.monotonic() > limit:
                raise Fault("\"%s\" stayed open after OK, without a word" % dlg.title)
            time.sleep(0.2)

    def dialog_action(self, w, ctx, depth):
        """One random change of a control of a page or dialog."""
        kids = [k for k in self.kids(w) if k.enabled and k.r - k.l > 2 and k.b - k.t > 2 and k.id not in CLOSERS
                and k.id not in STEPS]
        pool = []
        for k in kids:
            if k.cls == "Edit":
                pool.append((k, 6))
            elif k.cls == "ComboBox":
                pool.append((k, 4))
            elif k.cls == "Button" and (k.style & 0xF) in (2, 3, 4, 5, 6, 9):
                pool.append((k, 3))
            elif k.cls == "msctls_trackbar32":
                pool.append((k, 1))
            elif k.cls == "Button" and (k.style & 0xF) in (0, 1) and k.text and k.id not in LIST_BUTTONS:
                pool.append((k, 1))
        if depth < 3:
            for spec, lst, ins, _ in self.lists_of(w):
                if lst.enabled and ins.enabled and w.title not in SHEET_TITLES:
                    pool.append((ListOp(spec, lst, ins), 2))
        if not pool:
            return
        k = self.weighted(pool)
        name = "\"%s\"" % w.title
        if isinstance(k, ListOp):
            spec, lst, ins = k.spec, k.lst, k.ins
            rows = self.rows(lst)
            if len(rows) > 1 and self.rng.random() < 0.3:
                return self.list_edit(w, spec, lst, rows, ctx, depth)
            return self.list_insert(w, spec, lst, ins, rows, ctx, depth)
        if k.cls == "Edit":
            if self.is_text_edit(k):
                if w.title == "コードの実行" and k.id == 1377:
                    ctx.code = random_code(self.rng)
                    return self.type_into(w, k, ctx.code.text, name)
                return self.type_into(w, k, self.random_text(k), name)
            self.click_kid(k)
            self.sync()
            self.select_all(k)
            text = str(self.rng.choice([self.rng.randint(0, 9), self.rng.randint(0, 99), self.rng.randint(-99, 999),
                                        self.rng.randint(-99999, 999999)]))
            self.act("%s: edit %d typed \"%s\"" % (name, k.id, text))
            return self.type_text(text)
        if k.cls == "ComboBox":
            self.act("%s: combo box %d" % (name, k.id))
            self.click_kid(k)
            top = self.wait_for(lambda t: t.h != w.h, 3)
            if top is not None and self.kind(top) == "dropdown":
                self.in_dropdown(top, pick=True)
            return self.settle_popups(w)
        if k.cls == "Button" and (k.style & 0xF) in (0, 1):
            self.act("%s: button %d \"%s\"" % (name, k.id, k.text))
            self.click_kid(k)
            return self.sub_dialog(w, k, ctx, depth)
        self.act("%s: click %s %d \"%s\"" % (name, k.cls, k.id, k.text[:30]))
        self.click_kid(k)
        self.settle_popups(w)

    def settle_popups(self, w):
        """Answers what a change brought up over w (boxes, lists, menus,
        file dialogs) until w is on top again."""
        for _ in range(10):
            self.sync()
            top = self.look_top()
            if top.h == w.h:
                return
            kind = self.kind(top)
            if kind == "box":
                self.answer_box(top)
            elif kind == "dropdown":
                self.in_dropdown(top, pick=True)
            elif kind == "menu":
                self.in_menu(top)
            elif kind == "file":
                self.cancel_file_dialog(top)
            else:
                return

    def sub_dialog(self, w, button, ctx, depth):
        """A button that opens a dialog of its own (a variable's name, a
        picker, a command's flows): random values, then OK (and the button
        again, to see them) or Cancel."""
        self.settle_popups(w)
        top = self.top()
        if top is None or top.h == w.h or self.kind(top) != "dialog" or depth >= 3:
            return self.settle_popups(w)
        sub = self.fit_on_screen(top)
        self.opened[("dialog", sub.title)] += 1
        if sub.title == FLOW_PAGE_TITLE:
            flows_ctx = Context("chara")
            for _ in range(self.rng.randint(1, 3)):
                if self.top().h != sub.h:
                    break
                self.page_op(sub, flows_ctx, depth + 1)
            if self.top().h != sub.h:
                return
            flows = self.kid(sub, 1082, "ListBox")
            rows = self.rows(flows) if flows is not None else []
            if rows:
                self.click_row(rows[0])
            before = self.confirm(sub, flows_ctx)
        else:
            before = self.fill_and_confirm(sub, ctx, depth + 1)
        if before is None or self.top().h != w.h:
            return
        again_button = self.kid(w, button.id)
        if again_button is None or not again_button.enabled:
            return
        self.act("\"%s\": button %d \"%s\" again, to see what was confirmed" % (w.title, button.id, button.text))
        self.click_kid(again_button)
        again = self.wait_for(lambda t: t.h != w.h)
        if again is None or again.title != sub.title:
            if again is not None and self.kind(again) == "box":
                self.answer_box(again)
            return self.settle_popups(w)
        self.compare_and_cancel(before, again, "\"%s\" (button %d of \"%s\")" % (sub.title, button.id, w.title))
        self.settle_popups(w)
