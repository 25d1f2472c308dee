// The arrangement of the pages as one line of text, and its file of one line.
#include "pages/VazOfficePagerPrivate.h"

#include "platform/rtl/SysUtils.h"

namespace {

// The integer at the start of S as the platform's conversion reads it: blanks skipped, a sign,
// "$" or "0x" for hexadecimal, stopping at the first other character; 0 when there is none.
Integer LeadingInteger(const String& S) {
    size_t I = S.find_first_not_of(' ');
    if (I == String::npos) return 0;
    bool Negative = false;
    if (S[I] == '-' || S[I] == '+') Negative = S[I++] == '-';
    Integer Base = 10;
    if (I < S.size() && S[I] == '$') Base = 16, ++I;
    else if (S.compare(I, 2, "0x") == 0 || S.compare(I, 2, "0X") == 0) Base = 16, I += 2;
    Int64 Value = 0;
    for (; I < S.size(); ++I) {
        const char C = S[I];
        Integer Digit;
        if (C >= '0' && C <= '9') Digit = C - '0';
        else if (Base == 16 && C >= 'a' && C <= 'f') Digit = C - 'a' + 10;
        else if (Base == 16 && C >= 'A' && C <= 'F') Digit = C - 'A' + 10;
        else break;
        Value = Value * Base + Digit;
        if (Value > Int64(0x7FFFFFFF)) break;
    }
    return Integer(Negative ? -Value : Value);
}

// The text of S from From up to the next Separator (all of it without one); From moves past it.
String TakeUntil(const String& S, size_t& From, char Separator) {
    if (From > S.size()) return "";
    const size_t End = S.find(Separator, From);
    String Part = S.substr(From, End == String::npos ? String::npos : End - From);
    From = End == String::npos ? S.size() + 1 : End + 1;
    return Part;
}

}  // namespace

String TVazOfficePager::Settings() {
    String Result = "P:" + IntToStr(FActivePageIndex);
    for (Integer I = 0; I < VazPageCount(); ++I)
        Result += String(VazPages(I)->TabVisible() ? ",V:" : ",H:") + IntToStr(VazPages(I)->TabIndex());
    for (Integer I = 0; I < FloatingPageCount(); ++I) {
        TVazOfficePage* Page = GetFloatingPages(I);
        TRect R{};
        if (TForm* Window = Page->GetFloatingWindow()) R = Window->BoundsRect();
        Result += ",F:" + IntToStr(Page->TabIndex()) + "[" + IntToStr(R.Left) + ":" + IntToStr(R.Top) + ":" +
                  IntToStr(R.Width()) + ":" + IntToStr(R.Height()) + "]";
    }
    return Result;
}

void TVazOfficePager::SetSettings(const String& Value) {
    ResetPages();
    TStringList Items;
    Items.SetCommaText(Value);
    Integer Active = 0;
    std::vector<Integer> Saved, Shown;
    for (Integer I = 0; I < Items.Count(); ++I) {
        const String Item = Items.Strings(I);
        if (Item.empty()) continue;
        const char Kind = Item[0];
        const String Rest = Item.size() > 2 ? Item.substr(2) : "";
        if (Kind == 'P') {
            Active = LeadingInteger(Rest);
        } else if (Kind == 'V' || Kind == 'H') {
            const Integer Number = LeadingInteger(Rest);
            Saved.push_back(Number);
            TVazOfficePage* Page = PageAtTabIndex(Number);
            if (!Page) continue;
            Page->SetTabVisible(Kind == 'V');
            if (Page->TabVisible()) Shown.push_back(Number);
        } else if (Kind == 'F') {
            size_t At = 0;
            const Integer Number = LeadingInteger(TakeUntil(Rest, At, '['));
            const Integer X = LeadingInteger(TakeUntil(Rest, At, ':'));
            const Integer Y = LeadingInteger(TakeUntil(Rest, At, ':'));
            const Integer W = LeadingInteger(TakeUntil(Rest, At, ':'));
            const Integer H = LeadingInteger(TakeUntil(Rest, At, ']'));
            if (TVazOfficePage* Page = PageAtTabIndex(Number)) FloatPageEx(Page, X, Y, W, H);
        }
    }
    for (size_t Place = 0; Place < Shown.size(); ++Place)
        if (TVazOfficePage* Page = PageAtTabIndex(Shown[Place])) MoveVazPage(IndexOfPage(Page), Integer(Place));
    // The active index was a place among the saved pages; hidden ones now stand elsewhere, so the
    // page is found by its number.
    if (Active >= 0 && Active < Integer(Saved.size()))
        if (TVazOfficePage* Page = PageAtTabIndex(Saved[size_t(Active)])) Active = IndexOfPage(Page);
    SetActivePageIndex(Active);
}

void TVazOfficePager::SaveToFile(const String& FileName) {
    TStringList Lines;
    Lines.SetLineBreak("\r\n");
    Lines.Add(Settings());
    Lines.SaveToFile(FileName);
}

void TVazOfficePager::LoadFromFile(const String& FileName) {
    TStringList Lines;
    Lines.LoadFromFile(FileName);
    if (Lines.Count() == 1) SetSettings(Lines.Strings(0));
}
