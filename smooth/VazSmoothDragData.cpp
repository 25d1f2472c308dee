#include "smooth/VazSmoothDragData.h"

#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace VazSmoothDragData {

namespace {

UINT RTFFormat = 0;
UINT ColFormat = 0;
UINT URLFormat = 0;

// The bytes of a data copy, read no further than the block goes; the copy is freed with it.
class TLockedBlock {
public:
    explicit TLockedBlock(HGLOBAL Block)
        : FBlock(Block), FSize(Block ? GlobalSize(Block) : 0),
          FBytes(Block ? static_cast<const char*>(GlobalLock(Block)) : nullptr) {}
    ~TLockedBlock() {
        if (!FBlock) return;
        GlobalUnlock(FBlock);
        GlobalFree(FBlock);
    }
    TLockedBlock(const TLockedBlock&) = delete;
    TLockedBlock& operator=(const TLockedBlock&) = delete;
    const char* Bytes() const { return FBytes; }
    SIZE_T Size() const { return FBytes ? FSize : 0; }

private:
    HGLOBAL FBlock;
    SIZE_T FSize;
    const char* FBytes;
};

// The names of a CF_HDROP block: from the offset in its header on, UTF-16 with the wide flag, else
// 8-bit; each ends with a zero, the list with an empty name. None when the block cuts the list off.
std::vector<String> DropFileNames(const char* Bytes, SIZE_T Size) {
    DROPFILES Header;
    if (Size < sizeof(Header)) return {};
    std::memcpy(&Header, Bytes, sizeof(Header));
    const SIZE_T Unit = Header.fWide ? 2 : 1;
    std::vector<String> Names;
    std::u16string Name;
    for (SIZE_T At = Header.pFiles; At + Unit <= Size; At += Unit) {
        const char16_t C = Header.fWide ? char16_t(Byte(Bytes[At]) | Byte(Bytes[At + 1]) << 8) : Byte(Bytes[At]);
        if (C != 0) {
            Name.push_back(C);
            continue;
        }
        if (Name.empty()) return Names;
        Names.push_back(Header.fWide ? UTF16ToUTF8(Name) : String(Name.begin(), Name.end()));
        Name.clear();
    }
    return {};
}

}  // namespace

UINT CF_RTF() { return RTFFormat; }
UINT CF_GRIDCOL() { return ColFormat; }
UINT CF_URL() { return URLFormat; }

TEnumFormats::TEnumFormats(IDataObject* DataObject) : FFiles(std::make_unique<TStringList>()) {
    // Registering a name needs no open clipboard.
    RTFFormat = RegisterClipboardFormat("Rich Text Format");
    ColFormat = RegisterClipboardFormat("Grid Column");
    URLFormat = RegisterClipboardFormat("UniformResourceLocator");
    SetDataObject(DataObject);
}

TEnumFormats::~TEnumFormats() { SetDataObject(nullptr); }

void TEnumFormats::SetDataObject(IDataObject* Value) {
    if (Value) Value->AddRef();
    if (FDataObject) FDataObject->Release();
    FDataObject = Value;
    FEnumerator.clear();
    if (!Value) return;
    if (Value->EnumFormats(FEnumerator) != S_OK) {
        FDataObject = nullptr;
        Value->Release();
        throw EAssertionFailed("Cannot get the format enumerator");
    }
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
    if (ClipFormat == 0 || !Reset()) return false;  // 0: a format that was never registered
    while (Next())
        if (FFormatEtc.cfFormat == ClipFormat) return true;
    return false;
}

HGLOBAL TEnumFormats::Handle(DWORD Tymed) {
    if (!FValid || !(FFormatEtc.tymed & Tymed) || !FDataObject) return nullptr;
    FORMATETC Format = FFormatEtc;
    Format.tymed = Tymed;
    STGMEDIUM Medium;
    if (FDataObject->GetData(&Format, &Medium) != S_OK) return nullptr;
    return Medium.hGlobal;
}

String TEnumFormats::GetFormatText(UINT Format) {
    if (!HasFormat(Format)) return {};
    TLockedBlock Block(GlobalHandle());
    if (!Block.Size()) return {};
    return String(Block.Bytes(), strnlen(Block.Bytes(), Block.Size()));
}

Integer TEnumFormats::GetFormatValue(UINT Format) {
    if (!HasFormat(Format)) return -1;
    TLockedBlock Block(GlobalHandle());
    if (Block.Size() < sizeof(int32_t)) return -1;
    int32_t Value;
    std::memcpy(&Value, Block.Bytes(), sizeof(Value));
    return Value;
}

bool TEnumFormats::GetFileList(TStrings* List) {
    FFiles->Clear();
    if (!List) return false;
    List->Clear();
    if (!HasFile()) return false;
    TLockedBlock Block(GlobalHandle());
    for (const String& Name : DropFileNames(Block.Bytes(), Block.Size())) List->Add(Name);
    return List->Count() > 0;
}

}  // namespace VazSmoothDragData
