#!/usr/bin/python3
"""The help pages against the windows they describe, in each language:

- a caption the page names in bold (a run of capitals) or as a section's heading is a
  text of the windows in that language: the source texts for quimb95.html, the
  translations of i18n/quimb95_<language>.ts for quimb95_<language>.html;
- an Alt+letter beside such a caption is the letter it underlines in that language;
- every page has the anchors the help window opens the sections at;
- the buttons of one dialog underline different letters in every language.

    help_pages_test.py SOURCE_DIR
"""
import html
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# Each of these contexts is one dialog: its Alt+letters must differ.
ONE_DIALOG = ('quimb::TPropertiesForm', 'quimb::TScheduleForm')
ANCHORS = ['context1', 'context4', 'context5', 'context6', 'context7', 'context8',
           'context9', 'context10', 'sync']
CAPTION = re.compile(r'[A-ZČĆŠŽĐ]{2}')


def plain(text):
    """A window's text as a reader sees it: no mnemonic marks, no label markup."""
    text = text.replace('&&', '\0').replace('&', '').replace('\0', '&')
    text = re.sub(r'\\[biun]', '', text)
    return ' '.join(text.split())


def mnemonic(text):
    m = re.search(r'&([^&\s])', text.replace('&&', ''))
    return m.group(1).upper() if m else None


def texts(ts, translated):
    """(context, raw text) of every message: the translation, or the source."""
    out = []
    for context in ET.parse(ts).getroot().iter('context'):
        name = context.find('name').text
        for message in context.iter('message'):
            if translated:
                tr = message.find('translation')
                forms = tr.findall('numerusform') or [tr]
                out += [(name, f.text or '') for f in forms]
            else:
                out.append((name, message.find('source').text or ''))
    return out


def check_page(page, messages):
    faults = []
    body = page.read_text(encoding='utf-8')
    known = {}
    for _, raw in messages:
        known.setdefault(plain(raw), set()).add(mnemonic(raw))
    captions = [html.unescape(c) for c in re.findall(r'<b>([^<]*)</b>', body)]
    headings = [html.unescape(h) for h in
                re.findall(r'<h2><a name="context(?:[4-9]|10)"></a>([^<]*)</h2>', body)]
    for caption in [c for c in captions if CAPTION.search(c)] + headings:
        if plain(caption) not in known:
            faults.append(f'{page.name}: "{caption}" is no text of the windows')
    # "<b>X</b> (Alt+K" and "Alt+K <b>X</b>": K is what X underlines.
    pairs = re.findall(r'<b>([^<]*)</b>\s*\([^)]*?Alt\+(\w)\b', body)
    pairs += [(c, k) for k, c in re.findall(r'Alt\+(\w)\s*<b>([^<]*)</b>', body)]
    for caption, key in pairs:
        caption = html.unescape(caption)
        letters = known.get(plain(caption), set())
        if key.upper() not in letters:
            faults.append(f'{page.name}: "{caption}" is said to take Alt+{key}, '
                          f'but underlines {sorted(l for l in letters if l) or "nothing"}')
    for anchor in ANCHORS:
        if f'<a name="{anchor}">' not in body:
            faults.append(f'{page.name}: no anchor "{anchor}"')
    return faults


def check_dialogs(label, messages):
    faults = []
    for context in ONE_DIALOG:
        seen = {}
        for name, raw in messages:
            key = mnemonic(raw) if name == context else None
            if key and key in seen and seen[key] != plain(raw):
                faults.append(f'{label}: {context} underlines {key} in both '
                              f'"{seen[key]}" and "{plain(raw)}"')
            elif key:
                seen[key] = plain(raw)
    return faults


def main():
    root = Path(sys.argv[1])
    help_dir = root / 'shell' / 'help'
    source = texts(root / 'i18n' / 'quimb95_en.ts', translated=False)
    faults = check_page(help_dir / 'quimb95.html', source) + check_dialogs('source', source)
    pages = 1
    for ts in sorted((root / 'i18n').glob('quimb95_*.ts')):
        language = ts.stem.split('_', 1)[1]
        messages = texts(ts, translated=True)
        faults += check_dialogs(language, messages)
        page = help_dir / f'quimb95_{language}.html'
        if not page.exists():
            faults.append(f'no help page {page.name} for the translation {ts.name}')
            continue
        faults += check_page(page, messages)
        pages += 1
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f'{pages} help pages agree with their windows')


if __name__ == '__main__':
    main()
