// gascalc-cli in-process: values with units, batch columns with units, and
// `all`, the three methods on one gas state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/command_fixture.h"

namespace gascalc::cli {
namespace {

using Args = std::vector<std::string>;

// Takes the first vector by value, so the caller's argument lists stay as they were; returns them
// with `more` appended. The tests use it to add options such as --json and --details to a shared
// state.
Args plus(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A value with a unit types the same text as the value in the box's own
// unit: the results and the typed texts (--json lists them) are identical.
TEST(Units, AValueWithAUnitIsTheValueInTheBoxUnit) {
    // Each case pairs options that carry units with the same state typed in the method's own box
    // unit. The second list spells out what the conversion must produce: for example, gost's pbar
    // box holds 1 atm as 759.999891725611 and gerg91's pgauge box holds 1200kPa as 1.2.
    const struct {
        Args withUnit;
        Args inBoxUnit;
    } cases[] = {
        {{"gerg91", "--pgauge", "1200kPa"}, {"gerg91", "--pgauge", "1.2"}},
        {{"nx19", "--t", "288.15K"}, {"nx19", "--t", "15"}},
        {{"gerg91", "--t=2 °C", "--density", "0.68 kg/m3"}, {"gerg91", "--t", "2", "--density", "0.68"}},
        {{"gerg91", "--pbar", "1005 mbar", "--co2", "0.002 frac", "--n2", "1 %"},
         {"gerg91", "--pbar", "0.1005", "--co2", "0.2", "--n2", "1"}},
        {{"gost", "--co2", "0.04%", "--pbar", "1 atm", "--pgauge", "2 bar"},
         {"gost", "--co2", "0.0004", "--pbar", "759.999891725611", "--pgauge", "2.03943242595586"}},
        {{"nx19", "--pgauge", "0.1MPa", "--pbar", "760mmHg"},
         {"nx19", "--pgauge", "1.01971621297793", "--pbar", "1.0332276"}},
        {{"nx19", "--pgauge", "3 kgf/cm2"}, {"nx19", "--pgauge", "3"}},
        {{"gost", "--pbar", "750 мм рт. ст.", "--pgauge", "1кгс/см²", "--t", "10 °С"},  // a Cyrillic С
         {"gost", "--pbar", "750", "--pgauge", "1", "--t", "10"}},
        {{"gerg91", "--pgauge", "1200 кПа", "--t", "275.15 К", "--density", "0.68 кг/м³"},
         {"gerg91", "--pgauge", "1.2", "--t", "2", "--density", "0.68"}},
    };
    // Both runs add --json and --details, so the output lists the inputs as well as z and K.
    // Byte-equal output therefore shows that the converted input text matches the text typed in
    // the box unit, not just that the results agree.
    for (const auto& c : cases) {
        const Ran withUnit = run(plus(c.withUnit, {"--json", "--details"}));
        const Ran inBoxUnit = run(plus(c.inBoxUnit, {"--json", "--details"}));
        EXPECT_EQ(withUnit.status, 0) << withUnit.err;
        EXPECT_EQ(withUnit.out, inBoxUnit.out) << c.withUnit[2];
    }
}

// The value shown is the text in the box unit, not as typed: 1200kPa shows as pgauge=1.2 and
// 275.15 K as t=2 (275.15 − 273.15).
TEST(Units, DetailsAndJsonShowTheTypedTexts) {
    EXPECT_EQ(run({"gerg91", "--pgauge", "1200kPa", "--t", "275.15 K", "--details"}).out.rfind(
                  "z=0.97\nK=0.9719\npgauge=1.2\nt=2\nPabs=", 0),
              0u);
    // The JSON inputs object lists only the options actually given, here pgauge alone.
    EXPECT_EQ(run({"gerg91", "--pgauge", "1200kPa", "--json"}).out,
              "{\"method\":\"gerg91\",\"z\":\"0.97\",\"K\":\"0.9719\",\"inputs\":{\"pgauge\":\"1.2\"}}\n");
    // A value given twice is a usage error, for a method and for all: which one was meant?
    EXPECT_EQ(run({"gerg91", "--pgauge", "3", "--t", "2", "--pgauge", "1200kPa", "--json"}).status, 2);
    // --t is given twice, in two units (20 and 270K). The duplicate is reported as a usage error
    // all the same.
    const Args state = {"all", "--pabs", "2.001MPa", "--density", "0.6799", "--n2", "0.8858%", "--co2", "0.0668%"};
    EXPECT_NE(run(plus(state, {"--t", "20", "--t", "270K"})).err.find("--t is given twice"), std::string::npos);
}

// A wrong unit's message lists every unit the option accepts. A blank inside the number, a decimal
// comma outside --decimal-comma, and a value too large for the box after conversion are refused as
// well.
TEST(Units, AUnitThatDoesNotFitIsAUsageErrorListingTheOptionsUnits) {
    expectUsageErrors({
        {{"gerg91", "--pgauge", "5 K"},
         "gascalc-cli: --pgauge takes Pa, kPa, MPa, bar, mbar, atm, kgf/cm2, mmHg, not 'K'"},
        {{"gost", "--pbar=750 psi"},
         "gascalc-cli: --pbar takes Pa, kPa, MPa, bar, mbar, atm, kgf/cm2, mmHg, not 'psi'"},
        {{"nx19", "--t", "15 F"}, "gascalc-cli: --t takes C (or °C), K, not 'F'"},
        {{"nx19", "--t", "15 kPa"}, "gascalc-cli: --t takes C (or °C), K, not 'kPa'"},
        {{"gost", "--co2", "400 ppm"}, "gascalc-cli: --co2 takes %, frac, not 'ppm'"},
        {{"gerg91", "--density", "0.7 g/l"}, "gascalc-cli: --density takes kg/m3, not 'g/l'"},
        {{"gerg91", "--pgauge", "12 00 kPa"}, "gascalc-cli: --pgauge: '12 00 kPa' is not a number"},
        {{"gerg91", "--pgauge", "1,2 MPa"}, "gascalc-cli: --pgauge: '1,2 MPa' is not a number"},
        {{"gost", "--pgauge", "1e308 MPa"}, "gascalc-cli: --pgauge value 1e308 MPa lies beyond what the box takes"},
    });
}

// A column's unit applies to its values; a value's own unit wins.
TEST(Units, BatchColumnsCarryUnits) {
    const Ran batch = run({"gerg91", "--batch"}, "pgauge[kPa],t[K],co2\n1200,275.15,0.2\n1.2 MPa,2 C,0.002frac\n"
                                                  "1200,275.15 kPa,0.2\n");
    EXPECT_EQ(batch.status, 1);
    // Status 1 because one row failed, yet every row is still written. Input fields are echoed
    // verbatim, followed by z, K, error and warning.
    EXPECT_EQ(batch.out, "pgauge[kPa],t[K],co2,z,K,error,warning\n"
                         "1200,275.15,0.2,0.97,0.9719,,\n"
                         "1.2 MPa,2 C,0.002frac,0.97,0.9719,,\n"
                         "1200,275.15 kPa,0.2,,,\"line 4: t takes C (or °C), K, not 'kPa'\",\n");
    // Names and units as a spreadsheet in Russian writes them, blanks around
    // them trimmed as around values; the header goes out as it came.
    const Ran russian = run({"gerg91", "--batch"}, "pgauge [кПа], t[ °С ] ,co2\n1200,2,0.2\n1.2 МПа,2 ℃,0.2 %\n");
    // Blanks inside the header around names and brackets, Cyrillic units, and the ℃ sign are all
    // accepted; the header is echoed unchanged.
    EXPECT_EQ(russian.status, 0) << russian.out;
    EXPECT_EQ(russian.out, "pgauge [кПа], t[ °С ] ,co2,z,K,error,warning\n"
                           "1200,2,0.2,0.97,0.9719,,\n"
                           "1.2 МПа,2 ℃,0.2 %,0.97,0.9719,,\n");

    // Each header here is refused before any row is read: status 2, with nothing on stdout. A name
    // repeated with and without a unit (t[K], t) counts as a duplicate. An unclosed bracket makes
    // the whole text an unknown column name, and empty brackets give an empty unit.
    const struct {
        const char* header;
        const char* message;
    } unusable[] = {
        {"pgauge[psi]\n1\n",
         "column 'pgauge[psi]': pgauge takes Pa, kPa, MPa, bar, mbar, atm, kgf/cm2, mmHg, not 'psi'"},
        {"t[kPa]\n1\n", "column 't[kPa]': t takes C (or °C), K, not 'kPa'"},
        {"precision[%]\n1\n", "column 'precision[%]': precision takes no unit"},
        {"t[K],t\n1,2\n", "column 't' appears twice"},
        {"t[K\n1\n", "unknown column 't[K'"},
        {"t[]\n1\n", "column 't[]': t takes C (or °C), K, not ''"},
    };
    for (const auto& u : unusable) {
        const Ran r = run({"gost", "--batch"}, u.header);
        EXPECT_EQ(r.status, 2) << u.header;
        EXPECT_NE(r.err.find(u.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// The state of the worked examples of GOST 30319.2-96 Appendix Г.
const Args kWorkedExample = {"--density", "0.6799 kg/m3", "--n2", "0.8858%", "--co2", "0.0668%",
                             "--pabs",    "2.001 MPa",    "--t",  "270 K"};

// One line per method, in the order gost, gerg91, nx19. gost's line has K only, with no z.
TEST(All, TheWorkedExample) {
    const Ran r = run(plus({"all"}, kWorkedExample));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "gost K=0.9538\ngerg91 z=0.9503 K=0.9521\nnx19 z=0.9502 K=0.952\n");
    EXPECT_EQ(r.err, "");
}

// Each line is what the method itself gives for the same state, each value
// in that method's units; --pabs is the standard atmosphere and the gauge rest.
TEST(All, EachMethodSeesTheSameStateInItsOwnUnits) {
    // The same state split into two pressures: 101.325 kPa + 1.899675 MPa = 2.001 MPa, the worked
    // example's pabs.
    const Args state = {"--pbar", "101.325kPa", "--pgauge", "1.899675MPa", "--t", "270K",
                        "--density", "0.6799", "--co2", "0.0668%", "--n2", "0.8858%"};
    const Ran all = run(plus({"all", "--details"}, state));
    ASSERT_EQ(all.status, 0) << all.err;
    // Identical output to the --pabs form, which confirms that --pabs is taken as the standard
    // atmosphere plus the rest as gauge pressure.
    EXPECT_EQ(run(plus({"all", "--details"}, kWorkedExample)).out, all.out);

    std::istringstream lines(all.out);
    std::string line;
    // For each method, the single run gets the state minus the options its boxes lack (gost takes
    // neither --density nor --n2). Its --details lines, joined by spaces after the method name,
    // must equal that method's line from `all`, in the same order.
    for (const char* method : {"gost", "gerg91", "nx19"}) {
        Args own = {method, "--details"};
        for (std::size_t i = 0; i < state.size(); i += 2)
            if (std::string(method) != "gost" || (state[i] != "--density" && state[i] != "--n2"))
                own.insert(own.end(), {state[i], state[i + 1]});
        const Ran single = run(own);
        ASSERT_EQ(single.status, 0) << method;
        std::string expected = method;
        std::istringstream singleLines(single.out);
        for (std::string pair; std::getline(singleLines, pair);) expected += ' ' + pair;
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, expected);
    }
    // gost's own units, derived from the state: t = 270 − 273.15 = -3.15, and co2 = 0.0668% =
    // 0.000668 as a fraction.
    EXPECT_NE(all.out.find("gost K=0.9538 pbar=759.999891725611 pgauge=19.3712939688885 t=-3.15 co2=0.000668"),
              std::string::npos)
        << all.out;
}

// At 15 MPa gauge, gerg91 fails while gost and nx19 still print their results, so the exit status
// is 1. gerg91's stderr lines reappear in `all` with the prefix "gerg91: ", followed by nx19's
// warnings with "nx19: warning: ".
TEST(All, AFailingMethodReportsOnStderrAndTheOthersPrint) {
    const Args state = {"all", "--pbar", "0.1005MPa", "--pgauge", "15MPa", "--t", "2",
                        "--density", "0.68", "--co2", "0.2%", "--n2", "1%"};
    const Ran all = run(state);
    EXPECT_EQ(all.status, 1);
    const Ran gerg = run({"gerg91", "--pbar", "0.1005", "--pgauge", "15", "--t", "2", "--co2", "0.2", "--n2", "1"});
    ASSERT_EQ(gerg.status, 1);
    std::string prefixed;
    std::istringstream messages(gerg.err);
    for (std::string m; std::getline(messages, m);) prefixed += "gerg91: " + m + '\n';
    // NX-19 mod computes here, though its reduced pressure lies beyond the
    // ranges of F and the pressure beyond those of GOST 30319.2-96.
    const std::string nx19Warnings[] = {
        "NX-19 mod: Pa = 2.20396197928721, dTa = -0.0557919547727073 lie outside the ranges where F is defined",
        "NX-19 mod: p = 15.1005 MPa above 12 MPa: GOST 30319.2-96's own program refuses such a state"};
    std::string nx19Err;
    for (const std::string& w : nx19Warnings) nx19Err += "nx19: warning: " + w + "\n";
    EXPECT_EQ(all.err, prefixed + nx19Err);
    EXPECT_EQ(all.out, "gost K=0.6557\nnx19 z=0.7502 K=0.7516\n");

    // With --json every method has its object, the failed one its messages as errors.
    const Ran json = run(plus(state, {"--json"}));
    // With --json, stderr is the same as without it. stdout still has one object per method; the
    // failed method's object carries its errors array instead of z and K, keeps its inputs and
    // warnings, and the other objects show their inputs converted to their own boxes.
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, all.err);
    EXPECT_EQ(json.out,
              "{\"method\":\"gost\",\"K\":\"0.6557\",\"inputs\":{\"pbar\":\"753.811883724885\","
              "\"pgauge\":\"152.957431946689\",\"t\":\"2\",\"co2\":\"0.002\"}}\n"
              "{\"method\":\"gerg91\",\"errors\":[" + jsonStrings(gerg.err) + "],\"inputs\":{\"pbar\":\"0.1005\","
              "\"pgauge\":\"15\",\"t\":\"2\",\"density\":\"0.68\",\"co2\":\"0.2\",\"n2\":\"1\"},"
              "\"warnings\":[\"GERG-91 mod: p = 15.1005 MPa above 12 MPa: GOST 30319.2-96's own program refuses such "
              "a state\"]}\n"
              "{\"method\":\"nx19\",\"z\":\"0.7502\",\"K\":\"0.7516\",\"inputs\":{\"pbar\":\"1.02481479404282\","
              "\"pgauge\":\"152.957431946689\",\"t\":\"2\",\"density\":\"0.68\",\"co2\":\"0.2\",\"n2\":\"1\"},"
              "\"warnings\":[\"" + nx19Warnings[0] + "\",\"" + nx19Warnings[1] + "\"]}\n");

    // A value no box of one method can hold fails that method alone.
    const Ran huge = run({"all", "--pbar", "1.7e308kgf/cm2", "--pgauge", "1MPa", "--t", "2", "--density", "0.68",
                          "--co2", "0.2%", "--n2", "1%"});
    // gost's pbar box cannot hold 1.7e308 kgf/cm2, so gost fails first and its message leads
    // stderr, ahead of gerg91's.
    EXPECT_EQ(huge.status, 1);
    EXPECT_EQ(huge.err.rfind("gost: pbar: the value lies beyond what the box takes\ngerg91: ", 0), 0u) << huge.err;
}

TEST(All, TheStateMustBeWholeAndItsPressuresAndContentsCarryUnits) {
    // `all` needs every value that any method starts from. Pressures may be --pabs alone or --pbar
    // with --pgauge. --pabs and --co2 need an explicit unit because the methods' boxes use
    // different ones. --pabs is unknown to a single method.
    expectUsageErrors({
        {{"all", "--pabs", "2MPa", "--t", "2"}, "all needs the whole gas state (each method starts from other "
                                                 "values); missing --density, --co2, --n2\n"},
        {{"all"}, "missing --pbar, --pgauge, --t, --density, --co2, --n2 (or --pabs for both pressures)\n"},
        {plus({"all", "--pbar", "1bar"}, {"--pabs", "2MPa"}), "all takes --pabs alone or --pbar with --pgauge"},
        {{"all", "--pabs", "2", "--t", "2"}, "--pabs needs a unit here, as the methods' boxes take different ones: "
                                             "Pa, kPa, MPa"},
        {{"all", "--co2", "0.1"}, "--co2 needs a unit here, as the methods' boxes take different ones: %, frac"},
        {{"all", "--t", "2 bar"}, "--t takes C (or °C), K, not 'bar'"},
        {{"gost", "--pabs", "2MPa"}, "unknown option --pabs for method gost"},
        {{"all", "--bogus", "1"}, "unknown option --bogus for method all"},
    });
    // A batch header names columns, and its messages do too.
    const struct {
        const char* header;
        const char* message;
    } headers[] = {
        {"pabs[MPa],t\n", "missing the columns density, co2, n2\n"},
        {"pbar[MPa],t,density,co2[%],n2[%]\n", "missing the column pgauge\n"},
        {"t\n", "missing the columns pbar, pgauge, density, co2, n2 (or pabs for both pressures)\n"},
        {"pabs[MPa],pbar[MPa],t\n", "all takes a pabs column alone or pbar with pgauge, not both\n"},
    };
    // Each header is refused with status 2. Only the "gascalc-cli: all " prefix and the message's
    // end are checked.
    for (const auto& h : headers) {
        const Ran r = run({"all", "--batch"}, h.header);
        EXPECT_EQ(r.status, 2) << h.header;
        EXPECT_TRUE(r.err.starts_with("gascalc-cli: all ") && r.err.ends_with(h.message)) << r.err;
    }
}

// For `all`, the output has the echoed inputs (columns 0–4), then gost_K at 5, the gerg91 pair at
// 6–7 and the nx19 pair at 8–9. Error columns follow at 10–12 and warning columns at 13–15, each
// in the order gost, gerg91, nx19.
TEST(All, BatchGivesEveryMethodsResultsAndErrorColumns) {
    const Ran batch = run({"all", "--batch", "--decimal-comma"},
                          "pabs[MPa];t[K];density;co2[%];n2[%]\n"
                          "2,001;270;0,6799;0,0668;0,8858\n"
                          "15,1005;275,15;0,68;0,2;1\n"
                          "2;270 bar;0,68;0,2;1\n"
                          "1,7e308;270;0,68;0,2;1\n");
    EXPECT_EQ(batch.status, 1);
    const Records rows = records(batch.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"pabs[MPa]", "t[K]", "density", "co2[%]", "n2[%]", "gost_K",
                                                 "gerg91_z", "gerg91_K", "nx19_z", "nx19_K", "gost_error",
                                                 "gerg91_error", "nx19_error", "gost_warning",
                                                 "gerg91_warning", "nx19_warning"}));
    EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 5, rows[1].end()),
              (std::vector<std::string>{"0,9538", "0,9503", "0,9521", "0,9502", "0,952", "", "", "", "", "", ""}));
    // The expected gerg91 error comes from a single run of row 2's state: 0.101325 + 14.999175 =
    // 15.1005 MPa absolute. joinedMessages turns its stderr into the one cell's text.
    const std::string gergFailure = joinedMessages(
        run({"gerg91", "--pbar", "0.101325", "--pgauge", "14.999175", "--t", "2", "--density", "0.68"}).err);
    ASSERT_FALSE(gergFailure.empty());
    // In row 2, gerg91's z and K are empty, and gost's and nx19's error cells are empty, while
    // their results (5, 8, 9) are filled.
    EXPECT_EQ(rows[2][6] + rows[2][7] + rows[2][10] + rows[2][12], "");
    EXPECT_EQ(rows[2][11], gergFailure);
    for (const std::size_t shown : {5, 8, 9}) EXPECT_FALSE(rows[2][shown].empty()) << shown;
    // An unparsable field fails every method in the same way: each error column repeats the
    // message, and the results and warnings stay empty.
    const std::string described = "line 4: t takes C (or °C), K, not 'bar'";
    EXPECT_EQ(std::vector<std::string>(rows[3].begin() + 5, rows[3].end()),
              (std::vector<std::string>{"", "", "", "", "", described, described, described, "", "", ""}));
    // A gauge pressure beyond what GOST's and NX-19 mod's boxes in kgf/cm2
    // hold fails those two alone, and their results stay in their own columns.
    const std::string beyond = "pgauge: the value lies beyond what the box takes";
    // The failing row keeps the header's full width, so later columns do not shift.
    ASSERT_EQ(rows[4].size(), rows[0].size());
    EXPECT_EQ(rows[4][5] + rows[4][8] + rows[4][9], "");
    EXPECT_EQ(rows[4][10], beyond);
    EXPECT_EQ(rows[4][12], beyond);
    EXPECT_FALSE(rows[4][11].empty());  // GERG-91 mod takes the value in MPa and fails in its formulas

    // A pgauge column with neither pbar nor pabs leaves the state incomplete. This is refused with
    // status 2 before any row, and nothing is written to stdout.
    const Ran partial = run({"all", "--batch"}, "pgauge[MPa],t,density,co2[%],n2[%]\n1,2,0.7,0.1,1\n");
    EXPECT_EQ(partial.status, 2);
    EXPECT_EQ(partial.err.rfind("gascalc-cli: all needs the whole gas state", 0), 0u) << partial.err;
    EXPECT_EQ(partial.out, "");
}

// The arguments of a command shown as "gascalc-cli ARGS".
Args words(std::string_view command) {
    Args w;
    std::istringstream in{std::string(command.substr(command.find("gascalc-cli ") + 12))};
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

// The examples --help gives are what the tool does.
TEST(Usage, HelpShowsUnitsAndAllWithExamplesThatHold) {
    // The help must name each unit, the factor that defines atm, kgf/cm2 and mmHg, the column-unit
    // syntax, --pabs, and the result columns of `all`.
    const std::string help = run({"--help"}).out;
    for (const char* shown : {"Pa kPa MPa bar mbar atm (101325 Pa) kgf/cm2 (0.0980665 MPa) mmHg (133.322387415 Pa)",
                              "C (or °C) K", "% (mol %) frac (a mole fraction)", "kg/m3", "pgauge[kPa]", "--pabs",
                              "gost_K, gerg91_z, gerg91_K, nx19_z, nx19_K"})
        EXPECT_NE(help.find(shown), std::string::npos) << shown;

    std::istringstream lines(help);
    std::vector<std::string> all;
    int sameAs = 0;
    for (std::string line; std::getline(lines, line);) {
        // A line holding "   is   " states that two commands are the same. Both sides must print
        // the same output, both plainly and with --json. Exactly two such lines must exist.
        if (const auto is = line.find("   is   "); is != std::string::npos) {
            const Args a = words(line.substr(0, is));
            // The right side starts at the separator; words finds "gascalc-cli " within it.
            const Args b = words(line.substr(is));
            EXPECT_EQ(run(a).out, run(b).out) << line;
            EXPECT_EQ(run(plus(a, {"--json"})).out, run(plus(b, {"--json"})).out) << line;
            ++sameAs;
        }
        // The `all` example is followed by its three output lines, indented two spaces deeper than
        // the command. That extra indent is dropped so the lines can be compared with what the
        // command really prints.
        if (line.starts_with("  gascalc-cli all --pabs")) {
            all.push_back(line);
            for (int i = 0; i < 3 && std::getline(lines, line); ++i) all.push_back(line.substr(2));
        }
    }
    EXPECT_EQ(sameAs, 2);
    ASSERT_EQ(all.size(), 4u);
    // The example command is run as written in the help, and it must succeed and print exactly the
    // three lines shown after it.
    const Ran example = run(words(all[0]));
    EXPECT_EQ(example.status, 0) << example.err;
    EXPECT_EQ(example.out, all[1] + '\n' + all[2] + '\n' + all[3] + '\n');
}

}  // namespace
}  // namespace gascalc::cli
