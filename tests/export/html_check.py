#!/usr/bin/env python3
"""A strict check of a page the web page export wrote.

Reads the page as bytes and reports, one per line, everything that is not
clean: bytes outside printable ASCII and CR LF, end tags that do not close the
element open at that point, unquoted attribute values, unknown entities,
character references to characters HTML does not allow, anchors that occur
twice and internal links whose target is missing. Prints nothing and exits 0
for a clean page. The html and body elements may stay open at the end.
"""

import re
import sys
from html.parser import HTMLParser

VOID = {"br"}
KNOWN = {"html", "title", "style", "body", "h1", "h2", "br", "table", "tr", "td", "span", "a", "i"}
ENTITIES = {"nbsp", "lt", "gt", "amp", "quot", "middot"}
UNQUOTED = re.compile(r"""\s[\w-]+=(?!["'])""")


def allowed(code):
    if code < 32:
        return code in (9, 10, 12, 13)
    if 127 <= code < 160:
        return False
    if 0xD800 <= code <= 0xDFFF or 0xFDD0 <= code <= 0xFDEF:
        return False
    return (code & 0xFFFE) != 0xFFFE and code <= 0x10FFFF


class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.problems = []
        self.stack = []
        self.anchors = {}
        self.links = []

    def problem(self, text):
        self.problems.append("line %d: %s" % (self.getpos()[0], text))

    def handle_starttag(self, tag, attrs):
        raw = self.get_starttag_text() or ""
        if tag not in KNOWN:
            self.problem("unknown element " + tag)
        if UNQUOTED.search(raw):
            self.problem("unquoted attribute value in " + raw)
        for name, value in attrs:
            if tag == "a" and name == "name":
                self.anchors[value] = self.anchors.get(value, 0) + 1
            if tag == "a" and name == "href" and value.startswith("#"):
                self.links.append(value[1:])
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.problem("self-closing tag " + tag)

    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            self.problem("end tag %s while %s is open" % (tag, self.stack[-1] if self.stack else "nothing"))
            return
        self.stack.pop()

    def handle_entityref(self, name):
        if name not in ENTITIES:
            self.problem("unknown entity &%s;" % name)

    def handle_charref(self, name):
        code = int(name[1:], 16) if name[:1] in "xX" else int(name)
        if not allowed(code):
            self.problem("reference to a character HTML does not allow: &#%s;" % name)

    def handle_data(self, data):
        if "&" in data:
            self.problem("bare & in text")


def check(path):
    data = open(path, "rb").read()
    problems = []
    for i, b in enumerate(data):
        if not (32 <= b <= 126 or b in (13, 10)):
            problems.append("byte %d at offset %d" % (b, i))
            break
    if re.search(rb"(?<!\r)\n", data):
        problems.append("a line end other than CR LF")
    checker = Checker()
    checker.feed(data.decode("latin-1"))
    checker.close()
    problems += checker.problems
    rest = [t for t in checker.stack if t not in ("html", "body")]
    if rest:
        problems.append("left open: " + " ".join(rest))
    for name, count in checker.anchors.items():
        if count != 1:
            problems.append("anchor %s occurs %d times" % (name, count))
    for link in checker.links:
        if checker.anchors.get(link, 0) != 1:
            problems.append("link #%s has no target" % link)
    return problems


if __name__ == "__main__":
    found = check(sys.argv[1])
    for line in found[:50]:
        print(line)
    sys.exit(1 if found else 0)
