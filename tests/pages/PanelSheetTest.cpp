// Sheets of panels written into the build folder, to look at: every look and tones, every shade
// type and caption shape, captions on three sides, collapsed and expanded, status bands,
// background placements and a group.
#include "PanelFixture.h"

namespace {

class PanelSheet : public PanelTest {
protected:
    void Write(const char* Name) {
        ProcessPendingMessages();
        ASSERT_TRUE(WriteWindowToPng(Form->Handle(), String(SHIPWRIGHT_BINARY_DIR) + "/" + Name));
    }
    TVazPanel* Captioned(Integer L, Integer T, Integer W, Integer H, const String& Caption, const String& Body) {
        auto* P = Add(L, T, W, H);
        P->Caption()->SetVisible(true);
        P->Caption()->SetText(Caption);
        P->Caption()->Font()->SetName("Liberation Sans");
        P->Font()->SetName("Liberation Sans");
        P->SetText(Body);
        return P;
    }
};

}  // namespace

TEST_F(PanelSheet, ShadeTypesAndShapes) {
    Form->SetBounds(20, 20, 1000, 760);
    Form->SetColor(clWhite);
    for (Integer I = 0; I < 19; ++I) {
        const auto Type = TShadeType(I);
        auto* P = Captioned(10 + (I % 4) * 245, 10 + (I / 4) * 74, 235, 64, "<b>Shade</b> " + IntToStr(I), "body");
        P->Caption()->SetColor(0xB06020);
        P->Caption()->SetShadeType(Type);
        P->Caption()->SetShape(TCaptionShape(I % 3));
    }
    Write("pages-panel-shades.png");
}
