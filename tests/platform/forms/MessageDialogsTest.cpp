// The message dialogs as a user meets them at 96, 144 and 192 dpi: laid out with their text, the
// icon of their kind, and a letter for each button.
#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/StdCtrls.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/ScreenAt.h"

namespace {

class MessageDialogsTest : public TFormsTest {
protected:
    using TLook = std::function<void(TCustomForm* Dialog)>;

    void SetUp() override {
        TFormsTest::SetUp();
        Application->SetUnattended(false);
        FEvents = std::make_unique<TApplicationEvents>(nullptr);
        FEvents->OnIdle = [this](TObject*, bool& Done) {
            TCustomForm* Active = Screen->ActiveForm();
            if (!Active) return;
            Done = false;
            if (!FLook) {
                ADD_FAILURE() << "unexpected dialog " << Active->Caption();
                Press(VK_ESCAPE);
                return;
            }
            const TLook Look = std::move(FLook);
            FLook = nullptr;
            Look(Active);
        };
    }
    void TearDown() override {
        FEvents.reset();
        Application->SetUnattended(true);
        TFormsTest::TearDown();
    }

    // Once the next dialog shows: Look at it, then the key.
    void WhenShown(TLook Look, int Key) {
        FLook = [Look, Key](TCustomForm* Dialog) {
            Look(Dialog);
            Press(Key);
        };
    }
    static void Press(int Key) {
        InjectKey(Key, true);
        InjectKey(Key, false);
    }
    static std::vector<TButton*> Buttons(TCustomForm* Dialog) {
        std::vector<TButton*> List;
        for (Integer I = 0; I < Dialog->ControlCount(); ++I)
            if (auto* B = dynamic_cast<TButton*>(Dialog->Controls(I))) List.push_back(B);
        return List;
    }

    std::unique_ptr<TApplicationEvents> FEvents;
    TLook FLook;
};

const String LongText =
    "Cannot create file /home/publisher/releases/2026/autumn/update/Shipwright.inf: the folder it should go into "
    "is read-only, so nothing was written.";
// A path with no blank to break at: it breaks where the line ends, and the box stays as narrow.
const String LongPath = "Cannot open /home/publisher/" + String(300, 'q') + "/Shipwright.SWProj";

TEST_F(MessageDialogsTest, MarginsButtonsAndTextWidthGrowWithTheText) {
    for (const auto& [Dpi, Text] : {std::pair{96, LongText}, {144, LongText}, {192, LongText}, {192, LongPath}}) {
        const TScreenAt Resolution(Dpi);
        const auto S = [Dpi](Integer V) { return MulDiv(V, Dpi, 96); };
        WhenShown(
            [&](TCustomForm* Dialog) {
                const std::vector<TButton*> Shown = Buttons(Dialog);
                ASSERT_EQ(Shown.size(), 2u);
                for (TButton* B : Shown) {
                    EXPECT_EQ(B->Width(), S(75)) << Dpi;
                    EXPECT_EQ(B->Height(), S(25)) << Dpi;
                    EXPECT_EQ(B->Top() + B->Height(), Dialog->ClientHeight() - S(12)) << Dpi;
                }
                EXPECT_EQ(Shown[1]->Left() - Shown[0]->Left(), S(75 + 6)) << Dpi;
                // Icon, margins and a text that wraps within its 400 pixels at 96 dpi.
                EXPECT_GT(Dialog->ClientWidth(), S(12 + 32 + 12 + 320 + 12)) << Dpi;
                EXPECT_LE(Dialog->ClientWidth(), S(12 + 32 + 12 + 400 + 12)) << Dpi;
            },
            VK_ESCAPE);
        EXPECT_EQ(MessageDlg(Text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}), mrCancel)
            << Dpi;
    }
}

// The icon of each kind, at twice its size on a 192-dpi screen; a custom message has none.
TEST_F(MessageDialogsTest, EachKindShowsItsIcon) {
    const TScreenAt Resolution(192);
    enum class TColour { Red, Yellow, Blue, None };
    const struct {
        TMsgDlgType Type;
        TColour Colour;
    } Cases[] = {{TMsgDlgType::mtError, TColour::Red},
                 {TMsgDlgType::mtWarning, TColour::Yellow},
                 {TMsgDlgType::mtConfirmation, TColour::Blue},
                 {TMsgDlgType::mtInformation, TColour::Blue},
                 {TMsgDlgType::mtCustom, TColour::None}};
    const auto Check = [](TCustomForm* Dialog, TColour Expected, const String& Case) {
        // Low in the middle of the 64-pixel icon, where each kind shows its colour.
        const COLORREF C = Pixel(Dialog, 24 + 32, 24 + 54);
        const int R = GetRValue(C), G = GetGValue(C), B = GetBValue(C);
        switch (Expected) {
            case TColour::Red: EXPECT_TRUE(R > G + 80 && R > B + 80) << Case << std::hex << C; break;
            case TColour::Yellow: EXPECT_TRUE(R > 200 && G > 150 && B < 100) << Case << std::hex << C; break;
            case TColour::Blue: EXPECT_TRUE(B > R + 80) << Case << std::hex << C; break;
            case TColour::None: EXPECT_EQ(C, ColorToRGB(clBtnFace)) << Case << std::hex << C; break;
        }
    };
    for (const auto& C : Cases) {
        const String Case = std::to_string(int(C.Type));
        WhenShown([&](TCustomForm* Dialog) { Check(Dialog, C.Colour, Case); }, VK_RETURN);
        MessageDlg("File not found", C.Type, {TMsgDlgBtn::mbOK});
    }
    WhenShown([&](TCustomForm* Dialog) { Check(Dialog, TColour::Yellow, "MB_ICONWARNING"); }, VK_RETURN);
    Application->MessageBox("File not found", "Open", MB_OK | MB_ICONWARNING);
}

TEST_F(MessageDialogsTest, EachButtonAnswersItsUnderlinedLetter) {
    using enum TMsgDlgBtn;
    const struct {
        TMsgDlgButtons Buttons;
        int Key;
        TModalResult Answer;
    } Cases[] = {{{mbYes, mbNo}, 'N', mrNo},
                 {{mbYes, mbNo, mbCancel}, 'Y', mrYes},
                 {{mbAbort, mbRetry, mbIgnore}, 'R', mrRetry},
                 {{mbAbort, mbRetry, mbIgnore}, 'I', mrIgnore},
                 {{mbYes, mbNo, mbNoToAll}, 'O', mrNoToAll}};
    for (const auto& C : Cases) {
        WhenShown([](TCustomForm*) {}, C.Key);
        EXPECT_EQ(MessageDlg("Shipwright.inf already exists.\nDo you want to replace it?", TMsgDlgType::mtConfirmation,
                             C.Buttons),
                  C.Answer)
            << char(C.Key);
    }
    WhenShown([](TCustomForm*) {}, 'N');
    EXPECT_EQ(Application->MessageBox("Delete it?", "Builder", MB_YESNO | MB_ICONQUESTION), IDNO);
}

// A sheet of the error, warning and confirmation boxes at 96, 144 and 192 dpi, to look at.
TEST_F(MessageDialogsTest, SheetOfTheKindsAtEveryResolution) {
    const struct {
        TMsgDlgType Type;
        const char* Text;
        TMsgDlgButtons Buttons;
    } Kinds[] = {{TMsgDlgType::mtError, "Cannot create file /tmp/release/Shipwright.inf", {TMsgDlgBtn::mbOK}},
                 {TMsgDlgType::mtWarning, "/tmp/release/notes.txt\nFile not found.\nCheck the file name and try again.",
                  {TMsgDlgBtn::mbOK}},
                 {TMsgDlgType::mtConfirmation,
                  "/tmp/release/Shipwright.inf already exists.\nDo you want to replace it?",
                  {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}}};
    TBitmap Sheet(1700, 600);
    Sheet.Canvas()->Brush()->SetColor(clWhite);
    Sheet.Canvas()->FillRect({0, 0, 1700, 600});
    Integer Y = 8;
    for (const int Dpi : {96, 144, 192}) {
        const TScreenAt Resolution(Dpi);
        Integer X = 8, RowHeight = 0;
        for (const auto& K : Kinds) {
            WhenShown(
                [&](TCustomForm* Dialog) {
                    HDC From = GetWindowDC(Dialog->Handle());
                    BitBlt(Sheet.Canvas()->Handle(), X, Y, Dialog->Width(), Dialog->Height(), From, 0, 0, SRCCOPY);
                    ReleaseDC(Dialog->Handle(), From);
                    X += Dialog->Width() + 8;
                    RowHeight = std::max(RowHeight, Dialog->Height());
                },
                VK_ESCAPE);
            MessageDlg(K.Text, K.Type, K.Buttons);
        }
        Y += RowHeight + 8;
    }
    ASSERT_TRUE(GdiWritePng(Sheet.Handle(), SHIPWRIGHT_BINARY_DIR "/message-boxes.png"));
}

}  // namespace
