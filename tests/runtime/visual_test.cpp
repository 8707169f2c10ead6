// What the visual elements promise the schemes, run as the user would act:
// once directly on the elements and once through real widgets.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/services.h"
#include "tests/runtime/form_scheme.h"
#include "tests/runtime/ui_driver.h"

namespace gascalc::testing {
namespace {

using platform::FormKey;

class VisualElements : public ::testing::TestWithParam<UiDriver*>, protected FormScheme {
protected:
    UiDriver& ui = *GetParam();

    void SetUp() override {
        ui.install();
        build();
    }
    void TearDown() override {
        free();
        ui.uninstall();
    }

    THIEdit& numberBox(const std::string& text) {
        return make<THIEdit>(form, at(5, 35, 115, 20), EditSettings{text, ValueKind::Number, false, false});
    }
    THIEdit& textBox(const std::string& text) {
        return make<THIEdit>(form, at(5, 75, 115, 20), EditSettings{text, ValueKind::Text, true, false});
    }
    static TData valueOf(THIEdit& edit) {
        TData v;
        edit.value(v);
        return v;
    }
    // The box shows what the element holds, caret included.
    void expectShown(THIEdit& edit, const std::string& text, int caret) {
        EXPECT_EQ(edit.text(), text);
        EXPECT_EQ(ui.shownText(edit), text);
        EXPECT_EQ(edit.caret(), caret);
        EXPECT_EQ(ui.shownCaret(edit), caret);
    }
};

TEST_P(VisualElements, KeystrokeThatCannotMakeANumberIsUndoneWithTheCaretInPlace) {
    THIEdit& box = numberBox("12");
    Recorder changes;
    box.changeEvent = changes.link();
    ui.placeCaret(box, 2);
    ui.type(box, "a");
    expectShown(box, "12", 2);
    EXPECT_TRUE(changes.seen.empty());
    ui.type(box, "3");
    expectShown(box, "123", 3);
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].realValue, 123.0);
}

TEST_P(VisualElements, TypedTextsThatAreNoNumberAreUndone) {
    struct Case {
        const char* initial;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"1", "x5", "15"},          // the letter goes, the digit stays
        {"1", "e999", "1e99"},      // beyond the double range
        {"-", "x", "-"},            // a number being typed is kept
        {"2.5", "e-3", "2.5e-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + " + " + c.keys);
        THIEdit& box = numberBox(c.initial);
        ui.placeCaret(box, static_cast<int>(std::string(c.initial).size()));
        ui.type(box, c.keys);
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_EQ(ui.shownText(box), c.shown);
    }
}

// The "0" of an emptied box is selected: what the user types next replaces
// it, as it replaces any selected text ("25", never "250").
TEST_P(VisualElements, EmptiedNumberBoxShowsZeroSelected) {
    THIEdit& box = numberBox("12");
    Recorder changes;
    box.changeEvent = changes.link();
    ui.eraseAll(box);
    expectShown(box, "0", 0);
    EXPECT_EQ(ui.shownSelection(box), "0");
    EXPECT_TRUE(box.wholeSelected());
    EXPECT_TRUE(changes.seen.empty());  // the read that noticed the empty box answered NULL
    const TData v = valueOf(box);
    EXPECT_TRUE(v.is(DataType::Real));
    EXPECT_EQ(v.realValue, 0.0);

    ui.type(box, "25");
    expectShown(box, "25", 2);
    EXPECT_EQ(ui.shownSelection(box), "");
    ASSERT_EQ(changes.seen.size(), 2u);
    EXPECT_EQ(changes.seen[1].realValue, 25.0);

    ui.eraseAll(box);
    ui.placeCaret(box, 1);  // the user puts the caret after the 0: nothing is selected
    EXPECT_FALSE(box.wholeSelected());
    ui.type(box, "5");
    expectShown(box, "05", 2);
}

// A comma the user types or pastes into a number box is its decimal point
// (the keypad's decimal key types one on a Russian keyboard layout); with it
// the text must still be a number, else it is undone as any other keystroke.
TEST_P(VisualElements, ACommaIsTheDecimalPoint) {
    struct Case {
        const char* initial;
        bool pasted;
        const char* input;
        const char* shown;
        double value;
    };
    const Case cases[] = {
        {"15", false, ",5", "15.5", 15.5},
        {"1", false, ",", "1.", 1},
        {"", false, ",5", ".5", 0.5},           // into the emptied box: over its selected 0
        {"1.5", false, ",", "1.5", 1.5},        // a second point
        {"-", false, ",25", "-.25", -0.25},
        {"", true, "15,5", "15.5", 15.5},
        {"2", true, ",5e3", "2.5e3", 2500},
        {"7", true, "1,234.5", "7", 7},        // thousands and a point: no number
        {"7", true, "1,2,3", "7", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + (c.pasted ? " pasted " : " + ") + c.input);
        THIEdit& box = numberBox(c.initial);
        if (*c.initial == '\0') ui.eraseAll(box);
        else ui.placeCaret(box, static_cast<int>(std::string(c.initial).size()));
        c.pasted ? ui.paste(box, c.input) : ui.type(box, c.input);
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_EQ(ui.shownText(box), c.shown);
        EXPECT_EQ(valueOf(box).realValue, c.value);
    }
}

TEST_P(VisualElements, UnfinishedExponentAnswersNullUntilComplete) {
    THIEdit& box = numberBox("1");
    Recorder changes;
    box.changeEvent = changes.link();
    ui.placeCaret(box, 1);
    ui.type(box, "e");
    EXPECT_EQ(ui.shownText(box), "1e");
    EXPECT_TRUE(valueOf(box).isNull());
    EXPECT_TRUE(changes.seen.empty());
    ui.type(box, "5");
    EXPECT_EQ(valueOf(box).realValue, 100000.0);
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].realValue, 100000.0);
}

// A number box is read by many formulas in one calculation; every read after
// any change of its text answers the new text, however the text changed.
TEST_P(VisualElements, EveryReadAnswersTheTextAsItStands) {
    THIEdit& box = numberBox("1.5");
    EXPECT_EQ(valueOf(box).realValue, 1.5);
    EXPECT_EQ(valueOf(box).realValue, 1.5);
    TData written = TData::real(273.15);
    box.setText(written);
    EXPECT_EQ(valueOf(box).realValue, parseReal("273.15"));
    ui.placeCaret(box, 6);
    ui.type(box, "E2");
    EXPECT_EQ(box.text(), "273.15E2");
    EXPECT_EQ(valueOf(box).realValue, parseReal("273.15e2"));
    ui.placeCaret(box, 8);
    ui.type(box, "x");  // undone: the text and its value stay
    EXPECT_EQ(valueOf(box).realValue, parseReal("273.15e2"));
    TData same = TData::string("273.15E2");
    box.setText(same);
    EXPECT_EQ(valueOf(box).realValue, parseReal("273.15e2"));
}

// A hidden cell has no changeEvent; what it is put is refused or kept at once
// all the same, and a refused keystroke afterwards brings back the kept text.
TEST_P(VisualElements, CellWithoutListenerKeepsOrRefusesAtOnce) {
    struct Case {
        std::string put;
        std::string kept;
        double value;
    };
    const std::string zeros298(298, '0');
    const Case cases[] = {
        {"273.15", "273.15", parseReal("273.15")},
        {"-0.000123456789012345", "-0.000123456789012345", parseReal("-0.000123456789012345")},
        {"1" + zeros298, "1" + zeros298, parseReal("1" + zeros298)},  // 299 digits, far inside the range
        {"17976931348623" + zeros298, "1", 1},            // 312 digits: beyond it
        {"2.5E3", "2.5E3", 2500},
        {"1e999", "1", 1},
        {"12abc", "1", 1},
        {"", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.put.substr(0, 24));
        THIEdit& cell = numberBox("1");
        TData text = TData::string(c.put);
        cell.setText(text);
        EXPECT_EQ(cell.text(), c.kept);
        EXPECT_EQ(valueOf(cell).realValue, c.value);
        ui.placeCaret(cell, static_cast<int>(c.kept.size()));
        ui.type(cell, "x");
        EXPECT_EQ(cell.text(), c.kept);
        EXPECT_EQ(valueOf(cell).realValue, c.value);
    }
}

// A formula's result put into a cell, with a listener and without: the cell
// shows formatReal's text, answers the number that text reads as, and goes
// back to it after a refused keystroke; a text too large for a double is
// refused as when typed.
TEST_P(VisualElements, RealsPutIntoACellAreReadAsTheirText) {
    const double reals[] = {273.15, -0.000123456789012345, 0.0, 1e300, std::numeric_limits<double>::max()};
    for (const bool listened : {false, true}) {
        for (const double x : reals) {
            SCOPED_TRACE(::testing::Message() << x << (listened ? " listened" : ""));
            THIEdit& cell = numberBox("1");
            Recorder changes;
            if (listened) cell.changeEvent = changes.link();
            TData real = TData::real(x);
            cell.setText(real);
            const std::string text = formatReal(x);
            const bool accepted = x != std::numeric_limits<double>::max();  // its 15 digits round up past it
            const std::string kept = accepted ? text : "1";
            EXPECT_EQ(cell.text(), kept);
            EXPECT_EQ(valueOf(cell).realValue, parseReal(kept));
            if (listened) {
                ASSERT_EQ(changes.seen.size(), accepted ? 1u : 0u);
                if (accepted) {
                    EXPECT_EQ(changes.seen[0].realValue, parseReal(text));
                }
            }
            ui.placeCaret(cell, 0);
            ui.type(cell, "x");
            EXPECT_EQ(cell.text(), kept);
        }
    }
}

TEST_P(VisualElements, UnchangedSetTextStillNotifiesAndKeepsTheCaret) {
    THIEdit& box = textBox("0.0001");
    Recorder changes;
    box.changeEvent = changes.link();
    ui.placeCaret(box, 3);
    TData text = TData::string("0.0001");
    box.setText(text);
    expectShown(box, "0.0001", 3);
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_TRUE(changes.seen[0].is(DataType::String));
    EXPECT_EQ(changes.seen[0].text, "0.0001");

    TData longer = TData::real(0.00001);
    box.setText(longer);
    expectShown(box, "0.00001", 3);
    ASSERT_EQ(changes.seen.size(), 2u);
    EXPECT_EQ(changes.seen[1].text, "0.00001");
}

// Nothing the system computes is an infinity or a NaN; a box handed one anyway
// shows no number, and a number box falls back to 0 as when it is emptied.
TEST_P(VisualElements, ABoxHandedANonFiniteValueShowsNoInfinity) {
    THIEdit& result = textBox("1");
    TData infinite = TData::real(std::numeric_limits<double>::infinity());
    result.setText(infinite);
    EXPECT_EQ(ui.shownText(result), "");
    THIEdit& cell = numberBox("1");
    TData notANumber = TData::real(std::numeric_limits<double>::quiet_NaN());
    cell.setText(notANumber);
    EXPECT_EQ(ui.shownText(cell), "0");
    EXPECT_EQ(valueOf(cell).realValue, 0.0);
}

// A box whose text draws a warning: its ground turns pale amber and its
// tooltip says why, line by line, also while new texts are put into it;
// taken back, the box is as it was.
TEST_P(VisualElements, AWarnedBoxIsTintedAndSaysWhyInItsToolTipUntilTakenBack) {
    WinSettings settings = at(90, 35, 80, 20);
    settings.color = platform::rgb(166, 202, 240);
    THIEdit& box = make<THIEdit>(form, settings, EditSettings{"0", ValueKind::Text, true, false});
    EXPECT_EQ(ui.shownGround(box), settings.color);
    EXPECT_EQ(ui.shownToolTip(box), "");

    const std::string why = "t = -273.15: the absolute temperature is at or below 0 K\nsecond";
    box.setWarning(true, why);
    TData next = TData::string("4141989079.3649");
    box.setText(next);
    EXPECT_EQ(ui.shownGround(box), platform::kWarningColor);
    EXPECT_EQ(ui.shownToolTip(box), why);
    box.setWarning(false, "");
    EXPECT_EQ(ui.shownGround(box), settings.color);
    EXPECT_EQ(ui.shownToolTip(box), "");
}

TEST_P(VisualElements, InitialTextFiresNothing) {
    Recorder changes;
    THIEdit& box = numberBox("7");
    box.changeEvent = changes.link();
    EXPECT_TRUE(changes.seen.empty());
    expectShown(box, "7", 0);
    EXPECT_EQ(valueOf(box).realValue, 7.0);
}

TEST_P(VisualElements, EnterFiresTheValueAndEmptiesTheBoxOnlyWhenWired) {
    THIEdit& box = numberBox("5");
    ui.pressKey(box, FormKey::Enter);  // unwired: the key is not taken
    EXPECT_EQ(ui.shownText(box), "5");

    Recorder enters;
    box.enterEvent = enters.link();
    ui.pressKey(box, FormKey::Enter);
    ASSERT_EQ(enters.seen.size(), 1u);
    EXPECT_EQ(enters.seen[0].realValue, 5.0);
    EXPECT_EQ(ui.shownText(box), "0");  // emptied, and an empty number box shows 0
}

// Enter that the control with the focus leaves clicks the default button on
// view: of the buttons that share a place, the one on top. A box wired for
// Enter keeps it, and a focused button is clicked by it itself.
TEST_P(VisualElements, EnterClicksTheDefaultButtonOnView) {
    THIEdit& box = numberBox("5");
    THIEdit& display = textBox("0.9961");
    Recorder clicks[4];
    THIButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        const bool shared = i < 3;
        buttons[i] = &make<THIButton>(form, shared ? at(10, 135, 345, 25) : at(15, 200, 335, 25), "Button");
        buttons[i]->defaultButton = shared;
        buttons[i]->clickEvent = clicks[i].link();
    }
    const auto counts = [&] {
        return std::vector<std::size_t>{clicks[0].seen.size(), clicks[1].seen.size(), clicks[2].seen.size(),
                                        clicks[3].seen.size()};
    };
    ui.pressKey(box, FormKey::Enter);
    ui.pressKey(display, FormKey::Enter);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 2, 0}));

    TData none;
    buttons[0]->show(none);
    ui.pressKey(box, FormKey::Enter);
    ui.pressKey(*form, FormKey::Enter);  // no control has the focus
    ui.pressKey(*buttons[3], FormKey::Enter);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{2, 0, 2, 1}));

    Recorder enters;
    box.enterEvent = enters.link();
    ui.pressKey(box, FormKey::Enter);
    EXPECT_EQ(enters.seen.size(), 1u);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{2, 0, 2, 1}));
    EXPECT_EQ(ui.shownText(display), "0.9961");
}

struct StepperCase {
    int position;
    bool up;
    int expected;
};

TEST_P(VisualElements, StepperArrowsMoveByOneAndFireTwicePerClick) {
    const StepperCase cases[] = {{4, true, 3}, {4, false, 5}, {10, false, 10}, {0, true, 0}};
    for (const StepperCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position << (c.up ? " up" : " down"));
        auto& bar = make<THIScrollBar>(form, at(300, 75, 40, 20), ScrollSettings{0, 10, 32, c.position, true, 0});
        Recorder fired;
        bar.positionEvent = fired.link();
        ui.clickArrow(bar, c.up);
        EXPECT_EQ(bar.currentPosition(), c.expected);
        EXPECT_EQ(ui.shownPosition(bar), c.expected);
        ASSERT_EQ(fired.seen.size(), 2u);  // the line action, then the end of scrolling
        EXPECT_EQ(fired.seen[0].intValue, c.expected);
        EXPECT_EQ(fired.seen[1].intValue, c.expected);
        TData p;
        bar.position(p);
        EXPECT_EQ(p.intValue, c.expected);
    }
}

TEST_P(VisualElements, StepperInNotifyModeOneFiresOnlyWhenTheActionEnds) {
    auto& bar = make<THIScrollBar>(form, at(300, 75, 40, 20), ScrollSettings{0, 10, 32, 4, true, 1});
    Recorder fired;
    bar.positionEvent = fired.link();
    ui.clickArrow(bar, false);
    ASSERT_EQ(fired.seen.size(), 1u);
    EXPECT_EQ(fired.seen[0].intValue, 5);
}

TEST_P(VisualElements, TabSelectionFiresOnlyForAnotherTab) {
    Recorder selected;
    auto& tabs = make<THITabControl>(form, at(5, 0, 360, 240), "First\r\nSecond\r\nThird");
    tabs.selectEvent = selected.link();
    EXPECT_EQ(ui.shownTab(tabs), 0);
    ui.selectTab(tabs, 2);
    ui.selectTab(tabs, 2);
    ui.selectTab(tabs, 0);
    ASSERT_EQ(selected.seen.size(), 2u);
    EXPECT_EQ(selected.seen[0].intValue, 2);
    EXPECT_EQ(selected.seen[1].intValue, 0);
    EXPECT_EQ(ui.shownTab(tabs), 0);
}

// Ctrl+Tab and Ctrl+Shift+Tab move round the tabs as a click on the next or
// the previous one does, wherever the focus is.
TEST_P(VisualElements, CtrlTabMovesRoundTheTabs) {
    Recorder selected;
    auto& tabs = make<THITabControl>(form, at(5, 0, 360, 240), "First\r\nSecond\r\nThird");
    tabs.selectEvent = selected.link();
    THIEdit& box = numberBox("5");
    const struct {
        THIWin* focused;
        FormKey key;
        int tab;
    } presses[] = {{&box, FormKey::NextTab, 1},     {&box, FormKey::NextTab, 2},     {&tabs, FormKey::NextTab, 0},
                   {&tabs, FormKey::PreviousTab, 2}, {&box, FormKey::PreviousTab, 1}, {form, FormKey::PreviousTab, 0}};
    std::vector<int> fired, shown;
    for (const auto& p : presses) {
        ui.pressKey(*p.focused, p.key);
        shown.push_back(ui.shownTab(tabs));
        EXPECT_EQ(tabs.selectedIndex(), p.tab);
    }
    for (const TData& v : selected.seen) fired.push_back(v.intValue);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 0, 2, 1, 0}));
    EXPECT_EQ(shown, fired);
    EXPECT_EQ(ui.shownText(box), "5");
}

TEST_P(VisualElements, MenuItemFiresItsIndex) {
    platform::MenuSpec spec;
    spec.items = {"One", "Two"};
    auto& menu = make<ThiMenuEx>(*form, spec);
    Recorder clicks;
    menu.clickEvent = clicks.link();
    ui.pickMenuItem(*form, menu, 1);
    ui.pickMenuItem(*form, menu, 0);
    ASSERT_EQ(clicks.seen.size(), 2u);
    EXPECT_EQ(clicks.seen[0].intValue, 1);
    EXPECT_EQ(clicks.seen[1].intValue, 0);
}

TEST_P(VisualElements, OnlyTheTopmostOfOverlappingButtonsGetsTheClick) {
    Recorder clicks[3];
    THIButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = &make<THIButton>(form, at(10, 135, 345, 25), "Button", TData::integer(i));
        buttons[i]->clickEvent = clicks[i].link();
    }
    ui.clickAt(*form, 100, 147, MouseButton::Left);
    EXPECT_TRUE(clicks[0].seen.empty());
    EXPECT_TRUE(clicks[1].seen.empty());
    ASSERT_EQ(clicks[2].seen.size(), 1u);
    EXPECT_EQ(clicks[2].seen[0].intValue, 2);

    TData none;
    buttons[0]->show(none);  // raised, without moving
    ui.clickAt(*form, 100, 147, MouseButton::Left);
    EXPECT_EQ(clicks[0].seen.size(), 1u);
    EXPECT_EQ(clicks[2].seen.size(), 1u);
}

TEST_P(VisualElements, EveryMouseButtonIsReportedButOnlyTheLeftClicks) {
    auto& button = make<THIButton>(form, at(15, 200, 335, 25), "Banner");
    Recorder downs, ups, clicks, formDowns;
    button.mouseDownEvent = downs.link();
    button.mouseUpEvent = ups.link();
    button.clickEvent = clicks.link();
    form->mouseDownEvent = formDowns.link();
    for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        ui.clickAt(*form, 100, 210, b);
    ASSERT_EQ(downs.seen.size(), 3u);
    ASSERT_EQ(ups.seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(downs.seen[static_cast<std::size_t>(i)].intValue, i);
        EXPECT_EQ(ups.seen[static_cast<std::size_t>(i)].intValue, i);
    }
    EXPECT_EQ(clicks.seen.size(), 1u);
    EXPECT_TRUE(formDowns.seen.empty());  // the button's press is not the form's as well
}

TEST_P(VisualElements, SetCaptionShowsTheValueAsText) {
    auto& button = make<THIButton>(form, at(15, 200, 335, 25), "Banner");
    TData caption = TData::real(2.5);
    button.setCaption(caption);
    EXPECT_EQ(button.caption(), "2.5");
    EXPECT_EQ(ui.shownCaption(button), "2.5");
}

TEST_P(VisualElements, ChildFormHidesOnCloseAndTheMainFormEndsTheProgram) {
    WinSettings s = at(35, 105, 436, 265);
    s.visible = false;
    platform::FormSpec spec{"Help", platform::BorderStyle::Sizeable, true, true};
    auto& child = make<THIMainForm>(form, s, spec);
    Recorder closes;
    form->closeEvent = closes.link();
    runStartup();
    EXPECT_TRUE(ui.shownVisible(*form));
    EXPECT_FALSE(ui.shownVisible(child));

    TData on;  // NULL counts as true
    child.setVisible(on);
    EXPECT_TRUE(ui.shownVisible(child));
    ui.closeWindow(child);
    EXPECT_FALSE(ui.shownVisible(child));
    EXPECT_FALSE(child.closed());
    EXPECT_FALSE(form->closed());
    child.setVisible(on);
    EXPECT_TRUE(ui.shownVisible(child));
    TData off = TData::integer(0);
    child.setVisible(off);
    EXPECT_FALSE(ui.shownVisible(child));

    child.setVisible(on);
    ui.closeWindow(*form);
    EXPECT_TRUE(form->closed());
    EXPECT_FALSE(ui.shownVisible(*form));
    EXPECT_FALSE(ui.shownVisible(child));
    EXPECT_EQ(closes.seen.size(), 1u);
    EXPECT_FALSE(isLive());
}

// Esc closes a help window as its close button does; the main window stays.
TEST_P(VisualElements, EscClosesAChildFormOnly) {
    WinSettings s = at(35, 105, 436, 265);
    s.visible = false;
    auto& child = make<THIMainForm>(form, s, platform::FormSpec{"Help", platform::BorderStyle::Sizeable, true, true});
    runStartup();
    TData on;
    child.setVisible(on);
    ASSERT_TRUE(ui.shownVisible(child));
    ui.pressKey(child, FormKey::Escape);
    EXPECT_FALSE(ui.shownVisible(child));
    child.setVisible(on);
    EXPECT_TRUE(ui.shownVisible(child));
    ui.pressKey(*form, FormKey::Escape);
    EXPECT_TRUE(ui.shownVisible(*form));
    EXPECT_FALSE(form->closed());
}

}  // namespace

void PrintTo(UiDriver* driver, std::ostream* os) { *os << driver->name(); }

std::string driverName(const ::testing::TestParamInfo<UiDriver*>& driver) { return driver.param->name(); }

INSTANTIATE_TEST_SUITE_P(Ui, VisualElements, ::testing::ValuesIn(uiDrivers()), driverName);

}  // namespace gascalc::testing
