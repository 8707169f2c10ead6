#!/usr/bin/python3
"""Builds the validation report of gascalc: index.md and SVG pictures.

Everything in the report comes from running the built gascalc-cli, the plain
reimplementation gascalc-reference and gnuplot. The methods, their options,
units and ranges are the program's own (`gascalc-cli --methods`); the expected
values are those of pinned.txt, which the program's tests read too, each with
the document or test it comes from (cases.py). Gas states go to
`gascalc-cli all` with their units, so the conversion into each method's units
is the program's own; a method alone runs only where a table pins that
method's own inputs. The checks are in checks.py, the pictures in pictures.py.
The same program gives the same files, except for the date line (taken from
SOURCE_DATE_EPOCH when that is set). Exits with 1 when any check fails.
"""

import argparse
import datetime
import os
import shlex
import sys
import tempfile

sys.dont_write_bytecode = True  # the report writes only where it is told to, never beside its sources

from cases import FAIL, TYPICAL_GAS, TYPICAL_UNCERTAINTIES, UNCERTAINTY_OPTIONS, Methods, plan
from checks import (Tools, check_grid, check_pinned, check_pinned_cells, check_uncertainty_examples,
                    check_worked_examples)
from pictures import ISOTHERMS, picture_curves, picture_difference, picture_f_ranges, picture_uncertainty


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

    tools = Tools(args.cli, args.reference, Methods(args.cli))
    g = plan(args.quick)
    os.makedirs(args.out, exist_ok=True)
    worked, worked_failed = check_worked_examples(tools, g["examples"])
    gerg, gerg_failed = check_worked_examples(tools, g["gerg examples"], "gerg91", ("K", "K"), ("МПа", "MPa"))
    deltas, deltas_failed = check_uncertainty_examples(tools, g["uncertainty examples"])
    pinned, pinned_failed = check_pinned(tools, g["pinned"])
    cells, cells_failed, cells_total = check_pinned_cells(tools, g["cells"])
    grid, grid_failed, agreement = check_grid(tools, g["check"])
    with tempfile.TemporaryDirectory() as work:
        picture_curves(tools, g["curves"], os.path.join(args.out, "k-against-pressure.svg"), work)
        biggest = picture_difference(tools, g["plane"], os.path.join(args.out, "nx19-minus-gerg91.svg"), work)
        span = picture_f_ranges(tools, g["ranges"], os.path.join(args.out, "nx19-f-ranges.svg"), work)
        spans = picture_uncertainty(tools, g["uncertainty"], TYPICAL_UNCERTAINTIES, work,
                                    lambda m: os.path.join(args.out, f"uncertainty-{m}.svg"))
    plane = f"p = {g['ranges'][0][0]} … {g['ranges'][0][-1]} МПа / MPa, T = {g['ranges'][1][0]} … {g['ranges'][1][-1]} K"

    failed = worked_failed + gerg_failed + deltas_failed + pinned_failed + cells_failed + grid_failed
    density, n2, co2 = TYPICAL_GAS
    gas = f"ρ = {density} кг/м³ (kg/m³), N2 = {n2} %, CO2 = {co2} %"
    given = ", ".join(f"{o} = {u} %" for o, u in zip(UNCERTAINTY_OPTIONS, TYPICAL_UNCERTAINTIES))
    md = [
        "# Проверка расчётов gascalc / gascalc validation report",
        "",
        f"- Программа / program: `{tools.version()}`",
        f"- Дата / date: {report_date()}",
        f"- Команда / command: `{command}`",
        f"- Итог / outcome: {'все проверки пройдены / every check passed' if failed == 0 else f'**{failed} проверок не пройдено / checks failed**'}"
        f" — примеры ГОСТ 30319.2-96 / worked examples {passed(g['examples'], worked_failed)}, "
        f"приложение Г.2 / Appendix Г.2 {passed(g['gerg examples'], gerg_failed)}, "
        f"приложение Д / Appendix Д {passed(g['uncertainty examples'], deltas_failed)}, "
        f"значения тестов / pinned figures {passed(g['pinned'], pinned_failed)}, "
        f"промежуточные / intermediate {cells_total - cells_failed}/{cells_total}, "
        f"методы на сетке / methods on the grid {passed(tools.methods.names, grid_failed)}",
        "- Совпадение с независимой реализацией / agreement with the independent reimplementation: "
        + "; ".join(f"{tools.methods.title(m)[1]}: {agreement[m]}" for m in tools.methods.names),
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
        "### Приложение Г.2 (GERG-91 мод.) / Appendix Г.2 (GERG-91 mod)",
        "",
    ] + gerg + [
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
        "## 5. Погрешность K по ГОСТ 30319.2-96 / the uncertainty of K by GOST 30319.2-96",
        "",
        "Погрешность метода δ — по таблице 1 (из перекрывающихся диапазонов — наибольшая), составляющая от "
        "погрешностей исходных данных δи.д — по формуле (86), полная δK = √(δ² + δи.д²) — по формуле (85); "
        "`gascalc-cli МЕТОД … --uncertainty --dp … --dt … --ddensity … --dn2 … --dco2 …`. "
        "The method's uncertainty δ from Table 1 (the largest of overlapping ranges), the part δи.д from the "
        "inputs' uncertainties by formula (86), the total δK = √(δ² + δи.д²) by formula (85).",
        "",
        "Приложение Д / Appendix Д:",
        "",
    ] + deltas + [
        "",
    ] + [line for m in tools.methods.uncertain() for line in (
        f"![δK {m}](uncertainty-{m}.svg)",
        "",
        f"Рис. {4 + tools.methods.uncertain().index(m)}. Полная погрешность δK метода {tools.methods.title(m)[0]} "
        f"на плоскости давление–температура для газа приложения Д ({gas}) при погрешностях исходных данных "
        f"приложения Д ({given}); сплошные рамки — диапазоны таблицы 1 для этого газа, "
        "штриховая — рекомендуемая область (п. 3.2.1); серое — погрешность не установлена. "
        f"Fig. {4 + tools.methods.uncertain().index(m)}. The total δK of {tools.methods.title(m)[1]} over the "
        "pressure–temperature plane for Appendix Д's gas and input uncertainties; solid frames: Table 1's ranges "
        "for this gas, dashed: the recommended range (§3.2.1); grey: no uncertainty established. "
        f"δK = {spans[m][0]:.2f} … {spans[m][1]:.2f} %.",
        "",
    )]
    with open(os.path.join(args.out, "index.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(md))
    print(f"{os.path.join(args.out, 'index.md')}: {failed} failed checks")
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, OSError) as e:
        print(f"validation report: {e}", file=sys.stderr)
        sys.exit(2)
