#!/usr/bin/env python3
"""Reads the texts of a window (atspi.py texts), one a line, from standard input and
prints those that escaped the pseudo-translation, in which every translated text stands
in brackets. Texts that are no words of the program pass: numbers, dates and times in
the English names the pseudo-translation's language gives them, single letters (the
calculator's registers), paths, addresses, file names, the program's name, the names of serial
ports and the test's own data (the words given as arguments)."""
import re
import sys

NAMES = ('January February March April May June July August September October November '
         'December Jan Feb Mar Apr Jun Jul Aug Sep Oct Nov Dec Monday Tuesday Wednesday '
         'Thursday Friday Saturday Sunday Mon Tue Wed Thu Fri Sat Sun').split()
NOT_WORDS = re.compile(r'\b[\w-]+\.(?:wav|txt|DAT|ini)\b|\b(?:%s)\b|\bQuimb95\b|\bTAPI\b|\bCOM\d+\b|'
                       r'\S*[/@]\S*|\b\w\b'
                       % '|'.join(NAMES))
LETTERS = re.compile(r'[A-Za-z\u00C0-\u024F]')


def escaped(text, data):
    if '[' in text and ']' in text:
        return False
    for word in data:
        text = text.replace(word, ' ')
    return bool(LETTERS.search(NOT_WORDS.sub(' ', text)))


def main():
    data = sys.argv[1:]
    bad = [line.rstrip('\n') for line in sys.stdin if escaped(line.rstrip('\n'), data)]
    for line in bad:
        print(line)
    sys.exit(1 if bad else 0)


if __name__ == '__main__':
    main()
