"""The checks of the validation report: the programs run on the cases, each
check answering its markdown lines and how many of its cases failed."""

import csv
import io
import json
import math
import shlex
import subprocess
from decimal import Decimal

from cases import (BATCH_HEADER, FAIL, GOST_MMHG_PA, STEP_DIGITS, TYPICAL_GAS, UNCERTAINTY_OPTIONS, batch_row,
                   state_arguments, uncertainty_arguments)

TOLERANCE = 1e-9  # largest |Δ| allowed between the program and the reference


# `all --batch` on the states of a table or picture, at the finest step.
ALL_BATCH = ["all", "--batch", "-", "--precision", str(STEP_DIGITS)]


def shown(args):
    """A command as the report prints it: the tool by its name, not its path."""
    return shlex.join(["gascalc-cli"] + args)


class Tools:
    """The built gascalc-cli and gascalc-reference, and the program's list of methods."""

    def __init__(self, cli, reference, methods):
        self.cli, self.reference, self.methods = cli, reference, methods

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

    def all_json(self, state, precision, details=False, extra=()):
        """`all --json` on one state, with `extra` options: the command as the report prints it, and
        per method its object (results, typed inputs, cells) or None where it failed."""
        args = ["all", *state_arguments(*state), *extra, "--precision", str(precision), "--json"] + \
            (["--details"] if details else [])
        objects = {o["method"]: o for o in map(json.loads, self.run([self.cli] + args).stdout.splitlines())}
        return shown(args), {m: objects.get(m) for m in self.methods.names}

    def all_batch(self, states):
        """Per method, each state's results: dict, or None where the method failed."""
        r = self.run([self.cli] + ALL_BATCH, csv_text(BATCH_HEADER.split(","), [batch_row(*s) for s in states]))
        records = records_of(r.stdout, len(states))
        return {m: results_of(records, self.methods.results(m), m + "_") for m in self.methods.names}

    def all_uncertainty(self, states, given):
        """`all --batch --uncertainty` with the inputs' uncertainties `given` (%) as columns:
        per method GOST 30319.2-96 covers, each state's δK in %, or None where there is none."""
        header = BATCH_HEADER.split(",") + list(UNCERTAINTY_OPTIONS)
        r = self.run([self.cli] + ALL_BATCH + ["--uncertainty"],
                     csv_text(header, [batch_row(*s) + tuple(given) for s in states]))
        records = records_of(r.stdout, len(states))
        return {m: [float(rec[m + "_dK"].rstrip("%")) if rec[m + "_dK"] else None for rec in records]
                for m in self.methods.uncertain()}

    def referenced(self, method, states):
        rows = [self.methods.box_values(method, *s) for s in states]
        r = self.run([self.reference, method], csv_text(self.methods.options(method), rows), statuses=(0,))
        return results_of(records_of(r.stdout, len(states)), self.methods.results(method))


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


def results_of(records, names, prefix=""):
    """The results of each record, or None where its error column is not empty."""
    return [None if rec[prefix + "error"] else {k: float(rec[prefix + k]) for k in names} for rec in records]


def check_worked_examples(tools, examples, method="nx19", symbol=("Кc", "Kc"), unit=("кгс/см²", "kgf/cm²")):
    """The method's worked examples (Appendix Г of NX-19 mod, Г.2 of GERG-91 mod), `symbol` its K
    and `unit` that of its pressure boxes, each in Russian and English."""
    density, n2, co2 = TYPICAL_GAS
    ru, en = tools.methods.title(method)
    lines = [
        f"| p, МПа / MPa | T, K | Pбар, {unit[0]} / pbar, {unit[1]} | Pизб, {unit[0]} / gauge, {unit[1]} | t, °C "
        f"| ожидается {symbol[0]} / expected {symbol[1]} | программа / program | 10 знаков / 10 digits | итог / result "
        "| команда / command |",
        "|---:|---:|---:|---:|---:|---:|---:|---:|:---:|---|",
    ]
    failed = 0
    for p, kelvin, expected, gas in examples:
        state = (p, kelvin, gas)
        command, rounded = tools.all_json(state, len(expected.split(".")[1]))
        _, fine = tools.all_json(state, STEP_DIGITS)
        rounded, fine = rounded[method] or {}, fine[method] or {}
        got, fine_k = rounded.get("K", "—"), fine.get("K", "—")
        ok = got != "—" and Decimal(got) == Decimal(expected)
        failed += not ok
        typed = " | ".join(fine.get("inputs", {}).get(o, "—") for o in ("pbar", "pgauge", "t"))
        lines.append(f"| {p} | {kelvin} | {typed} | {expected} | {got} | {fine_k} | {verdict(ok)} | `{command}` |")
    intro = (f"Газ / gas: ρ = {density} кг/м³ (kg/m³), N2 = {n2} %, CO2 = {co2} %; "
             "давление абсолютное / absolute pressure. "
             f"Программа округляет до стольких знаков, сколько печатает источник (объект {method} команды; 10 знаков — "
             f"та же команда с --precision 10); the program rounds to the digits the source prints (the {method} object "
             "of the command; 10 digits: the same command with --precision 10). Pбар, Pизб, t — тексты, которые "
             f"программа сама ввела в поля {ru} (inputs в `--json`) / the texts the program itself typed into "
             f"{en}'s boxes.")
    return [intro, ""] + lines, failed


def check_uncertainty_examples(tools, examples):
    """Appendix Д: δи.д by formula (86) at the worked example's state, K and the uncertainty as
    `all --uncertainty --json` gives them, at the digits the standard prints."""
    lines = [
        "| метод / method | p, МПа / MPa | T, K | δp, δT, δρ, δN2, δCO2, % | ожидается K / expected K "
        "| программа / program | ожидается δи.д / expected δ from the inputs | программа / program "
        "| δ (табл. 1 / Table 1), δK | итог / result | команда / command |",
        "|---|---:|---:|---|---:|---:|---:|---:|---|:---:|---|",
    ]
    failed = 0
    for method, p, kelvin, k, gas, given, inputs in examples:
        command, runs = tools.all_json((p, kelvin, gas), len(k.split(".")[1]), extra=uncertainty_arguments(given))
        run = runs[method] or {}
        u = run.get("uncertainty") or {}
        got_k, got = run.get("K", "—"), u.get("dK_inputs") or "—"
        ok = got_k != "—" and Decimal(got_k) == Decimal(k) and got == inputs + "%"
        failed += not ok
        lines.append(f"| {tools.methods.title(method)[1]} | {p} | {kelvin} | {', '.join(given)} | {k} | {got_k} "
                     f"| {inputs} % | {got} | {u.get('dK_method') or '—'}, {u.get('dK') or '—'} | {verdict(ok)} "
                     f"| `{command}` |")
    return lines, failed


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
    atmosphere, mmhg = tools.methods.size("atm"), tools.methods.size("mmHg")  # --pabs splits off one atm
    kpa, below = atmosphere / 1000, atmosphere * (1 - GOST_MMHG_PA / mmhg)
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
        f"в мм рт. ст. по {mmhg!r} Па, а формула ГОСТ читает мм рт. ст. как 13.595 × 9.80665 = {GOST_MMHG_PA:.8g} "
        f"Па, и ГОСТ считал бы при давлении на {below:.2f} Па ниже заданного. Why not `--pabs`: with it the program "
        f"types {kpa:g} kPa into GOST 8.563.2-97's barometric box in mm Hg of {mmhg!r} Pa, which GOST's formula "
        f"reads as 13.595 × 9.80665 = {GOST_MMHG_PA:.8g} Pa, and GOST would compute {below:.2f} Pa below the state.",
        "",
        "| метод / method | точек / points | сбой программы / program fails | сбой эталона / reference fails "
        "| расхождение сбоев / fails differ | max \\|Δz\\| | max \\|ΔK\\| | совпадение знаков / digits agreeing "
        "| итог / result |",
        "|---|---:|---:|---:|---:|---:|---:|---:|:---:|",
    ]
    failed, agreement, where = 0, {}, []
    results = tools.all_batch(states)
    for method in tools.methods.names:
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
        factor = "z" in tools.methods.results(method)
        dz = f"{deltas['z']:.1e}" if factor else "—"
        agreement[method] = (f"max \\|Δz\\| {dz}, " if factor else "") + \
            f"max \\|ΔK\\| {deltas['K']:.1e}: {agreeing_digits(worst)} знаков / decimal places"
        lines.append(f"| {tools.methods.title(method)[1]} | {len(states)} | {program.count(None)} | {reference.count(None)} "
                     f"| {differ} | {dz} | {deltas['K']:.1e} | {agreeing_digits(worst)} | {verdict(ok)} |")
        where += failures_by_gas(tools.methods.title(method)[1], states, program)
    lines += ["", f"Допуск / tolerance: \\|Δ\\| < {TOLERANCE:.0e}. Совпадение знаков: число десятичных знаков "
              "после запятой, в которых программа и эталон совпадают во всех точках / decimal places in which "
              f"the program and the reference agree at every point; the program prints {STEP_DIGITS} at its finest "
              "step."]
    if where:
        lines += ["", "Где программа не даёт значения / where the program gives no value:", ""] + where
    return lines, failed, agreement


def failures_by_gas(title, states, results):
    """One line a gas: how many states failed and the failure at the lowest pressure."""
    lines = []
    for gas in dict.fromkeys(g for _, _, g in states):
        failed = [(float(p), float(t)) for (p, t, g), r in zip(states, results) if g == gas and r is None]
        if failed:
            p, t = min(failed)
            lines.append(f"- {title}, газ / gas {', '.join(gas)}: точек / points: {len(failed)}, "
                         f"с наименьшим давлением / at the lowest pressure: {p:g} МПа / MPa, {t:g} K")
    return lines


def agreeing_digits(delta):
    return STEP_DIGITS if delta == 0 else min(STEP_DIGITS, math.floor(-math.log10(delta)))
