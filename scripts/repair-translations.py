#!/usr/bin/env python3
"""Rebuilds the translation tables one message per key after a merge.

The tables merge by union (.gitattributes), which keeps both sides' new
entries but can lose the <message> lines between them. Each <source> line is
paired again with the translation block that follows it; a key that appears
twice keeps its first finished translation. A key with "%lld" stays a counted
(numerus) entry even when its translation lost its plural forms; run
scripts/update-translations.py afterwards to give it empty forms again.

Usage: scripts/repair-translations.py translations/*.ts
"""
import re, sys
for path in sys.argv[1:]:
    lines = open(path, encoding='utf-8').read().split('\n')
    start = next(i for i,l in enumerate(lines) if l.strip() == '<name>Glimora</name>')
    end = max(i for i,l in enumerate(lines) if l.strip() == '</context>')
    header, body, footer = lines[:start+1], lines[start+1:end], lines[end:]
    msgs = []  # (source_line, [translation lines])
    i = 0
    while i < len(body):
        l = body[i]
        s = l.strip()
        if s.startswith('<source>'):
            msgs.append([l, []])
        elif s.startswith('<translation'):
            block = [l]
            if '</translation>' not in s and not s.endswith('/>'):
                i += 1
                while '</translation>' not in body[i]:
                    block.append(body[i]); i += 1
                block.append(body[i])
            if msgs and not msgs[-1][1]:
                msgs[-1][1] = block
        i += 1
    seen = {}
    order = []
    for src, tr in msgs:
        unfinished = not tr or 'type="unfinished"' in tr[0]
        if src not in seen:
            seen[src] = tr; order.append(src)
        elif ('type="unfinished"' in (seen[src][0] if seen[src] else 'type="unfinished"')) and not unfinished:
            seen[src] = tr
    out = header[:]
    for src in order:
        tr = seen[src] or ['        <translation type="unfinished"></translation>']
        numerus = any('<numerusform' in t for t in tr) or re.search(r'%(\d+\$)?lld', src)
        out.append('    <message numerus="yes">' if numerus else '    <message>')
        out.append(src)
        out.extend(tr)
        out.append('    </message>')
    out.extend(footer)
    open(path, 'w', encoding='utf-8').write('\n'.join(out))
    print(path, len(order), 'messages')
