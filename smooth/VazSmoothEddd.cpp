// OLE drag and drop of plain text for the smooth edit.
#include "smooth/VazSmoothEddd.h"

#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace VazSmoothEddd {

namespace {

UINT RichTextFormat = 0;

// The bytes of a global block, copied while it is locked; empty for none.
std::string BlockBytes(HGLOBAL Memory) {
    if (!Memory) return {};
    const auto* Bytes = static_cast<const char*>(GlobalLock(Memory));
    if (!Bytes) return {};
    std::string Copy(Bytes, GlobalSize(Memory));
    GlobalUnlock(Memory);
    return Copy;
}

// The text up to its terminating zero, or to the end of the block when it has none.
String ZeroTerminated(const std::string& Block) { return Block.substr(0, Block.find('\0')); }

DWORD EffectOf(DWORD KeyState) { return KeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }

}  // namespace

UINT CF_RTF() { return RichTextFormat; }

// ---------------------------------------------------------------------------------------------
// TEnumFormats

TEnumFormats::TEnumFormats(IDataObject* DataObject) : FFiles(std::make_unique<TStringList>()) {
    if (RichTextFormat == 0) RichTextFormat = RegisterClipboardFormat("Rich Text Format");
    SetDataObject(DataObject);
}

TEnumFormats::~TEnumFormats() { SetDataObject(nullptr); }

void TEnumFormats::SetDataObject(IDataObject* Value) {
    if (FDataObject) FDataObject->Release();
    FDataObject = nullptr;
    FEnumerator.clear();
    if (!Value) return;
    Value->AddRef();
    FDataObject = Value;
    if (FDataObject->EnumFormats(FEnumerator) != S_OK) throw EAssertionFailed("Cannot get the format enumerator");
    Reset();
}

bool TEnumFormats::Reset() {
    FValid = false;
    FCount = 0;
    FNext = 0;
    return FDataObject != nullptr;
}

bool TEnumFormats::Next() {
    ++FCount;
    FValid = FNext < FEnumerator.size();
    if (FValid) FFormatEtc = FEnumerator[FNext++];
    return FValid;
}

bool TEnumFormats::HasFormat(UINT ClipFormat) {
    if (!Reset()) return false;
    while (Next())
        if (FFormatEtc.cfFormat == ClipFormat) return true;
    return false;
}

HGLOBAL TEnumFormats::Handle(DWORD Tymed) {
    if (!FValid || !(FFormatEtc.tymed & Tymed)) return nullptr;
    FORMATETC Wanted = FFormatEtc;
    Wanted.tymed = Tymed;
    STGMEDIUM Medium;
    if (FDataObject->GetData(&Wanted, &Medium) != S_OK) return nullptr;
    return Medium.hGlobal;
}

String TEnumFormats::FormatText(UINT Format) {
    if (!HasFormat(Format)) return {};
    STGMEDIUM Medium{TYMED_HGLOBAL, GlobalHandle()};
    const String Text = ZeroTerminated(BlockBytes(Medium.hGlobal));
    ReleaseStgMedium(&Medium);
    return Text;
}

bool TEnumFormats::ReadFiles() {
    FFiles->Clear();
    if (!HasFile()) return false;
    STGMEDIUM Medium{TYMED_HGLOBAL, GlobalHandle()};
    const std::string Block = BlockBytes(Medium.hGlobal);
    ReleaseStgMedium(&Medium);
    if (Block.size() < sizeof(DROPFILES)) return false;
    DROPFILES Header;
    std::memcpy(&Header, Block.data(), sizeof(Header));
    // Names run from pFiles, each ending with a zero, until an empty one; a name that the block
    // cuts off makes the whole list unreadable.
    std::vector<String> Names;
    size_t At = Header.pFiles;
    const size_t Unit = Header.fWide ? 2 : 1;
    for (;;) {
        if (At > Block.size()) return false;
        size_t End = At;
        std::u16string Wide;
        while (End + Unit <= Block.size()) {
            char16_t C = Header.fWide ? char16_t(Byte(Block[End]) | Byte(Block[End + 1]) << 8) : char16_t(Byte(Block[End]));
            if (C == 0) break;
            if (Header.fWide) Wide.push_back(C);
            End += Unit;
        }
        if (End + Unit > Block.size()) return false;
        if (End == At) break;
        Names.push_back(Header.fWide ? UTF16ToUTF8(Wide) : String(Block, At, End - At));
        At = End + Unit;
    }
    for (const String& Name : Names) FFiles->Add(Name);
    return !Names.empty();
}

// ---------------------------------------------------------------------------------------------
// TAEDropTarget

ULONG TAEDropTarget::Release() {
    const ULONG Left = --FRefCount;
    if (Left == 0) delete this;
    return Left;
}

HRESULT TAEDropTarget::DragEnter(IDataObject* DataObj, DWORD KeyState, POINTL, DWORD* Effect) {
    TEnumFormats Formats(DataObj);
    FOk = Formats.HasText() || Formats.HasFile();
    *Effect = FOk ? EffectOf(KeyState) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TAEDropTarget::DragOver(DWORD KeyState, POINTL Pt, DWORD* Effect) {
    *Effect = FOk ? EffectOf(KeyState) : DROPEFFECT_NONE;
    bool Allow = true;
    DragMouseMove({Pt.x, Pt.y}, Allow);
    if (!Allow) *Effect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TAEDropTarget::Drop(IDataObject* DataObj, DWORD KeyState, POINTL Pt, DWORD* Effect) {
    if (!FOk) {
        *Effect = DROPEFFECT_NONE;
        return S_OK;
    }
    FKeyState = KeyState;
    TEnumFormats Formats(DataObj);
    if (Formats.HasText()) DropText({Pt.x, Pt.y}, Formats.Text());
    if (Formats.HasFile() && Formats.ReadFiles()) DropFiles({Pt.x, Pt.y}, Formats.Files());
    *Effect = EffectOf(KeyState);
    return S_OK;
}

// ---------------------------------------------------------------------------------------------
// TAEDropSource

ULONG TAEDropSource::Release() {
    const ULONG Left = --FRefCount;
    if (Left == 0) delete this;
    return Left;
}

HRESULT TAEDropSource::QueryContinueDrag(BOOL EscapePressed, DWORD KeyState) {
    if (EscapePressed) return DRAGDROP_S_CANCEL;
    if (!(KeyState & MK_LBUTTON)) return DRAGDROP_S_DROP;
    return S_OK;
}

HRESULT TAEDropSource::GiveFeedback(DWORD Effect) {
    fNoAccept = Effect == DROPEFFECT_NONE;
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// ---------------------------------------------------------------------------------------------
// TSourceEnumFormatEtc and TSourceDataObject

HRESULT TSourceEnumFormatEtc::Next(ULONG Count, FORMATETC* Elements, ULONG* Fetched) {
    const UINT Formats[3] = {CF_TEXT, CF_UNICODETEXT, CF_RTF()};
    ULONG Filled = 0;
    while (Filled < Count && FIndex < 3) Elements[Filled++] = FORMATETC{Formats[FIndex++]};
    if (Fetched) *Fetched = Filled;
    return Filled == Count ? S_OK : S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Skip(ULONG Count) {
    FIndex += Integer(Count);
    if (FIndex <= 3) return S_OK;
    FIndex = 3;
    return S_FALSE;
}

HRESULT TSourceEnumFormatEtc::Reset() {
    FIndex = 0;
    return S_OK;
}

ULONG TSourceDataObject::Release() {
    const ULONG Left = --FRefCount;
    if (Left == 0) delete this;
    return Left;
}

HRESULT TSourceDataObject::QueryGetData(const FORMATETC* Format) {
    const bool Served = Format && Format->dwAspect == DVASPECT_CONTENT &&
                        (Format->cfFormat == CF_TEXT || Format->cfFormat == CF_UNICODETEXT) &&
                        Format->tymed == TYMED_HGLOBAL;
    return Served ? S_OK : DV_E_FORMATETC;
}

HRESULT TSourceDataObject::GetData(const FORMATETC* Format, STGMEDIUM* Medium) {
    if (!Medium) return E_INVALIDARG;
    *Medium = {};
    if (QueryGetData(Format) != S_OK) return DV_E_FORMATETC;
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, textdata.size() + 1);
    if (!Memory) return DV_E_FORMATETC;
    std::memcpy(GlobalLock(Memory), textdata.c_str(), textdata.size() + 1);
    GlobalUnlock(Memory);
    Medium->tymed = TYMED_HGLOBAL;
    Medium->hGlobal = Memory;
    return S_OK;
}

HRESULT TSourceDataObject::EnumFormats(std::vector<FORMATETC>& Formats) {
    TSourceEnumFormatEtc Enumerator;
    Formats.assign(3, FORMATETC{});
    ULONG Fetched = 0;
    Enumerator.Next(3, Formats.data(), &Fetched);
    Formats.resize(Fetched);
    return S_OK;
}

HRESULT StartTextDoDragDrop(const String& Text, const String& Rtf, DWORD AllowedEffects, DWORD& Effect) {
    auto* Source = new TAEDropSource;
    auto* Data = new TSourceDataObject(Text, Rtf);
    Source->AddRef();
    Data->AddRef();
    const HRESULT Result = DoDragDrop(Data, Source, AllowedEffects, &Effect);
    const bool NoAccept = Source->NoAccept();
    Data->Release();
    Source->Release();
    return NoAccept ? DRAGDROP_S_CANCEL : Result;
}

}  // namespace VazSmoothEddd
