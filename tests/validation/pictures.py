"""The pictures of the validation report, drawn by gnuplot from what the
program computes."""

import math
import os
import subprocess

from cases import STEP_DIGITS, TYPICAL_GAS, in_region, region_label

# The colours of NX-19 mod's ranges of F in the picture: outside them, and in each.
F_RANGE_COLOUR = {0: (255, 255, 255), 1: (158, 202, 225), 2: (253, 212, 158), 3: (161, 217, 155)}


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
    for method in tools.methods.names:
        results = every[method]
        lowest = min([lowest] + [r["K"] for r in results if r])
        data = os.path.join(work, f"curves-{method}.dat")
        write_data(data, [[(float(p), r["K"] if r else None)
                           for p, r in zip(pressures, results[j * len(pressures):(j + 1) * len(pressures)])]
                          for j in range(len(ISOTHERMS))])
        ru, en = tools.methods.title(method)
        panels.append(f'set title "{ru} / {en}"\nset ylabel "{tools.methods.symbol(method, "K")}"\nplot ' + ", ".join(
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
    ranges = tools.methods.ranges("nx19")[0]
    pa_cell, dta_cell = ranges["states"][0]["cells"]
    pa, dta = [], []
    for i in range(max(len(pressures), len(temperatures))):
        p, t = pressures[min(i, len(pressures) - 1)], temperatures[min(i, len(temperatures) - 1)]
        command, runs = tools.all_json((p, t, TYPICAL_GAS), STEP_DIGITS, details=True)
        if runs["nx19"] is None:
            raise RuntimeError(f"{command}: NX-19 mod gives no value")
        cells = runs["nx19"]["details"]
        if i < len(pressures):
            pa.append(float(cells[pa_cell]))
        if i < len(temperatures):
            dta.append(float(cells[dta_cell]))
    regions = ranges["regions"]
    labels = {0: "вне / outside"} | {code: region_label(ranges, r) for code, r in enumerate(regions, 1)}

    def f_range(a, d):
        return next((code for code, r in enumerate(regions, 1) if in_region(r, (a, d))), 0)

    data = os.path.join(work, "ranges.dat")
    write_data(data, [[(float(p), float(t)) + F_RANGE_COLOUR[f_range(a, d)] for p, a in zip(pressures, pa)]
                      for t, d in zip(temperatures, dta)], "\n")
    script = TERMINAL.format(w=900, h=680, out=out) + grid_axes(pressures, temperatures)
    script += (
        'set title "Области функции F метода NX-19 мод. / ranges of the F of NX-19 mod"\n'
        'set key outside bottom center vertical maxrows 2 font ",11"\n'
        f'plot "{data}" using 1:2:3:4:5 with rgbimage notitle'
    )
    for code in [*range(1, len(regions) + 1), 0]:
        colour = "#%02x%02x%02x" % F_RANGE_COLOUR[code]
        script += f', keyentry with boxes fill solid border lc "black" fc "{colour}" title "{labels[code]}"'
    gnuplot(script + "\n", work)
    return {"pa": (min(pa), max(pa)), "dta": (min(dta), max(dta))}


def picture_uncertainty(tools, plane, given, work, out_of):
    """Per method GOST 30319.2-96 covers, its total δK (%) over the p–T plane for the worked examples'
    gas with the inputs' uncertainties `given`, the bands of Table 1 that hold for the gas outlined and
    the recommended range dashed; `out_of(method)` names each picture. Answers per method the
    smallest and largest δK drawn."""
    pressures, temperatures = plane
    density = float(TYPICAL_GAS[0])
    every = tools.all_uncertainty([(p, t, TYPICAL_GAS) for t in temperatures for p in pressures], given)
    spans = {}
    for method, totals in every.items():
        data = os.path.join(work, f"uncertainty-{method}.dat")
        write_data(data, [[(float(p), float(t), totals[j * len(pressures) + i]) for i, p in enumerate(pressures)]
                          for j, t in enumerate(temperatures)], "\n")
        shown = [d for d in totals if d is not None]
        spans[method] = (min(shown), max(shown)) if shown else (None, None)
        facts = tools.methods.uncertainty(method)

        def rectangle(number, region, style):
            _, t, p = region
            return (f"set object {number} rectangle from {float(p['from'])!r},{float(t['from'])!r} "
                    f"to {float(p['to'])!r},{float(t['to'])!r} front fillstyle empty border lc 'black' {style}\n")

        # The bands for this gas, then the recommended range; object 1 is the grey of "no δK".
        bands = [b["region"] for b in facts["bands"] if in_region(b["region"][:1], (density,))]
        objects = "".join(rectangle(n, r, "lw 1.5") for n, r in enumerate(bands, 2))
        objects += rectangle(len(bands) + 2, facts["recommended"], "dashtype 2 lw 3")
        ru, en = tools.methods.title(method)
        script = TERMINAL.format(w=900, h=640, out=out_of(method)) + grid_axes(pressures, temperatures)
        script += (
            'set cblabel "δK, %"\n'
            "set palette defined (0 '#ffffcc', 0.5 '#fd8d3c', 1 '#800026')\n"
            f'set title "δK {ru} / {en}, ρc = {TYPICAL_GAS[0]} кг/м³ (kg/m³)"\n'
            "set object 1 rectangle from graph 0,0 to graph 1,1 behind fillcolor '#b0b0b0' fillstyle solid\n"
            + objects +
            'set key outside bottom center horizontal font ",11"\n'
            f'plot "{data}" using 1:2:3 with image notitle, '
            'keyentry with lines lc "black" lw 1.5 title "таблица 1 / Table 1", '
            'keyentry with lines lc "black" dashtype 2 lw 3 title "рекомендуется / recommended"\n'
        )
        gnuplot(script, work)
    return spans
