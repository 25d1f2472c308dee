// The Office combo box and the task dialog against the plainest way to do the same work:
// (a) one key typed into a combo box of 10,000 items that completes it from the last item,
//     against a case-insensitive prefix scan of the same items;
// (b) Execute of a full task dialog (markup, command links, radio buttons, expanded text,
//     footer) up to its first painted frame, against MessageDlg up to its first painted frame.
#include <strings.h>

#include "bench/RatioReporter.h"
#include "controls/TaskDialog.h"
#include "controls/VazFontCombo.h"

namespace {

constexpr Integer ItemCount = 10000;

String ItemName(Integer I) { return "Item " + IntToStr(I) + " of the long list"; }

// Only the last item begins with the typed letters: every lookup scans the whole list.
const std::vector<String>& Items() {
    static const std::vector<String> List = [] {
        std::vector<String> L;
        for (Integer I = 0; I < ItemCount - 1; ++I) L.push_back(ItemName(I));
        L.push_back("Zebra at the end");
        return L;
    }();
    return List;
}

void BM_ControlLookUp(benchmark::State& State) {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 300, 100);
    auto* Combo = new TVazOfficeComboBox(&Form);
    Combo->SetParent(&Form);
    Combo->SetBounds(10, 10, 200, 21);
    Combo->Items()->BeginUpdate();
    for (const String& Item : Items()) Combo->Items()->Add(Item);
    Combo->Items()->EndUpdate();
    Form.Show();
    const HWND Edit = Combo->Handle();
    for (auto _ : State) {
        State.PauseTiming();
        Combo->SetText("z");
        Combo->SetSelStart(1);
        State.ResumeTiming();
        SendMessage(Edit, WM_KEYDOWN, 'E', 0);
        SendMessage(Edit, WM_CHAR, 'e', 0);
        SendMessage(Edit, WM_KEYUP, 'E', 0);
        benchmark::DoNotOptimize(Combo->SelLength());
    }
    if (Combo->Text() != "ze" + String("bra at the end")) State.SkipWithError("the lookup did not complete");
    State.SetItemsProcessed(State.iterations());
}

void BM_DirectLookUp(benchmark::State& State) {
    const String Typed = "ze";
    for (auto _ : State) {
        const String* Found = nullptr;
        for (const String& Item : Items())
            if (strncasecmp(Item.c_str(), Typed.c_str(), Typed.size()) == 0) {
                Found = &Item;
                break;
            }
        benchmark::DoNotOptimize(Found);
    }
    State.SetItemsProcessed(State.iterations());
}

// Closes the modal form once it has been painted and the queue runs dry.
template <class TExecute>
void UntilFirstFrame(benchmark::State& State, TExecute Execute) {
    Application->SetUnattended(false);
    Application->OnIdle = [](TObject*, bool& Done) {
        if (TCustomForm* Active = Screen->ActiveForm(); Active && Active->FormState().Contains(TFormStateItem::fsModal)) {
            Active->SetModalResult(mrCancel);
            Done = false;
        }
    };
    for (auto _ : State) benchmark::DoNotOptimize(Execute());
    Application->OnIdle = nullptr;
    State.SetItemsProcessed(State.iterations());
}

void BM_ControlDialog(benchmark::State& State) {
    TVazTaskDialog D(nullptr);
    D.SetTitle("Project Build Errors");
    D.SetInstruction("The build stopped before the upload");
    D.SetContent("3 files are missing. <b>Open the log</b> for the list, or read <a href=\"https://example.com\">the help</a>.");
    D.SetIcon(TTaskDialogIcon::tiError);
    D.SetOptions({TTaskDialogOption::doHyperlinks, TTaskDialogOption::doCommandLinks, TTaskDialogOption::doExpandedDefault});
    D.CustomButtons()->Add("&Show the log\\nOpens the build log with every message");
    D.CustomButtons()->Add("&Build again\\nChecks the files once more");
    D.RadioButtons()->Add("Stop at the first error");
    D.RadioButtons()->Add("Check every file");
    D.SetExpandedText("app.exe\\nlib.dll\\nreadme.txt");
    D.SetExpandControlText("Hide the missing files");
    D.SetFooter("<i>Build 42</i> of the project");
    D.SetFooterIcon(TTaskDialogFooterIcon::tfiWarning);
    D.SetCommonButtons({TCommonButton::cbCancel});
    UntilFirstFrame(State, [&] { return D.Execute(); });
}

void BM_DirectDialog(benchmark::State& State) {
    const String Text = "The build stopped before the upload\r\n\r\n3 files are missing. Open the log for the list.";
    UntilFirstFrame(State, [&] { return MessageDlg(Text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}); });
}

}  // namespace

BENCHMARK(BM_ControlLookUp)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_DirectLookUp)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_ControlDialog)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DirectDialog)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    TRatioReporter Reporter("Control", "control", {"LookUp", "Dialog"});
    return RunBenchmarksWithRatios(argc, argv, Reporter);
}
