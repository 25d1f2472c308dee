// Every text of the list box reads in every look and with tones: captions and info of normal,
// selected and disabled items, the header, and the lookup bar's letters; a disabled item and the
// selection stand out from a normal item.
#include "graphics/VazStyleIF.h"
#include "tests/smooth/ListBoxFixture.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;

// The selected fill or frame differs from a normal item's fill by this much in some channel (a
// change of hue shows as well as one of brightness); below it a reader hunts for the selection.
constexpr Integer SelectionDifference = 40;

Integer ChannelDifference(TColor A, TColor B) {
    Integer Most = 0;
    for (const Integer Shift : {0, 8, 16})
        Most = std::max(Most, std::abs(Integer((A >> Shift) & 0xFF) - Integer((B >> Shift) & 0xFF)));
    return Most;
}

class ListBoxLegibility : public ListBoxTest {
protected:
    // A fresh list box, so that a look keeps nothing from the one before (the custom look keeps
    // what it finds).
    void Rebuild() {
        delete List;
        List = new TVazSmoothListBox(Form.get());
        List->SetParent(Form.get());
        List->SetBounds(0, 0, 250, 350);
        List->BeginUpdate();
        for (const char* Caption : {"Apple", "Banana", "Cherry", "Date"}) {
            TVazSmoothListBoxItem* I = List->Items()->Add();
            I->SetCaption(Caption);
            I->SetInfo("12");
        }
        List->EndUpdate();
        List->Header()->SetCaption("Fruit");
        Item(2)->SetEnabled(false);
        List->SetSelectedItemIndex(1);
    }

    // The item's text rectangle in client coordinates, one pixel of fill around it.
    static TRect Around(const TGPRectF& R) {
        return ::Rect(Integer(R.X) - 1, Integer(R.Y) - 1, Integer(R.X + R.Width) + 2, Integer(R.Y + R.Height) + 2);
    }
    TTextContrast Caption(Integer Index) { return MeasureText(List, Around(Item(Index)->Captionr())); }

    // The lookup bar's band from Top to Bottom, as parts of the list area's height.
    TTextContrast Letters(Double Top, Double Bottom) {
        const TRect I = List->GetInsideRect();
        const Integer s = List->GetShadowOffset(), w = List->LookupBar()->GetWidth();
        const Integer AreaTop = I.Top + List->Header()->GetHeight();
        const Integer AreaBottom = I.Bottom - List->Footer()->GetHeight() - s;
        const Integer H = AreaBottom - AreaTop;
        return MeasureText(List, ::Rect(I.Right - w - s, AreaTop + Integer(H * Top), I.Right - s, AreaTop + Integer(H * Bottom)));
    }

    // How far the selected item's fill or frame stands out from a normal item's fill.
    Integer SelectionStandsOut(TColor NormalFill) {
        const TRect R = EntryRect(1);
        const TGPRectF C = Item(1)->Captionr(), I = Item(1)->Infor();
        const Integer X = Integer(C.X + C.Width + I.X) / 2;  // between the texts
        Integer Best = 0;
        for (const Integer Y : {R.Top, R.Top + 1, R.Top + 3, (R.Top + R.Bottom) / 2})
            Best = std::max(Best, ChannelDifference(TColor(Pixel(X, Y)), NormalFill));
        return Best;
    }

    void ExpectReadable(const String& Look) {
        ProcessPendingMessages();
        const TTextContrast Normal = Caption(0), Selected = Caption(1), Disabled = Caption(2);
        const TTextContrast Info = MeasureText(List, Around(Item(0)->Infor()));
        const TRect I = List->GetInsideRect();
        const TTextContrast Header =
            MeasureText(List, ::Rect(I.Left + 4, I.Top + 3, I.Right - 4, I.Top + List->Header()->GetHeight() - 3));
        const TTextContrast Lit = Letters(0, 0.06), Unlit = Letters(0.5, 0.95);  // "A"; "N" to "Y"
        EXPECT_GE(Normal.Ratio, ReadableContrast) << Look << ", a caption: " << Normal;
        EXPECT_GE(Info.Ratio, ReadableContrast) << Look << ", an info text: " << Info;
        EXPECT_GE(Selected.Ratio, ReadableContrast) << Look << ", the selected caption: " << Selected;
        EXPECT_GE(Disabled.Ratio, DisabledContrast) << Look << ", a disabled caption: " << Disabled;
        EXPECT_GE(Header.Ratio, ReadableContrast) << Look << ", the header: " << Header;
        EXPECT_GE(Lit.Ratio, ReadableContrast) << Look << ", a lookup letter: " << Lit;
        EXPECT_GE(Unlit.Ratio, DisabledContrast) << Look << ", a disabled lookup letter: " << Unlit;
        EXPECT_TRUE(ContrastRatio(Disabled.Fill, Normal.Fill) >= 1.2 || ContrastRatio(Disabled.Ink, Normal.Ink) >= 1.5)
            << Look << ": a disabled item looks enabled: " << Disabled << " against " << Normal;
        EXPECT_GE(ContrastRatio(Unlit.Ink, Lit.Ink), 1.5)
            << Look << ": disabled lookup letters look enabled: " << Unlit << " against " << Lit;
        EXPECT_GE(SelectionStandsOut(Normal.Fill), SelectionDifference) << Look << ": the selection hardly shows";
    }
};

TEST_F(ListBoxLegibility, EveryTextReadsAndEveryStateShowsInEveryLookAndWithTones) {
    for (Integer Look = 0; Look <= Integer(TVexonStyle::tsOffice2016Black); ++Look) {
        Rebuild();
        List->SetComponentStyle(TVexonStyle(Look));
        ExpectReadable("look " + std::to_string(Look));
    }
    for (const bool Light : {true, false}) {
        Rebuild();
        List->SetColorTones(CreateMetroTones(Light, 0xD77800, Light ? 0x000000 : 0xFFFFFF));
        ExpectReadable(Light ? "light tones" : "dark tones");
    }
}

}  // namespace
