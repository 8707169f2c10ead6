// Parse-and-evaluate time of the formula engine on formulas of the schemes.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "formula/evaluator.h"
#include "runtime/link.h"

namespace gascalc {
namespace {

struct Cell {
    TData value;
    void answer(TData& out) { out = value; }
};

void evaluate(benchmark::State& state, const std::string& text, int argCount) {
    goLive();
    std::array<Cell, 10> cells;
    std::array<Link, 10> links;
    for (int i = 0; i < argCount; ++i) {
        cells[static_cast<std::size_t>(i)].value = TData::real(1.1 + 0.1 * i);
        links[static_cast<std::size_t>(i)] = to<&Cell::answer>(&cells[static_cast<std::size_t>(i)]);
    }
    const std::span<const Link> arguments(links.data(), static_cast<std::size_t>(argCount));
    Evaluator evaluator;
    evaluator.setFormula(text);
    const TData event;
    for (auto _ : state) {
        const bool ok = evaluator.calculate(event, arguments);
        benchmark::DoNotOptimize(ok);
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
    goQuiet();
}

void Gost(benchmark::State& state) {
    evaluate(state,
             "round((1.00185+(%1*13.595+(%2*10000))*0.00000980665*(0.0523625-20.5799/(273.15+%3)-0.244369*%4)),%5)",
             5);
}
BENCHMARK(Gost);

void B3(benchmark::State& state) {
    evaluate(state, "-0.86834+4.0376*(0.001)*%1-5.1657*(0.000001)*%1^2", 1);
}
BENCHMARK(B3);

void F(benchmark::State& state) {
    evaluate(state, "75*10^(-5)*%1^2.3*(2-2.718282^(20*%2))+1.317*%1*(1.69-%1^2)*%2^4", 2);
}
BENCHMARK(F);

void Cm(benchmark::State& state) {
    evaluate(state,
             "(%3^3)*%4+3*(%3^2)*%1*%8*(((%4^2)*%5)^(1/3))+2.76*(%3^2)*%2*(((%4^2)*%6)^(1/3))+3*%3*(%1^2)*%8*"
             "(((%5^2)*%4)^(1/3))+6.6*%3*%1*%9*((%4*%5*%6)^(1/3))+2.76*%3*(%2^2)*(((%6^2)*%4)^(1/3))+(%1^3)*%5+"
             "3*(%1^2)*%2*%7+3*%1*(%2^2)*%10+(%2^3)*%6",
             10);
}
BENCHMARK(Cm);

void SyntaxError(benchmark::State& state) { evaluate(state, "1+2*3-4/5+sin(1)*-3", 0); }
BENCHMARK(SyntaxError);

}  // namespace
}  // namespace gascalc
