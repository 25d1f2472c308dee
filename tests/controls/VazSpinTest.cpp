#include <cstring>

#include "controls/VazSpin.h"
#include "platform/forms/Clipbrd.h"
#include "platform/rtl/DateUtils.h"
#include "platform/win/UxTheme.h"
#include "tests/controls/DialogsFixture.h"

namespace {

using enum TVazSpinType;
using VazSpin::TLabelPosition;

class SpinTest : public TDialogsTest {
protected:
    TVazSpinEdit* Edit = nullptr;
    void SetUp() override {
        TDialogsTest::SetUp();
        Edit = Add<TVazSpinEdit>(100, 40, 100, 21);
    }
    void TearDown() override {
        FormatSettings = TFormatSettings();
        TDialogsTest::TearDown();
    }
    // Puts the text and the caret (and a selection), as the user left them.
    void Caret(const String& Text, Integer Start, Integer Length = 0) {
        Edit->SetText(Text);
        Edit->SetSelStart(Start);
        Edit->SetSelLength(Length);
    }
    void Type(char32_t C) {
        SendMessage(Edit->Handle(), WM_CHAR, WPARAM(C), 1);
        ProcessPendingMessages();
    }
};

// ---------------------------------------------------------------------------------------------
// The spin button

TEST_F(SpinTest, SpinButtonLaysOutItsArrowsForEitherDirection) {
    auto* V = Add<TVazSpinButton>(10, 10, 15, 25);
    EXPECT_EQ(V->Width(), 15);
    EXPECT_EQ(V->UpButton()->BoundsRect(), Rect(0, 0, 15, 12));
    EXPECT_EQ(V->DownButton()->BoundsRect(), Rect(0, 12, 15, 25));
    auto* H = Add<TVazSpinButton>(10, 50, 21, 15);
    H->SetDirection(TSpinDirection::spHorizontal);
    H->SetWidth(21);
    EXPECT_EQ(H->DownButton()->BoundsRect(), Rect(0, 0, 10, 15));
    EXPECT_EQ(H->UpButton()->BoundsRect(), Rect(11, 0, 21, 15));
    EXPECT_EQ(H->UpButton()->ButtonDirection(), TButtonDirection::bdRight);
    V->SetWidth(10);
    H->SetWidth(10);
    EXPECT_EQ(V->Width(), 15) << "no narrower than 15 upright";
    EXPECT_EQ(H->Width(), 20) << "no narrower than 20 across";
    V->SetButtonWidth(30);
    EXPECT_EQ(V->Width(), 30);
    V->DownGlyph()->SetSize(3, 3);
    V->SetDownNumGlyphs(2);
    V->SetDownGlyph(nullptr);
    EXPECT_EQ(V->DownGlyph()->Width(), 9) << "the built-in arrow is back";
    EXPECT_EQ(V->DownNumGlyphs(), 1);
}

TEST_F(SpinTest, HeldArrowRepeatsAfter400AndThenEvery100Milliseconds) {
    auto* S = Add<TVazSpinButton>(10, 10, 15, 25);
    Integer Ups = 0, Downs = 0;
    S->OnUpClick = [&](TObject*) { ++Ups; };
    S->OnDownClick = [&](TObject*) { ++Downs; };
    const POINT Up = At(S, 7, 5);
    TestMouseDown(Up);
    ProcessPendingMessages();
    for (Integer T = 100; T <= 1000; T += 100) {
        AdvanceClock(100);
        EXPECT_EQ(Ups, T < 400 ? 0 : (T - 300) / 100) << T << " ms";
    }
    TestMouseUp(Up);
    ProcessPendingMessages();
    EXPECT_EQ(Ups, 8) << "seven repeats and the release";
    TestMouseDown(At(S, 7, 20));
    ProcessPendingMessages();
    AdvanceClock(100);
    TestMouseUp(At(S, 7, 20));
    ProcessPendingMessages();
    EXPECT_EQ(Downs, 1) << "a short press clicks once";
    EXPECT_EQ(Ups, 8);
}

TEST_F(SpinTest, SpinButtonKeysWorkOnlyWithTheFocus) {
    auto* S = Add<TVazSpinButton>(10, 10, 15, 25);
    S->SetTabStop(true);
    Integer Ups = 0, Downs = 0;
    S->OnUpClick = [&](TObject*) { ++Ups; };
    S->OnDownClick = [&](TObject*) { ++Downs; };
    Keys({VK_UP});
    EXPECT_EQ(Ups, 0);
    S->SetFocus();
    Keys({VK_UP});
    Keys({VK_DOWN});
    EXPECT_EQ(S->FocusedButton(), S->DownButton());
    Keys({VK_SPACE});
    Keys({VK_LEFT});
    Keys({VK_RIGHT});
    EXPECT_EQ(Ups, 1);
    EXPECT_EQ(Downs, 2);
}

TEST_F(SpinTest, ArrowsPaintColouredOrInHighContrast) {
    auto* S = Add<TVazSpinButton>(10, 10, 15, 25);
    const auto Pixel = [&](Integer X, Integer Y) {
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        const POINT P = At(S, X, Y);
        return WindowPixel(Form->Handle(), P.X - W.Left, P.Y - W.Top);
    };
    S->SetButtonColor(TColor(0x00C0FF));
    S->Invalidate();
    ProcessPendingMessages();
    EXPECT_EQ(Pixel(1, 1), RGB(0xFF, 0xC0, 0x00));
    EXPECT_EQ(Pixel(6, 3), RGB(0, 0, 0)) << "the up arrow's tip";
    HIGHCONTRAST On;
    On.dwFlags = HCF_HIGHCONTRASTON;
    SystemParametersInfo(SPI_SETHIGHCONTRAST, sizeof(On), &On, 0);
    S->Invalidate();
    ProcessPendingMessages();
    HIGHCONTRAST Off;
    SystemParametersInfo(SPI_SETHIGHCONTRAST, sizeof(Off), &Off, 0);
    EXPECT_EQ(Pixel(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(8, 5), RGB(255, 255, 255)) << "a white arrow";

    S->SetButtonColor(clNone);
    S->Invalidate();
    ProcessPendingMessages();
    const COLORREF Classic = Pixel(1, 1);
    VisualStyles().Active = true;
    S->Invalidate();
    ProcessPendingMessages();
    const COLORREF Themed = Pixel(1, 1);
    VisualStyles() = {};
    EXPECT_NE(Themed, Classic) << "the visual style's spin part";
}

// ---------------------------------------------------------------------------------------------
// Values in the text

TEST_F(SpinTest, TextsThatAreNoNumbersGiveABoundAndNeverRaise) {
    Edit->SetMinValue(-5);
    Edit->SetMinFloatValue(-2.5);
    Edit->SetMinDateValue(EncodeDate(2000, 1, 1));
    Edit->SetText("");
    EXPECT_EQ(Edit->Value(), 0);
    EXPECT_EQ(Edit->FloatValue(), 0);
    EXPECT_EQ(Edit->TimeValue(), 0);
    Edit->SetText("abc");
    EXPECT_EQ(Edit->Value(), -5);
    EXPECT_EQ(Edit->FloatValue(), -2.5) << "the real bound for a real";
    EXPECT_EQ(Edit->DateValue(), EncodeDate(2000, 1, 1));
    EXPECT_EQ(Edit->TimeValue(), 0);
    Edit->SetText("0x1F");
    EXPECT_EQ(Edit->HexValue(), 31);
}

TEST_F(SpinTest, RangesClampOnlyWhenTheyAreActive) {
    struct {
        Integer Min, Max;
        bool CheckMin, CheckMax;
        Integer Assigned;
        const char* Shown;
    } const Cases[] = {
        {1, 10, true, true, 20, "10"}, {1, 10, true, true, -3, "1"}, {1, 10, false, false, 20, "20"},
        {5, 5, true, true, 7, "5"},    {5, 5, false, false, 7, "7"}, {1, 10, true, false, 20, "20"},
    };
    for (const auto& C : Cases) {
        Edit->SetMinValue(C.Min);
        Edit->SetMaxValue(C.Max);
        Edit->SetCheckMinValue(C.CheckMin);
        Edit->SetCheckMaxValue(C.CheckMax);
        Edit->SetValue(C.Assigned);
        EXPECT_EQ(Edit->Text(), C.Shown) << C.Min << ".." << C.Max << " " << C.Assigned;
    }
    Edit->SetSpinType(sptFloat);
    Edit->SetMinFloatValue(5);
    Edit->SetMaxFloatValue(5);
    Edit->SetFloatValue(7.5);
    EXPECT_EQ(Edit->Text(), "7.5") << "equal real bounds do not clamp";
}

TEST_F(SpinTest, KindsFormatTheirValues) {
    Edit->SetSpinType(sptHex);
    Edit->SetHexDigits(4);
    Edit->SetHexValue(255);
    EXPECT_EQ(Edit->Text(), "0x00FF");
    Edit->SetHexValue(-1);
    EXPECT_EQ(Edit->Text(), "0xFFFFFFFF");
    Edit->SetMaxLength(6);
    Edit->SetHexValue(0x12345);
    EXPECT_EQ(Edit->Text(), "0xFFFFFFFF") << "a value longer than MaxLength is not taken";
    Edit->SetMaxLength(0);
    Edit->SetSpinType(sptFloat);
    for (const auto& [Precision, Shown] : std::vector<std::pair<Integer, String>>{{2, "3.14"}, {-1, "3.142"}, {0, "3.14159"}}) {
        Edit->SetPrecision(Precision);
        Edit->SetFloatValue(3.14159);
        EXPECT_EQ(Edit->Text(), Shown) << Precision;
    }
    Edit->SetSpinType(sptTime);
    Edit->SetTimeValue(1 + EncodeTime(13, 5, 9, 0));
    EXPECT_EQ(Edit->Text(), "13:05:09") << "a time beyond midnight shows the time of day";
    Edit->SetShowSeconds(false);
    EXPECT_EQ(Edit->Text(), "13:05");
    EXPECT_NEAR(Edit->TimeValue(), 1 + EncodeTime(13, 5, 0, 0), 1e-9);
    Integer Changes = 0;
    Edit->OnChange = [&](TObject*) { ++Changes; };
    Edit->SetSpinType(sptNormal);
    EXPECT_EQ(Changes, 0) << "changing the kind tells no change";
}

// ---------------------------------------------------------------------------------------------
// Steps

TEST_F(SpinTest, StepsFollowTheKindAndTheCaret) {
    FormatSettings.ShortDateFormat = "d/M/yyyy";
    struct {
        const char* Name;
        TVazSpinType Kind;
        bool Smart;
        String Text;
        Integer Start;
        bool Up;
        String After;
    } const Cases[] = {
        {"integer up", sptNormal, false, "9", 1, true, "10"},
        {"integer down", sptNormal, false, "10", 2, false, "9"},
        {"smart hundreds", sptNormal, true, "1234", 2, true, "1334"},
        {"smart at the start", sptNormal, true, "1234", 0, true, "1235"},
        {"smart thousandths", sptFloat, true, "12.345", 6, true, "12.346"},
        {"smart after the separator", sptFloat, true, "12.345", 3, true, "13.345"},
        {"float step", sptFloat, false, "1.5", 0, false, "1.4"},
        {"hex", sptHex, false, "0xFF", 4, true, "0x100"},
        {"day", sptDate, false, "31/1/2024", 1, true, "1/2/2024"},
        {"month, day capped", sptDate, false, "31/1/2024", 4, true, "29/2/2024"},
        {"year of a leap day", sptDate, false, "29/2/2024", 7, true, "28/2/2025"},
        {"no time below zero", sptTime, false, "0:00:30", 3, false, "0:00:30"},
        {"seconds", sptTime, false, "10:00:00", 7, true, "10:00:01"},
        {"hours wrap", sptTime, false, "23:30:00", 1, true, "0:30:00"},
    };
    for (const auto& C : Cases) {
        Edit->SetSpinType(C.Kind);
        Edit->SetIncrementSmart(C.Smart);
        Caret(C.Text, C.Start);
        if (C.Up) Edit->UpClick(Edit);
        else Edit->DownClick(Edit);
        EXPECT_EQ(Edit->Text(), C.After) << C.Name;
    }
    Edit->SetSpinType(sptNormal);
    Edit->SetIncrementSmart(false);
    Caret("9", 0);
    Edit->UpClick(Edit);
    EXPECT_EQ(Edit->SelStart(), 0);
    EXPECT_EQ(Edit->SelLength(), 2) << "the new length, counted from the caret";
    Caret("10", 0, 1);
    Edit->DownClick(Edit);
    EXPECT_EQ(Edit->SelLength(), 1) << "down keeps the selection";
}

TEST_F(SpinTest, KeysWheelAndArrowsStepAndReadOnlyOnlyBeeps) {
    Edit->SetValue(5);
    Integer Ups = 0;
    Edit->OnUpClick = [&](TObject*) { ++Ups; };
    Edit->SetFocus();
    ProcessPendingMessages();
    Keys({VK_UP});
    Keys({VK_PRIOR});
    EXPECT_EQ(Edit->Value(), 16);
    Keys({VK_DOWN});
    Keys({VK_NEXT});
    EXPECT_EQ(Edit->Value(), 5);
    Keys({VK_CONTROL, VK_RETURN});
    EXPECT_EQ(Edit->Value(), 6) << "Ctrl+Enter steps up";
    TestWheel(At(Edit, 10, 10), WHEEL_DELTA);
    ProcessPendingMessages();
    EXPECT_EQ(Edit->Value(), 7);
    Edit->OnMouseWheelUp = [](TObject*, TShiftState, TPoint, bool& Handled) { Handled = true; };
    TestWheel(At(Edit, 10, 10), WHEEL_DELTA);
    ProcessPendingMessages();
    EXPECT_EQ(Edit->Value(), 7) << "a handler that handles the wheel";
    ClickOn(Edit->Button(), 7, 3);
    EXPECT_EQ(Edit->Value(), 8);
    const UINT Beeps = MessageBeepCount();
    const Integer UpsBefore = Ups;
    Edit->SetReadOnly(true);
    Edit->UpClick(Edit);
    EXPECT_EQ(Edit->Value(), 8);
    EXPECT_EQ(MessageBeepCount(), Beeps + 1);
    EXPECT_EQ(Ups, UpsBefore + 1) << "OnUpClick even after the beep";
}

// ---------------------------------------------------------------------------------------------
// Typing

TEST_F(SpinTest, TypedCharactersAreFilteredByKind) {
    FormatSettings.ThousandSeparator = ' ';
    struct {
        const char* Name;
        TVazSpinType Kind;
        Integer Precision;
        String Text;
        Integer Start;
        char32_t Typed;
        String After;
    } const Cases[] = {
        {"a digit", sptNormal, 0, "1", 1, '2', "12"},
        {"a letter", sptNormal, 0, "1", 1, 'x', "1"},
        {"a separator in an integer", sptNormal, 0, "1", 1, '.', "1"},
        {"the plus sign", sptNormal, 0, "1", 1, '+', "1"},
        {"an Arabic-Indic digit", sptNormal, 0, "1", 1, U'\u0663', "1\u0663"},
        {"a fraction", sptNormal, 0, "1", 1, U'\u00BD', "1"},
        {"a decimal", sptFloat, 2, "1", 1, '.', "1."},
        {"a second decimal separator", sptFloat, 2, "1.5", 3, '.', "1.5"},
        {"a third decimal", sptFloat, 2, "1.25", 4, '7', "1.25"},
        {"the thousand separator types the decimal one", sptFloat, 2, "1", 1, ' ', "1."},
        {"a decimal with precision 0", sptFloat, 0, "1", 1, '.', "1"},
        {"a hex letter", sptHex, 0, "0x1", 3, 'b', "0x1b"},
        {"a hex letter in the prefix", sptHex, 0, "0x1", 1, 'b', "0x1"},
        {"a point in a time", sptTime, 0, "12", 2, '.', "12:"},
    };
    for (const auto& C : Cases) {
        Edit->SetSpinType(C.Kind);
        Edit->SetPrecision(C.Precision);
        Caret(C.Text, C.Start);
        Type(C.Typed);
        EXPECT_EQ(Edit->Text(), C.After) << C.Name;
    }
    Edit->SetSpinType(sptHex);
    Caret("0x1", 2);
    Type(VK_BACK);
    EXPECT_EQ(Edit->Text(), "0x1") << "Backspace leaves the prefix";
    Edit->SetFocus();
    Caret("0x1", 1);
    Keys({VK_DELETE});
    EXPECT_EQ(Edit->Text(), "0x1") << "Delete leaves the prefix";
}

TEST_F(SpinTest, MinusTogglesTheSignOnlyWhenSignedAndKeypadDecimalTypesTheSeparator) {
    Caret("12", 2);
    Type('-');
    EXPECT_EQ(Edit->Text(), "12");
    Edit->SetSigned(true);
    Type('-');
    EXPECT_EQ(Edit->Text(), "-12");
    EXPECT_EQ(Edit->SelStart(), 3);
    Type('-');
    EXPECT_EQ(Edit->Text(), "12");
    FormatSettings.DecimalSeparator = ',';
    FormatSettings.ThousandSeparator = ' ';
    Edit->SetSpinType(sptFloat);
    Edit->SetPrecision(2);
    Edit->SetExcelStyleDecimalSeparator(true);
    Edit->SetFocus();
    Caret("3", 1);
    Keys({VK_DECIMAL});
    EXPECT_EQ(Edit->Text(), "3,");
    Caret("3", 1);
    Keys({VK_OEM_PERIOD});
    EXPECT_EQ(Edit->Text(), "3") << "the main keyboard's full stop stays a full stop, which a number refuses";
}

TEST_F(SpinTest, EnterMovesOnOrReachesTheParentAsAsked) {
    auto* Next = Add<TEdit>(100, 80, 100, 21);
    Edit->SetFocus();
    Edit->SetReturnIsTab(true);
    Keys({VK_RETURN});
    EXPECT_TRUE(Next->Focused());
    std::vector<Word> Parent;
    Form->SetKeyPreview(false);
    Form->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { Parent.push_back(Key); };
    Edit->SetReturnIsTab(false);
    Edit->SetFocus();
    Keys({VK_RETURN});
    EXPECT_TRUE(Parent.empty()) << "Enter stays in the edit";
    Edit->SetDefaultHandling(false);
    Keys({VK_RETURN});
    Keys({VK_ESCAPE});
    EXPECT_EQ(Parent, (std::vector<Word>{VK_RETURN, VK_ESCAPE}));
}

TEST_F(SpinTest, PasteTakesOnlyNumbersAndItsHandlersMayRefuse) {
    Clipboard()->SetAsText("12");
    Caret("3", 1);
    Edit->PasteFromClipboard();
    EXPECT_EQ(Edit->Text(), "312");
    EXPECT_EQ(Edit->SelStart(), 3);
    Clipboard()->SetAsText("x");
    Edit->PasteFromClipboard();
    EXPECT_EQ(Edit->Text(), "312");
    Clipboard()->SetAsText("45");
    String Offered;
    Edit->OnClipboardPaste = [&](TObject*, const String& Value, bool& Allow) {
        Offered = Value;
        Allow = false;
    };
    Caret("312", 0, 1);
    Edit->PasteFromClipboard();
    EXPECT_EQ(Offered, "4512");
    EXPECT_EQ(Edit->Text(), "312");
    Edit->OnClipboardPaste = nullptr;
    Integer After = 0;
    Edit->OnAfterClipboardPaste = [&](TObject*) { ++After; };
    Edit->PasteFromClipboard();
    EXPECT_EQ(Edit->Text(), "4512");
    EXPECT_EQ(Edit->SelStart(), 0);
    EXPECT_EQ(Edit->SelLength(), 2) << "the pasted text stays selected";
    EXPECT_EQ(After, 1);
}

TEST_F(SpinTest, LeavingAnEmptyEditWritesTheMinimumWhenNoneIsNotAllowed) {
    auto* Other = Add<TEdit>(100, 80, 100, 21);
    Edit->SetAllowNullValue(false);
    Edit->SetCheckMinValue(true);
    Edit->SetMinValue(3);
    for (const auto& [Kind, Shown] : std::vector<std::pair<TVazSpinType, String>>{{sptNormal, "3"}, {sptHex, "0x3"}}) {
        Edit->SetSpinType(Kind);
        Edit->SetFocus();
        Edit->SetText("");
        Other->SetFocus();
        ProcessPendingMessages();
        EXPECT_EQ(Edit->Text(), Shown);
    }
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(SpinTest, LabelTakesItsPlaceAndTheButtonSitsClearOfTheText) {
    Edit->SetLabelCaption("Port:");
    TLabel* L = Edit->SpinLabel();
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->Parent(), Form.get());
    const Integer M = Edit->LabelMargin();
    struct {
        TLabelPosition Position;
        Integer Left, Top;
    } const Cases[] = {
        {TLabelPosition::lpLeftTop, 100 - L->Width() - M, 40},
        {TLabelPosition::lpTopLeft, 100, 40 - L->Height() - M},
        {TLabelPosition::lpBottomRight, 200 - L->Width(), 61 + M},
        {TLabelPosition::lpRighBottom, 200 + M, 61 - L->Height()},
        {TLabelPosition::lpLeftTopLeft, 100 - M, 40},
    };
    for (const auto& C : Cases) {
        Edit->SetLabelPosition(C.Position);
        EXPECT_EQ(L->Left(), C.Left) << int(C.Position);
        EXPECT_EQ(L->Top(), C.Top) << int(C.Position);
    }
    Edit->SetVisible(false);
    EXPECT_FALSE(L->Visible());
    Edit->SetVisible(true);
    RECT Area;
    Edit->Perform(EM_GETRECT, 0, LPARAM(&Area));
    EXPECT_LE(Area.Right, Edit->Button()->Left()) << "the text stops before the button";
    Edit->SetHeight(5);
    EXPECT_GT(Edit->Height(), 15) << "no lower than the font allows";
    Edit->SetEditAlign(VazSpin::TEditAlign::eaRight);
    EXPECT_EQ(Edit->Alignment(), TAlignment::taRightJustify) << "the window's style aligns the text";
}

// Bounds set while its form loads lay nothing out until the form has loaded: then the button goes
// to the right edge and the text stops before it.
TEST_F(SpinTest, SpinEditPlacedWhileItsFormLoadsIsLaidOutWhenLoaded) {
    TForm Loading(nullptr);
    Loading.BeginLoading();
    auto* Port = new TVazSpinEdit(&Loading);
    Port->SetParent(&Loading);
    Port->SetBounds(120, 194, 80, 21);
    Port->SetValue(21);
    Loading.EndLoading();
    const Integer ButtonLeft = Port->Width() - Port->Button()->Width() - 3;
    EXPECT_EQ(Port->Button()->Left(), ButtonLeft);
    Loading.Show();
    ProcessPendingMessages();
    RECT Area;
    Port->Perform(EM_GETRECT, 0, LPARAM(&Area));
    EXPECT_LE(Area.Right, ButtonLeft) << "the digits stay left of the button";
    EXPECT_GT(Area.Right, Area.Left + Port->Canvas()->TextWidth("21"));
}

}  // namespace
