#!/usr/bin/python3
"""Makes a Serbian Cyrillic translation from the Latin one, letter for letter:

    to_cyrillic.py quimb95_sr.ts quimb95_sr_Cyrl.ts
    to_cyrillic.py qtbase_sr.ts qtbase_sr_Cyrl.ts

Serbian writes the same words in either script, so the Cyrillic files are made again
whenever the Latin ones change. Kept in Latin: markup, placeholders, key names, file and
product names and the letters of formulas; the few texts that differ by more than their
letters are in MANUAL; the texts that go into the data files stay Latin (Windows-1250).
The help page quimb95_sr_Cyrl.html is kept by hand.
"""
import html
import re
import sys

LETTERS = {'a': 'а', 'b': 'б', 'c': 'ц', 'č': 'ч', 'ć': 'ћ', 'd': 'д', 'đ': 'ђ', 'e': 'е',
           'f': 'ф', 'g': 'г', 'h': 'х', 'i': 'и', 'j': 'ј', 'k': 'к', 'l': 'л', 'm': 'м',
           'n': 'н', 'o': 'о', 'p': 'п', 'r': 'р', 's': 'с', 'š': 'ш', 't': 'т', 'u': 'у',
           'v': 'в', 'w': 'в', 'z': 'з', 'ž': 'ж'}
# One Cyrillic letter for two Latin ones.
PAIRS = {'lj': 'љ', 'nj': 'њ', 'dž': 'џ'}
KEEP = {'e-mail', 'Quimb95', 'QUIMB95', 'QUIMB', 'Quimb', 'OK', 'TAPI', 'COM', 'VDIR', 'vdir', 'AND',
        'OR', 'NOT', 'Hex', 'Eng', 'sin', 'cos', 'tan', 'log', 'ln', 'inv', 'x', 'y', 'X', 'Y',
        'r', 'Pi', 'KiB', 'USB', 'HTML', 'Exclusive', 'vdirsyncer', 'VDIRSYNCER', 'UID',
        'Ctrl', 'Alt', 'Shift', 'Tab', 'TAB', 'Enter', 'Return', 'Esc', 'ESC', 'Home', 'End',
        'Page', 'Up', 'Down', 'Backspace', 'Delete'}
# Markup, "e-mail", label marks (\b), placeholders, file patterns, ^F and F1, paths and
# addresses, file names; else a word.
TOKEN = re.compile(r'(<[^>]*>|e-mail|\\[biun]|%\d|%n|\*\.\w+|\^[A-Z]|\bF\d+\b'
                   r'|[^\s()<>,;„“"]*[/@][^\s()<>,;„“"]*|[\w-]+\.(?:DAT|txt|UID|wav|ini|ics)\b'
                   r'|[A-Za-zčćđšžČĆĐŠŽ&]+)')


def word(latin):
    out = []
    i = 0
    while i < len(latin):
        pair = latin[i:i + 2]
        if pair.lower() in PAIRS:
            letter = PAIRS[pair.lower()]
            out.append(letter.upper() if pair[0].isupper() else letter)
            i += 2
            continue
        ch = latin[i]
        letter = LETTERS.get(ch.lower())
        out.append(ch if letter is None else letter.upper() if ch.isupper() else letter)
        i += 1
    return ''.join(out)


def text(latin):
    def one(match):
        token = match.group(0)
        if token[0] in '\\%*^<' or re.fullmatch(r'F\d+', token):
            return token
        if re.search(r'[/@.]', token):
            # "@Adresari", a notebook's name, is a word; paths and addresses are not.
            return word(token) if re.fullmatch(r'@[A-Za-zčćđšžČĆĐŠŽ]+', token) else token
        return token if token.replace('&', '') in KEEP else word(token)
    return TOKEN.sub(one, latin)


# Source texts whose Cyrillic is more than their letters.
MANUAL = {'e na stepen x': 'e на степен x', 'SORTIRAJ abced No. ': 'СОРТИРАЈ абвгд Бр. '}


def convert(match):
    inner = match.group(2)
    if '<numerusform' in inner:
        forms = re.sub(r'(<numerusform>)(.*?)(</numerusform>)', convert, inner, flags=re.S)
        return match.group(1) + forms + match.group(3)
    plain = html.unescape(inner)
    out = MANUAL.get(plain) or text(plain)
    return match.group(1) + html.escape(out, quote=False) + match.group(3)


def context(match):
    block = match.group(0)
    # A new notebook's names and the text of an event without a title go into NOTES.DAT
    # and DIARY.DAT, which hold Windows-1250: they stay Latin.
    if '<name>quimb::Notes</name>' in block or '<name>Sync</name>' in block:
        return block
    return re.sub(r'(<translation(?: [^>]*)?>)(.*?)(</translation>)', convert, block, flags=re.S)


def main():
    source = open(sys.argv[1], encoding='utf-8').read()
    source = re.sub(r'language="sr(_Latn)?"', 'language="sr_Cyrl"', source)
    source = source.replace('<!-- Serbian for', '<!-- Serbian (Cyrillic) for')
    out = re.sub(r'<context>.*?</context>', context, source, flags=re.S)
    open(sys.argv[2], 'w', encoding='utf-8').write(out)


if __name__ == '__main__':
    main()
