#include <gtest/gtest.h>

#include "platform/forms/Mask.h"
#include "StdCtrlsFixture.h"

namespace {

class MaskEditTest : public TStdCtrlsTest {
protected:
    void SetUp() override {
        TStdCtrlsTest::SetUp();
        Edit = Add<TMaskEdit>(10, 10, 150, 21);
    }
    TMaskEdit* Edit = nullptr;
};

TEST_F(MaskEditTest, TypingFillsThePlacesAndSkipsTheLiterals) {
    struct {
        const char* Mask;
        const char* Typed;
        const char* EditText;
        const char* Text;
    } Cases[] = {
        {"(999) 000-0000;1;_", "555x1234567", "(555) 123-4567", "(555) 123-4567"},
        {"(999) 000-0000;0;_", "12", "(12_) ___-____", "12        "},
        {">LL-00;0;*", "ab12", "AB-12", "AB12"},
        {"\\A00;1;_", "7", "A7_", "A7 "},
    };
    for (const auto& C : Cases) {
        auto* E = Add<TMaskEdit>(10, 40, 150, 21);
        E->SetEditMask(C.Mask);
        EXPECT_EQ(E->EditText().size(), String(C.EditText).size()) << C.Mask;
        Focus(E);
        E->SetSelStart(0);
        TestText(C.Typed);
        EXPECT_EQ(E->EditText(), C.EditText) << C.Mask;
        EXPECT_EQ(E->Text(), C.Text) << C.Mask;
        delete E;
    }
}

TEST_F(MaskEditTest, BackspaceAndDeleteBlankPlacesAndValidationWantsRequiredOnes) {
    Edit->SetEditMask("00/00;1;_");
    Edit->SetText("12/34");
    EXPECT_EQ(Edit->EditText(), "12/34");
    Focus(Edit);
    Edit->SetSelStart(3);
    TestKeys({VK_BACK});
    EXPECT_EQ(Edit->EditText(), "1_/34") << "Backspace steps over the literal";
    EXPECT_EQ(Edit->SelStart(), 1);
    EXPECT_THROW(Edit->ValidateEdit(), EDBEditError);
    TestText("9");
    EXPECT_EQ(Edit->EditText(), "19/34");
    EXPECT_NO_THROW(Edit->ValidateEdit());
    Edit->SetSelStart(0);
    TestKeys({VK_DELETE});
    EXPECT_EQ(Edit->EditText(), "_9/34");
    TestText("x");
    EXPECT_EQ(Edit->EditText(), "_9/34") << "a letter does not fit a digit place";
}

TEST_F(MaskEditTest, WithoutAMaskItIsAPlainEdit) {
    Focus(Edit);
    TestText("free text");
    EXPECT_EQ(Edit->Text(), "free text");
    EXPECT_FALSE(Edit->IsMasked());
}

}  // namespace
