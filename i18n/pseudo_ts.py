#!/usr/bin/env python3
"""Writes a pseudo-translation of a .ts file: every text as its source in brackets.

    pseudo_ts.py IN.ts OUT.ts

A window of the program started with it shows every text that went through the
translation system in brackets; one that does not was missed."""
import sys
import xml.etree.ElementTree as ET


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set('language', 'en')
    for message in root.iter('message'):
        text = message.findtext('source') or ''
        translation = message.find('translation')
        if translation is None:
            translation = ET.SubElement(message, 'translation')
        translation.attrib.pop('type', None)
        for form in list(translation):
            translation.remove(form)
        wrapped = '[' + text + ']'
        if message.get('numerus') == 'yes':
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, 'numerusform').text = wrapped
        else:
            translation.text = wrapped
    tree.write(target, encoding='utf-8', xml_declaration=True)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
