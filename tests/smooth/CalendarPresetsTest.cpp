// The calendar's looks: the three rows given in full, the common parts, and the colour tones.
#include "tests/smooth/CalendarFixture.h"

namespace {

struct TFillColours {
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
    bool operator==(const TFillColours&) const = default;
};

TFillColours Of(TGDIPFill* F) {
    return {F->Color(), F->ColorTo(), F->ColorMirror(), F->ColorMirrorTo(), F->BorderColor()};
}

std::ostream& operator<<(std::ostream& S, const TFillColours& F) {
    return S << std::hex << F.Color << " " << F.ColorTo << " " << F.Mirror << " " << F.MirrorTo << " / " << F.Border;
}

struct TLookRow {
    TVexonStyle Style;
    TFillColours Back, Header, Footer, Names, Days, Hover, Disabled, Selected, Current;
    TColor HeaderText, DisabledText, CurrentText;
    TFillRoundingType StatusRounding;
    bool StatusGlow;
};

}  // namespace

TEST_F(CalendarTest, TheThreeGivenLooks) {
    constexpr TColor N = clNone;
    const TLookRow Rows[] = {
        {TVexonStyle::tsOffice2007Luna,
         {0xF3E5DA, 0xF0DED0, N, N, N}, {0xFFEFE3, 0xFFD2AF, N, N, 0xFFD2AF}, {0xFFEFE3, 0xFFD2AF, N, N, 0xFFD2AF},
         {0xF3E5DA, 0xF0DED0, N, N, N}, {0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, N},
         {0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB}, {0xF2F2F2, 0xB6B6B6, 0xB6B6B6, 0xF2F2F2, N},
         {0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE}, {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B},
         0x723708, 0x5B5B5B, 0, TFillRoundingType::rtBoth, true},  // grey 0x808080 is faint on 0xB6B6B6
        {TVexonStyle::tsWindows10,
         {0xFFFFFF, N, N, N, 0xDCDBDA}, {0xFFFFFF, N, N, N, N}, {0xFFFFFF, N, N, N, 0xDCDBDA},
         {0xFFFFFF, N, N, N, 0xDCDBDA}, {0xFFFFFF, N, N, N, N}, {0xF7EFE8, N, N, N, 0xF9CEA4},
         {0xF2F2F2, N, N, N, N}, {0xF7E0C9, N, N, N, 0xE4A262}, {0xDAA026, N, N, N, 0xDAA026},
         0, 0x797979, 0, TFillRoundingType::rtNone, false},  // white is unreadable on 0xF2F2F2 and 0xDAA026
        {TVexonStyle::tsOffice2016White,
         {0xFFFFFF, N, N, N, N}, {0xF0F0F0, N, N, N, N}, {0xF0F0F0, N, N, N, N},
         {0xFFFFFF, N, N, N, 0xFFFFFF}, {0xFFFFFF, N, N, N, N}, {0xFAF2E6, N, N, N, 0xFAF2E6},
         {0xFFFFFF, N, N, N, N}, {0xF7E6CD, N, N, N, 0xF7E6CD}, {0xC67200, N, N, N, 0xC67200},
         0x444444, 0x666666, 0xFFFFFF, TFillRoundingType::rtNone, false},
    };
    for (const TLookRow& R : Rows) {
        auto* C = new TVazSmoothCalendar(Form);
        C->SetComponentStyle(R.Style);
        TVazSmoothCalendarDateAppearance* DA = C->DateAppearance();
        const auto Name = "look " + IntToStr(Integer(R.Style));
        EXPECT_EQ(C->GetComponentStyle(), R.Style);
        EXPECT_EQ(Of(C->Fill()), R.Back) << Name;
        EXPECT_EQ(Of(C->Header()->Fill()), R.Header) << Name;
        EXPECT_EQ(Of(C->Footer()->Fill()), R.Footer) << Name;
        EXPECT_EQ(Of(DA->DayOfWeekFill()), R.Names) << Name;
        EXPECT_EQ(Of(DA->WeekNumbers()->Fill()).Color, R.Names.Color) << Name;
        EXPECT_EQ(Of(DA->WeekNumbers()->Fill()).Border, R.Names.Border) << Name;
        EXPECT_EQ(Of(DA->DateFill()), R.Days) << Name;
        EXPECT_EQ(Of(DA->WeekendFill()), R.Days) << Name;
        EXPECT_EQ(Of(DA->HoverDateFill()), R.Hover) << Name;
        EXPECT_EQ(Of(DA->DisabledDateFill()), R.Disabled) << Name;
        EXPECT_EQ(Of(DA->SelectedDateFill()), R.Selected) << Name;
        EXPECT_EQ(Of(DA->CurrentDateFill()), R.Current) << Name;
        for (TGDIPFill* F : {DA->DateFill(), DA->HoverDateFill(), DA->SelectedDateFill(), DA->CurrentDateFill()})
            EXPECT_EQ(F->GradientMirrorType(), TVazGradientType::gtVertical) << Name;
        EXPECT_EQ(C->Header()->Font()->Color(), R.HeaderText) << Name;
        EXPECT_EQ(C->Header()->ArrowColor(), R.HeaderText) << Name;
        EXPECT_EQ(DA->DisabledDateFont()->Color(), R.DisabledText) << Name;
        EXPECT_EQ(DA->CurrentDateFont()->Color(), R.CurrentText) << Name;
        EXPECT_EQ(C->StatusAppearance()->Fill()->RoundingType(), R.StatusRounding) << Name;
        EXPECT_EQ(C->StatusAppearance()->Glow(), R.StatusGlow) << Name;
        EXPECT_EQ(DA->DateBeforeFill()->Color(), clNone) << Name;
        EXPECT_EQ(DA->DateAfterFont()->Color(), 0xC0C0C0) << Name;
    }
}

TEST_F(CalendarTest, CustomLookOnlyResetsTheCommonParts) {
    auto* C = new TVazSmoothCalendar(Form);
    TVazSmoothCalendarDateAppearance* DA = C->DateAppearance();
    C->Header()->Font()->SetColor(0x112233);
    DA->DateFont()->SetColor(0x445566);
    DA->SelectedDateFill()->SetColor(0x778899);
    DA->DateBeforeFill()->SetColor(0x010203);
    C->StatusAppearance()->SetGlow(false);
    C->SetComponentStyle(TVexonStyle::tsCustom);
    EXPECT_EQ(DA->DateFont()->Color(), 0);
    EXPECT_GE(ContrastRatio(DA->DisabledDateFont()->Color(), DA->DisabledDateFill()->Color()), 2.5) << "grey, readable on the fill in force";
    EXPECT_TRUE(C->StatusAppearance()->Glow());
    EXPECT_EQ(C->Header()->ArrowColor(), 0x112233);
    EXPECT_EQ(DA->DateBeforeFill()->Color(), clNone);
    EXPECT_EQ(DA->SelectedDateFill()->Color(), 0x778899);
}

TEST_F(CalendarTest, Office2010LooksFillTheDaysAroundTheMonth) {
    struct {
        TVexonStyle Style;
        TColor Around;
    } const Cases[] = {{TVexonStyle::tsOffice2010Blue, 0xEDDBCD},
                       {TVexonStyle::tsOffice2010Silver, 0xEDE9E5},
                       {TVexonStyle::tsOffice2010Black, 0x828282}};
    for (const auto& Case : Cases) {
        Cal->SetComponentStyle(Case.Style);
        TVazSmoothCalendarDateAppearance* DA = Cal->DateAppearance();
        EXPECT_EQ(DA->DateBeforeFill()->Color(), Case.Around);
        EXPECT_EQ(DA->DateAfterFill()->Color(), Case.Around);
        EXPECT_EQ(DA->DateBeforeFill()->ColorTo(), clNone);
        EXPECT_EQ(DA->DateBeforeFont()->Color(), 0xAD815E);
        EXPECT_EQ(DA->DateAfterFont()->Color(), 0xAD815E);
        EXPECT_EQ(Cal->Header()->Font()->Color(), 0x5B391E);
        EXPECT_EQ(Cal->DateAppearance()->CurrentDateFill()->BorderColor(), 0x055CC9);
    }
}

TEST_F(CalendarTest, TonesColourEveryPartFlat) {
    TColorTones T;
    T.Background = {0x101010, 0x111111, 0x121212};
    T.Foreground = {0x202020, 0x212121, 0x222222};
    T.Selected = {0x303030, 0x313131, 0x323232};
    T.Hover = {0x404040, 0x414141, 0x424242};
    T.Disabled = {0x505050, 0x515151, 0x525252};
    Cal->SetColorTones(T);
    TVazSmoothCalendarDateAppearance* DA = Cal->DateAppearance();
    EXPECT_TRUE(Cal->FMetroStyle);
    EXPECT_EQ(Cal->GetComponentStyle(), TVexonStyle::tsOffice2016White);
    constexpr TColor N = clNone;
    const std::pair<TGDIPFill*, TFillColours> Fills[] = {
        {Cal->Fill(), {0x101010, 0x101010, N, N, 0x111111}},
        {Cal->Header()->Fill(), {0x303030, 0x303030, N, N, N}},
        {Cal->Footer()->Fill(), {0x303030, 0x303030, N, N, 0x313131}},
        {DA->DayOfWeekFill(), {0x303030, N, N, N, N}},
        {DA->DateFill(), {0x101010, N, N, N, 0x111111}},
        {DA->WeekendFill(), {0x101010, N, N, N, 0x111111}},
        {DA->SelectedDateFill(), {0x303030, N, N, N, 0x313131}},
        {DA->HoverDateFill(), {0x404040, N, N, N, 0x414141}},
        {DA->CurrentDateFill(), {0x202020, N, N, N, 0x212121}},
        {DA->DisabledDateFill(), {0x505050, N, N, N, 0x515151}},
        {DA->WeekNumbers()->Fill(), {0x101010, N, N, N, 0x212121}},
    };
    for (const auto& [Fill, Colours] : Fills) {
        EXPECT_EQ(Of(Fill), Colours);
        if (Fill == Cal->Fill() || Fill == Cal->Header()->Fill() || Fill == Cal->Footer()->Fill()) continue;
        EXPECT_EQ(Fill->GradientType(), TVazGradientType::gtSolid);
        if (Fill != DA->WeekNumbers()->Fill()) {
            EXPECT_EQ(Fill->GradientMirrorType(), TVazGradientType::gtNone);
        }
    }
    const std::pair<TFont*, TColor> Fonts[] = {
        {Cal->Header()->Font(), 0x323232}, {Cal->Footer()->Font(), 0x323232}, {DA->DayOfWeekFont(), 0x323232},
        {DA->DateFont(), 0x121212},        {DA->WeekendFont(), 0x121212},     {DA->MonthDateFont(), 0x121212},
        {DA->YearDateFont(), 0x121212},    {DA->SelectedDateFont(), 0x323232}, {DA->HoverDateFont(), 0x424242},
        {DA->CurrentDateFont(), 0x222222}};
    for (const auto& [Font, Colour] : Fonts) EXPECT_EQ(Font->Color(), Colour);
    EXPECT_GE(ContrastRatio(DA->DisabledDateFont()->Color(), DA->DisabledDateFill()->Color()), 2.5)
        << "the disabled tone's text, kept readable";
    EXPECT_EQ(Cal->Header()->ArrowColor(), 0x323232);
    EXPECT_EQ(DA->DateFont()->Name(), GetDefaultFontName());

    // A named look afterwards ends the flat layout but keeps the tones' font names.
    DA->DateFont()->SetName("Liberation Serif");
    Cal->SetComponentStyle(TVexonStyle::tsWindows10);
    EXPECT_FALSE(Cal->FMetroStyle);
    EXPECT_EQ(DA->DateFont()->Name(), "Liberation Serif");
}
