"""What the soak types: Japanese text for the fields that take text, and
code for the "コードの実行" command, each code with the checker's answer the
soak expects of it."""

import re

# Japanese words an author gives names, memos and messages. Many of their
# characters end in the byte of "\\" or "|" in code page 932 (ソ, 表, 能, 十,
# 予, 申, 貼, 構, ポ), which code that takes a byte for a character breaks
# in two; the half-width katakana are single bytes above 0x7F.
JA_WORDS = [
    "テスト", "敵キャラ", "表示", "ソード", "能力", "十字キー", "予定", "申請", "貼り付け", "構え", "ポーズ",
    "歩く敵", "ボス戦", "宝箱", "回復アイテム", "日本語", "ダメージ", "魔法陣", "噂の洞窟", "ｱｲﾃﾑ", "ｿｰﾄﾞ",
    "①番", "ＡＢＣ１２３", "～", "「会話」", "ジャンプ台", "表ソ能", "はい", "いいえ", "コイン",
]
ASCII_WORDS = ["boss", "coin", "A1", "x_rel", "Z", "note", "01"]


def japanese_text(rng, max_bytes):
    """One to three words, mostly Japanese, of at most max_bytes bytes in
    code page 932 (at least one character)."""
    text = ""
    for _ in range(rng.randint(1, 3)):
        word = rng.choice(JA_WORDS if rng.random() < 0.85 else ASCII_WORDS)
        joined = text + (" " if text and rng.random() < 0.3 else "") + word
        if len(joined.encode("cp932")) > max_bytes:
            break
        text = joined
    if not text:
        text = "テ" if max_bytes >= 2 else "ｱ"
    return text


def is_japanese(text):
    return any(ord(c) > 0x7F for c in text)


# The checker's first message for each kind of fault the soak puts into a
# code (the checker goes on after a fault inside a group, so more boxes may
# follow the first).
OPERATOR = r'^演算子 "%s" の使い方が不正です！$'
CONSTANT = r'^定数 "%s" が認識できません！$'
OBJECT = r'^オブジェクト "%s\.\" が認識できません！$'
TARGET = r'^代入先が不正です！$'
ARGUMENTS = r'^関数 rand の引数が不正です！$'
PAREN = r'^"\)"が見つかりません！$'

MEMBERS = ["v1", "v2", "v8", "hp", "sp", "mhp", "msp", "cid", "x_rel", "x_abs", "x_scr", "y_rel", "y_abs", "y_scr",
           "z", "mark", "sight", "power", "imp", "def", "impd", "stop", "getsc"]
OBJECTS = ["", "", "my.", "tg.", "tg1.", "tg2.", "tg3.", "tg4.", "pl."]
SYSTEM = ["time", "scrlx", "scrly", "score", "life"]
OPS = ["+", "-", "*", "/", "%"]


class Code:
    """A code and what the checker must say: expect is None for a code it
    accepts, a pattern of its first message for one it refuses, and "any"
    for text typed at random, of which either may be right."""

    def __init__(self, text, expect):
        self.text = text
        self.expect = expect


def place(rng):
    """Something an assignment can store into."""
    r = rng.random()
    if r < 0.45:
        return rng.choice(OBJECTS) + rng.choice(MEMBERS)
    if r < 0.8:
        return "%s%d" % (rng.choice("CS"), rng.randint(1, 999))
    return rng.choice(["", "sys."]) + rng.choice(SYSTEM)


def operand(rng, depth=0):
    r = rng.random()
    if r < 0.3:
        return str(rng.randint(-999, 9999))
    if r < 0.6:
        return place(rng)
    if r < 0.8:
        return "rand(%s,%s)" % (rng.randint(-50, 50), rng.choice([str(rng.randint(0, 99)), place(rng)]))
    if depth < 1:
        # A group is taken as one only where a word begins.
        return "(%s)" % expression(rng, depth + 1)
    return str(rng.randint(0, 99))


def expression(rng, depth=0):
    words = [operand(rng, depth)]
    for _ in range(rng.randint(0, 2)):
        words += [rng.choice(OPS), operand(rng, depth)]
    return " ".join(words)


def good_code(rng):
    if rng.random() < 0.1:
        return ""
    return "%s = %s" % (place(rng), expression(rng))


def bad_code(rng, word):
    """A code with one fault, and the checker's first message for it."""
    lhs, rhs = place(rng), expression(rng)
    kind = rng.randrange(8)
    if kind == 0:
        op = rng.choice(OPS)
        return Code("%s = %s %s" % (lhs, rhs, op), OPERATOR % re.escape(op))
    if kind == 1:
        return Code("= %s" % rhs, OPERATOR % "=")
    if kind == 2:
        return Code("%s = %s + %s" % (lhs, rhs, word), CONSTANT % re.escape(word))
    if kind == 3:
        return Code("%d = %s" % (rng.randint(0, 99), rhs), TARGET)
    if kind == 4:
        return Code("%s.hp = %s" % (word, rhs), OBJECT % re.escape(word))
    if kind == 5:
        args = rng.choice(["1", "1,2,3", "", "(1)"])
        return Code("%s = rand(%s)" % (lhs, args), ARGUMENTS)
    if kind == 6:
        return Code("%s = (%s" % (lhs, rhs), PAREN)
    # Without blanks the code is one word: a variable when it begins with
    # "C" or "S", whatever follows, and otherwise nothing the checker knows.
    joined = "%s=%s%s%d" % (rng.choice(MEMBERS + SYSTEM + ["C5", "S12"]), rng.choice(MEMBERS), rng.choice(OPS),
                            rng.randint(0, 99))
    if joined[0] in "CS":
        return Code(joined, None)
    return Code(joined, CONSTANT % re.escape(joined))


def code(rng):
    """A code for the "コードの実行" command, of at most 100 bytes (what the
    checker reads)."""
    for _ in range(20):
        r = rng.random()
        if r < 0.5:
            c = Code(good_code(rng), None)
        elif r < 0.9:
            word = rng.choice(["foo", "hp2", "x", "tg5"] + JA_WORDS[:8])
            c = bad_code(rng, word)
        else:
            c = Code(japanese_text(rng, 40), "any")
        if len(c.text.encode("cp932")) <= 100:
            return c
    return Code("hp = hp + 10", None)
