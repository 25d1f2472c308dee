// The smooth edit's typed input: the character filter per edit type, values through the text,
// prefix and suffix around the caret, pasting and range lists.
#include "platform/forms/Clipbrd.h"
#include "tests/smooth/EditFixture.h"

namespace {

using enum TVazSmoothEditType;

struct TTypingCase {
    const char* Name = "";
    TVazSmoothEditType Type = etString;
    String Before{};  // the inner text, the caret at its end unless At says otherwise
    String Typed{};
    String After{};
    Integer At = -1;  // the caret, a window position
    Integer Precision = 0;
    bool Signed = false;
    String Prefix{};
    Integer LengthLimit = 0;
    Integer CaretAfter = -1;
};

class TypingTest : public SmoothEditTest, public ::testing::WithParamInterface<TTypingCase> {};

TEST_P(TypingTest, TypedCharactersFollowTheEditType) {
    const TTypingCase& C = GetParam();
    Edit->SetEditType(C.Type);
    Edit->SetAllowNumericNullValue(true);
    Edit->SetPrecision(C.Precision);
    Edit->SetSigned(C.Signed);
    Edit->SetPrefix(C.Prefix);
    Edit->SetLengthLimit(C.LengthLimit);
    Edit->SetValidChars("xyz");
    Edit->SetText(C.Before);
    Caret(Edit, C.At >= 0 ? C.At : Integer(C.Prefix.size() + Edit->Text().size()));
    Type(C.Typed);
    EXPECT_EQ(Edit->Text(), C.After);
    EXPECT_EQ(Window(Edit), C.Prefix + C.After) << "the prefix stays in front";
    if (C.CaretAfter >= 0) {
        EXPECT_EQ(Edit->SelStart(), C.CaretAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EditTypes, TypingTest,
    ::testing::Values(
        TTypingCase{.Name = "NumericDropsLetters", .Type = etNumeric, .Before = "12", .Typed = "a3", .After = "123"},
        TTypingCase{.Name = "NumericUnsignedDropsMinus", .Type = etNumeric, .Before = "12", .Typed = "-", .After = "12"},
        TTypingCase{.Name = "SignedMinusWithPrefix", .Type = etNumeric, .Before = "12", .Typed = "-", .After = "-12",
                    .Signed = true, .Prefix = "$", .CaretAfter = 4},
        TTypingCase{.Name = "SignedMinusTwiceRestores", .Type = etNumeric, .Before = "12", .Typed = "--", .After = "12",
                    .Signed = true, .Prefix = "$", .CaretAfter = 3},
        TTypingCase{.Name = "FloatDecimalsFull", .Type = etFloat, .Before = "1.25", .Typed = "7", .After = "1.25",
                    .Precision = 2},
        TTypingCase{.Name = "FloatDigitReplacesNextDecimal", .Type = etFloat, .Before = "1.25", .Typed = "7", .After = "1.27",
                    .At = 3, .Precision = 2},
        TTypingCase{.Name = "FloatSeparatorOnEmptyGivesZero", .Type = etFloat, .Before = "", .Typed = ".", .After = "0.",
                    .Precision = 2, .CaretAfter = 2},
        TTypingCase{.Name = "FloatSecondSeparatorDropped", .Type = etFloat, .Before = "1.5", .Typed = ".", .After = "1.5"},
        TTypingCase{.Name = "FloatThousandSeparatorTooClose", .Type = etFloat, .Before = "1,23", .Typed = ",", .After = "1,23"},
        TTypingCase{.Name = "FloatSignedToggle", .Type = etFloat, .Before = "2.5", .Typed = "-", .After = "-2.5",
                    .Precision = 1, .Signed = true},
        TTypingCase{.Name = "MoneyRegroupsAsTyped", .Type = etMoney, .Before = "", .Typed = "1234567", .After = "1,234,567",
                    .CaretAfter = 9},
        TTypingCase{.Name = "MoneyKeepsTypedFraction", .Type = etMoney, .Before = "", .Typed = "1234.5", .After = "1,234.5",
                    .Precision = 2},
        TTypingCase{.Name = "MoneyCaretInsideDigits", .Type = etMoney, .Before = "1,234", .Typed = "5", .After = "15,234",
                    .At = 1, .CaretAfter = 2},
        TTypingCase{.Name = "Uppercase", .Type = etUppercase, .Before = "", .Typed = "abC", .After = "ABC"},
        TTypingCase{.Name = "Lowercase", .Type = etLowerCase, .Before = "", .Typed = "AbC", .After = "abc"},
        TTypingCase{.Name = "MixedCaseMc", .Type = etMixedCase, .Before = "", .Typed = "mcdonald", .After = "McDonald"},
        TTypingCase{.Name = "MixedCaseApostrophe", .Type = etMixedCase, .Before = "", .Typed = "o'neil", .After = "O'Neil"},
        TTypingCase{.Name = "MixedCaseRomanAtEnd", .Type = etMixedCase, .Before = "", .Typed = "henry ii", .After = "Henry II"},
        TTypingCase{.Name = "MixedCaseAfterParenthesis", .Type = etMixedCase, .Before = "", .Typed = "a (word", .After = "A (word"},
        TTypingCase{.Name = "RangeSeparatorsNotDoubled", .Type = etRange, .Before = "", .Typed = "1,,2-;3", .After = "1,2-3"},
        TTypingCase{.Name = "RangeNoLeadingSeparator", .Type = etRange, .Before = "", .Typed = "-1", .After = "1"},
        TTypingCase{.Name = "Hex", .Type = etHex, .Before = "", .Typed = "1fz", .After = "1f"},
        TTypingCase{.Name = "AlphaNumeric", .Type = etAlphaNumeric, .Before = "", .Typed = "a1-b_", .After = "a1b"},
        TTypingCase{.Name = "ValidChars", .Type = etValidChars, .Before = "", .Typed = "xay", .After = "xy"},
        TTypingCase{.Name = "LengthLimit", .Type = etNumeric, .Before = "", .Typed = "12345", .After = "123",
                    .LengthLimit = 3},
        TTypingCase{.Name = "LengthLimitLeavesDecimals", .Type = etFloat, .Before = "", .Typed = "1234.56", .After = "123.56",
                    .Precision = 2, .LengthLimit = 3}),
    [](const auto& Info) { return String(Info.param.Name); });

TEST_F(SmoothEditTest, FullLengthMovesTheFocusOn) {
    Edit->SetEditType(etNumeric);
    Edit->SetLengthLimit(3);
    Edit->SetTabOnFullLength(true);
    Edit->SetAllowNumericNullValue(true);
    auto* Next = Add(20, 60);
    Edit->SetText("");
    Caret(Edit, 0);
    Type("12");
    EXPECT_TRUE(Edit->Focused());
    Type("3");
    EXPECT_TRUE(Next->Focused());
    EXPECT_EQ(Edit->Text(), "123");
    EXPECT_TRUE(Edit->Modified());
}

TEST_F(SmoothEditTest, RegroupingMoneyRaisesOneChangePerKeystroke) {
    Edit->SetEditType(etMoney);
    Edit->SetAllowNumericNullValue(true);
    Edit->SetText("");
    Integer Changes = 0;
    Edit->OnChange = [&](TObject*) { ++Changes; };
    Caret(Edit, 0);
    Type("1234");
    EXPECT_EQ(Changes, 4);
    Keys({VK_BACK});
    EXPECT_EQ(Edit->Text(), "123");
    EXPECT_EQ(Changes, 5);
    Caret(Edit, 0, 3);
    Type("9");
    EXPECT_EQ(Changes, 6) << "typing over the whole text is reported too";
}

// ---------------------------------------------------------------------------------------------
// Values

struct TValueCase {
    TVazSmoothEditType Type;
    String Text;
    Double Float;
    Integer Int;
};

TEST_F(SmoothEditTest, ValuesReadThroughTheTextByType) {
    const TValueCase Cases[] = {
        {etString, "1.5", 1.5, 0},     {etNumeric, "1,234", 1234, 1}, {etFloat, "-", 0, 0},
        {etMoney, "1,234.50", 1234.5, 1234}, {etMoney, "12.", 12, 12}, {etHex, "FF", 255, 255},
        {etUppercase, "12", 0, 0},     {etFloat, "12a", 0, 12},
    };
    Edit->SetAllowNumericNullValue(true);
    for (const TValueCase& C : Cases) {
        Edit->SetEditType(C.Type);
        Edit->SetText(C.Text);
        EXPECT_DOUBLE_EQ(Edit->FloatValue(), C.Float) << C.Text;
        EXPECT_EQ(Edit->IntValue(), C.Int) << C.Text;
    }
}

TEST_F(SmoothEditTest, ValuesWriteTheTextByTypeAndLocale) {
    const auto Write = [&](TVazSmoothEditType Type, Integer Precision, auto Set) {
        Edit->SetEditType(Type);
        Edit->SetPrecision(Precision);
        Set();
        EXPECT_TRUE(Edit->Modified());
        return Edit->Text();
    };
    EXPECT_EQ(Write(etFloat, 2, [&] { Edit->SetFloatValue(3.14159); }), "3.14");
    EXPECT_EQ(Write(etFloat, -1, [&] { Edit->SetFloatValue(0.5); }), "0.5");
    EXPECT_EQ(Write(etMoney, 2, [&] { Edit->SetFloatValue(1234567.891); }), "1,234,567.89");
    EXPECT_EQ(Write(etMoney, 0, [&] { Edit->SetIntValue(-1234); }), "-1,234");
    EXPECT_EQ(Write(etNumeric, 0, [&] { Edit->SetFloatValue(1234); }), "1,234");
    EXPECT_EQ(Write(etHex, 0, [&] { Edit->SetIntValue(255); }), "FF");
    Edit->SetEditType(etHex);
    Edit->SetText("ab");
    EXPECT_EQ(Edit->Text(), "AB") << "hex text is written upper case";
    FormatSettings.DecimalSeparator = ',';
    FormatSettings.ThousandSeparator = '.';
    EXPECT_EQ(Write(etFloat, 2, [&] { Edit->SetFloatValue(1.5); }), "1,50");
    Edit->SetEditType(etMoney);
    Edit->SetText("1.234,5");
    EXPECT_DOUBLE_EQ(Edit->FloatValue(), 1234.5);
}

TEST_F(SmoothEditTest, ChangingTheTypeResetsTextThatDoesNotFit) {
    Edit->SetText("abc");
    Edit->SetEditType(etNumeric);
    EXPECT_EQ(Edit->Text(), "0");
    Edit->SetText("7");
    Edit->SetEditType(etHex);
    EXPECT_EQ(Edit->Text(), "7");
    Edit->SetEditType(etPassword);
    EXPECT_EQ(Edit->PasswordChar(), '*');
    EXPECT_FALSE(Edit->CanUndo());
    Edit->SetEditType(etString);
    EXPECT_EQ(Edit->PasswordChar(), 0);
    Edit->SetEditType(etFloat);
    Edit->SetPrecision(3);
    EXPECT_EQ(Edit->Text(), "7.000") << "a new precision rewrites the text";
}

// ---------------------------------------------------------------------------------------------
// Prefix and suffix

TEST_F(SmoothEditTest, TheCaretStaysBetweenPrefixAndSuffix) {
    Edit->SetPrefix("$");
    Edit->SetSuffix(" EUR");
    Edit->SetText("12");
    EXPECT_EQ(Window(Edit), "$12 EUR");
    EXPECT_EQ(Edit->Text(), "12");
    Caret(Edit, 2);
    Keys({VK_HOME});
    EXPECT_EQ(Edit->SelStart(), 1);
    Keys({VK_LEFT});
    Keys({VK_BACK});
    EXPECT_EQ(Edit->SelStart(), 1);
    EXPECT_EQ(Window(Edit), "$12 EUR") << "Backspace right after the prefix does nothing";
    Keys({VK_END});
    EXPECT_EQ(Edit->SelStart(), 3);
    Keys({VK_RIGHT});
    Keys({VK_DELETE});
    EXPECT_EQ(Edit->SelStart(), 3);
    EXPECT_EQ(Window(Edit), "$12 EUR");
    Keys({VK_SHIFT, VK_HOME});
    EXPECT_EQ(Edit->SelText(), "12");
    Keys({VK_END});
    TestClick(At(Edit, 140, 10));
    ProcessPendingMessages();
    EXPECT_EQ(Edit->SelStart(), 3) << "a click in the suffix puts the caret before it";
    EXPECT_EQ(Edit->SelLength(), 0);
    TestClick(At(Edit, 1, 10));
    ProcessPendingMessages();
    EXPECT_EQ(Edit->SelStart(), 1) << "a click in the prefix selects the text after it";
    EXPECT_EQ(Edit->SelLength(), 2);
    Edit->SetSelStart(6);  // inside the suffix, put there by code
    Keys({VK_DELETE});
    EXPECT_EQ(Edit->Text(), "12");
    Edit->SetPrefix("#");
    EXPECT_EQ(Window(Edit), "#12 EUR") << "a new prefix keeps the text";
    static_cast<TCustomMaskEdit*>(Edit)->SetText("xab EUR");
    EXPECT_EQ(Edit->Text(), "xab") << "without the prefix in front only the suffix's length goes";
}

// ---------------------------------------------------------------------------------------------
// Pasting

TEST_F(SmoothEditTest, PastesAreTakenByType) {
    const auto Paste = [&](TVazSmoothEditType Type, bool Signed, const String& Clip) {
        Edit->SetEditType(Type);
        Edit->SetSigned(Signed);
        Edit->SetText("");
        Caret(Edit, 0);
        Clipboard()->SetAsText(Clip);
        Edit->PasteFromClipboard();
        return Edit->Text();
    };
    Edit->SetAllowNumericNullValue(true);
    EXPECT_EQ(Paste(etNumeric, true, "12-3"), "12-3") << "its number class is integer";
    EXPECT_EQ(Paste(etNumeric, false, "12-3"), "");
    EXPECT_EQ(Paste(etNumeric, false, "1.5"), "");
    EXPECT_EQ(Paste(etFloat, false, "1.5"), "") << "no decimals without a precision";
    EXPECT_EQ(Paste(etRange, false, "1-3"), "");
    EXPECT_EQ(Paste(etMixedCase, false, "mcdonald"), "McDonald");
    EXPECT_EQ(Paste(etAlphaNumeric, false, "ab-1"), "");
    Edit->SetEditType(etMoney);
    Edit->SetPrecision(2);
    EXPECT_EQ(Paste(etMoney, false, "1234.5"), "1,234.50");
    EXPECT_EQ(Edit->SelLength(), 8) << "a pasted amount is selected whole";
    String Seen;
    Edit->OnClipboardPaste = [&](TObject*, const String& Value, bool& Allow) {
        Seen = Value;
        Allow = false;
    };
    Edit->SetEditType(etString);
    Edit->SetText("ab");
    Caret(Edit, 1);
    Clipboard()->SetAsText("XY");
    Edit->PasteFromClipboard();
    EXPECT_EQ(Seen, "aXYb");
    EXPECT_EQ(Edit->Text(), "ab");
}

// ---------------------------------------------------------------------------------------------
// Range lists

TEST_F(SmoothEditTest, RangeStringsAndLists) {
    TRangeList L;
    const auto Items = [&] {
        std::vector<Integer> V;
        for (Integer I = 0; I < L.Count(); ++I) V.push_back(L.GetInteger(I));
        return V;
    };
    EXPECT_TRUE(L.StrToList("1-3,5;7"));
    EXPECT_EQ(Items(), (std::vector<Integer>{1, 2, 3, 5, 7}));
    EXPECT_TRUE(L.StrToList("3-1"));
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(L.StrToList("a"));
    EXPECT_TRUE(L.StrToList("2,2,2"));
    EXPECT_EQ(Items(), (std::vector<Integer>{2})) << "each value once";
    Edit->SetEditType(etRange);
    L.Clear();
    for (Integer V : {5, 1, 2, 3}) L.Add(V);
    Edit->ListToRangeStr(&L);
    EXPECT_EQ(Edit->Text(), "1-3,5");
    EXPECT_TRUE(Edit->RangeStrToList(&L));
    EXPECT_EQ(Items(), (std::vector<Integer>{1, 2, 3, 5}));
    L.Clear();
    Edit->ListToRangeStr(&L);
    EXPECT_EQ(Edit->Text(), "") << "an empty list writes nothing";
}

}  // namespace
