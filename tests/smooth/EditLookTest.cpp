// The smooth edit's colour states, links, label places and what it draws over the platform's
// edit: flat line, soft frame, hint text, error marker and frames.
#include "tests/smooth/EditFixture.h"

namespace {

using VazSmoothEdit::TLabelPosition;

bool Reddish(COLORREF C) { return GetRValue(C) > 180 && GetGValue(C) < 90 && GetBValue(C) < 90; }

class EditLookTest : public SmoothEditTest {
protected:
    // Whether any client pixel of E in the rectangle passes Test.
    template <class TTest>
    static bool AnyPixel(TControl* E, const TRect& R, TTest Test) {
        ProcessPendingMessages();
        for (Integer Y = R.Top; Y < R.Bottom; ++Y)
            for (Integer X = R.Left; X < R.Right; ++X)
                if (Test(Pixel(E, X, Y))) return true;
        return false;
    }
    // A pixel of E's window (its frame included) on the form's surface.
    static COLORREF FramePixel(TWinControl* E, Integer X, Integer Y) {
        ProcessPendingMessages();
        RECT W, F;
        GetWindowRect(E->Handle(), &W);
        const HWND Form = GetParentForm(E)->Handle();
        GetWindowRect(Form, &F);
        return WindowPixel(Form, W.Left - F.Left + X, W.Top - F.Top + Y) & 0xFFFFFF;
    }
};

TEST_F(EditLookTest, FocusColourShowsOnlyForAValidText) {
    auto* Other = Add(20, 60);
    Edit->SetColor(clWhite);
    Caret(Edit, 0);
    EXPECT_EQ(Edit->Color(), clWhite) << "FocusColor clNone changes nothing";
    Other->SetFocus();
    Edit->SetFocusColor(clYellow);
    bool Valid = false;
    Edit->OnValueValidate = [&](TObject*, const String&, bool& IsValid) { IsValid = Valid; };
    Caret(Edit, 0);
    EXPECT_EQ(Edit->Color(), clWhite) << "an invalid text keeps its colour";
    Other->SetFocus();
    Valid = true;
    Caret(Edit, 0);
    EXPECT_EQ(Edit->Color(), clYellow);
    Other->SetFocus();
    ProcessPendingMessages();
    EXPECT_EQ(Edit->Color(), clWhite);
}

TEST_F(EditLookTest, EscapeRestoresTheTextOfFocusEntry) {
    EXPECT_EQ(Edit->Version(), "2.8.5.5");
    Edit->SetText("before");
    Caret(Edit, 6);
    Type(" and after");
    EXPECT_TRUE(Edit->Modified());
    Keys({VK_ESCAPE});
    EXPECT_EQ(Edit->Text(), "before");
    EXPECT_FALSE(Edit->Modified());
    EXPECT_EQ(Edit->SelLength(), 6);
    Edit->SetCanUndo(false);
    Type("x");
    Keys({VK_ESCAPE});
    EXPECT_EQ(Edit->Text(), "x") << "without CanUndo Esc keeps the text";
}

TEST_F(EditLookTest, FocusWidensRealignsAndBoldsTheLabelUntilItLeaves) {
    auto* Other = Add(20, 60);
    Edit->SetFocusWidthInc(30);
    Edit->SetFocusAlign(VazSmoothEdit::TEditAlign::eaRight);
    Edit->SetFocusLabel(true);
    Edit->SetLabelCaption("Name");
    Edit->SetReturnIsTab(true);
    Caret(Edit, 0);
    EXPECT_EQ(Edit->Width(), 180);
    EXPECT_EQ(Edit->Alignment(), TAlignment::taRightJustify);
    EXPECT_TRUE(Edit->EditLabel()->Font()->Style().Contains(TFontStyle::fsBold));
    EXPECT_TRUE(Edit->Focused()) << "realigning keeps the focus";
    Keys({VK_RETURN});
    EXPECT_TRUE(Other->Focused()) << "Enter moves on as Tab";
    EXPECT_EQ(Edit->Width(), 150);
    EXPECT_EQ(Edit->Alignment(), TAlignment::taLeftJustify);
    EXPECT_FALSE(Edit->EditLabel()->Font()->Style().Contains(TFontStyle::fsBold));
}

TEST_F(EditLookTest, ErrorModifiedAndDisabledColours) {
    auto* Other = Add(20, 60);
    Edit->SetColor(clWhite);
    Edit->SetFocusColor(clYellow);
    Edit->SetShowError(true);
    Edit->OnValueValidate = [](TObject*, const String& Value, bool& IsValid) { IsValid = Value != "bad"; };
    Caret(Edit, 0);
    Type("bad");
    EXPECT_TRUE(Edit->IsError());
    EXPECT_EQ(Edit->Color(), clRed);
    EXPECT_EQ(Edit->Font()->Color(), clWhite);
    Keys({VK_BACK});
    EXPECT_FALSE(Edit->IsError());
    EXPECT_EQ(Edit->Color(), clYellow) << "leaving the error while focused shows the focus colour";
    Other->SetFocus();
    ProcessPendingMessages();
    EXPECT_EQ(Edit->Color(), clWhite) << "and the normal colour returns on leaving";

    Edit->SetShowModified(true);
    Edit->SetText("x");
    Caret(Edit, 1);
    Type("y");
    EXPECT_TRUE(Edit->Modified());
    EXPECT_EQ(Edit->Font()->Color(), clHighlight);
    Edit->SetModified(false);
    EXPECT_NE(Edit->Font()->Color(), clHighlight);

    Other->SetFocus();
    Edit->SetEnabled(false);
    EXPECT_EQ(Edit->Color(), TColor(0xC0C0C0));
    Edit->SetEnabled(true);
    EXPECT_EQ(Edit->Color(), clWhite);
}

TEST_F(EditLookTest, LinksAreRecognisedAndTheClickCanBeVetoed) {
    const std::pair<const char*, bool> Cases[] = {
        {"a@b.org", true}, {"@home", false}, {"WWW.example.org", true}, {"see ftp://x", true}, {"plain", false},
    };
    Edit->SetShowURL(true);
    for (const auto& [Text, Link] : Cases) {
        Edit->SetText(Text);
        EXPECT_EQ(Edit->Font()->Style().Contains(TFontStyle::fsUnderline), Link) << Text;
    }
    Edit->SetText("www.example.org");
    String Clicked;
    Edit->OnURLClick = [&](TObject*, const String& Url, bool& Show) {
        Clicked = Url;
        Show = false;
    };
    Caret(Edit, 0);
    TestClick(At(Edit, 20, 10));
    ProcessPendingMessages();
    EXPECT_EQ(Clicked, "www.example.org") << "the handler gets the raw text";
}

TEST_F(EditLookTest, LabelPlaces) {
    Edit->SetBounds(150, 100, 100, 21);
    Edit->SetLabelCaption("A rather long caption");
    TLabel* L = Edit->EditLabel();
    ASSERT_NE(L, nullptr);
    Edit->SetLabelPosition(TLabelPosition::lpRighBottom);
    EXPECT_EQ(L->Left(), 250 + 4);
    EXPECT_EQ(L->Top() + L->Height(), 121);
    Edit->SetLabelPosition(TLabelPosition::lpTopCenter);
    EXPECT_EQ(L->Top(), 100 - L->Height() - 4);
    EXPECT_EQ(L->Left(), 150 - (L->Width() - 100) / 2) << "a wider label is centred over the edit";
    Edit->SetLabelPosition(TLabelPosition::lpLeftTop);
    EXPECT_EQ(L->Left() + L->Canvas()->TextWidth("A rather long caption") + 4, 150);

    auto* Orphan = new TVazSmoothEdit(Form);
    Orphan->SetLabelCaption("Later");
    EXPECT_EQ(Orphan->EditLabel()->Parent(), nullptr);
    Orphan->SetParent(Form);
    Orphan->SetBounds(100, 200, 80, 21);
    EXPECT_EQ(Orphan->EditLabel()->Parent(), Form) << "the label follows the edit's parent";
    EXPECT_EQ(Orphan->EditLabel()->Top(), 200);
}

TEST_F(EditLookTest, FlatLineSoftFrameAndNoLine) {
    Form->SetColor(clWhite);
    Edit->SetFlat(true);
    Edit->SetFlatLineColor(clRed);
    const Integer H = Edit->Height();
    EXPECT_TRUE(Reddish(Pixel(Edit, 60, H - 1))) << "the underline";
    EXPECT_FALSE(Reddish(Pixel(Edit, Edit->Width() - 1, 8)));
    Edit->SetSoftBorder(true);
    EXPECT_TRUE(Reddish(Pixel(Edit, Edit->Width() - 1, 8))) << "the soft frame's right side";
    Edit->SetSoftBorder(false);
    Edit->SetFlatLineColor(clNone);
    EXPECT_FALSE(Reddish(Pixel(Edit, 60, H - 1)));
}

TEST_F(EditLookTest, HintTextOnlyUnfocusedAndErrorMarkerOnlyUnfocused) {
    auto* Other = Add(20, 60);
    const TRect TextArea{12, 2, 60, 16};
    const auto Grey = [](COLORREF C) { return GetRValue(C) < 0xE0 && GetRValue(C) == GetGValue(C); };
    Edit->SetEmptyText("Search here");
    EXPECT_TRUE(AnyPixel(Edit, TextArea, Grey));
    Caret(Edit, 0);
    EXPECT_FALSE(AnyPixel(Edit, TextArea, Grey)) << "no hint text while focused";

    Edit->SetText("abcdef");
    Edit->SetErrorMarkerPos(1);
    Edit->SetErrorMarkerLen(3);
    const TRect Under{0, 10, 60, Edit->ClientHeight()};
    EXPECT_FALSE(AnyPixel(Edit, Under, Reddish)) << "no marker while focused";
    Other->SetFocus();
    EXPECT_TRUE(AnyPixel(Edit, Under, Reddish));
}

TEST_F(EditLookTest, TypedTextStartsWhereTheHintStartsOffTheBorder) {
    // The first client column holding ink.
    const auto FirstInkColumn = [this] {
        for (Integer X = 0; X < 20; ++X)
            if (AnyPixel(Edit, ::Rect(X, 0, X + 1, Edit->ClientHeight()), [](COLORREF C) { return GetRValue(C) < 0xC0; }))
                return X;
        return -1;
    };
    Edit->SetEmptyText("Hint");
    const Integer Hint = FirstInkColumn();
    Edit->SetText("Hint");
    const Integer Typed = FirstInkColumn();
    EXPECT_GE(Typed, 2) << "typed text touches the border";
    EXPECT_NEAR(Typed, Hint, 1);
}

TEST_F(EditLookTest, DisabledFrameAndFocusBorderColour) {
    auto* Other = Add(20, 60);
    Edit->SetEnabled(false);
    EXPECT_EQ(FramePixel(Edit, 0, 0), COLORREF(0xC0C0C0));
    Edit->SetEnabled(true);
    Edit->SetFocusBorderColor(clBlue);
    Caret(Edit, 0);
    Edit->Invalidate();
    EXPECT_EQ(FramePixel(Edit, 0, 5), COLORREF(ColorToRGB(clBlue)));
    Other->SetFocus();
    Edit->Invalidate();
    EXPECT_NE(FramePixel(Edit, 0, 5), COLORREF(ColorToRGB(clBlue)));
}

}  // namespace
