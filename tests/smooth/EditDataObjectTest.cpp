// The smooth edit's drag-and-drop pieces on their own: the text data object and its formats, the
// reader of foreign data objects, and the drop source's answers.
#include <gtest/gtest.h>

#include <cstring>
#include <span>

#include "platform/rtl/SysUtils.h"

#include "smooth/VazSmoothEddd.h"

using namespace VazSmoothEddd;

namespace {

// A data object of one block of bytes in one format.
IDataObject* ObjectWith(UINT Format, const std::string& Bytes) {
    IDataObject* Data = CreateDataObject();
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes.size());
    std::memcpy(GlobalLock(Memory), Bytes.data(), Bytes.size());
    GlobalUnlock(Memory);
    FORMATETC F{Format};
    STGMEDIUM M{TYMED_HGLOBAL, Memory};
    Data->SetData(&F, &M, TRUE);
    return Data;
}

std::string DropBlock(bool Wide, const std::vector<std::string>& Names, bool Terminated = true) {
    DROPFILES Header;
    Header.fWide = Wide;
    std::string Block(reinterpret_cast<const char*>(&Header), sizeof(Header));
    for (const std::string& Name : Names) {
        if (Wide) {
            for (char16_t C : UTF8ToUTF16(Name)) Block += char(C & 0xFF), Block += char(C >> 8);
            Block += std::string(2, '\0');
        } else {
            Block += Name + '\0';
        }
    }
    if (Terminated) Block += std::string(Wide ? 2 : 1, '\0');
    return Block;
}

}  // namespace

TEST(SmoothEditDataObject, OffersThreeFormatsAndServesTwo) {
    TEnumFormats Registering(nullptr);  // registers the rich-text format
    ASSERT_NE(CF_RTF(), 0u);
    TSourceEnumFormatEtc Enumerator;
    FORMATETC Formats[4];
    ULONG Fetched = 0;
    EXPECT_EQ(Enumerator.Next(3, Formats, &Fetched), S_OK);
    EXPECT_EQ(Fetched, 3u);
    EXPECT_EQ(Formats[0].cfFormat, CF_TEXT);
    EXPECT_EQ(Formats[1].cfFormat, CF_UNICODETEXT);
    EXPECT_EQ(Formats[2].cfFormat, CF_RTF());
    for (const FORMATETC& F : std::span(Formats, 3)) {
        EXPECT_EQ(F.tymed, TYMED_HGLOBAL);
        EXPECT_EQ(F.lindex, -1);
        EXPECT_EQ(F.dwAspect, DVASPECT_CONTENT);
    }
    EXPECT_EQ(Enumerator.Next(1, Formats, &Fetched), S_FALSE);
    EXPECT_EQ(Fetched, 0u);
    Enumerator.Reset();
    EXPECT_EQ(Enumerator.Skip(2), S_OK);
    EXPECT_EQ(Enumerator.Next(4, Formats, &Fetched), S_FALSE);
    EXPECT_EQ(Fetched, 1u);
    EXPECT_EQ(Enumerator.Skip(1), S_FALSE);

    auto* Data = new TSourceDataObject("dragged \xC3\xBC", "");
    Data->AddRef();
    FORMATETC Rtf{CF_RTF()}, Stream{CF_TEXT}, Text{CF_TEXT}, Unicode{CF_UNICODETEXT};
    Stream.tymed = 4;  // TYMED_ISTREAM
    EXPECT_EQ(Data->QueryGetData(&Rtf), DV_E_FORMATETC);
    EXPECT_EQ(Data->QueryGetData(&Stream), DV_E_FORMATETC);
    STGMEDIUM Medium;
    EXPECT_EQ(Data->GetData(&Rtf, &Medium), DV_E_FORMATETC);
    EXPECT_EQ(Medium.hGlobal, nullptr);
    EXPECT_EQ(GetDataText(Data, CF_TEXT), "dragged \xC3\xBC");
    EXPECT_EQ(GetDataText(Data, CF_UNICODETEXT), "dragged \xC3\xBC");
    ASSERT_EQ(Data->GetData(&Text, &Medium), S_OK);
    EXPECT_EQ(GlobalSize(Medium.hGlobal), 11u);
    ReleaseStgMedium(&Medium);
    EXPECT_EQ(Data->QueryGetData(&Unicode), S_OK);
    std::vector<FORMATETC> Offered;
    Data->EnumFormats(Offered);
    EXPECT_EQ(Offered.size(), 3u);
    EXPECT_EQ(Data->Release(), 0u);
}

TEST(SmoothEditDataObject, ReadsForeignDataWithinItsBlock) {
    // A text without its terminating zero ends with its block.
    IDataObject* Data = ObjectWith(CF_TEXT, "unterminated");
    {
        TEnumFormats Formats(Data);
        EXPECT_TRUE(Formats.HasText());
        EXPECT_FALSE(Formats.HasFile());
        EXPECT_EQ(Formats.Text(), "unterminated");
        EXPECT_EQ(Formats.RTF(), "");
    }
    Data->Release();

    struct {
        std::string Block;
        std::vector<String> Files;
    } const Cases[] = {
        {DropBlock(false, {"/tmp/a.txt", "/tmp/b c.txt"}), {"/tmp/a.txt", "/tmp/b c.txt"}},
        {DropBlock(true, {"/tmp/\xC3\xA4.txt"}), {"/tmp/\xC3\xA4.txt"}},
        {DropBlock(false, {"/tmp/a.txt", "/tmp/cut"}, false), {}},  // the list runs off its block
        {DropBlock(false, {}).substr(0, 8), {}},                     // no whole header
        {[] {
             std::string B = DropBlock(false, {"/x"});
             B[0] = char(200);  // names said to start past the end
             return B;
         }(),
         {}},
    };
    for (const auto& C : Cases) {
        IDataObject* Files = ObjectWith(CF_HDROP, C.Block);
        TEnumFormats Formats(Files);
        EXPECT_EQ(Formats.ReadFiles(), !C.Files.empty());
        std::vector<String> Read;
        for (Integer I = 0; I < Formats.Files()->Count(); ++I) Read.push_back(Formats.Files()->Strings(I));
        EXPECT_EQ(Read, C.Files);
        Files->Release();
    }
}

TEST(SmoothEditDataObject, TheSourceDropsOnReleaseAndCancelsOnEscape) {
    TAEDropSource Source;
    EXPECT_EQ(Source.QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(Source.QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(Source.QueryContinueDrag(FALSE, MK_LBUTTON | MK_CONTROL), S_OK);
    EXPECT_EQ(Source.GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
    EXPECT_TRUE(Source.NoAccept());
    Source.GiveFeedback(DROPEFFECT_COPY);
    EXPECT_FALSE(Source.NoAccept());
}
