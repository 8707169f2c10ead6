// gascalc-cli in-process with --uncertainty: the uncertainty of K as
// GOST 30319.2-96 gives it, in lines, JSON and batch columns, for one method
// and for all; the inputs' uncertainties as options and columns, and what
// they refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/data.h"
#include "tests/cli/command_fixture.h"
#include "tests/validation/pinned.h"

namespace gascalc::cli {
namespace {

using Args = std::vector<std::string>;

const std::string kGostNote =
    "note: GOST 30319.2-96 gives the uncertainty of K for GERG-91 mod and NX-19 mod, none for GOST 8.563.2-97\n";

// GOST 30319.2-96, Appendix Д: the worked example's state and the inputs'
// uncertainties, through `all` as a user gives them, for both methods at once.
TEST(Uncertainty, TheWorkedExampleOfTheStandard) {
    const std::vector<testing::UncertaintyExample> examples = testing::uncertaintyExamples();
    ASSERT_FALSE(examples.empty());
    const testing::UncertaintyExample& e = examples.front();
    const auto text = [](double x) { return formatReal(x); };
    const Ran r = run({"all", "--pabs", text(e.example.megapascal) + "MPa", "--t", text(e.example.kelvin) + "K",
                       "--density", text(e.example.density), "--co2", text(e.example.co2) + "%", "--n2",
                       text(e.example.n2) + "%", "--uncertainty", "--dp", text(e.dp), "--dt", text(e.dt),
                       "--ddensity", text(e.ddensity), "--dn2", text(e.dn2), "--dco2", text(e.dco2)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "gost: " + kGostNote);
    for (const testing::UncertaintyExample& c : examples) {
        const std::string line = c.example.method + " z=";
        const auto at = r.out.find("\n" + line);
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string shown = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
        EXPECT_NE(shown.find(" K=" + testing::withoutTrailingZeros(c.example.k) + " dK_method=0.11% dK_inputs=" +
                             c.inputs + "% dK="),
                  std::string::npos)
            << shown;
        EXPECT_TRUE(shown.ends_with(" dK_given=dp,dt,ddensity,dn2,dco2")) << shown;
    }
    EXPECT_EQ(r.out.rfind("gost K=0.9538\n", 0), 0u) << r.out;  // the method the standard does not cover
}

// After the results, each on a line: δ, δи.д and δK, and which inputs'
// uncertainties were given; as an object in JSON. A figure the standard does
// not give is none (null); so is all of it for gost, with a plain note.
TEST(Uncertainty, OneMethodInLinesAndJson) {
    const struct {
        Args args;
        std::string out, err;
    } cases[] = {
        {{"gerg91", "--uncertainty", "--dp", "1", "--dt", "0.35%"},
         "z=0.97\nK=0.9719\ndK_method=0.11%\ndK_inputs=0.05%\ndK=0.12%\ndK_given=dp,dt\n", ""},
        {{"gerg91", "--uncertainty"}, "z=0.97\nK=0.9719\ndK_method=0.11%\ndK_inputs=0.00%\ndK=0.11%\ndK_given=none\n",
         ""},
        {{"gerg91", "--uncertainty", "--dt", "1", "--json"},
         "{\"method\":\"gerg91\",\"z\":\"0.97\",\"K\":\"0.9719\",\"uncertainty\":{\"dK_method\":\"0.11%\","
         "\"dK_inputs\":\"0.14%\",\"dK\":\"0.18%\",\"given\":[\"dt\"]}}\n",
         ""},
        // NX-19 mod's start state lies in no range of Table 1: no δ, and a warning says why.
        {{"nx19", "--uncertainty", "--dco2", "10"},
         "z=0.9978\nK=0.9998\ndK_method=none\ndK_inputs=0.00%\ndK=none\ndK_given=dco2\n",
         "warning: NX-19 mod: ρc = 0.7 kg/m3, T = 293.15 K, p = 0.11113091913 MPa lie outside the ranges where "
         "GOST 30319.2-96 establishes the uncertainty of K\n"},
        // At 10 °C ρc = 0.7 lies in rows 1 and 4 of Table 1: the larger δ.
        {{"nx19", "--uncertainty", "--json", "--t", "10"},
         "{\"method\":\"nx19\",\"z\":\"0.9975\",\"K\":\"0.9995\",\"uncertainty\":{\"dK_method\":\"0.13%\","
         "\"dK_inputs\":\"0.00%\",\"dK\":\"0.13%\",\"given\":[]},\"inputs\":{\"t\":\"10\"}}\n",
         ""},
        {{"gost", "--uncertainty", "--dp", "1"}, "K=0.9961\n", kGostNote},
        {{"gost", "--uncertainty", "--json"}, "{\"method\":\"gost\",\"K\":\"0.9961\",\"uncertainty\":null}\n",
         kGostNote},
    };
    for (const auto& c : cases) {
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.args[1];
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
    }
    // With --details the typed values and the cells follow.
    const Ran details = run({"gerg91", "--uncertainty", "--details", "--pgauge", "1.2"});
    EXPECT_EQ(details.out.rfind("z=0.97\nK=0.9719\ndK_method=0.11%\ndK_inputs=0.00%\ndK=0.11%\ndK_given=none\n"
                                "pgauge=1.2\nPabs=1.3005\n",
                                0),
              0u)
        << details.out;
    // A failed run shows no uncertainty, as it shows no result.
    const Ran failed = run({"gerg91", "--pgauge", "15", "--uncertainty", "--dp", "1"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
}

// K as its result box shows it (the standard's examples print K to four
// places): at a coarser step δи.д follows the K shown.
TEST(Uncertainty, KAsTheResultBoxShowsIt) {
    const Args args = {"gerg91", "--uncertainty", "--dp", "100", "--dt", "100"};
    const auto inputsPart = [](const Ran& r) {
        const auto at = r.out.find("dK_inputs=");
        return r.out.substr(at, r.out.find('\n', at) - at);
    };
    Args coarse = args;
    coarse.insert(coarse.end(), {"--precision", "1"});
    EXPECT_EQ(inputsPart(run(args)), "dK_inputs=14.03%");    // K = 0.9719
    EXPECT_EQ(inputsPart(run(coarse)), "dK_inputs=13.63%");  // K = 1
}

// An input typed on the edge of a range lies on it, as the program reads the
// decimal: ρc = 0.70 at 250 K is Table 1's first row, 0.7000001 is in none.
TEST(Uncertainty, EdgesAsTyped) {
    const auto method = [](const std::string& density, const std::string& t) {
        const Ran r = run({"gerg91", "--uncertainty", "--density", density, "--t", t});
        const auto at = r.out.find("dK_method=");
        return r.out.substr(at, r.out.find('\n', at) - at) + (r.err.empty() ? "" : " with a warning");
    };
    EXPECT_EQ(method("0.70", "-23.15"), "dK_method=0.11%");
    EXPECT_EQ(method("0.7000001", "-23.15"), "dK_method=none with a warning");
    EXPECT_EQ(method("0.67", "16.85"), "dK_method=0.11%");
    EXPECT_EQ(method("0.67", "16.8500001"), "dK_method=none with a warning");
    EXPECT_EQ(method("0.6699999", "16.85"), "dK_method=none with a warning");
}

// Batch columns dp … in, dK_method, dK_inputs and dK out (for all, per
// method the standard covers); an empty field is an uncertainty not given, a
// bad one the row's error.
TEST(Uncertainty, BatchColumns) {
    const Ran batch = run({"gerg91", "--batch", "--uncertainty", "--decimal-comma"},
                          "pgauge;t;dp;dt;ddensity;dn2;dco2\n"
                          "1,2;2;1;0,35;;;\n"
                          "3;40;;1 %;;;\n"
                          "1,2;2;-1;;;;\n"
                          "15;2;1;;;;\n"
                          "1,2;2;100,5;;;;\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "");
    const Records rows = records(batch.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"pgauge", "t", "dp", "dt", "ddensity", "dn2", "dco2", "z", "K",
                                                 "dK_method", "dK_inputs", "dK", "error", "warning"}));
    const auto figures = [](const std::vector<std::string>& row) {
        return std::vector<std::string>(row.begin() + 7, row.begin() + 13);
    };
    EXPECT_EQ(figures(rows[1]), (std::vector<std::string>{"0,97", "0,9719", "0,11%", "0,05%", "0,12%", ""}));
    EXPECT_EQ(figures(rows[2]), (std::vector<std::string>{"0,9567", "0,9585", "", "0,40%", "", ""}));
    EXPECT_EQ(rows[2].back(), "GERG-91 mod: ρc = 0.68 kg/m3, T = 313.15 K, p = 3.1005 MPa lie outside the ranges "
                              "where GOST 30319.2-96 establishes the uncertainty of K");
    EXPECT_EQ(figures(rows[3]),
              (std::vector<std::string>{"", "", "", "", "", "line 4: dp takes a percentage from 0 to 100, not '-1'"}));
    EXPECT_EQ(figures(rows[4])[2] + figures(rows[4])[3] + figures(rows[4])[4], "");  // failed: no K
    EXPECT_FALSE(figures(rows[4])[5].empty());
    EXPECT_EQ(figures(rows[5])[5], "line 6: dp takes a percentage from 0 to 100, not '100,5'");

    // Each row as a single run gives it; on several threads the same bytes.
    const Ran single = run({"gerg91", "--uncertainty", "--pgauge", "1.2", "--t", "2", "--dp", "1", "--dt", "0.35"});
    EXPECT_NE(single.out.find("dK_method=0.11%\ndK_inputs=0.05%\ndK=0.12%\n"), std::string::npos) << single.out;
    EXPECT_EQ(run({"gerg91", "--batch", "--uncertainty", "--decimal-comma", "--jobs", "3"},
                  "pgauge;t;dp;dt;ddensity;dn2;dco2\n1,2;2;1;0,35;;;\n3;40;;1 %;;;\n1,2;2;-1;;;;\n15;2;1;;;;\n"
                  "1,2;2;100,5;;;;\n")
                  .out,
              batch.out);

    const Ran all = run({"all", "--batch", "--uncertainty"},
                        "pabs[MPa],t[K],density,co2[%],n2[%],dp,dt,ddensity,dn2,dco2\n"
                        "2.001,270,0.6799,0.0668,0.8858,1,0.35,0.25,2,2\n");
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.err, "gost: " + kGostNote);  // once, not a row
    const Records allRows = records(all.out);
    ASSERT_EQ(allRows.size(), 2u);
    const std::vector<std::string> header(allRows[0].begin() + 15, allRows[0].begin() + 21);
    EXPECT_EQ(header, (std::vector<std::string>{"gerg91_dK_method", "gerg91_dK_inputs", "gerg91_dK", "nx19_dK_method",
                                                "nx19_dK_inputs", "nx19_dK"}));
    EXPECT_EQ(std::vector<std::string>(allRows[1].begin() + 15, allRows[1].begin() + 21),
              (std::vector<std::string>{"0.11%", "0.09%", "0.14%", "0.11%", "0.07%", "0.13%"}));

    // Without --uncertainty the columns are refused before any row.
    const Ran refused = run({"gerg91", "--batch"}, "t,dp\n2,1\n");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "gascalc-cli: column 'dp' goes with --uncertainty\n");
    EXPECT_EQ(refused.out, "");
}

TEST(Uncertainty, WhatTheOptionsTake) {
    for (const char* typed : {"0", "100", "100%", " 1 % ", "0.35%", "1e1", "007"}) {
        const Ran r = run({"gerg91", "--uncertainty", "--dp", typed});
        EXPECT_EQ(r.status, 0) << typed << r.err;
        EXPECT_NE(r.out.find("dK_given=dp\n"), std::string::npos) << typed;
    }
    expectUsageErrors({
        {{"gerg91", "--uncertainty", "--dp", "-1"}, "--dp takes a percentage from 0 to 100, not '-1'"},
        {{"gerg91", "--uncertainty", "--dt", "100.5"}, "--dt takes a percentage from 0 to 100, not '100.5'"},
        {{"nx19", "--uncertainty", "--ddensity", "abc"}, "--ddensity takes a percentage from 0 to 100, not 'abc'"},
        {{"all", "--uncertainty", "--dn2", "1e999"}, "--dn2 takes a percentage from 0 to 100, not '1e999'"},
        {{"gerg91", "--uncertainty", "--dco2", ""}, "--dco2 takes a percentage from 0 to 100, not ''"},
        {{"gerg91", "--uncertainty", "--dco2", "1%%"}, "--dco2 takes a percentage from 0 to 100, not '1%%'"},
        {{"gerg91", "--uncertainty", "--dp", "1,5"}, "--dp takes a percentage from 0 to 100, not '1,5'"},
        {{"gerg91", "--dp", "1"}, "--dp goes with --uncertainty"},
        {{"gost", "--dt", "1", "--dp", "2"}, "--dt goes with --uncertainty"},
        {{"gerg91", "--uncertainty=yes"}, "--uncertainty takes no value"},
        {{"gerg91", "--uncertainty", "--uncertainty"}, "--uncertainty is given twice"},
        {{"gerg91", "--uncertainty", "--dp", "1", "--dp=2"}, "--dp is given twice"},
        {{"gerg91", "--batch", "--uncertainty", "--dp", "1"}, "with --batch the values come from the CSV columns"},
    });
}

}  // namespace
}  // namespace gascalc::cli
