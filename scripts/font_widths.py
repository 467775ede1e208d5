#!/usr/bin/env python3
# Prints the advance widths of a TrueType font for the 256 code-page 1250 bytes, in font
# units (document/text_font_widths.cpp holds them for Liberation Sans):
#   python3 scripts/font_widths.py /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
import struct, sys
path = sys.argv[1]
data = open(path, 'rb').read()
numTables = struct.unpack('>H', data[4:6])[0]
tables = {}
for i in range(numTables):
    tag, _, off, length = struct.unpack('>4sIII', data[12+16*i:28+16*i])
    tables[tag.decode()] = (off, length)
def tab(t): o,l = tables[t]; return data[o:o+l]
head = tab('head'); upem = struct.unpack('>H', head[18:20])[0]
hhea = tab('hhea'); nhm = struct.unpack('>H', hhea[34:36])[0]
hmtx = tab('hmtx')
def adv(g):
    g = min(g, nhm-1); return struct.unpack('>H', hmtx[4*g:4*g+2])[0]
cmap = tab('cmap'); n = struct.unpack('>H', cmap[2:4])[0]
sub = None
for i in range(n):
    pid, eid, off = struct.unpack('>HHI', cmap[4+8*i:12+8*i])
    if pid == 3 and eid == 1: sub = cmap[off:]
fmt = struct.unpack('>H', sub[0:2])[0]; assert fmt == 4
segx2 = struct.unpack('>H', sub[6:8])[0]; seg = segx2//2
ends = struct.unpack('>%dH'%seg, sub[14:14+segx2])
starts = struct.unpack('>%dH'%seg, sub[16+segx2:16+2*segx2])
deltas = struct.unpack('>%dh'%seg, sub[16+2*segx2:16+3*segx2])
ro_off = 16+3*segx2
ros = struct.unpack('>%dH'%seg, sub[ro_off:ro_off+segx2])
def glyph(c):
    for i in range(seg):
        if starts[i] <= c <= ends[i]:
            if ros[i] == 0: return (c + deltas[i]) & 0xFFFF
            a = ro_off + 2*i + ros[i] + 2*(c-starts[i])
            g = struct.unpack('>H', sub[a:a+2])[0]
            return 0 if g == 0 else (g + deltas[i]) & 0xFFFF
    return 0
print(upem, file=sys.stderr)
out = []
for b in range(256):
    try: ch = bytes([b]).decode('cp1250')
    except UnicodeDecodeError: ch = None
    out.append(adv(glyph(ord(ch))) if ch and b >= 32 else 0)
print(out)
