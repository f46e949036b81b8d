"""The stored-value check: what a sheet or dialog showed when its OK was
pressed is what it shows when it is opened again; and typed text shows as
it was typed."""

import collections

from editor_soak_look import Fault
from editor_soak_text import is_japanese, japanese_text

ES_MULTILINE = 0x4
ES_RIGHT = 0x2
BS_TYPEMASK = 0xF
BS_GROUPBOX = 0x7


def value_key(vals):
    """The values by control: id and class, and the place among controls
    of the same id and class (statics share -1)."""
    seen = collections.Counter()
    out = collections.OrderedDict()
    for v in vals:
        seen[(v.id, v.cls)] += 1
        out[(v.id, v.cls, seen[(v.id, v.cls)])] = v
    return out


def stored(v):
    """What a control's value stores: a combo box stores its row (its list
    may be filled otherwise when the dialog opens again, as a disabled
    variable list is), the others what they show."""
    return v.value.split(" ", 1)[0] if v.cls == "ComboBox" else v.value


def inside_rect(k, g):
    x, y = (k.l + k.r) // 2, (k.t + k.b) // 2
    return g.l <= x < g.r and g.t <= y < g.b


class Values:
    """The soak's memory of what was confirmed (a part of the soak)."""

    def reference_only(self, w):
        """Ids of the controls that only show something for reference (the
        variable lists of the groups "変数（参考、リネームに）"): the
        dialog never stores what they show."""
        kids = self.kids(w)
        groups = [k for k in kids if k.cls == "Button" and (k.style & BS_TYPEMASK) == BS_GROUPBOX and "参考" in k.text]
        return {k.id for k in kids if k.cls == "ComboBox" and any(inside_rect(k, g) for g in groups)}

    def snapshot(self, w):
        skip = self.reference_only(w)
        return value_key([v for v in self.vals(w) if v.id not in skip])

    def compare(self, before, w, what):
        """Faults when the window w, opened again, shows other values than
        it did at its OK."""
        after = self.snapshot(w)
        differ = []
        for key, v in before.items():
            a = after.get(key)
            if a is None:
                differ.append("%s %d is gone (was \"%s\")" % (v.cls, v.id, v.value))
            elif stored(a) != stored(v):
                differ.append("%s %d shows \"%s\", was \"%s\" at OK" % (v.cls, v.id, a.value, v.value))
        self.stored_checks += 1
        if differ:
            raise Fault("%s opened again does not show what was confirmed: %s" % (what, "; ".join(differ[:6])))
        self.note("stored-value check %d: %s, %d values" % (self.stored_checks, what, len(before)))

    def is_text_edit(self, k):
        return k.cls == "Edit" and not (k.style & ES_RIGHT)

    def select_all(self, k):
        if k.style & ES_MULTILINE:
            self.keys("ctrl+End", "ctrl+shift+Home")
        else:
            self.keys("End", "shift+Home")

    def type_into(self, w, k, text, name):
        """Replaces a text field's text by text, and faults when the field
        then shows anything but the text (or, where its limit cut it, the
        beginning of the text)."""
        self.click_kid(k)
        self.sync()
        self.select_all(k)
        self.act("%s: edit %d typed \"%s\"" % (name, k.id, text))
        if text:
            self.type_text(text)
        else:
            # Typing nothing would leave the selected text.
            self.keys("Delete")
        if is_japanese(text):
            self.japanese_texts += 1
        self.sync()
        self.look()
        if self.top() is None or self.top().h != w.h:
            # A box or a window came up while typing (a picture that a
            # path names is looked for at each key): the keys went there.
            return
        shown = [c for c in self.kids(w) if c.h == k.h]
        if not shown:
            return
        got = shown[0].text
        if got != text and not (got and text.startswith(got)):
            raise Fault("\"%s\" typed into edit %d of \"%s\" shows as \"%s\"" % (text, k.id, w.title, got))

    def random_text(self, k):
        return japanese_text(self.rng, 12 if self.rng.random() < 0.5 else 30)
