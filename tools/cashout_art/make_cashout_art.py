#!/usr/bin/env python3
"""Writes the cash-out pictures as SVG files:

    assets/SpriteAtlas/AFixCashoutCards: Card_, Icon_, card_logo_, pay_bubble_ and reward_paypal_
        followed by the channel name, for every payment channel but Paypal, whose set is drawn by
        hand and is the model of the others;
    assets/SpriteAtlas/AFixCashout: the order state tags state_tag1 .. state_tag4 and the order
        card backgrounds state_bg1, state_bg3 and state_bg4.

A channel is told by its card colour, its badge colour and its initials. The rasteriser has no
fonts, so the initials are drawn from a small stroke alphabet: each glyph is a few centre lines
drawn as a thick round-capped stroke. Run it from anywhere; it rewrites the files it owns.
With --check it writes nothing and fails, naming them, when any of those files differs from what
it draws (a picture edited by hand, or a change here that was not run).
"""

import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CARDS_DIR = ROOT / "assets/SpriteAtlas/AFixCashoutCards"
STATES_DIR = ROOT / "assets/SpriteAtlas/AFixCashout"
CHANNEL_HEADER = ROOT / "src/cashout/PayChannel.h"

# light / base / dark / outline, from the art guide's palette where it has the colour.
FAMILIES = {
    "blue": ("#7ddcff", "#2f8ff0", "#1e62c2", "#163f8a"),
    "green": ("#9ee886", "#4cbc50", "#2c8c1c", "#1f7a2e"),
    "orange": ("#ffdc6a", "#ff9c21", "#d8690b", "#97460a"),
    "red": ("#ff8f84", "#e8333f", "#b01f2c", "#6e0f1c"),
    "purple": ("#d3a6ff", "#9a55ee", "#6f34c2", "#43198a"),
    "pink": ("#ffb1db", "#f2489c", "#c22a74", "#7e0f44"),
    "teal": ("#8ef5e2", "#16c1a6", "#0d8e7a", "#06544a"),
    "silver": ("#ffffff", "#c0cadc", "#8c98b2", "#434d68"),
    "gold": ("#fff3a6", "#f4a81c", "#c4780a", "#6e3a02"),
    "yellow": ("#fff6a0", "#ffd21f", "#d9a800", "#7a5c00"),
    "navy": ("#7f96ff", "#3448c8", "#24338f", "#121c5a"),
    "lime": ("#e6ff8e", "#a8dc1e", "#78a80c", "#3f5a04"),
    "sky": ("#b4f3ff", "#2cc8ee", "#1490b8", "#0a5670"),
    "brown": ("#eabd8e", "#b06a30", "#7c4518", "#472408"),
    "magenta": ("#f7a6ff", "#c93fd6", "#9422a3", "#560f5f"),
    "charcoal": ("#8a8f9c", "#3a3f4b", "#262a33", "#101217"),
    "obsidian": ("#7d6fa8", "#2f2549", "#1d1630", "#0b0716"),
}

# channel: (card colour, badge colour, initials). No two channels share both colours.
CHANNELS = {
    "PayPay": ("pink", "red", "PP"),
    "Npay": ("lime", "green", "N"),
    "Paytm": ("sky", "navy", "Pt"),
    "Yandex": ("yellow", "red", "Y"),
    "OVO": ("purple", "magenta", "OVO"),
    "CashS": ("green", "charcoal", "CS"),
    "WebMoney": ("navy", "sky", "WM"),
    "DANA": ("blue", "navy", "DA"),
    "Pagseguro": ("gold", "teal", "Pg"),
    "Picpay": ("teal", "green", "Pc"),
    "MercadoPago": ("yellow", "blue", "MP"),
    "Granpay": ("orange", "navy", "Gr"),
    "Gcash": ("blue", "sky", "GC"),
    "SCB": ("purple", "gold", "SCB"),
    "TrueMoney": ("orange", "red", "TM"),
    "QIWI": ("brown", "orange", "Q"),
    "OXXO": ("red", "yellow", "OX"),
    "ZaloPay": ("silver", "blue", "Z"),
    "Boost": ("red", "charcoal", "B"),
    "Momo": ("magenta", "pink", "Mo"),
    "Amazon": ("charcoal", "orange", "A"),
    "GooglePlay": ("silver", "teal", "GP"),
    "PlayStation": ("navy", "purple", "PS"),
    "Steam": ("obsidian", "sky", "S"),
    "Walmart": ("sky", "gold", "W"),
}
HAND_DRAWN_CHANNEL = "Paypal"

# --- the stroke alphabet -------------------------------------------------------------------------
# Capitals stand from y = 0 to the baseline at y = 100, small letters from y = 36; the lines are
# the centres of a stroke STROKE wide.
STROKE = 24.0
LETTER_GAP = STROKE + 12.0
# The letters lean forward like the hand-drawn Paypal badge's.
SLANT = 0.16


def arc(cx, cy, rx, ry, start, end, steps=14):
    """Points of an elliptic arc, angles in degrees counter-clockwise as seen (y grows down)."""
    points = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        points.append((cx + rx * math.cos(a), cy - ry * math.sin(a)))
    return points


def ellipse(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, 90, 450, 28)


GLYPHS = {
    "A": [[(0, 100), (32, 0), (64, 100)], [(14, 64), (50, 64)]],
    "B": [[(0, 50), (0, 0), (22, 0)] + arc(22, 24, 24, 24, 90, -90) + [(0, 48)],
          [(0, 50), (26, 50)] + arc(26, 75, 28, 25, 90, -90) + [(0, 100), (0, 50)]],
    "C": [arc(38, 50, 38, 50, 42, 318)],
    "D": [[(0, 0), (0, 100), (20, 100)] + arc(20, 50, 42, 50, -90, 90) + [(0, 0)]],
    "G": [arc(38, 50, 38, 50, 42, 350) + [(76, 100), (76, 58), (44, 58)]],
    "M": [[(0, 100), (0, 0), (36, 66), (72, 0), (72, 100)]],
    "N": [[(0, 100), (0, 0), (58, 100), (58, 0)]],
    "O": [ellipse(36, 50, 36, 50)],
    "P": [[(0, 100), (0, 0), (26, 0)] + arc(26, 28, 30, 28, 90, -90) + [(0, 56)]],
    "Q": [ellipse(36, 50, 36, 50), [(44, 70), (76, 104)]],
    "S": [arc(30, 25, 28, 25, 30, 270) + arc(30, 75, 30, 25, 90, -150)],
    "T": [[(0, 0), (64, 0)], [(32, 0), (32, 100)]],
    "V": [[(0, 0), (32, 100), (64, 0)]],
    "W": [[(0, 0), (20, 100), (42, 34), (64, 100), (84, 0)]],
    "X": [[(0, 0), (60, 100)], [(60, 0), (0, 100)]],
    "Y": [[(0, 0), (32, 50), (64, 0)], [(32, 50), (32, 100)]],
    "Z": [[(0, 0), (60, 0), (0, 100), (60, 100)]],
    "c": [arc(30, 68, 30, 32, 45, 315)],
    "g": [ellipse(28, 66, 28, 30), [(56, 36), (56, 104)] + arc(28, 104, 28, 22, 0, -160)],
    "o": [ellipse(30, 68, 30, 32)],
    "r": [[(0, 36), (0, 100)], arc(26, 64, 26, 26, 180, 55)],
    "t": [[(16, 6), (16, 82)] + arc(34, 82, 18, 18, 180, 270) + [(46, 100)], [(0, 38), (40, 38)]],
}


def glyph_width(letter):
    return max(x for line in GLYPHS[letter] for x, _ in line)


def initials_lines(initials):
    """The centre lines of a word, letters side by side from x = 0."""
    lines, x = [], 0.0
    for letter in initials:
        lines += [[(px + x + (100 - py) * SLANT, py) for px, py in line]
                  for line in GLYPHS[letter]]
        x += glyph_width(letter) + LETTER_GAP
    return lines


def bounds(lines, pad):
    xs = [x for line in lines for x, _ in line]
    ys = [y for line in lines for _, y in line]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def path_data(lines):
    return " ".join(
        "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in line) for line in lines)


def word(initials, box, layers):
    """The initials fitted into box (x, y, width, height) and centred; `layers` are (colour,
    opacity, extra stroke width in output units, dx, dy), drawn in order, the last on top."""
    lines = initials_lines(initials)
    widest = max(extra for _, _, extra, _, _ in layers)
    x0, y0, x1, y1 = bounds(lines, STROKE / 2)
    bx, by, bw, bh = box
    scale = min((bw - widest) / (x1 - x0), (bh - widest) / (y1 - y0))
    ox = bx + (bw - (x1 - x0) * scale) / 2 - x0 * scale
    oy = by + (bh - (y1 - y0) * scale) / 2 - y0 * scale
    d = path_data(lines)
    out = []
    for colour, opacity, extra, dx, dy in layers:
        width = STROKE + extra / scale
        alpha = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
        out.append(
            f'<path d="{d}" fill="none" stroke="{colour}"{alpha} stroke-width="{width:.2f}" '
            f'stroke-linecap="round" stroke-linejoin="round" '
            f'transform="translate({ox + dx:.2f} {oy + dy:.2f}) scale({scale:.4f})"/>')
    return "\n  ".join(out)


# --- the five channel pictures -------------------------------------------------------------------

def gradient(gid, light, base, diagonal=False):
    x2, y2 = ("100%", "100%") if diagonal else ("0%", "100%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n'
            f'      <stop offset="0" stop-color="{light}"/>\n'
            f'      <stop offset="1" stop-color="{base}"/>\n'
            f'    </linearGradient>')


def svg(width, height, defs, body):
    defs_block = f"  <defs>\n    {defs}\n  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs_block}  {body}\n</svg>\n')


def letters_on_badge(outline, rim, shadow):
    """White letters with a thin rim of the badge's outline colour and a soft shadow."""
    layers = [(outline, 0.5, rim, -shadow, shadow)] if shadow else []
    return layers + [(outline, 1, rim, 0, 0), ("#ffffff", 1, 0, 0, 0)]


def badge_width(initials, narrow, per_letter):
    return narrow + per_letter * (len(initials) - 1)


def icon(card, badge, initials):
    light, base, _, outline = FAMILIES[badge]
    body = "\n  ".join([
        '<rect x="6" y="12" width="116" height="112" rx="30" fill="#1a0e3a" fill-opacity="0.3"/>',
        f'<rect x="6" y="6" width="116" height="112" rx="30" fill="{outline}"/>',
        '<rect x="11" y="11" width="106" height="102" rx="25" fill="url(#face)"/>',
        '<path d="M 24 14 L 104 14 C 110 14 114 18 114 24 L 114 40 L 14 40 L 14 24 '
        'C 14 18 18 14 24 14 Z" fill="#ffffff" fill-opacity="0.18"/>',
        word(initials, (20, 26, 88, 72), letters_on_badge(outline, 6, 4)),
    ])
    return svg(128, 128, gradient("face", light, base), body)


def card_logo(card, badge, initials):
    outline = FAMILIES[badge][3]
    body = word(initials, (14, 22, 100, 84),
                [(outline, 0.35, 10, -4, 4), (outline, 1, 10, 0, 0), ("#ffffff", 1, 0, 0, 0)])
    return svg(128, 128, "", body)


def pay_bubble(card, badge, initials):
    light, base, _, outline = FAMILIES[badge]
    shell = ('M 14 4 L 82 4 C 89 4 94 9 94 16 L 94 40 C 94 47 89 52 82 52 L 34 52 L 18 62 L 22 52 '
             'L 14 52 C 7 52 2 47 2 40 L 2 16 C 2 9 7 4 14 4 Z')
    face = ('M 15 8 L 81 8 C 86 8 90 12 90 17 L 90 39 C 90 44 86 48 81 48 L 33 48 L 26 52 L 27 48 '
            'L 15 48 C 10 48 6 44 6 39 L 6 17 C 6 12 10 8 15 8 Z')
    parts = "\n  ".join([
        f'<path d="{shell}" fill="{outline}"/>',
        f'<path d="{face}" fill="url(#face)"/>',
        word(initials, (14, 12, 68, 32), letters_on_badge(outline, 3, 1.5)),
    ])
    return svg(96, 64, gradient("face", light, base), parts)


def small_card(card, badge, initials):
    c_light, c_base, _, c_outline = FAMILIES[card]
    b_light, b_base, _, b_outline = FAMILIES[badge]
    w = badge_width(initials, 34, 7)
    body = "\n  ".join([
        '<rect x="6" y="14" width="108" height="76" rx="14" fill="#1a0e3a" fill-opacity="0.3"/>',
        f'<rect x="6" y="8" width="108" height="76" rx="14" fill="{c_outline}"/>',
        '<rect x="11" y="13" width="98" height="66" rx="10" fill="url(#card)"/>',
        f'<rect x="11" y="26" width="98" height="12" fill="{c_outline}" fill-opacity="0.45"/>',
        f'<rect x="{24 + w}" y="52" width="{74 - w}" height="8" rx="4" fill="#ffffff" '
        'fill-opacity="0.6"/>',
        f'<rect x="18" y="46" width="{w}" height="28" rx="8" fill="{b_outline}"/>',
        f'<rect x="21" y="49" width="{w - 6}" height="22" rx="6" fill="url(#badge)"/>',
        word(initials, (22, 50, w - 8, 20), letters_on_badge(b_outline, 2.5, 0)),
    ])
    defs = gradient("card", c_light, c_base) + "\n    " + gradient("badge", b_light, b_base)
    return svg(120, 96, defs, body)


def reward_card(card, badge, initials):
    c_light, c_base, _, c_outline = FAMILIES[card]
    b_light, b_base, _, b_outline = FAMILIES[badge]
    body = "\n  ".join([
        '<g transform="rotate(-6 96 80)">',
        f'  <rect x="8" y="30" width="176" height="112" rx="16" fill="{c_outline}" '
        'fill-opacity="0.3" transform="translate(0 6)"/>',
        f'  <rect x="8" y="30" width="176" height="112" rx="16" fill="{c_outline}"/>',
        '  <rect x="13" y="35" width="166" height="102" rx="12" fill="url(#card)"/>',
        f'  <rect x="13" y="52" width="166" height="16" fill="{c_outline}" fill-opacity="0.55"/>',
        '  <rect x="104" y="84" width="64" height="10" rx="5" fill="#ffffff" fill-opacity="0.6"/>',
        '  <rect x="104" y="104" width="44" height="10" rx="5" fill="#ffffff" fill-opacity="0.4"/>',
        '  <rect x="146" y="40" width="26" height="8" rx="4" fill="#ffffff" fill-opacity="0.45"/>',
        '</g>',
        '<g transform="translate(10 56) scale(0.72)">',
        '  <rect x="6" y="12" width="116" height="112" rx="30" fill="#1a0e3a" fill-opacity="0.3"/>',
        f'  <rect x="6" y="6" width="116" height="112" rx="30" fill="{b_outline}"/>',
        '  <rect x="11" y="11" width="106" height="102" rx="25" fill="url(#badge)"/>',
        '  ' + word(initials, (20, 26, 88, 72), letters_on_badge(b_outline, 6, 4)),
        '</g>',
        '<polygon points="176,6 180.5,17.5 192,22 180.5,26.5 176,38 171.5,26.5 160,22 171.5,17.5" '
        'fill="#fff09a" stroke="#9a5406" stroke-width="2.5" stroke-linejoin="round"/>',
    ])
    defs = (gradient("card", c_light, c_base, diagonal=True) + "\n    " +
            gradient("badge", b_light, b_base))
    return svg(192, 160, defs, body)


PICTURES = {
    "Card_": small_card,
    "Icon_": icon,
    "card_logo_": card_logo,
    "pay_bubble_": pay_bubble,
    "reward_paypal_": reward_card,
}


# --- the order state pictures --------------------------------------------------------------------

# tag: light / base / outline. Text sits on the middle 140 units; the ends are fixed borders.
TAGS = {
    "state_tag1": ("#ffdc6a", "#ff9c21", "#97460a"),
    "state_tag2": ("#7ddcff", "#2f8ff0", "#163f8a"),
    "state_tag3": ("#d3a6ff", "#9a55ee", "#43198a"),
    "state_tag4": ("#ff8f84", "#e8333f", "#6e0f1c"),
}

# background: rim light / rim base / outline / centre top / centre bottom.
BACKGROUNDS = {
    "state_bg1": ("#ffd49a", "#ffb45c", "#b8620f", "#fffaf1", "#fff0dc"),
    "state_bg3": ("#dcc2ff", "#b68cf2", "#5e34a8", "#fcf8ff", "#f2eaff"),
    "state_bg4": ("#f2b3b3", "#d99494", "#8a3a44", "#fdf7f7", "#f3e8ea"),
}


def tag(light, base, outline):
    # A price tag: a rounded left end with a punched hole, a notched right end.
    shape = ('M 28 {t} L 216 {t} L 196 {m} L 216 {b} L 28 {b} C 14 {b} 4 {lb} 4 {m} '
             'C 4 {lt} 14 {t} 28 {t} Z')
    outer = shape.format(t=4, b=56, m=30, lt=14, lb=46)
    inner = ('M 28 9 L 206 9 L 189 30 L 206 51 L 28 51 C 17 51 9 43 9 30 C 9 17 17 9 28 9 Z')
    body = "\n  ".join([
        f'<path d="{outer}" fill="#1a0e3a" fill-opacity="0.3" transform="translate(0 5)"/>',
        f'<path d="{outer}" fill="{outline}"/>',
        f'<path d="{inner}" fill="url(#face)"/>',
        '<path d="M 28 12 L 203 12 L 192 26 L 12 26 C 14 17 20 12 28 12 Z" fill="#ffffff" '
        'fill-opacity="0.28"/>',
        f'<circle cx="24" cy="30" r="6.5" fill="{outline}"/>',
        '<circle cx="24" cy="30" r="3.5" fill="#ffffff" fill-opacity="0.9"/>',
    ])
    return svg(220, 64, gradient("face", light, base), body)


def card_background(rim_light, rim_base, outline, centre_top, centre_bottom):
    body = "\n  ".join([
        '<rect x="8" y="14" width="944" height="340" rx="44" fill="#1a0e3a" fill-opacity="0.22"/>',
        f'<rect x="8" y="6" width="944" height="340" rx="44" fill="{outline}"/>',
        '<rect x="14" y="12" width="932" height="328" rx="38" fill="url(#rim)"/>',
        '<rect x="30" y="28" width="900" height="296" rx="26" fill="url(#centre)"/>',
        f'<rect x="30" y="28" width="900" height="296" rx="26" fill="none" stroke="{outline}" '
        'stroke-opacity="0.25" stroke-width="3"/>',
    ])
    defs = gradient("rim", rim_light, rim_base) + "\n    " + gradient(
        "centre", centre_top, centre_bottom)
    return svg(960, 360, defs, body)


def channel_names():
    text = CHANNEL_HEADER.read_text()
    return re.findall(r'\{PayChannel::\w+, "(\w+)"\}', text)


def pictures():
    """Every file this tool owns, with its text."""
    files = {}
    for name, (card, badge, initials) in CHANNELS.items():
        for prefix, draw in PICTURES.items():
            files[CARDS_DIR / f"{prefix}{name}.svg"] = draw(card, badge, initials)
    for name, colours in TAGS.items():
        files[STATES_DIR / f"{name}.svg"] = tag(*colours)
    for name, colours in BACKGROUNDS.items():
        files[STATES_DIR / f"{name}.svg"] = card_background(*colours)
    return files


def stale(files):
    """The files on disk that differ from what this tool draws, or are missing."""
    return [path for path, text in files.items()
            if not path.exists() or path.read_text() != text]


def main():
    names = channel_names()
    drawn = set(CHANNELS) | {HAND_DRAWN_CHANNEL}
    if set(names) != drawn:
        sys.exit(f"channels without pictures: {sorted(set(names) - drawn)}; "
                 f"pictures without a channel: {sorted(drawn - set(names))}")
    files = pictures()
    if sys.argv[1:] == ["--check"]:
        differ = stale(files)
        for path in differ:
            print(f"not as drawn by this tool: {path.relative_to(ROOT)}")
        sys.exit(1 if differ else 0)
    if sys.argv[1:]:
        sys.exit("usage: make_cashout_art.py [--check]")
    for path, text in files.items():
        path.write_text(text)


if __name__ == "__main__":
    main()
