"""What the validation report checks: the methods as the program describes
them (`gascalc-cli --methods`), the figures its tests pin and the standard's
worked examples (pinned.txt, which the tests read too), and the gas states of
the grid and the pictures.

A state is an absolute pressure (MPa), a temperature (K) and a gas: density
at standard conditions (kg/m³), N2 and CO2 in mole per cent, all as texts.
`gascalc-cli all` takes a state with its units and types it into each
method's boxes itself. The reference takes it in each method's box units,
converted here in plain double with the sizes of the program's own units, so
the check on the grid holds the program's conversion too.

A batch gives the absolute pressure to the gauge boxes with the barometric
ones at 0, as the reference takes it: --pabs puts 101.325 kPa into GOST
8.563.2-97's barometric box in mm Hg of the program's mmHg, which GOST's own
formula reads as GOST_MMHG_PA, so GOST would compute below the state. A single
state on the command line, for NX-19 mod alone, shows --pabs as a user gives it.
"""

import json
import os
import subprocess
from decimal import Decimal

STEP_DIGITS = 10  # the finest rounding step, 0.1 to the power 10
PINNED_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pinned.txt")
BATCH_HEADER = "pbar[Pa],pgauge[MPa],t[K],density[kg/m3],co2[%],n2[%]"
GOST_MMHG_PA = 13.595 * 9.80665  # how GOST 8.563.2-97's formula reads its mm Hg box
# A batch row's state in these units (BATCH_HEADER); the reference's, converted into each box's unit.
STATE_UNITS = {"pbar": "MPa", "pgauge": "MPa", "t": "K", "density": "kg/m3", "co2": "%", "n2": "%"}


class Methods:
    """The program's list of methods and its units, as `gascalc-cli --methods` prints them."""

    def __init__(self, cli):
        r = subprocess.run([cli, "--methods"], capture_output=True, text=True, encoding="utf-8")
        if r.returncode != 0:
            raise RuntimeError(f"{cli} --methods: {r.stderr}")
        listed = json.loads(r.stdout, parse_float=Decimal)
        self.methods = listed["methods"]
        self.names = tuple(m["name"] for m in self.methods)
        self.units = {u["name"]: u for u in listed["units"]}

    def method(self, name):
        return next(m for m in self.methods if m["name"] == name)

    def title(self, name):
        """(Russian title, English title)."""
        m = self.method(name)
        return m["russian_title"], m["title"]

    def options(self, name):
        return tuple(o["name"] for o in self.method(name)["options"])

    def results(self, name):
        return tuple(r["name"] for r in self.method(name)["results"])

    def symbol(self, name, result):
        return next(r["symbol"] for r in self.method(name)["results"] if r["name"] == result)

    def size(self, unit):
        """One of the unit in its quantity's base unit, as a double (mmHg: 133.322387415 Pa)."""
        return float(self.units[unit]["scale"])

    def convert(self, value, unit, to):
        """A double in `unit` in the unit `to`, one division by the exact ratio of their sizes
        (the shift of the zero added first where the zeros differ)."""
        a, b = self.units[unit], self.units[to]
        if a["zero"] == b["zero"]:
            return value / float(b["scale"] / a["scale"])
        return value * float(a["scale"] / b["scale"]) + float((a["zero"] - b["zero"]) / b["scale"])

    def box_values(self, name, p, kelvin, gas):
        """One state in the method's box units for the reference: the absolute
        pressure into the gauge box with the barometric one at 0."""
        density, n2, co2 = gas
        state = {"pbar": "0", "pgauge": p, "t": kelvin, "density": density, "co2": co2, "n2": n2}
        return tuple(self.convert(float(state[o["name"]]), STATE_UNITS[o["name"]], o["unit"])
                     for o in self.method(name)["options"])

    def ranges(self, name):
        """The method's ranges (F of NX-19 mod): each as listed, with a label per region."""
        return self.method(name)["ranges"]

    def uncertainty(self, name):
        """What GOST 30319.2-96 gives of the method's uncertainty (its bands, recommended range and
        its program's limits), or None."""
        return self.method(name)["uncertainty"]

    def uncertain(self):
        """The methods GOST 30319.2-96 gives the uncertainty of."""
        return tuple(n for n in self.names if self.uncertainty(n) is not None)


def region_label(ranges, region):
    """"0 ≤ Ра < 1.3, −0.25 ≤ dТа < 0": a region as the method writes its quantities."""
    def number(x):
        return f"{float(x):g}".replace("-", "−")
    return ", ".join(f"{number(i['from'])} {'≤' if i['from_included'] else '<'} {symbol} "
                     f"{'≤' if i['to_included'] else '<'} {number(i['to'])}"
                     for symbol, i in zip(ranges["symbols"], region))


def in_region(region, values):
    """Whether the doubles lie in the region, each bound read as the double the program compares with."""
    def inside(i, x):
        low, high = float(i["from"]), float(i["to"])
        return (low <= x if i["from_included"] else low < x) and (x <= high if i["to_included"] else x < high)
    return all(inside(i, x) for i, x in zip(region, values))


# ---------------------------------------------------------------------------
# Pinned figures and worked examples, from pinned.txt.
# ---------------------------------------------------------------------------

FAIL = "String-Debug: Ошибка вычисления в элементе MathParser Обнаружена в позиции "


def failure(*positions):
    return [FAIL + str(p) for p in positions]


def read_pinned(path=PINNED_FILE):
    """(worked examples, worked examples of the uncertainty, pinned results and failures, pinned
    cells), in the file's order: examples per method as (p, T, K, gas), those of the uncertainty as
    (method, p, T, K, gas, the inputs' uncertainties as (dp, dt, ddensity, dn2, dco2), δи.д), the
    others as (method, inputs, step, expected, test)."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            if line[0] == " ":
                entries[-1] += line.split()
            else:
                entries.append(line.split())
    examples, uncertainties, pinned, cells = {}, [], [], []
    for kind, *words in entries:
        if kind == "example":
            method, density, n2, co2, p, kelvin, k = words
            examples.setdefault(method, []).append((p, kelvin, k, (density, n2, co2)))
            continue
        if kind == "uncertainty":
            method, density, n2, co2, p, kelvin, *given, k, inputs = words
            uncertainties.append((method, p, kelvin, k, (density, n2, co2), tuple(given), inputs))
            continue
        method, step, inputs, test, *figures = words
        typed = {} if inputs == "-" else dict(item.split("=", 1) for item in inputs.split(","))
        if kind == "results":
            pinned.append((method, typed, int(step), figures, test))
        elif kind == "fails":
            pinned.append((method, typed, int(step), failure(*figures), test))
        elif kind == "cells":
            cells.append((method, typed, int(step), dict(f.split("=", 1) for f in figures), test))
        else:
            raise RuntimeError(f"{path}: not an entry: {kind}")
    return examples, uncertainties, pinned, cells


EXAMPLES, UNCERTAINTY_EXAMPLES, PINNED, PINNED_CELLS = read_pinned()
# Appendix Г's, of NX-19 mod, and Appendix Г.2's, of GERG-91 mod.
WORKED_EXAMPLES, GERG_EXAMPLES = EXAMPLES["nx19"], EXAMPLES["gerg91"]
# The worked examples' gas: drawn in the pictures, and one of the grid's.
TYPICAL_GAS = WORKED_EXAMPLES[0][3]
# The inputs' uncertainties of Appendix Д, %: p, T, density, N2, CO2.
TYPICAL_UNCERTAINTIES = UNCERTAINTY_EXAMPLES[0][5]
UNCERTAINTY_OPTIONS = ("dp", "dt", "ddensity", "dn2", "dco2")

# Gases of the grid: (density kg/m³, N2 %, CO2 %).
GASES = [
    ("0.67", "0", "0"),
    TYPICAL_GAS,
    ("0.75", "5", "2"),
    ("0.8", "15", "0"),
    ("0.85", "10", "10"),
    ("0.9", "0", "15"),
]


def text(d):
    """A Decimal as the input boxes take it: a decimal point, no exponent."""
    t = format(d.normalize(), "f")
    return "0" if t in ("-0", "") else t


def steps(first, last, step):
    """first, first+step, ... up to last, as Decimal texts."""
    values, v = [], Decimal(first)
    while v <= Decimal(last):
        values.append(text(v))
        v += Decimal(step)
    return values


def state_arguments(p, kelvin, gas):
    """The options of `gascalc-cli all` for one state."""
    density, n2, co2 = gas
    return ["--pabs", p + "MPa", "--t", kelvin + "K", "--density", density + "kg/m3", "--co2", co2 + "%",
            "--n2", n2 + "%"]


def uncertainty_arguments(given):
    """--uncertainty and the inputs' uncertainties (%) as options."""
    return ["--uncertainty"] + [a for option, u in zip(UNCERTAINTY_OPTIONS, given) for a in ("--" + option, u)]


def batch_row(p, kelvin, gas):
    """One state as a row under BATCH_HEADER."""
    density, n2, co2 = gas
    return ("0", p, kelvin, density, co2, n2)


def first_per_method(cases):
    return [c for i, c in enumerate(cases) if all(c[0] != d[0] for d in cases[:i])]


def plan(quick):
    """The cases and the pressures (MPa) and temperatures (K) of each check and picture;
    quick: a few of each, enough to run every part of the report."""
    if quick:
        return {
            "examples": WORKED_EXAMPLES[:1],
            "gerg examples": GERG_EXAMPLES[:1],
            "uncertainty examples": UNCERTAINTY_EXAMPLES,
            "pinned": first_per_method(PINNED),
            "cells": first_per_method(PINNED_CELLS),
            "check": (["0.1", "6", "12"], ["250", "340"], [GASES[0], GASES[5]]),
            "curves": steps("0.1", "12", "2.9"),
            "plane": (steps("0.1", "12", "1.7"), steps("250", "340", "15")),
            "ranges": (steps("0", "16", "8"), steps("210", "390", "90")),
            "uncertainty": (steps("0.1", "12", "3.4"), steps("250", "340", "30")),
        }
    return {
        "examples": WORKED_EXAMPLES,
        "gerg examples": GERG_EXAMPLES,
        "uncertainty examples": UNCERTAINTY_EXAMPLES,
        "pinned": PINNED,
        "cells": PINNED_CELLS,
        "check": (["0.1"] + steps("0.5", "12", "0.5"), steps("250", "340", "5"), GASES),
        "curves": steps("0.1", "12", "0.1"),
        "plane": (steps("0.1", "12", "0.1"), steps("250", "340", "1")),
        "ranges": (steps("0", "16", "0.1"), steps("210", "390", "1")),
        "uncertainty": (steps("0.1", "12", "0.1"), steps("250", "340", "1")),
    }
