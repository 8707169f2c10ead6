// The installer under wine, as an administrator runs it: msiexec installs both
// programs per machine into Program Files\gascalc with a Start-menu shortcut
// and an entry in the list of installed programs; the installed program
// starts and computes; a build of a higher version replaces it; uninstalling
// leaves no file behind.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/version.h"
#include "tests/windows/wine_session.h"

namespace gascalc::testing {
namespace {

// The entries of the list of installed programs named gascalc: key → values.
using Entries = std::map<std::string, std::map<std::string, std::string>>;

// Lines starting with HKEY_ open a new key, named by its last path part (for example the Uninstall
// key's own subkey name). Other lines split into name, type and the rest as value. Only keys whose
// DisplayName is exactly "gascalc" are returned.
Entries installedEntries(WineSession& session) {
    const Ran ran = run({session.build().wine, "reg", "query",
                         "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", "/s"});
    if (ran.status != 0) session.fail("reg query failed: " + ran.err);
    Entries all;
    std::string key;
    std::istringstream lines(ran.out);
    for (std::string line; std::getline(lines, line);) {
        // Strips a trailing carriage return; otherwise every value would end in '\r' and the
        // DisplayName comparison could never match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("HKEY_", 0) == 0) {
            key = line.substr(line.rfind('\\') + 1);
            continue;
        }
        std::istringstream words(line);
        std::string name, type, value;
        // Blank lines and one-word lines are skipped. The value keeps the rest of the line, so
        // values with blanks stay whole, and a value-less entry maps to "".
        if (!(words >> name >> type)) continue;
        std::getline(words >> std::ws, value);
        all[key][name] = value;
    }
    Entries gascalc;
    for (const auto& [k, values] : all)
        if (values.count("DisplayName") && values.at("DisplayName") == "gascalc") gascalc[k] = values;
    return gascalc;
}

// The shortcut where the installer puts it: all users' Start menu (wine's
// installer puts a per-machine shortcut in the installing user's).
std::vector<fs::path> shortcuts(const fs::path& driveC) {
    std::vector<fs::path> found;
    std::error_code error;
    // The error_code form keeps a missing or unreadable drive_c at construction from throwing; the
    // result is then an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(driveC, error))
        if (entry.path().filename() == "gascalc.lnk" &&
            entry.path().string().find("Start Menu") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian UTF-16 for ASCII only: each byte is followed by a zero, so "C:" becomes "C\0:\0".
// This matches how a path appears inside the binary .lnk file.
std::string utf16(const std::string& ascii) {
    std::string wide;
    for (const char c : ascii) wide += {c, '\0'};
    return wide;
}

TEST(WindowsInstaller, InstallsUpgradesAndUninstallsWithoutTrace) {
    const std::optional<WindowsBuild> build = windowsBuild();
    if (!build) GTEST_SKIP() << kNoWindowsBuild;
    WineSession session(*build, "installer");
    // WINEPREFIX must be set; the test reads the prefix's C: drive directly from the host side.
    const fs::path driveC = fs::path(std::getenv("WINEPREFIX")) / "drive_c";
    const fs::path installed = driveC / "Program Files" / "gascalc";
    const fs::path msi = build->dir / (std::string("gascalc-") + GASCALC_VERSION + "-x64.msi");
    // /qn installs without any dialog; each run is bounded to 180 s, and any nonzero exit ends the
    // session.
    const auto msiexec = [&](const std::string& action, const std::string& package) {
        const Ran ran = run({build->wine, "msiexec", action, package, "/qn"}, 180);
        if (ran.status != 0) session.fail("msiexec " + action + " " + package + " ended with " + std::to_string(ran.status));
    };

    session.step("removing what an earlier run left installed");
    // Clears leftovers by subkey name, so that the counts of exactly one entry and one shortcut
    // checked below hold.
    for (const auto& [product, values] : installedEntries(session)) msiexec("/x", product);

    session.step("installing");
    msiexec("/i", onDriveZ(msi));
    for (const char* file : {"gascalc.exe", "gascalc-cli.exe", "README.txt", "LICENCE.txt"})
        EXPECT_TRUE(fs::exists(installed / file)) << file;
    const std::vector<fs::path> links = shortcuts(driveC);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(contents(links[0]).find(utf16("C:\\Program Files\\gascalc\\")), std::string::npos);
    // The shortcut's description is the program's own string 101, in Russian.
    const std::string program = "C:\\Program Files\\gascalc\\gascalc.exe";
    EXPECT_EQ(session.ask("string 101 " + program), "Расчет коэффициента сжимаемости природного газа");
    Entries entries = installedEntries(session);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->second["DisplayVersion"], GASCALC_VERSION);

    session.step("the installed program starts and computes");
    // Waits up to 60 s for the main window. Points are client coordinates of that window: a click
    // at 182,147, then the result read at 181,185.
    session.ask("start 60000 " + program, 90);
    session.ask("click 182 147");
    const Ran expected = run({GASCALC_CLI, "gost"});
    // The host CLI's "gost" output is the reference, printed as "K=VALUE" with a newline.
    EXPECT_EQ("K=" + session.ask("text 181 185") + "\n", expected.out);
    session.ask("close");
    // Waits up to 20 s for the program to end after WM_CLOSE and expects exit status 0.
    EXPECT_EQ(session.ask("exit 20000"), "0");

    session.step("a build of a higher version replaces it");
    std::istringstream version(GASCALC_VERSION);
    int major = 0, minor = 0, patch = 0;
    char dot;
    // Parses "MAJOR.MINOR.PATCH"; for "1.4.2" the higher version becomes "1.4.3". Parts missing
    // from the string stay 0.
    version >> major >> dot >> minor >> dot >> patch;
    const std::string higher = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch + 1);
    const fs::path higherMsi = session.scratch() / "gascalc-higher.msi";
    const fs::path stage = build->dir / "packaging" / "installer";
    // Rebuilds the package from the same gascalc.wxs with only the Version define changed, written
    // into the session's scratch directory.
    if (run({"wixl", "-a", "x64", "-D", "Version=" + higher, "-o", higherMsi.string(), "gascalc.wxs"}, 120, stage).status != 0)
        session.fail("wixl could not build version " + higher);
    msiexec("/i", onDriveZ(higherMsi));
    entries = installedEntries(session);
    // A single entry shows that installing the higher version removed the older one rather than
    // adding a second entry.
    ASSERT_EQ(entries.size(), 1u) << "the older version is still listed";
    EXPECT_EQ(entries.begin()->second["DisplayVersion"], higher);
    EXPECT_TRUE(fs::exists(installed / "gascalc.exe"));
    EXPECT_EQ(shortcuts(driveC).size(), 1u);

    session.step("uninstalling");
    // Uninstalls by package path rather than by registry key. The checks that follow require the
    // directory, the shortcut and the registry entry all to be gone.
    msiexec("/x", onDriveZ(higherMsi));
    EXPECT_FALSE(fs::exists(installed)) << "left behind: " << installed;
    EXPECT_TRUE(shortcuts(driveC).empty());
    EXPECT_TRUE(installedEntries(session).empty());
}

}  // namespace
}  // namespace gascalc::testing
