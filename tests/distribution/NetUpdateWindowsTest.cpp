#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "distribution/NetCopy.h"
#include "distribution/NetUpdateWindows.h"
#include "markup/HTMLabel.h"
#include "platform/forms/RichEdit.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "tests/support/Ink.h"
#include "tests/support/ScreenAt.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServers.h"

namespace {

String PictureFile(const String& Name) {
    const auto Folder = std::filesystem::temp_directory_path() / "shipwright-distribution-windows";
    std::filesystem::create_directories(Folder);
    return (Folder / Name).string();
}

// Writes a window as shown, with its child windows.
void WritePicture(TForm& Form, const String& Name) {
    if (!Form.Visible()) Form.Show();
    ASSERT_TRUE(WriteWindowToPng(Form.Handle(), PictureFile(Name)));
}

class NetUpdateWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(false);
    }
    void TearDown() override {
        ProcessPendingMessages();
        Application->SetUnattended(true);
        SetClock(FOldClock);
    }

    // Input given once, inside the next modal loop, to the form that has become active.
    template <typename TDialog>
    void OnModal(std::function<void(TDialog*)> Input) {
        FPending = true;
        FEvents.OnIdle = [this, Input](TObject*, bool& Done) {
            if (!FPending) return;
            Done = false;  // idle again until the dialog is up
            auto* Form = dynamic_cast<TDialog*>(Screen->ActiveForm());
            if (!Form) return;
            FPending = false;
            Input(Form);
        };
    }

    static POINT Centre(TControl* Control) { return Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2}); }
    void LongMarkupScrollsBy(Integer LineStep);

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    TNetUpdateWindows Windows;
    TApplicationEvents FEvents{nullptr};
    bool FPending = false;
};

const TWhatsNewDialogInfo WhatsNewInfo{"What's new", "Ok", "Cancel", "Version 2 is faster.", TUpdateTextKind::utPlain};
const TEULADialogInfo EULAInfo{"Licence", "Ok", "I accept", "I do not accept", "Use it well.", TUpdateTextKind::utPlain};

TEST_F(NetUpdateWindowsTest, WhatsNewDialogShowsEachKindOfTextAboveItsButtons) {
    struct TCase {
        TUpdateTextKind Kind;
        String Text, Picture;
        std::function<bool(TControl*)> IsContent;
    };
    const TCase Cases[] = {
        {TUpdateTextKind::utPlain, "Version 2:\r\n- faster downloads\r\n- fewer questions", "whatsnew-plain.png",
         [](TControl* C) { return dynamic_cast<TMemo*>(C) && static_cast<TMemo*>(C)->ReadOnly(); }},
        {TUpdateTextKind::utRTF, "{\\rtf1 {\\b Version 2}\\par faster downloads}", "whatsnew-rtf.png",
         [](TControl* C) { return dynamic_cast<TRichEdit*>(C) && static_cast<TRichEdit*>(C)->PlainText() == "Version 2\r\nfaster downloads"; }},
        {TUpdateTextKind::utMarkup, "<B>Version 2</B><BR>faster <I>downloads</I>", "whatsnew-markup.png",
         [](TControl* C) {
             auto* Box = dynamic_cast<TMarkupScrollBox*>(C);
             return Box && Box->Label()->Text() == "Version 2\r\nfaster downloads";
         }},
    };
    for (const TCase& Case : Cases) {
        TWhatsNewForm Form(nullptr, {"News", "Install", "Later", Case.Text, Case.Kind});
        EXPECT_EQ(Form.Width(), 400);
        EXPECT_EQ(Form.Height(), 400);
        EXPECT_EQ(Form.Caption(), "News");
        EXPECT_EQ(Form.BorderIcons(), TBorderIcons{TBorderIcon::biSystemMenu});
        EXPECT_TRUE(Case.IsContent(Form.Content())) << Case.Picture;
        EXPECT_EQ(Form.Content()->BoundsRect(), Rect(10, 10, Form.ClientWidth() - 10, Form.ClientHeight() - 50));
        const Integer Right = Form.ClientWidth() - 10, Top = Form.ClientHeight() - 40;
        EXPECT_EQ(Form.OkButton->BoundsRect(), Rect(Right - 160, Top, Right - 85, Top + 25));
        EXPECT_EQ(Form.CancelButton->BoundsRect(), Rect(Right - 75, Top, Right, Top + 25));
        EXPECT_EQ(Form.OkButton->Caption(), "Install");
        EXPECT_EQ(Form.CancelButton->Caption(), "Later");
        EXPECT_EQ(Form.OkButton->TabOrder(), 0);
        EXPECT_EQ(Form.CancelButton->TabOrder(), 1);
        WritePicture(Form, Case.Picture);
    }
}

TEST_F(NetUpdateWindowsTest, WhatsNewIsAcceptedOnlyByItsOkButton) {
    struct TCase {
        std::function<void(TWhatsNewForm*)> Answer;
        bool Accepted;
    };
    const TCase Cases[] = {
        {[](TWhatsNewForm* F) { TestClick(Centre(F->OkButton)); }, true},
        {[](TWhatsNewForm* F) { TestClick(Centre(F->CancelButton)); }, false},
        {[](TWhatsNewForm* F) { PostMessage(F->Handle(), WM_CLOSE, 0, 0); }, false},
    };
    for (const TCase& Case : Cases) {
        OnModal<TWhatsNewForm>(Case.Answer);
        EXPECT_EQ(Windows.WhatsNew(WhatsNewInfo), Case.Accepted);
    }
}

TEST_F(NetUpdateWindowsTest, EULADialogLayout) {
    TEULAForm Form(nullptr, EULAInfo);
    EXPECT_EQ(Form.Caption(), "Licence");
    EXPECT_NE(dynamic_cast<TMemo*>(Form.Content()), nullptr);
    const Integer Right = Form.ClientWidth() - 10, Top = Form.ClientHeight() - 40;
    EXPECT_EQ(Form.OkButton->BoundsRect(), Rect(Right - 75, Top, Right, Top + 25));
    EXPECT_TRUE(Form.OkButton->Enabled());
    EXPECT_EQ(Form.AcceptButton->Caption(), "I accept");
    EXPECT_EQ(Form.AcceptButton->Left(), 10);
    EXPECT_EQ(Form.AcceptButton->Top(), Top);
    EXPECT_EQ(Form.DeclineButton->Caption(), "I do not accept");
    EXPECT_EQ(Form.DeclineButton->Left(), Form.AcceptButton->Width() + 20);
    EXPECT_FALSE(Form.AcceptButton->Checked());
    EXPECT_TRUE(Form.DeclineButton->Checked());
    EXPECT_EQ(std::vector<Integer>({Form.OkButton->TabOrder(), Form.AcceptButton->TabOrder(), Form.DeclineButton->TabOrder()}),
              std::vector<Integer>({0, 1, 2}));
    WritePicture(Form, "eula.png");
}

TEST_F(NetUpdateWindowsTest, EULAIsAcceptedByTheAcceptBoxHoweverTheDialogCloses) {
    struct TCase {
        std::function<void(TEULAForm*)> Answer;
        bool Accepted;
    };
    const TCase Cases[] = {
        {[](TEULAForm* F) {
             TestClick(Centre(F->AcceptButton));
             TestClick(Centre(F->OkButton));
         }, true},
        {[](TEULAForm* F) { TestClick(Centre(F->OkButton)); }, false},
        {[](TEULAForm* F) {
             TestClick(Centre(F->AcceptButton));
             PostMessage(F->Handle(), WM_CLOSE, 0, 0);
         }, true},
        {[](TEULAForm* F) {
             TestClick(Centre(F->AcceptButton));
             TestClick(Centre(F->DeclineButton));
             TestClick(Centre(F->OkButton));
         }, false},
    };
    for (const TCase& Case : Cases) {
        OnModal<TEULAForm>(Case.Answer);
        EXPECT_EQ(Windows.EULA(EULAInfo), Case.Accepted);
    }
}

// Enter answers with OK from wherever the keyboard is that does not take the key itself, and Esc
// with the what's-new dialog's Cancel button.
TEST_F(NetUpdateWindowsTest, EnterAndEscapeAnswerTheTextDialogs) {
    const TWhatsNewDialogInfo Notes{"What's new", "Ok", "Cancel", "<P>Version 2</P>", TUpdateTextKind::utMarkup};
    const struct {
        const char* Name;
        std::function<TWinControl*(TUpdateTextForm*)> Focus;
        std::vector<int> Keys;
        std::function<bool()> Show;
        TModalResult Result;
        bool Answer;
    } Cases[] = {
        {"Esc in what's new", [](TUpdateTextForm* F) { return static_cast<TWhatsNewForm*>(F)->OkButton; },
         {VK_ESCAPE}, [&] { return Windows.WhatsNew(WhatsNewInfo); }, mrCancel, false},
        {"Enter in the notes", [](TUpdateTextForm* F) { return static_cast<TWinControl*>(F->Content()); },
         {VK_RETURN}, [&] { return Windows.WhatsNew(Notes); }, mrOk, true},
        {"Enter on the licence's choice", [](TUpdateTextForm* F) { return static_cast<TEULAForm*>(F)->DeclineButton; },
         {VK_LEFT, VK_RETURN}, [&] { return Windows.EULA(EULAInfo); }, mrOk, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TModalResult Result = mrNone;
        OnModal<TUpdateTextForm>([&](TUpdateTextForm* Form) {
            Case.Focus(Form)->SetFocus();
            for (int Key : Case.Keys) TestKeys({Key});
            Result = Form->ModalResult();
            if (Result == mrNone) Form->SetModalResult(mrAbort);  // the keys left it open
        });
        EXPECT_EQ(Case.Show(), Case.Answer);
        EXPECT_EQ(Result, Case.Result);
    }
}

TEST_F(NetUpdateWindowsTest, MarkupReadsNoLocalPictures) {
    const String Picture = SHIPWRIGHT_SOURCE_DIR "/distribution/res/loginbanner.png";
    ASSERT_TRUE(std::filesystem::exists(Picture));
    TWhatsNewForm Plain(nullptr, {"", "Ok", "Cancel", "<P>News</P>", TUpdateTextKind::utMarkup});
    TWhatsNewForm WithPicture(nullptr, {"", "Ok", "Cancel", "<P>News<IMG src=\"FILE://" + Picture + "\"></P>",
                                        TUpdateTextKind::utMarkup});
    Plain.Show();
    WithPicture.Show();
    ProcessPendingMessages();
    const auto HeightOf = [](TWhatsNewForm& Form) { return static_cast<TMarkupScrollBox*>(Form.Content())->ContentHeight(); };
    EXPECT_GT(HeightOf(Plain), 6);
    EXPECT_EQ(HeightOf(WithPicture), HeightOf(Plain));
    EXPECT_LT(HeightOf(WithPicture), 60);
}

// A line step is 16 pixels at 96 dpi and grows with the screen, as the lines of text do.
TEST_F(NetUpdateWindowsTest, LongMarkupScrolls) {
    for (const int Dpi : {96, 192}) {
        SCOPED_TRACE(Dpi);
        const TScreenAt Screen(Dpi);
        LongMarkupScrollsBy(16 * Dpi / 96);
    }
}

void NetUpdateWindowsTest::LongMarkupScrollsBy(Integer LineStep) {
    String Text;
    for (int Line = 1; Line <= 80; ++Line) Text += "<P>Line " + std::to_string(Line) + "</P>";
    TWhatsNewForm Form(nullptr, {"", "Ok", "Cancel", Text, TUpdateTextKind::utMarkup});
    Form.Show();
    ProcessPendingMessages();
    auto* Box = static_cast<TMarkupScrollBox*>(Form.Content());
    ASSERT_GT(Box->ContentHeight(), Box->Height());
    TestClick(Centre(Box));
    TestWheel(Centre(Box), -WHEEL_DELTA);
    ProcessPendingMessages();
    EXPECT_GT(Box->ScrollPos(), 0);
    EXPECT_EQ(Box->Label()->TextScroll(), Box->ScrollPos());
    Box->Perform(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Box->ScrollPos() + Box->Height(), Box->ContentHeight());
    // By keyboard alone too.
    TestKeys({VK_HOME});
    EXPECT_EQ(Box->ScrollPos(), 0);
    TestKeys({VK_NEXT});
    EXPECT_EQ(Box->ScrollPos(), Box->Height());
    TestKeys({VK_END});
    EXPECT_EQ(Box->ScrollPos() + Box->Height(), Box->ContentHeight());
    TestKeys({VK_UP});
    EXPECT_EQ(Box->ScrollPos() + Box->Height(), Box->ContentHeight() - LineStep);
}

// Notes far taller than a window can be (3,000 lines, some 40,000 pixels) read to their last line,
// in both dialogs that show markup and on a screen of 192 dpi: scrolled to the bottom, the last
// line, a link, is where a click at the bottom of the box finds it.
TEST_F(NetUpdateWindowsTest, MarkupOfAnyHeightScrollsToItsLastLine) {
    String Text;
    for (int Line = 1; Line < 3000; ++Line) Text += "<P>Line " + std::to_string(Line) + "</P>";
    Text += "<P><A href=\"last\">Line 3000</A></P>";
    const auto ClickedFromTheBottom = [this](TMarkupScrollBox* Box) {
        String Clicked;
        Box->Label()->OnAnchorClick = [&](TObject*, const String& Anchor) { Clicked = Anchor; };
        for (Integer Y = Box->Height() - 1; Y > Box->Height() - 60 && Clicked.empty(); Y -= 2) {
            FClock.Advance(1000);  // single clicks
            TestClick(Box->ClientToScreen({20, Y}));
            ProcessPendingMessages();
        }
        return Clicked;
    };
    const std::vector<TMonitorArea> Screens = GetMonitors();
    const struct {
        const char* Picture;
        Integer PixelsPerInch;
        bool PageDialog;
    } Cases[] = {
        {"whatsnew-long-bottom.png", 96, false},
        {"whatsnew-long-bottom-192dpi.png", 192, false},
        {"htmldialog-long-bottom.png", 96, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Picture);
        std::vector<TMonitorArea> Monitors = Screens;
        for (TMonitorArea& M : Monitors) M.PixelsPerInch = Case.PixelsPerInch;
        SetMonitors(Monitors);
        std::unique_ptr<TForm> Form;
        TMarkupScrollBox* Box;
        if (Case.PageDialog) {
            auto* Dialog = new THTMLDialogForm(nullptr, "notes.htm", Text);
            Box = Dialog->Page;
            Form.reset(Dialog);
        } else {
            auto* WhatsNew = new TWhatsNewForm(nullptr, {"", "Ok", "Cancel", Text, TUpdateTextKind::utMarkup});
            Box = static_cast<TMarkupScrollBox*>(WhatsNew->Content());
            Form.reset(WhatsNew);
        }
        Form->Show();
        ProcessPendingMessages();
        EXPECT_GT(Box->ContentHeight(), 3000 * 12);
        EXPECT_EQ(ClickedFromTheBottom(Box), "") << "the first page shows";
        Box->Perform(WM_VSCROLL, SB_BOTTOM, 0);
        ProcessPendingMessages();
        EXPECT_EQ(Box->ScrollPos() + Box->Height(), Box->ContentHeight());
        EXPECT_EQ(ClickedFromTheBottom(Box), "last");
        // The thumb, dragged from the top to the bottom of its bar, reaches the bottom too.
        Box->Perform(WM_VSCROLL, SB_TOP, 0);
        const Integer Bar = Box->Width() - Box->ClientWidth(), BarX = Box->ClientWidth() + Bar / 2;
        TestDrag(Box->ClientToScreen({BarX, Bar + 2}), Box->ClientToScreen({BarX, Box->Height() + Bar}));
        ProcessPendingMessages();
        EXPECT_EQ(Box->ScrollPos() + Box->Height(), Box->ContentHeight());
        WritePicture(*Form, Case.Picture);
        Form.reset();
        SetMonitors(Screens);
    }
}

// The places of a window's controls (at every depth), its client size and its font height.
struct TLayout {
    TSize Client;
    Integer FontHeight;
    std::vector<TRect> Controls;
};

void AddControls(TWinControl* Parent, std::vector<TRect>& Places) {
    for (Integer I = 0; I < Parent->ControlCount(); ++I) {
        Places.push_back(Parent->Controls(I)->BoundsRect());
        if (auto* Inner = dynamic_cast<TWinControl*>(Parent->Controls(I))) AddControls(Inner, Places);
    }
}

TLayout LayoutAt(int Dpi, const std::function<TForm*()>& Make) {
    const TScreenAt Screen(Dpi);
    std::unique_ptr<TForm> Form(Make());
    TLayout Layout{{Form->ClientWidth(), Form->ClientHeight()}, Form->Font()->Height(), {}};
    AddControls(Form.get(), Layout.Controls);
    return Layout;
}

// The windows are laid out at 96 dpi and grow with the screen: at 192 dpi every control, the room
// inside the window and its text are twice as large, so that captions fit their buttons and boxes
// and long texts have the same room. A label sized to its text may differ by a few pixels.
TEST_F(NetUpdateWindowsTest, EveryWindowGrowsWithTheScreen) {
    TNetCopy Copy(nullptr);
    Copy.SetShowOpenFile(true);
    Copy.SetShowTime(true);
    const struct {
        const char* Name;
        std::function<TForm*()> Make;
    } Cases[] = {
        {"what's new", [] { return new TWhatsNewForm(nullptr, WhatsNewInfo); }},
        {"licence", [] { return new TEULAForm(nullptr, EULAInfo); }},
        {"page", [] { return new THTMLDialogForm(nullptr, "notes.htm", "<B>Notes</B>"); }},
        {"download progress", [] { return new TProgressForm(nullptr); }},
        {"status", [] { return new TStatusForm(nullptr, "Updating", "Applying the patch"); }},
        {"transfer progress", [&] { return new TNetCopyProgressForm(Copy); }},
        {"login", [] { return new TWcLoginForm(nullptr); }},
    };
    constexpr Integer Tolerance = 6;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TLayout At96 = LayoutAt(96, Case.Make), At192 = LayoutAt(192, Case.Make);
        EXPECT_EQ(At192.FontHeight, 2 * At96.FontHeight);
        EXPECT_EQ(At192.Client.cx, 2 * At96.Client.cx);
        EXPECT_EQ(At192.Client.cy, 2 * At96.Client.cy);
        ASSERT_EQ(At192.Controls.size(), At96.Controls.size());
        for (size_t I = 0; I < At96.Controls.size(); ++I) {
            const TRect &Small = At96.Controls[I], &Large = At192.Controls[I];
            EXPECT_NEAR(Large.Left, 2 * Small.Left, Tolerance) << "control " << I;
            EXPECT_NEAR(Large.Top, 2 * Small.Top, Tolerance) << "control " << I;
            EXPECT_NEAR(Large.Right, 2 * Small.Right, Tolerance) << "control " << I;
            EXPECT_NEAR(Large.Bottom, 2 * Small.Bottom, Tolerance) << "control " << I;
        }
    }
}

// The animation fills its grown box: the frame's bottom-right corner is drawn at the box's.
TEST_F(NetUpdateWindowsTest, AnimationGrowsWithTheScreen) {
    const auto BoxAt = [](int Dpi) {
        const TScreenAt Screen(Dpi);
        TStatusForm Form(nullptr, "Updating", "Applying the patch");
        Form.Show();
        ProcessPendingMessages();
        TTransferAnimation* Animate = Form.Animate;
        const TPoint Corner = Animate->ClientToScreen({Animate->Width() - 2, Animate->Height() - 2});
        RECT Window;
        GetWindowRect(Form.Handle(), &Window);
        return std::pair{Animate->Width(), WindowPixel(Form.Handle(), Corner.X - Window.Left, Corner.Y - Window.Top)};
    };
    const auto [Width96, Corner96] = BoxAt(96);
    const auto [Width192, Corner192] = BoxAt(192);
    EXPECT_NE(Corner96, ColorToRGB(clBtnFace));
    EXPECT_EQ(Width192, 2 * Width96);
    EXPECT_EQ(Corner192, Corner96);
}

TEST_F(NetUpdateWindowsTest, QuestionsAnswerYesOnlyForYes) {
    for (const auto& [Key, Yes] : {std::pair{VK_RETURN, true}, std::pair{VK_ESCAPE, false}}) {
        int Pressed = Key;
        FEvents.OnIdle = [&](TObject*, bool& Done) {
            if (!Pressed || !Screen->ActiveForm()) return;
            EXPECT_EQ(Screen->ActiveForm()->Caption(), "Confirm");
            Done = false;
            TestKeys({Pressed});
            Pressed = 0;
        };
        EXPECT_EQ(Windows.Confirm("Download update files ?"), Yes);
    }
}

TEST_F(NetUpdateWindowsTest, ProgressFormFollowsTheDownload) {
    Windows.ShowProgress(true);
    TProgressForm* Form = Windows.ProgressForm();
    ASSERT_NE(Form, nullptr);
    EXPECT_TRUE(Form->Visible());
    EXPECT_EQ(Form->Width(), 300);
    EXPECT_EQ(Form->Height(), 110);
    EXPECT_EQ(Form->Caption(), "Downloading...");
    EXPECT_TRUE(Form->BorderIcons().Empty());
    EXPECT_EQ(Form->FileLabel->Left(), 10);
    EXPECT_EQ(Form->FileLabel->Top(), 10);
    EXPECT_EQ(Form->ProgressBar->Left(), 10);
    EXPECT_EQ(Form->ProgressBar->Top(), 40);
    EXPECT_EQ(Form->ProgressBar->Width(), 264);
    Windows.UpdateProgress("Downloading...", "Downloading : app.zip", 3000, 4000);
    EXPECT_EQ(Form->FileLabel->Caption(), "Downloading : app.zip");
    EXPECT_EQ(Form->ProgressBar->Max(), 4000);
    EXPECT_EQ(Form->ProgressBar->Position(), 3000);
    WritePicture(*Form, "update-progress.png");
    Windows.ShowProgress(false);
    EXPECT_EQ(Windows.ProgressForm(), nullptr);
}

TEST_F(NetUpdateWindowsTest, StatusWindowShowsTheCopyAnimationOverItsText) {
    Windows.ShowStatusWindow("Updating", "Applying the patch");
    TStatusForm* Form = Windows.StatusForm();
    ASSERT_NE(Form, nullptr);
    EXPECT_TRUE(Form->Visible());
    EXPECT_EQ(Form->Width(), 300);
    EXPECT_EQ(Form->Height(), 170);
    EXPECT_EQ(Form->Caption(), "Updating");
    EXPECT_TRUE(Form->BorderIcons().Empty());
    EXPECT_EQ(Form->Animate->BoundsRect(), Rect(10, 10, 282, 70));
    EXPECT_EQ(Form->Animate->Animation(), TTransferAnimation::CopyFiles);
    EXPECT_EQ(Form->StatusText->Left(), 10);
    EXPECT_EQ(Form->StatusText->Top(), 78);
    EXPECT_EQ(Form->StatusText->Caption(), "Applying the patch");
    WritePicture(*Form, "status.png");
    Windows.HideStatusWindow();
    EXPECT_EQ(Windows.StatusForm(), nullptr);
}

// The client area of a shown form as it stands, without painting what waits for its messages.
std::vector<COLORREF> ClientPixels(TForm* Form) {
    RECT Window;
    GetWindowRect(Form->Handle(), &Window);
    const TPoint Origin = Form->ClientToScreen({0, 0});
    std::vector<COLORREF> Pixels;
    for (Integer Y = 0; Y < Form->ClientHeight(); ++Y)
        for (Integer X = 0; X < Form->ClientWidth(); ++X)
            Pixels.push_back(WindowPixel(Form->Handle(), Origin.X - Window.Left + X, Origin.Y - Window.Top + Y));
    return Pixels;
}

// A download or the patch tool may hold the program's thread while its window is up: the progress
// and status windows are drawn as they show and change, not only once their messages are handled.
TEST_F(NetUpdateWindowsTest, ProgressAndStatusWindowsAreDrawnWithoutWaitingForTheirMessages) {
    const struct {
        const char* Name;
        std::function<TForm*()> Show;
    } Cases[] = {
        {"download progress", [this] {
             Windows.ShowProgress(true);
             Windows.UpdateProgress("Downloading...", "Downloading : app.zip", 50, 100);
             return static_cast<TForm*>(Windows.ProgressForm());
         }},
        {"status", [this] {
             Windows.ShowStatusWindow("Updating", "Applying the patch");
             return static_cast<TForm*>(Windows.StatusForm());
         }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TForm* Form = Case.Show();
        const std::vector<COLORREF> Drawn = ClientPixels(Form);
        ProcessPendingMessages();
        EXPECT_TRUE(Drawn == ClientPixels(Form));
    }
}

// A long file name or message stays inside the progress and status windows, ending at the bar's or
// the animation's right edge, and its ampersands are characters, not marks of an underlined letter.
TEST_F(NetUpdateWindowsTest, LongTextsStayInsideTheirWindowsAsTheyAre) {
    Windows.ShowProgress(true);
    Windows.ShowStatusWindow("Updating", "Applying the patch");
    TProgressForm* Progress = Windows.ProgressForm();
    TStatusForm* Status = Windows.StatusForm();
    const struct {
        const char* Name;
        TForm* Form;
        TLabel* Label;
        Integer Right;
    } Cases[] = {
        {"download progress", Progress, Progress->FileLabel, Progress->ProgressBar->BoundsRect().Right},
        {"status", Status, Status->StatusText, Status->Animate->BoundsRect().Right},
    };
    const String Ampersands = "&&&&&&&&";
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const auto InkOfLabel = [&](const String& Text) {
            Case.Label->SetCaption(Text);
            return InkIn(Case.Form, Rect(0, Case.Label->Top(), Case.Form->ClientWidth(), Case.Label->BoundsRect().Bottom));
        };
        EXPECT_LE(InkOfLabel("Downloading : R&D " + String(200, 'x') + ".zip").Right, Case.Right);
        EXPECT_NEAR(InkOfLabel(Ampersands).Width(), Case.Form->Canvas()->TextWidth(Ampersands), 3);
    }
}

// A long file name loses characters from its middle, at every resolution: its start and its
// extension show, the words before it stay whole, and a name that fits shows as it is.
TEST_F(NetUpdateWindowsTest, LongFileNameKeepsItsStartAndExtension) {
    const String Long = "very-long-name-" + String(150, 'x') + "-1.2.3.zip";
    const struct {
        const char* Name;
        String Label, Start, End;  // where a shortened label starts and ends
    } Cases[] = {
        {"short", "Downloading : app.zip", "", ""},
        {"ampersand", "Downloading : R&D tools.zip", "", ""},
        {"long", "Downloading : " + Long, "Downloading : very-long-na", "xxx-1.2.3.zip"},
        {"long with an ampersand", "Downloading : R&D " + Long, "Downloading : R&D very-long", "xxx-1.2.3.zip"},
    };
    for (int Dpi : {96, 192}) {
        const TScreenAt Screen(Dpi);
        Windows.ShowProgress(true);
        TProgressForm* Form = Windows.ProgressForm();
        for (const auto& Case : Cases) {
            SCOPED_TRACE(String(Case.Name) + " at " + IntToStr(Dpi) + " dpi");
            Windows.UpdateProgress("Downloading...", Case.Label, 1, 2);
            const String Shown = Form->FileLabel->ShownCaption();
            const TRect Ink = InkIn(Form, Form->FileLabel->BoundsRect());
            EXPECT_LE(Ink.Right, Form->FileLabel->BoundsRect().Right);
            if (Case.Start.empty()) {
                EXPECT_EQ(Shown, Case.Label);
                continue;
            }
            EXPECT_TRUE(StartsStr(Case.Start, Shown) && EndsStr(Case.End, Shown) && Shown.find("...") != String::npos) << Shown;
            EXPECT_LE(Form->Canvas()->TextWidth(Shown), Form->FileLabel->Width());
            EXPECT_GT(Ink.Right, Form->FileLabel->BoundsRect().Right - Form->Canvas()->TextWidth("xx")) << "filled to its end";
        }
        WritePicture(*Form, "update-progress-long-name-" + IntToStr(Dpi) + ".png");
        Windows.ShowProgress(false);
    }
}

// A message of any length shows whole, at every resolution: the status window grows to hold it,
// within the work area, and keeps its size for a short one.
TEST_F(NetUpdateWindowsTest, StatusWindowGrowsToHoldItsMessage) {
    String Words, Lines, Endless;
    for (int I = 1; I <= 60; ++I) Words += "word" + IntToStr(I) + " ";
    for (int I = 1; I <= 12; ++I) Lines += (I > 1 ? "\nLine " : "Line ") + IntToStr(I);
    for (int I = 1; I <= 400; ++I) Endless += "Line " + IntToStr(I) + "\n";
    const struct {
        const char* Name;
        String Text;
    } Cases[] = {{"short", "Applying the patch"}, {"many words", Words}, {"several lines", Lines}, {"taller than the screen", Endless}};
    for (int Dpi : {96, 192})
        for (const auto& Case : Cases) {
            SCOPED_TRACE(String(Case.Name) + " at " + IntToStr(Dpi) + " dpi");
            const TScreenAt Screen(Dpi);
            Windows.ShowStatusWindow("Updating", Case.Text);
            TStatusForm* Form = Windows.StatusForm();
            TLabel* Text = Form->StatusText;
            const TRect Work = ::Screen->WorkAreaRect();
            const TRect Window = Form->BoundsRect();
            EXPECT_TRUE(Window.Left >= Work.Left && Window.Top >= Work.Top && Window.Right <= Work.Right &&
                        Window.Bottom <= Work.Bottom);
            if (Case.Text == Endless) {
                EXPECT_EQ(Window.Height(), Work.Height());
                continue;
            }
            // The whole message at the label's width, and where its last line is drawn.
            TRect Whole{0, 0, Text->Width(), 0};
            Form->Canvas()->Font()->Assign(Text->Font());
            Form->Canvas()->TextRect(Whole, Case.Text, {TTextFormats::tfCalcRect, TTextFormats::tfWordBreak, TTextFormats::tfNoPrefix});
            const Integer Bottom = Text->Top() + Whole.Height(), LastLine = Bottom - Form->Canvas()->TextHeight("L");
            EXPECT_LE(Bottom, Form->ClientHeight());
            EXPECT_GT(InkIn(Form, Rect(0, LastLine, Form->ClientWidth(), Form->ClientHeight())).Bottom, LastLine);
            if (Case.Text == Words) WritePicture(*Form, "status-long-message-" + IntToStr(Dpi) + ".png");
            if (Case.Text == "Applying the patch") {
                EXPECT_EQ(Form->ClientHeight(), MulDiv(145, Dpi, 96));
            }
        }
}

TEST_F(NetUpdateWindowsTest, HTMLDialogShowsAPageUntilClosed) {
    TTempFolder Folder;
    Folder.Write("notes.htm", "<HTML><BODY><B>Before you update</B><BR>Close the other programs.</BODY></HTML>");
    bool Shown = false;
    OnModal<THTMLDialogForm>([&](THTMLDialogForm* Form) {
        Shown = true;
        EXPECT_EQ(Form->Caption(), "file://" + Folder.File("notes.htm"));
        EXPECT_NE(Form->Page->Label()->Text().find("Close the other programs."), String::npos);
        WritePicture(*Form, "htmldialog.png");
        TestKeys({VK_ESCAPE});
    });
    EXPECT_TRUE(Windows.ShowHTMLDialog("file://" + Folder.File("notes.htm")));
    EXPECT_TRUE(Shown);
    EXPECT_FALSE(Windows.ShowHTMLDialog(Folder.File("missing.htm")));
}

TEST_F(NetUpdateWindowsTest, HTMLPagesComeFromWebAddresses) {
    THttpServerFixture Server;
    Server.Folder().Write("notes.htm", "<B>Notes</B>");
    Server.Start();
    String Page;
    EXPECT_TRUE(ReadHTMLPage(Server.Url("/files/notes.htm"), Page));
    EXPECT_EQ(Page, "<B>Notes</B>");
    EXPECT_FALSE(ReadHTMLPage(Server.Url("/files/missing.htm"), Page));
}

TEST_F(NetUpdateWindowsTest, UnattendedDialogsAnswerNoWithoutWaiting) {
    Application->SetUnattended(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Windows.WhatsNew(WhatsNewInfo));
    EXPECT_FALSE(Windows.EULA(EULAInfo));
    EXPECT_FALSE(Windows.Confirm("Download update files ?"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "What's new (cancelled: unattended)\nLicence (cancelled: unattended)\nConfirm: Download update files ?\n");
}

TEST_F(NetUpdateWindowsTest, InstallingPutsBothComponentsOnWindows) {
    TNetCopyUI* OldCopy = SetNetCopyUI(nullptr);
    TNetUpdateUI* OldUpdate = SetNetUpdateUI(nullptr);
    InstallDistributionWindows();
    EXPECT_NE(dynamic_cast<TNetCopyWindows*>(NetCopyUI()), nullptr);
    EXPECT_NE(dynamic_cast<TNetUpdateWindows*>(&NetUpdateUI()), nullptr);
    SetNetCopyUI(OldCopy);
    SetNetUpdateUI(OldUpdate);
}

}  // namespace
