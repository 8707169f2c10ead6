#!/usr/bin/python3
"""Builds the validation report of gascalc: index.md and SVG pictures.

Everything in the report comes from running the built gascalc-cli, the plain
reimplementation gascalc-reference and gnuplot; the only figures written here
by hand are the expected values, each with the document or test it comes from.
Gas states go to `gascalc-cli all` with their units, so the conversion into
each method's units is the program's own; a method alone runs only where a
table pins that method's own inputs.
The same program gives the same files, except for the date line (taken from
SOURCE_DATE_EPOCH when that is set). Exits with 1 when any check fails.
"""

import argparse
import csv
import datetime
import io
import json
import math
import os
import shlex
import subprocess
import sys
import tempfile
from decimal import Decimal

TOLERANCE = 1e-9  # largest |Δ| allowed between the program and the reference
STEP_DIGITS = 10  # the finest rounding step, 0.1 to the power 10

# ---------------------------------------------------------------------------
# Gas states.
#
# A state is an absolute pressure (MPa), a temperature (K) and a gas: density
# at standard conditions (kg/m³), N2 and CO2 in mole per cent, all as texts.
# `gascalc-cli all` takes a state with its units and types it into each
# method's boxes itself. The reference takes it in each method's box units,
# converted here in plain double, so the check on the grid holds the program's
# conversion too.
#
# A batch gives the absolute pressure to the gauge boxes with the barometric
# ones at 0, as the reference takes it: --pabs puts 101.325 kPa into GOST
# 8.563.2-97's barometric box in mm Hg of MMHG_PA, which GOST's own formula
# reads as GOST_MMHG_PA, so GOST would compute below the state. A single state
# on the command line, for NX-19 mod alone, shows --pabs as a user gives it.
# ---------------------------------------------------------------------------

METHODS = ("gost", "gerg91", "nx19")
METHOD_TITLE = {
    "gost": ("ГОСТ 8.563.2-97", "GOST 8.563.2-97"),
    "gerg91": ("GERG-91 мод.", "GERG-91 mod"),
    "nx19": ("NX-19 мод.", "NX-19 mod"),
}
OPTIONS = {
    "gost": ("pbar", "pgauge", "t", "co2"),
    "gerg91": ("pbar", "pgauge", "t", "density", "co2", "n2"),
    "nx19": ("pbar", "pgauge", "t", "density", "co2", "n2"),
}
BATCH_HEADER = "pbar[Pa],pgauge[MPa],t[K],density[kg/m3],co2[%],n2[%]"
KGF_PER_CM2 = 0.0980665  # MPa
MMHG_PA = 133.322387415  # the program's mmHg
GOST_MMHG_PA = 13.595 * 9.80665  # how GOST 8.563.2-97's formula reads its mm Hg box
ATMOSPHERE_PA = 101325  # what --pabs puts into the barometric boxes


def text(d):
    """A Decimal as the input boxes take it: a decimal point, no exponent."""
    t = format(d.normalize(), "f")
    return "0" if t in ("-0", "") else t


def state_arguments(p, kelvin, gas):
    """The options of `gascalc-cli all` for one state."""
    density, n2, co2 = gas
    return ["--pabs", p + "MPa", "--t", kelvin + "K", "--density", density + "kg/m3", "--co2", co2 + "%",
            "--n2", n2 + "%"]


def batch_row(p, kelvin, gas):
    """One state as a row under BATCH_HEADER."""
    density, n2, co2 = gas
    return ("0", p, kelvin, density, co2, n2)


def reference_values(method, p, kelvin, gas):
    """One state in the method's box units for the reference: the absolute
    pressure into the gauge box with the barometric one at 0."""
    density, n2, co2 = (float(v) for v in gas)
    gauge = float(p) if method == "gerg91" else float(p) / KGF_PER_CM2
    t = float(kelvin) - 273.15
    return (0.0, gauge, t, co2 / 100) if method == "gost" else (0.0, gauge, t, density, co2, n2)


# Gases of the grid: (density kg/m³, N2 %, CO2 %). The second is the gas of the
# worked examples below and the one drawn in the pictures.
GASES = [
    ("0.67", "0", "0"),
    ("0.6799", "0.8858", "0.0668"),
    ("0.75", "5", "2"),
    ("0.8", "15", "0"),
    ("0.85", "10", "10"),
    ("0.9", "0", "15"),
]
TYPICAL_GAS = GASES[1]


def steps(first, last, step):
    """first, first+step, ... up to last, as Decimal texts."""
    values, v = [], Decimal(first)
    while v <= Decimal(last):
        values.append(text(v))
        v += Decimal(step)
    return values


# ---------------------------------------------------------------------------
# Expected values from outside the program.
# ---------------------------------------------------------------------------

# GOST 30319.2-96, Appendix Г: NX-19 mod for a gas of density 0.6799 kg/m³,
# N2 0.8858 %, CO2 0.0668 %; absolute pressure (MPa), temperature (K), Кc.
WORKED_EXAMPLES = [("2.001", "270", "0.9520"), ("2.494", "280", "0.9473"), ("0.900", "290", "0.9844")]

# Figures the program's own tests pin: method, typed options, precision,
# expected output lines (or the messages of a failure), and the test.
FAIL = "String-Debug: Ошибка вычисления в элементе MathParser Обнаружена в позиции "


def failure(*positions):
    return [FAIL + str(p) for p in positions]


PINNED = [
    ("gost", {}, 4, ["K=0.9961"], "tests/methods/gost_test.cpp"),
    ("gost", {}, 3, ["K=0.996"], "tests/methods/gost_test.cpp"),
    ("gost", {}, 0, ["K=1"], "tests/methods/gost_test.cpp"),
    ("gost", {}, 10, ["K=0.9961391285"], "tests/methods/gost_test.cpp"),
    ("gost", {"pgauge": "0"}, 4, ["K=0.9999"], "tests/methods/gost_test.cpp"),
    ("gost", {"t": "0"}, 4, ["K=0.995"], "tests/methods/gost_test.cpp"),
    ("gost", {"t": "20"}, 4, ["K=0.9965"], "tests/app/main_window_gui_test.cpp"),
    ("gost", {"t": "20"}, 3, ["K=0.997"], "tests/app/main_window_test.cpp"),
    ("gost", {"t": "-273.15"}, 4, failure(83), "tests/methods/gost_test.cpp"),
    ("gerg91", {}, 4, ["z=0.97", "K=0.9719"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {}, 3, ["z=0.97", "K=0.972"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {}, 5, ["z=0.96997", "K=0.97182"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {}, 1, ["z=1", "K=1"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {}, 0, ["z=1", "K=1"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"pgauge": "3", "t": "10"}, 4, ["z=0.9358", "K=0.9376"], "tests/cli/command_test.cpp"),
    ("gerg91", {"pgauge": "12"}, 4, ["z=0.7624", "K=0.7639"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"pgauge": "14.33", "t": "2", "n2": "1.000", "co2": "0.200"}, 10,
     ["z=0.7446684463", "K=0.7460895316"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"pgauge": "18.66", "t": "21.7", "n2": "1.1", "co2": "0.7"}, 10,
     ["z=0.8059460957", "K=0.807459469"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"t": "-273.15"}, 4, ["z=4134099785.3438", "K=4141989079.3649"], "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"pgauge": "15"}, 4, failure(30, 13, 9), "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"t": "-2.7315e2"}, 4, failure(21, 4, 13, 4, 13, 9), "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"n2": "100", "co2": "0"}, 4, failure(39, 16, 124, 51, 10, 9, 5, 4, 13, 4, 13, 9),
     "tests/methods/gerg91_test.cpp"),
    ("nx19", {}, 4, ["z=0.9978", "K=0.9998"], "tests/methods/nx19_test.cpp"),
    ("nx19", {}, 3, ["z=0.998", "K=1"], "tests/methods/nx19_test.cpp"),
    ("nx19", {"t": "0"}, 4, ["z=0.9972", "K=0.9992"], "tests/methods/nx19_test.cpp"),
    ("nx19", {"t": "0"}, 3, ["z=0.997", "K=0.999"], "tests/app/main_window_gui_test.cpp"),
    ("nx19", {"pgauge": "10"}, 4, ["z=0.9784", "K=0.9804"], "tests/methods/nx19_test.cpp"),
    ("nx19", {"pbar": "0", "pgauge": "-10", "t": "30"}, 4, failure(27), "tests/methods/nx19_test.cpp"),
]

# Intermediate values the tests pin, as --details names them: the exact text,
# or "≈" and the digits a test holds to (within half a unit of the last one).
GERG_DEFAULT_CELLS = {
    "Pabs": "1.3005", "Xa": "0.01", "Xy": "0.002", "Xe": "0.988", "Zc": "0.998095288551", "Me": "16.1520835517644",
    "H": "895.52477495422", "T": "275.15", "B1": "-0.053305384585664", "B2": "-0.009780088643875",
    "B23": "-0.0509853671715251", "B3": "-0.14847670897825", "C1": "0.00269284370775897",
    "C2": "0.0015050069292075", "C3": "0.0053137864441825", "C223": "0.00207127092538025",
    "C233": "0.0033408575694545", "BStar": "0.757716046875", "CStar": "0.926695", "Bm": "-0.0528137372488832",
    "Cm": "0.00267636847053193", "b": "1.70539881334797", "C0": "0.0077839102154432", "B0": "-0.0900684848327169",
    "A1": "0.909931515167283", "A0": "0.876573138074089", "A2": "0.91024587845196", "z": "0.97", "K": "0.9719",
}
PINNED_CELLS = [
    ("gerg91", {}, 4, GERG_DEFAULT_CELLS, "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"pgauge": "14.33", "t": "2", "n2": "1.000", "co2": "0.200"}, 10,
     {"A1": "0.000589565260653235", "A0": "0.938461368875301", "A2": "0.000477950685387771"},
     "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"pgauge": "18.66", "t": "21.7", "n2": "1.1", "co2": "0.7"}, 10,
     {"A1": "0.00004699423359944", "A0": "1.42624692654468", "A2": "0.0000331457632886399"},
     "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"t": "-273.15"}, 4, {"T": "-0.000000000000056843418860808", "b": "-8254965885175180"},
     "tests/methods/gerg91_test.cpp"),
    ("gerg91", {"n2": "0", "co2": "1.5", "pgauge": "-0.05", "t": "-20"}, 4,
     {"Xa": "0", "Xy": "0.015", "Pabs": "0.0505", "T": "253.15"}, "tests/methods/gerg91_test.cpp"),
    ("nx19", {}, 4,
     {"Pabs": "0.11113091913", "Ppk": "4.627076249", "Pa": "≈0.0308254", "T": "293.15", "Tpk": "≈195.1537114",
      "Ta": "≈1.0806251", "dTa": "≈-0.0093749", "PaStd": "≈0.0294025", "Zc": "≈0.9979911"},
     "tests/methods/nx19_test.cpp"),
]

# NX-19 mod's ranges of F, in its reduced pressure Ра and dТа = Та − 1.09:
# (code, Ра from, Ра to, Ра upper bound included, dТа from, dТа to, dТа upper included).
F_RANGES = [
    (1, 0, 2, True, 0, 0.3, True),
    (2, 0, 1.3, False, -0.25, 0, False),
    (3, 1.3, 2, False, -0.21, 0, False),
]
F_RANGE_LABEL = {
    0: "вне / outside",
    1: "0 ≤ Ра ≤ 2, 0 ≤ dТа ≤ 0.3",
    2: "0 ≤ Ра < 1.3, −0.25 ≤ dТа < 0",
    3: "1.3 ≤ Ра < 2, −0.21 ≤ dТа < 0",
}


F_RANGE_COLOUR = {0: (255, 255, 255), 1: (158, 202, 225), 2: (253, 212, 158), 3: (161, 217, 155)}


def f_range(pa, dta):
    for code, p0, p1, p1_in, d0, d1, d1_in in F_RANGES:
        if p0 <= pa and (pa <= p1 if p1_in else pa < p1) and d0 <= dta and (dta <= d1 if d1_in else dta < d1):
            return code
    return 0


def first_per_method(cases):
    return [c for i, c in enumerate(cases) if all(c[0] != d[0] for d in cases[:i])]


def plan(quick):
    """The cases and the pressures (MPa) and temperatures (K) of each check and picture;
    quick: a few of each, enough to run every part of the report."""
    if quick:
        return {
            "examples": WORKED_EXAMPLES[:1],
            "pinned": first_per_method(PINNED),
            "cells": first_per_method(PINNED_CELLS),
            "check": (["0.1", "6", "12"], ["250", "340"], [GASES[0], GASES[5]]),
            "curves": steps("0.1", "12", "2.9"),
            "plane": (steps("0.1", "12", "1.7"), steps("250", "340", "15")),
            "ranges": (steps("0", "16", "8"), steps("210", "390", "90")),
        }
    return {
        "examples": WORKED_EXAMPLES,
        "pinned": PINNED,
        "cells": PINNED_CELLS,
        "check": (["0.1"] + steps("0.5", "12", "0.5"), steps("250", "340", "5"), GASES),
        "curves": steps("0.1", "12", "0.1"),
        "plane": (steps("0.1", "12", "0.1"), steps("250", "340", "1")),
        "ranges": (steps("0", "16", "0.1"), steps("210", "390", "1")),
    }


# ---------------------------------------------------------------------------
# Running the programs.
# ---------------------------------------------------------------------------


# `all --batch` on the states of a table or picture, at the finest step.
ALL_BATCH = ["all", "--batch", "-", "--precision", str(STEP_DIGITS)]


def shown(args):
    """A command as the report prints it: the tool by its name, not its path."""
    return shlex.join(["gascalc-cli"] + args)


class Tools:
    def __init__(self, cli, reference):
        self.cli, self.reference = cli, reference

    def run(self, args, stdin="", statuses=(0, 1)):
        r = subprocess.run(args, input=stdin, capture_output=True, text=True, encoding="utf-8")
        if r.returncode not in statuses:
            raise RuntimeError(f"{shlex.join(args)}: {r.stderr}")
        return r

    def version(self):
        return self.run([self.cli, "--version"]).stdout.strip()

    def single(self, method, options, precision, details=False):
        """(exit status, output lines, message lines) of one method on its own boxes;
        the warnings of inputs no real gas has are not the program's messages."""
        args = [self.cli, method, "--precision", str(precision)]
        for name, value in options.items():
            args.append(f"--{name}={value}")
        r = self.run(args + (["--details"] if details else []))
        messages = [line for line in r.stderr.splitlines() if not line.startswith("warning: ")]
        return r.returncode, r.stdout.splitlines(), messages

    def all_json(self, state, precision, details=False):
        """`all --json` on one state: the command as the report prints it, and
        per method its object (results, typed inputs, cells) or None where it failed."""
        args = ["all", *state_arguments(*state), "--precision", str(precision), "--json"] + \
            (["--details"] if details else [])
        objects = {o["method"]: o for o in map(json.loads, self.run([self.cli] + args).stdout.splitlines())}
        return shown(args), {m: objects.get(m) for m in METHODS}

    def all_batch(self, states):
        """Per method, each state's results: dict, or None where the method failed."""
        r = self.run([self.cli] + ALL_BATCH, csv_text(BATCH_HEADER.split(","), [batch_row(*s) for s in states]))
        records = records_of(r.stdout, len(states))
        return {m: results_of(records, m + "_") for m in METHODS}

    def referenced(self, method, states):
        rows = [reference_values(method, *s) for s in states]
        r = self.run([self.reference, method], csv_text(OPTIONS[method], rows), statuses=(0,))
        return results_of(records_of(r.stdout, len(states)))


def csv_text(header, rows):
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(header)
    w.writerows(rows)
    return out.getvalue()


def records_of(table, count):
    records = list(csv.DictReader(io.StringIO(table)))
    if len(records) != count:
        raise RuntimeError(f"expected {count} result rows, got {len(records)}")
    return records


def results_of(records, prefix=""):
    """The z and K of each record (those it has), or None where its error column is not empty."""
    return [None if rec[prefix + "error"] else
            {k: float(rec[prefix + k]) for k in ("z", "K") if prefix + k in rec} for rec in records]


# ---------------------------------------------------------------------------
# The checks. Each answers (markdown lines, number of failed cases).
# ---------------------------------------------------------------------------


def check_worked_examples(tools, examples):
    density, n2, co2 = TYPICAL_GAS
    lines = [
        "| p, МПа / MPa | T, K | Pбар, кгс/см² / pbar, kgf/cm² | Pизб, кгс/см² / gauge, kgf/cm² | t, °C "
        "| ожидается Кc / expected Kc | программа / program | 10 знаков / 10 digits | итог / result "
        "| команда / command |",
        "|---:|---:|---:|---:|---:|---:|---:|---:|:---:|---|",
    ]
    failed = 0
    for p, kelvin, expected in examples:
        state = (p, kelvin, TYPICAL_GAS)
        command, rounded = tools.all_json(state, len(expected.split(".")[1]))
        _, fine = tools.all_json(state, STEP_DIGITS)
        rounded, fine = rounded["nx19"] or {}, fine["nx19"] or {}
        got, fine_k = rounded.get("K", "—"), fine.get("K", "—")
        ok = got != "—" and Decimal(got) == Decimal(expected)
        failed += not ok
        typed = " | ".join(fine.get("inputs", {}).get(o, "—") for o in ("pbar", "pgauge", "t"))
        lines.append(f"| {p} | {kelvin} | {typed} | {expected} | {got} | {fine_k} | {verdict(ok)} | `{command}` |")
    intro = (f"Газ / gas: ρ = {density} кг/м³ (kg/m³), N2 = {n2} %, CO2 = {co2} %; "
             "давление абсолютное / absolute pressure. "
             "Программа округляет до стольких знаков, сколько печатает источник (объект nx19 команды; 10 знаков — "
             "та же команда с --precision 10); the program rounds to the digits the source prints (the nx19 object "
             "of the command; 10 digits: the same command with --precision 10). Pбар, Pизб, t — тексты, которые "
             "программа сама ввела в поля NX-19 мод. (inputs в `--json`) / the texts the program itself typed into "
             "NX-19 mod's boxes.")
    return [intro, ""] + lines, failed


def check_pinned(tools, cases):
    lines = [
        "| метод / method | ввод / inputs | шаг / step | ожидается / expected | программа / program "
        "| итог / result | тест / test |",
        "|---|---|---:|---|---|:---:|---|",
    ]
    failed = 0
    for method, options, precision, expected, source in cases:
        status, out, messages = tools.single(method, options, precision)
        got = out if status == 0 else messages
        ok = got == expected
        failed += not ok
        lines.append(f"| {method} | {typed(options)} | {precision} | {cell(expected)} | {cell(got)} | {verdict(ok)} "
                     f"| {source} |")
    return lines, failed


def check_pinned_cells(tools, cases):
    lines = [
        "| метод / method | ввод / inputs | шаг / step | величина / quantity | ожидается / expected "
        "| программа / program | итог / result | тест / test |",
        "|---|---|---:|---|---:|---:|:---:|---|",
    ]
    failed = total = 0
    for method, options, precision, expected, source in cases:
        status, out, messages = tools.single(method, options, precision, details=True)
        got = dict(line.split("=", 1) for line in out) if status == 0 else {}
        for name, want in expected.items():
            ok = name in got and agrees(got[name], want)
            failed += not ok
            total += 1
            lines.append(f"| {method} | {typed(options)} | {precision} | {name} | {want} | {got.get(name, '—')} "
                         f"| {verdict(ok)} | {source} |")
    return lines, failed, total


def agrees(got, want):
    """Exactly the expected text, or for "≈x" within half a unit of x's last digit."""
    if not want.startswith("≈"):
        return got == want
    x = Decimal(want[1:])
    return abs(Decimal(got) - x) <= Decimal(5).scaleb(x.as_tuple().exponent - 1)


def typed(options):
    return " ".join(f"--{k} {v}" for k, v in options.items()) or "по умолчанию / defaults"


def cell(lines):
    """Output lines in one table cell; a failure's messages shortened to their positions."""
    if lines and all(line.startswith(FAIL) for line in lines):
        return "сбой / fails: " + ", ".join(line[len(FAIL):] for line in lines)
    return "<br>".join(lines) or "—"


def verdict(ok):
    return "✓" if ok else "**✗**"


def check_grid(tools, grid):
    pressures, temperatures, gases = grid
    states = [(p, t, g) for g in gases for t in temperatures for p in pressures]
    kpa, below = ATMOSPHERE_PA / 1000, ATMOSPHERE_PA * (1 - GOST_MMHG_PA / MMHG_PA)
    lines = [
        f"Сетка / grid: p = {pressures[0]} … {pressures[-1]} МПа / MPa ({len(pressures)} значений / values), "
        f"T = {temperatures[0]} … {temperatures[-1]} K ({len(temperatures)}), {len(gases)} газов / gases "
        "(ρ кг/м³ / kg/m³, N2 %, CO2 %): " + "; ".join(f"{d}, {n}, {c}" for d, n, c in gases) + ".",
        "",
        f"Программа: `{shown(ALL_BATCH)}`, строки / rows `{BATCH_HEADER}` с pbar = 0 (шаг 0.1^{STEP_DIGITS}; "
        "в единицы полей каждого метода переводит сама программа). Эталон: `gascalc-reference МЕТОД` — независимая "
        "реализация в double без округления (tests/reference/reference.cpp); то же состояние в единицах полей метода "
        "пересчитывает генератор, в double: абсолютное давление в поле избыточного при барометрическом 0, "
        "1 кгс/см² = 0.0980665 МПа, t = T − 273.15 °C, CO2 для ГОСТ — мольная доля; так проверяется и пересчёт "
        "единиц программой. Program: as shown, pbar = 0, at its finest step, the program itself converting into "
        "each method's box units. The reference: `gascalc-reference METHOD`, a plain double reimplementation, "
        "unrounded, given the same state converted into the method's box units by this generator in double (the "
        "absolute pressure into the gauge box with the barometric box at 0), so the program's conversion of units "
        "is checked too.",
        "",
        f"Почему не `--pabs`: с ним программа вводит {kpa:g} кПа в поле барометрического давления ГОСТ 8.563.2-97 "
        f"в мм рт. ст. по {MMHG_PA!r} Па, а формула ГОСТ читает мм рт. ст. как 13.595 × 9.80665 = {GOST_MMHG_PA:.8g} "
        f"Па, и ГОСТ считал бы при давлении на {below:.2f} Па ниже заданного. Why not `--pabs`: with it the program "
        f"types {kpa:g} kPa into GOST 8.563.2-97's barometric box in mm Hg of {MMHG_PA!r} Pa, which GOST's formula "
        f"reads as 13.595 × 9.80665 = {GOST_MMHG_PA:.8g} Pa, and GOST would compute {below:.2f} Pa below the state.",
        "",
        "| метод / method | точек / points | сбой программы / program fails | сбой эталона / reference fails "
        "| расхождение сбоев / fails differ | max \\|Δz\\| | max \\|ΔK\\| | совпадение знаков / digits agreeing "
        "| итог / result |",
        "|---|---:|---:|---:|---:|---:|---:|---:|:---:|",
    ]
    failed, agreement, where = 0, {}, []
    results = tools.all_batch(states)
    for method in METHODS:
        program, reference = results[method], tools.referenced(method, states)
        differ = sum((a is None) != (b is None) for a, b in zip(program, reference))
        deltas = {"z": 0.0, "K": 0.0}
        for a, b in zip(program, reference):
            if a is not None and b is not None:
                for k in a:
                    deltas[k] = max(deltas[k], abs(a[k] - b[k]))
        worst = max(deltas.values())
        ok = differ == 0 and worst < TOLERANCE and any(a is not None for a in program)
        failed += not ok
        dz = "—" if method == "gost" else f"{deltas['z']:.1e}"
        agreement[method] = (f"max \\|Δz\\| {dz}, " if method != "gost" else "") + \
            f"max \\|ΔK\\| {deltas['K']:.1e}: {agreeing_digits(worst)} знаков / decimal places"
        lines.append(f"| {METHOD_TITLE[method][1]} | {len(states)} | {program.count(None)} | {reference.count(None)} "
                     f"| {differ} | {dz} | {deltas['K']:.1e} | {agreeing_digits(worst)} | {verdict(ok)} |")
        where += failures_by_gas(method, states, program)
    lines += ["", f"Допуск / tolerance: \\|Δ\\| < {TOLERANCE:.0e}. Совпадение знаков: число десятичных знаков "
              "после запятой, в которых программа и эталон совпадают во всех точках / decimal places in which "
              f"the program and the reference agree at every point; the program prints {STEP_DIGITS} at its finest "
              "step."]
    if where:
        lines += ["", "Где программа не даёт значения / where the program gives no value:", ""] + where
    return lines, failed, agreement


def failures_by_gas(method, states, results):
    """One line a gas: how many states failed and the failure at the lowest pressure."""
    lines = []
    for gas in dict.fromkeys(g for _, _, g in states):
        failed = [(float(p), float(t)) for (p, t, g), r in zip(states, results) if g == gas and r is None]
        if failed:
            p, t = min(failed)
            lines.append(f"- {METHOD_TITLE[method][1]}, газ / gas {', '.join(gas)}: точек / points: {len(failed)}, "
                         f"с наименьшим давлением / at the lowest pressure: {p:g} МПа / MPa, {t:g} K")
    return lines


def agreeing_digits(delta):
    return STEP_DIGITS if delta == 0 else min(STEP_DIGITS, math.floor(-math.log10(delta)))


# ---------------------------------------------------------------------------
# Pictures.
# ---------------------------------------------------------------------------

ISOTHERMS = ["250", "270", "290", "310", "330"]
PRESSURE_LABEL = "Абсолютное давление p, МПа / absolute pressure p, MPa"
TEMPERATURE_LABEL = "Температура T, K / temperature T, K"
TERMINAL = 'set terminal svg size {w},{h} font "DejaVu Sans,13" background "white"\nset output "{out}"\n'


def gnuplot(script, work):
    path = os.path.join(work, "plot.gp")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    r = subprocess.run(["gnuplot", path], capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError("gnuplot: " + r.stderr)


def write_data(path, blocks, separator="\n\n"):
    """gnuplot data: rows of numbers ('NaN' where none), blocks apart by two
    blank lines (data sets for `index`) or by one (scan lines of a grid)."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(separator.join(
            "".join(" ".join("NaN" if v is None else repr(v) if isinstance(v, float) else str(v) for v in row) + "\n"
                    for row in block) for block in blocks))


def grid_axes(pressures, temperatures):
    """Axes of a p–T map that end at the edges of its outer cells."""
    dp = (float(pressures[1]) - float(pressures[0])) / 2
    dt = (float(temperatures[1]) - float(temperatures[0])) / 2
    return (f'set xlabel "{PRESSURE_LABEL}"\nset ylabel "{TEMPERATURE_LABEL}"\n'
            f"set xrange [{float(pressures[0]) - dp!r}:{float(pressures[-1]) + dp!r}]\n"
            f"set yrange [{float(temperatures[0]) - dt!r}:{float(temperatures[-1]) + dt!r}]\n")


def picture_curves(tools, pressures, out, work):
    """K against absolute pressure on five isotherms, one panel per method, on the same axes."""
    panels, lowest = [], 1.0
    every = tools.all_batch([(p, t, TYPICAL_GAS) for t in ISOTHERMS for p in pressures])
    for method in METHODS:
        results = every[method]
        lowest = min([lowest] + [r["K"] for r in results if r])
        data = os.path.join(work, f"curves-{method}.dat")
        write_data(data, [[(float(p), r["K"] if r else None)
                           for p, r in zip(pressures, results[j * len(pressures):(j + 1) * len(pressures)])]
                          for j in range(len(ISOTHERMS))])
        ru, en = METHOD_TITLE[method]
        panels.append(f'set title "{ru} / {en}"\nset ylabel "{"Кc" if method == "nx19" else "K"}"\nplot ' + ", ".join(
            f'"{data}" index {j} using 1:2 with lines lw 2 title "{t} K"' for j, t in enumerate(ISOTHERMS)) + "\n")
    script = TERMINAL.format(w=1350, h=520, out=out)
    script += f"set multiplot layout 1,3\nset grid\nset xrange [0:{pressures[-1]}]\n"
    script += f"set yrange [{math.floor(lowest * 20) / 20!r}:1.02]\n"
    script += f'set xlabel "{PRESSURE_LABEL}" font ",11"\nset key bottom left\n'
    gnuplot(script + "".join(panels) + "unset multiplot\n", work)


def picture_difference(tools, plane, out, work):
    """Кc(NX-19 mod) − K(GERG-91 mod) over the p–T plane."""
    pressures, temperatures = plane
    results = tools.all_batch([(p, t, TYPICAL_GAS) for t in temperatures for p in pressures])
    nx, gerg = results["nx19"], results["gerg91"]
    differences = [a["K"] - b["K"] if a and b else None for a, b in zip(nx, gerg)]
    data = os.path.join(work, "difference.dat")
    write_data(data, [[(float(p), float(t), differences[j * len(pressures) + i]) for i, p in enumerate(pressures)]
                      for j, t in enumerate(temperatures)], "\n")
    biggest = max(abs(d) for d in differences if d is not None)
    limit = max(biggest, 1e-6)
    script = TERMINAL.format(w=900, h=620, out=out) + grid_axes(pressures, temperatures)
    script += (
        'set cblabel "Кc(NX-19) − K(GERG-91)"\n'
        f"set cbrange [{-limit!r}:{limit!r}]\n"
        "set palette defined (-1 '#2166ac', 0 '#f7f7f7', 1 '#b2182b')\n"
        'set title "Кc(NX-19 мод.) − K(GERG-91 мод.)"\n'
        "set object 1 rectangle from graph 0,0 to graph 1,1 behind fillcolor '#b0b0b0' fillstyle solid\n"
        # isolines every 0.001, drawn from a table gnuplot makes of the same grid
        f'set contour base\nunset surface\nset cntrparam levels incremental -0.02,0.001,0.02\n'
        f'set table "{data}.lines"\nsplot "{data}" using 1:2:3 with lines\nunset table\n'
        f'plot "{data}" using 1:2:3 with image notitle, "{data}.lines" using 1:2 with lines lc "#404040" '
        'lw 0.6 notitle\n'
    )
    gnuplot(script, work)
    return biggest


def picture_f_ranges(tools, plane, out, work):
    """Where NX-19 mod's F ranges hold over the p–T plane, from the program's Ра and dТа.

    For one gas Ра depends on the pressure alone and dТа on the temperature
    alone, so the i-th run, at the i-th pressure and the i-th temperature (the
    last of the shorter list once it runs out), gives one of each."""
    pressures, temperatures = plane
    pa, dta = [], []
    for i in range(max(len(pressures), len(temperatures))):
        p, t = pressures[min(i, len(pressures) - 1)], temperatures[min(i, len(temperatures) - 1)]
        command, runs = tools.all_json((p, t, TYPICAL_GAS), STEP_DIGITS, details=True)
        if runs["nx19"] is None:
            raise RuntimeError(f"{command}: NX-19 mod gives no value")
        cells = runs["nx19"]["details"]
        if i < len(pressures):
            pa.append(float(cells["Pa"]))
        if i < len(temperatures):
            dta.append(float(cells["dTa"]))
    data = os.path.join(work, "ranges.dat")
    write_data(data, [[(float(p), float(t)) + F_RANGE_COLOUR[f_range(a, d)] for p, a in zip(pressures, pa)]
                      for t, d in zip(temperatures, dta)], "\n")
    script = TERMINAL.format(w=900, h=680, out=out) + grid_axes(pressures, temperatures)
    script += (
        'set title "Области функции F метода NX-19 мод. / ranges of the F of NX-19 mod"\n'
        'set key outside bottom center vertical maxrows 2 font ",11"\n'
        f'plot "{data}" using 1:2:3:4:5 with rgbimage notitle'
    )
    for code in (1, 2, 3, 0):
        colour = "#%02x%02x%02x" % F_RANGE_COLOUR[code]
        script += f', keyentry with boxes fill solid border lc "black" fc "{colour}" title "{F_RANGE_LABEL[code]}"'
    gnuplot(script + "\n", work)
    return {"pa": (min(pa), max(pa)), "dta": (min(dta), max(dta))}


# ---------------------------------------------------------------------------
# The report.
# ---------------------------------------------------------------------------


def passed(cases, failed):
    return f"{len(cases) - failed}/{len(cases)}"


def report_date():
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    now = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc) if epoch else \
        datetime.datetime.now(datetime.timezone.utc)
    return now.date().isoformat()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="the built gascalc-cli")
    parser.add_argument("--reference", required=True, help="the built gascalc-reference")
    parser.add_argument("--out", required=True, help="folder for index.md and the pictures")
    parser.add_argument("--quick", action="store_true", help="a few cases and small grids: checks that the generator runs")
    args = parser.parse_args()
    command = shlex.join(sys.argv)

    tools = Tools(args.cli, args.reference)
    g = plan(args.quick)
    os.makedirs(args.out, exist_ok=True)
    worked, worked_failed = check_worked_examples(tools, g["examples"])
    pinned, pinned_failed = check_pinned(tools, g["pinned"])
    cells, cells_failed, cells_total = check_pinned_cells(tools, g["cells"])
    grid, grid_failed, agreement = check_grid(tools, g["check"])
    with tempfile.TemporaryDirectory() as work:
        picture_curves(tools, g["curves"], os.path.join(args.out, "k-against-pressure.svg"), work)
        biggest = picture_difference(tools, g["plane"], os.path.join(args.out, "nx19-minus-gerg91.svg"), work)
        span = picture_f_ranges(tools, g["ranges"], os.path.join(args.out, "nx19-f-ranges.svg"), work)
    plane = f"p = {g['ranges'][0][0]} … {g['ranges'][0][-1]} МПа / MPa, T = {g['ranges'][1][0]} … {g['ranges'][1][-1]} K"

    failed = worked_failed + pinned_failed + cells_failed + grid_failed
    density, n2, co2 = TYPICAL_GAS
    gas = f"ρ = {density} кг/м³ (kg/m³), N2 = {n2} %, CO2 = {co2} %"
    md = [
        "# Проверка расчётов gascalc / gascalc validation report",
        "",
        f"- Программа / program: `{tools.version()}`",
        f"- Дата / date: {report_date()}",
        f"- Команда / command: `{command}`",
        f"- Итог / outcome: {'все проверки пройдены / every check passed' if failed == 0 else f'**{failed} проверок не пройдено / checks failed**'}"
        f" — примеры ГОСТ 30319.2-96 / worked examples {passed(g['examples'], worked_failed)}, "
        f"значения тестов / pinned figures {passed(g['pinned'], pinned_failed)}, "
        f"промежуточные / intermediate {cells_total - cells_failed}/{cells_total}, "
        f"методы на сетке / methods on the grid {passed(METHODS, grid_failed)}",
        "- Совпадение с независимой реализацией / agreement with the independent reimplementation: "
        + "; ".join(f"{METHOD_TITLE[m][1]}: {agreement[m]}" for m in METHODS),
        "",
        "Каждое значение получено запуском `gascalc-cli` — того же расчёта, что в окне программы. "
        "Every value comes from running `gascalc-cli`, the same calculation as in the program's window. "
        "Состояние газа (давление, температура, плотность, CO2, N2) задаётся командой `gascalc-cli all` с единицами "
        "у значений; в единицы полей каждого метода его переводит сама программа (15 значащих цифр). Таблица 1 и "
        "рис. 3 — `all --pabs … --json` (абсолютное давление программа делит на 101.325 кПа барометрического и "
        "остальное избыточное); таблица 3 и рис. 1, 2 — `all --batch`, абсолютное давление в поле избыточного при "
        "барометрическом 0; только таблицы раздела 2, закреплённые тестами на вводе самого метода, — командой "
        "метода. A gas state (pressure, temperature, density, CO2, N2) is given to `gascalc-cli all` with units on "
        "its values; the program itself converts it into each method's box units (15 significant digits). Table 1 "
        "and Fig. 3 come from `all --pabs … --json` (the program splits the absolute pressure into 101.325 kPa "
        "barometric and the rest gauge); table 3 and Figs. 1 and 2 from `all --batch`, the absolute pressure into "
        "the gauge box with the barometric one at 0; only the tables of section 2, which the tests pin on a "
        "method's own inputs, come from that method's command.",
        "",
        "## 1. Примеры ГОСТ 30319.2-96, приложение Г (NX-19 мод.) / worked examples of GOST 30319.2-96, Appendix Г",
        "",
    ] + worked + [
        "",
        "## 2. Значения, закреплённые тестами программы / figures pinned by the program's tests",
        "",
        "Здесь каждый метод считает сам по себе, на вводе теста в единицах своих полей: "
        "`gascalc-cli МЕТОД [ввод] --precision ШАГ`. "
        "Ожидается то, что печатает программа, знак в знак; сбой — сообщения программы (номера позиций). "
        "Here each method runs on its own, on the test's inputs in its own box units: "
        "`gascalc-cli METHOD [inputs] --precision STEP`. "
        "Expected is the program's output, character for character; a failure is the program's messages "
        f"(`{FAIL}…`, positions shown).",
        "",
    ] + pinned + [
        "",
        "Промежуточные величины (ячейки расчёта, `gascalc-cli МЕТОД [ввод] --precision ШАГ --details`): текст знак в "
        "знак, или «≈» — в пределах половины последнего знака. Intermediate quantities (the calculation's cells, "
        "`gascalc-cli METHOD [inputs] --precision STEP --details`): the text character for "
        "character, or \"≈\": within half a unit of the last digit shown.",
        "",
    ] + cells + [
        "",
        "## 3. Независимая проверка на сетке / independent check on a grid",
        "",
    ] + grid + [
        "",
        "## 4. Графики / pictures",
        "",
        f"Газ / gas: {gas}.",
        "",
        "![K(p)](k-against-pressure.svg)",
        "",
        "Рис. 1. Коэффициент сжимаемости K (Кc) в зависимости от абсолютного давления на изотермах "
        f"{', '.join(ISOTHERMS)} K, по каждому методу; линия обрывается там, где метод не даёт значения. "
        "Fig. 1. Compressibility coefficient K (Кc) against absolute pressure on the isotherms, one panel per method; "
        "a line that stops: the method has no value there.",
        "",
        "![NX-19 − GERG-91](nx19-minus-gerg91.svg)",
        "",
        "Рис. 2. Разность Кc(NX-19 мод.) − K(GERG-91 мод.) на плоскости давление–температура; "
        f"наибольшая |разность| {biggest:.4f}; линии через 0.001; серое — у GERG-91 мод. нет решения. "
        "Fig. 2. The difference Кc(NX-19 mod) − K(GERG-91 mod) over the pressure–temperature plane; "
        f"largest |difference| {biggest:.4f}; isolines every 0.001; grey: GERG-91 mod has no root there.",
        "",
        "![F ranges](nx19-f-ranges.svg)",
        "",
        "Рис. 3. Области, в которых метод NX-19 мод. определён (диапазоны функции F по Ра и dТа = Та − 1.09, "
        "значения Ра и dТа — из расчёта программы); вне их программа считает, но метод не применим. "
        f"Плоскость / plane: {plane}: Ра = {span['pa'][0]:.4f} … {span['pa'][1]:.4f}, "
        f"dТа = {span['dta'][0]:.4f} … {span['dta'][1]:.4f}. "
        "Fig. 3. Where NX-19 mod is defined: the ranges of its function F in Ра and dТа = Та − 1.09, "
        "with Ра and dТа as the program computes them; outside them the program computes, the method does not apply.",
        "",
    ]
    with open(os.path.join(args.out, "index.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(md))
    print(f"{os.path.join(args.out, 'index.md')}: {failed} failed checks")
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, OSError) as e:
        print(f"validation-report: {e}", file=sys.stderr)
        sys.exit(2)
