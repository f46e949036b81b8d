#!/usr/bin/env python3
"""The editor soak: random real input to the editor for as long as asked.

Started by editor_soak.sh, which lays the project out and gives this driver
an X screen of its own. The editor runs under Wine on that screen and gets
clicks, drags, wheel turns and keys through the X test extension (xdotool):
most of them on the stage map, the palette windows and the data sheets,
the rest on the menus, tool bars and every dialog those reach. A seed makes
the choices repeatable.

Between actions a probe inside Wine (soak_probe) tells what the editor
shows. Every few seconds the watchdog checks that the editor's message loop
answers, that the process lives, that no unexpected box is up (an error box
whose text is not a refusal of bad input, or another program's crash
dialog), that the report has no guarded-access line and that the memory
stays within its bound. Every few hundred actions the undo check empties
the undo history (a change of the stage's undo limit does), saves, makes
map edits, saves, undoes them all, saves, and compares the stage cells
with the first save; then redoes them all, saves and compares with the
second.

On a fault it prints the seed, the last 50 actions, a screenshot taken
from Xvfb's screen file, the report's tail and the command that replays
the run to that point, and ends with exit code 1.
"""

import argparse
import collections
import os
import random
import subprocess
import sys
import time

from editor_soak_actions import Actions
from editor_soak_flows import Flows
from editor_soak_input import Input
from editor_soak_look import Fault, Look, Probe, ToolError
from editor_soak_undo import Undo
from editor_soak_values import Values


def log_line(f, text):
    f.write(text + "\n")
    f.flush()


class Soak(Look, Input, Actions, Flows, Values, Undo):
    def __init__(self, o):
        self.o = o
        self.rng = random.Random(o.seed)
        self.root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        self.wine_run = os.path.join(self.root, "tools", "wine_run.sh")
        self.work = os.path.abspath(o.work)
        self.project = os.path.join(self.work, "project")
        self.n = 0
        self.last = collections.deque(maxlen=50)
        self.actions_log = open(os.path.join(self.work, "actions.log"), "w", encoding="utf-8")
        self.editor = None
        self.probe = None
        self.wins = []
        self.last_watch = 0.0
        self.seen_dialogs = set()
        self.sheets = collections.Counter()
        # The tour's dialogs by (chooser or kind, title), the kinds each
        # chooser offered, the codes the checker took and refused.
        self.opened = collections.Counter()
        self.offered = {}
        self.codes = collections.Counter()
        self.stored_checks = 0
        # The menu that opened a dialog the random input may confirm: it
        # opens the dialog again for the stored-value check.
        self.menu_opener = None
        self.openers = {}
        self.japanese_texts = 0
        self.undo_checks = 0
        self.sheet_undo_checks = 0
        self.restarts = 0
        self.mem_start = None
        self.mem_now = None
        self.mem_peak = 0
        self.limit = None
        self.expect_popup = False
        self.dwell_top = None
        self.dwell = 0
        self.stage_path = None
        self.started = time.monotonic()

    def start(self):
        errlog = open(os.path.join(self.work, "wine.log"), "ab")
        self.editor = subprocess.Popen([self.wine_run, self.o.prefix, "./Quorvane.exe"], cwd=self.project,
                                       stdout=errlog, stderr=errlog)
        if self.probe is None:
            self.probe = Probe(self.wine_run, self.o.prefix, self.o.probe, errlog)
        limit = time.monotonic() + 120
        while True:
            if self.editor.poll() is not None:
                raise Fault("the editor ended while starting (exit code %d)" % self.editor.returncode)
            attached = self.probe.ask("attach")[0].startswith("ok")
            self.look()
            if attached and self.stage_window() is not None:
                break
            # A refusal of a picture the run named earlier (a world map
            # background, say) comes up before the stage editor does, even
            # before the frame window the probe attaches to; on the soak's
            # own screen every box is the editor's.
            boxes = [w for w in self.wins if w.l < 5000 and self.kind(w) == "box"]
            if boxes:
                self.answer_box(boxes[0], safe=True)
            if time.monotonic() > limit:
                raise Fault("no stage editor window within 120 s of the start")
            time.sleep(0.5)
        self.sync()
        self.watch(force=True)
        if self.mem_start is None:
            self.mem_start = self.mem_now
        stage = self.stage_window()
        self.stage_path = stage.title.split("  ", 1)[1].replace("\\", "/") if "  " in stage.title else None
        if not self.stage_path:
            raise ToolError("the editor opened no stage")
        self.note("start: stage %s, memory %s" % (self.stage_path, self.mem_text(self.mem_start)))

    def ended_by_user(self):
        """The editor ended as its close box asked: its report is read and
        it is started again."""
        if self.editor.returncode != 0:
            raise Fault("the editor ended with exit code %d after its close box" % self.editor.returncode)
        self.check_report()
        self.restarts += 1
        self.note("the editor ended without a question (nothing was modified); started again")
        self.start()

    def stop(self):
        """Ends the editor as a user may: closing it without saving."""
        self.settle()
        stage = self.stage_window()
        if stage is None:
            raise Fault("no stage editor window to close")
        self.act("close the editor without saving")
        self.close_box_of(stage)
        limit = time.monotonic() + 60
        while self.editor.poll() is None:
            if time.monotonic() > limit:
                raise Fault("the editor did not end after its close box and \"いいえ\"")
            try:
                self.look()
            except ToolError:
                time.sleep(0.5)
                continue
            box = self.top()
            if box is not None and self.kind(box) == "box":
                kids = self.kids(box)
                text = self.box_text(kids)
                if box.title == "エラー":
                    raise Fault("an error box while closing: %s" % text)
                no = [k for k in kids if k.cls == "Button" and k.id == 7]
                if no:
                    self.click_kid(no[0])
                    continue
            time.sleep(0.5)
        self.check_report()

    def shutdown(self):
        if self.probe is not None:
            self.probe.close()
        if self.editor is not None and self.editor.poll() is None:
            self.editor.kill()
        env = dict(os.environ, WINEPREFIX=os.path.abspath(self.o.prefix))
        subprocess.run(["/usr/lib/wine/wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)

    def act(self, text):
        self.n += 1
        line = "#%d %s" % (self.n, text)
        self.last.append(line)
        log_line(self.actions_log, line)

    def note(self, text):
        log_line(self.actions_log, "   " + text)
        if self.o.verbose:
            print(text, flush=True)

    def mem_text(self, m):
        return "%d MB private, %d MB working set" % (m[1] // 1024, m[0] // 1024) if m else "?"

    def ping(self):
        answer = self.probe.ask("ping %d" % (self.o.hang_seconds * 1000), self.o.hang_seconds + 30)
        if not answer or not answer[0].startswith("ok"):
            # A guarded access closes the main window: its line says more.
            self.check_report()
            if self.editor.poll() is not None:
                raise Fault("the editor ended (exit code %d)" % self.editor.returncode)
            raise Fault("the editor's message loop did not answer within %d s (%s)"
                        % (self.o.hang_seconds, answer[0] if answer else "no answer"))

    def sync(self):
        """Waits until the editor has handled the input given so far: a
        sent message is answered before queued input, so a second one is
        answered only after the input the first found was handled. Wine
        reads the X server's events at most once a millisecond: each
        message waits a little for them."""
        time.sleep(0.1)
        self.ping()
        time.sleep(0.05)
        self.ping()

    def check_report(self):
        for name in ("Report_Editor.txt", "EC_Editor.txt"):
            path = os.path.join(self.project, name)
            if not os.path.exists(path):
                continue
            with open(path, "rb") as f:
                text = f.read().decode("cp932", "replace")
            for line in text.splitlines():
                if line.startswith("err V[") or line.startswith("err L["):
                    raise Fault("%s has a guarded-access line: %s" % (name, line))

    def watch(self, force=False):
        now = time.monotonic()
        if not force and now - self.last_watch < self.o.watch_seconds:
            return
        self.last_watch = now
        self.check_report()
        if self.editor.poll() is not None:
            raise Fault("the editor ended (exit code %d)" % self.editor.returncode)
        if self.probe.ask("alive")[0] != "alive":
            raise Fault("the editor's process ended")
        self.ping()
        mem = [int(v) for v in self.probe.ask("mem")[0].split()]
        self.mem_now = mem
        self.mem_peak = max(self.mem_peak, mem[1])
        if mem[1] > self.o.mem_limit_mb * 1024:
            raise Fault("the editor holds %s, above the bound of %d MB"
                        % (self.mem_text(mem), self.o.mem_limit_mb))
        for w in self.foreign_boxes():
            raise Fault("another program shows a box: \"%s\" (a crash dialog?)" % w.title)

    def done(self):
        if self.o.actions and self.n >= self.o.actions:
            return True
        if self.o.minutes and time.monotonic() - self.started >= self.o.minutes * 60:
            return True
        return False

    def run(self):
        self.start()
        next_check = self.o.check_every
        while not self.done():
            self.step()
            if self.n >= next_check:
                self.undo_check()
                next_check = self.n + self.o.check_every
        self.undo_check()
        self.watch(force=True)
        mem_end = self.mem_now
        self.stop()
        return mem_end

    def report_fault(self, fault, label="FAULT"):
        print("%s: %s" % (label, fault), flush=True)
        print("seed %d, action %d" % (self.o.seed, self.n))
        print("the last %d actions:" % len(self.last))
        for line in self.last:
            print("  " + line)
        shot = os.path.join(self.work, "fault.png")
        fb = os.path.join(self.work, "fb", "Xvfb_screen0")
        if os.path.exists(fb):
            subprocess.run(["convert", "xwd:" + fb, shot], stderr=subprocess.DEVNULL)
            print("screenshot: %s" % shot)
        report = os.path.join(self.project, "Report_Editor.txt")
        if os.path.exists(report):
            with open(report, "rb") as f:
                tail = f.read().decode("cp932", "replace").splitlines()[-15:]
            print("the report's tail:")
            for line in tail:
                print("  " + line)
        print("replay: %s" % self.replay_command(), flush=True)

    def replay_command(self):
        """The command that runs this soak again up to where it is: the same
        build, display, seed and options, the actions counted out."""
        args = [os.path.join(self.root, "tools", "editor_soak", "editor_soak.sh")]
        if self.o.build:
            args += ["--build", self.o.build]
        if self.o.display:
            args += ["--display", self.o.display]
        args += ["--work", self.work + "_replay", "--seed", str(self.o.seed), "--actions", str(self.n),
                 "--check-every", str(self.o.check_every), "--hang-seconds", str(self.o.hang_seconds),
                 "--watch-seconds", "%g" % self.o.watch_seconds, "--mem-limit-mb", str(self.o.mem_limit_mb)]
        return " ".join(args)

    def summary(self, mem_end):
        minutes = (time.monotonic() - self.started) / 60
        print("== editor soak, seed %d: %d actions in %.1f min, %d sheets and dialogs opened (%d kinds), "
              "%d stored-value checks, %d undo checks (%d with a sheet's OK), %d Japanese texts typed, "
              "%d starts after a close without question"
              % (self.o.seed, self.n, minutes, sum(self.sheets.values()) + sum(self.opened.values()),
                 len(self.sheets) + len(self.opened), self.stored_checks, self.undo_checks,
                 self.sheet_undo_checks, self.japanese_texts, self.restarts))
        print("== codes of \"コードの実行\": %d accepted, %d refused by the checker"
              % (self.codes["accepted"], self.codes["refused"]))
        print("== memory at start %s, at the end %s, peak %d MB private" % (
            self.mem_text(self.mem_start), self.mem_text(mem_end), self.mem_peak // 1024))
        for label in sorted(set(k for k, _ in self.opened)):
            kinds = collections.Counter({t: n for (k, t), n in self.opened.items() if k == label})
            offered = " of %d offered" % self.offered[label] if label in self.offered else ""
            print("   %s: %d opened, %d kinds%s" % (label, sum(kinds.values()), len(kinds), offered))
            for title, count in sorted(kinds.items(), key=lambda x: (-x[1], x[0])):
                print("      %4d  %s" % (count, title))
        print("   sheets and dialogs of the random input:")
        for title, count in self.sheets.most_common():
            print("      %4d  %s" % (count, title))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--work", required=True)
    ap.add_argument("--prefix", required=True)
    ap.add_argument("--probe", required=True)
    ap.add_argument("--cells", required=True)
    ap.add_argument("--build", default="", help="the build the soak runs (for the replay command)")
    ap.add_argument("--display", default="", help="the X display asked for (for the replay command)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--minutes", type=float, default=0)
    ap.add_argument("--actions", type=int, default=0)
    ap.add_argument("--check-every", type=int, default=300)
    ap.add_argument("--hang-seconds", type=int, default=10)
    ap.add_argument("--watch-seconds", type=float, default=3)
    ap.add_argument("--mem-limit-mb", type=int, default=1536)
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--hold-on-fault", type=int, default=0, metavar="SECONDS",
                    help="leave the editor on its screen after a fault, for a look")
    o = ap.parse_args()
    # The editor and the probes run in the project folder.
    o.probe, o.cells, o.prefix = (os.path.abspath(p) for p in (o.probe, o.cells, o.prefix))
    if not o.minutes and not o.actions:
        o.minutes = 60
    soak = Soak(o)
    status = 0
    try:
        mem_end = soak.run()
        soak.summary(mem_end)
    except Fault as f:
        soak.report_fault(f)
        soak.summary(soak.mem_now)
        status = 1
        if o.hold_on_fault:
            print("the editor stays up on DISPLAY %s for %d s" % (os.environ.get("DISPLAY"), o.hold_on_fault),
                  flush=True)
            time.sleep(o.hold_on_fault)
    except ToolError as e:
        soak.report_fault(e, "SOAK ERROR (the soak's own, not the editor's)")
        status = 2
    finally:
        soak.shutdown()
    return status


if __name__ == "__main__":
    sys.exit(main())
