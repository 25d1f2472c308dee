// Every text of the smooth edit reads in each of its states: typed text plain, flat, focused in a
// focus colour, marked in error and disabled, the hint of an empty edit, prefix and suffix, and
// the label and the caption of its button, enabled and disabled.
#include <functional>

#include "tests/smooth/EditFixture.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;

class EditLegibility : public SmoothEditTest {
protected:
    // The edit's client area, its outermost pixels left out.
    static TTextContrast Inside(TControl* C) {
        return MeasureText(C, ::Rect(1, 1, C->ClientWidth() - 1, C->ClientHeight() - 1));
    }
};

TEST_F(EditLegibility, EveryStateReads) {
    struct TCase {
        const char* State;
        std::function<void(TVazSmoothEdit*)> Set;
        Double Needed;
    };
    const TCase Cases[] = {
        {"typed text", [](TVazSmoothEdit* E) { E->SetText("typed"); }, ReadableContrast},
        {"flat", [](TVazSmoothEdit* E) { E->SetFlat(true); E->SetText("flat"); }, ReadableContrast},
        {"the hint", [](TVazSmoothEdit* E) { E->SetEmptyText("Type to search"); }, ReadableContrast},
        {"prefix and suffix",
         [](TVazSmoothEdit* E) {
             E->SetPrefix("$ ");
             E->SetSuffix(" USD");
         },
         ReadableContrast},
        {"focused in a focus colour",
         [](TVazSmoothEdit* E) {
             E->SetFocusColor(0xD77800);
             E->SetFocusFontColor(clWhite);
             E->SetText("focused");
             E->SetFocus();
         },
         ReadableContrast},
        {"in error",
         [](TVazSmoothEdit* E) {
             E->SetEditType(TVazSmoothEditType::etNumeric);
             E->SetShowError(true);
             E->OnValueValidate = [](TObject*, const String& V, bool& Valid) { Valid = V != "13"; };
             E->SetText("13");
         },
         ReadableContrast},
        {"disabled",
         [](TVazSmoothEdit* E) {
             E->SetText("not now");
             E->SetEnabled(false);
         },
         DisabledContrast},
    };
    for (const TCase& Case : Cases) {
        auto* E = Add(20, 60);
        Case.Set(E);
        ProcessPendingMessages();
        const TTextContrast C = Inside(E);
        EXPECT_GE(C.Ratio, Case.Needed) << Case.State << ": " << C;
        delete E;
    }
}

TEST_F(EditLegibility, TheLabelReadsEnabledAndDisabled) {
    auto* E = Add(120, 60);
    E->SetLabelCaption("Label");
    for (const bool Enabled : {true, false}) {
        E->SetEnabled(Enabled);
        ProcessPendingMessages();
        TLabel* L = E->EditLabel();
        const TTextContrast C = MeasureText(L, ::Rect(0, 0, L->Width(), L->Height()));
        EXPECT_GE(C.Ratio, Enabled ? ReadableContrast : DisabledContrast) << (Enabled ? "enabled: " : "disabled: ") << C;
    }
}

TEST_F(EditLegibility, TheButtonCaptionReadsEnabledAndDisabled) {
    auto* E = Add<TVazSmoothEditBtn>(20, 60);
    E->SetButtonCaption("W");  // the dots of "..." are too few pixels to measure
    for (const bool Enabled : {true, false}) {
        E->SetEnabled(Enabled);
        ProcessPendingMessages();
        const TTextContrast C = Inside(E->Button()->SpeedButton());
        EXPECT_GE(C.Ratio, Enabled ? ReadableContrast : DisabledContrast) << (Enabled ? "enabled: " : "disabled: ") << C;
    }
}

}  // namespace
