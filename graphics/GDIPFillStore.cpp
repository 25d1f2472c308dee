// Fill presets: a section of an INI file, and the clipboard format "GDI+ Fill".
#include <algorithm>
#include <cstring>
#include <memory>

#include "graphics/GDIPFill.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/user/User.h"

namespace {

// The properties an INI section holds, in the order they are written and read.
const char* const IniKeys[] = {
    "Color", "ColorTo", "ColorMirror", "ColorMirrorTo", "GradientType", "GradientMirrorType", "HatchStyle",
    "HatchStyleMirror", "BackGroundPictureMode", "BackGroundPicturePosition", "BackGroundPictureLeft",
    "BackGroundPictureTop", "PicturePosition", "PictureLeft", "PictureTop", "PictureSize", "PictureWidth",
    "PictureHeight", "Opacity", "OpacityTo", "OpacityMirror", "OpacityMirrorTo", "BorderColor", "BorderOpacity",
    "BorderWidth", "Rounding", "RoundingType", "ShadowOffset", "ShadowColor", "Angle", "Glow", "GlowGradientColor",
    "GlowRadialColor"};

// The picture text's length has its own key: "PictureSize" is the property's.
struct TPictureKeys {
    const char* Text;
    const char* Length;
};
constexpr TPictureKeys PictureKeys{"Picture", "PictureTextSize"};
constexpr TPictureKeys BackgroundPictureKeys{"BackgroundPicture", "BackgroundPictureSize"};

// An enumeration value outside its type keeps the property as it was.
bool Fits(const TPropInfo& Prop, Int64 Value) {
    return Prop.Kind != TPropKind::pkEnumeration || (Value >= 0 && Value < Int64(Prop.EnumNames.size()));
}

String PictureText(TVazGDIPPicture* Picture) {
    static const char Digits[] = "0123456789ABCDEF";
    if (Picture->Empty()) return {};
    TMemoryStream Data;
    Picture->SaveToStream(&Data);
    const auto* Bytes = static_cast<const Byte*>(Data.Memory());
    String Text;
    Text.reserve(size_t(Data.Size()) * 2);
    for (Int64 I = 0; I < Data.Size(); ++I) {
        Text += Digits[Bytes[I] >> 4];
        Text += Digits[Bytes[I] & 0xF];
    }
    return Text;
}

Byte HexDigit(char C) {
    if (C >= '0' && C <= '9') return Byte(C - '0');
    if (C >= 'A' && C <= 'F') return Byte(C - 'A' + 10);
    if (C >= 'a' && C <= 'f') return Byte(C - 'a' + 10);
    throw EConvertError("No Hex-Number");
}

// The whole text is converted before the picture sees it, so a bad digit leaves the picture as it was.
void LoadPictureText(const String& Text, TVazGDIPPicture* Picture) {
    if (Text.empty()) return;
    TMemoryStream Data;
    for (size_t I = 0; I + 1 < Text.size(); I += 2) {
        const Byte Value = Byte(HexDigit(Text[I]) << 4 | HexDigit(Text[I + 1]));
        Data.WriteBuffer(&Value, 1);
    }
    Data.SetPosition(0);
    Picture->LoadFromStream(&Data);
}

// The carrier streamed to the clipboard: its one published property is the fill.
class TSaver : public TComponent {
public:
    explicit TSaver(TPersistent* SaveObject) : TComponent(nullptr), FSaveObject(SaveObject) {}
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TComponent::PublishedProperties(),
                                      {ObjectProp("SaveObject", &TSaver::FSaveObject)});
        return &Table;
    }

private:
    TPersistent* FSaveObject;
};

UINT FillClipboardFormat() {
    static const UINT Format = RegisterClipboardFormat("GDI+ Fill");
    return Format;
}

class TClipboardScope {
public:
    TClipboardScope() {
        if (!OpenClipboard(nullptr)) throw Exception("Cannot open clipboard");
    }
    ~TClipboardScope() { CloseClipboard(); }
    TClipboardScope(const TClipboardScope&) = delete;
    TClipboardScope& operator=(const TClipboardScope&) = delete;
};

// The block's bytes, or nothing when the clipboard holds no fill.
bool ReadClipboardFill(TMemoryStream& Data) {
    TClipboardScope Clipboard;
    const HANDLE Block = GetClipboardData(FillClipboardFormat());
    if (!Block) return false;
    const void* Bytes = GlobalLock(Block);
    if (!Bytes) return false;
    Data.WriteBuffer(Bytes, Int64(GlobalSize(Block)));
    GlobalUnlock(Block);
    Data.SetPosition(0);
    return true;
}

}  // namespace

// The section is written to the file in one atomic save.
void TGDIPFill::SaveToFile(const String& FileName, const String& Section) {
    TMemIniFile Ini(FileName);
    SaveToFile(&Ini, Section);
    Ini.UpdateFile();
}

void TGDIPFill::SaveToFile(TCustomIniFile* ini, const String& Section) {
    for (const char* Key : IniKeys) ini->WriteInteger(Section, Key, Integer(GetPropInfo(this, Key)->GetOrd(this)));
    for (auto [Keys, Picture] : {std::pair{PictureKeys, FPicture.get()}, std::pair{BackgroundPictureKeys, FBackGroundPicture.get()}}) {
        const String Text = PictureText(Picture);
        ini->WriteString(Section, Keys.Text, Text);
        ini->WriteInteger(Section, Keys.Length, Integer(Text.size()));
    }
}

// The file is read once for all the section's keys.
void TGDIPFill::LoadFromFile(const String& FileName, const String& Section) {
    TMemIniFile Ini(FileName);
    LoadFromFile(&Ini, Section);
}

void TGDIPFill::LoadFromFile(TCustomIniFile* ini, const String& Section) {
    BeginUpdate();
    // What was read before a failure stays, and the owner repaints it.
    TScopeGuard Update([&] {
        EndUpdate();
        Changed();
    });
    ReadIniValues(ini, Section);
}

// A missing key leaves its property as it was. The picture texts are read whole, whatever
// length their size keys give.
void TGDIPFill::ReadIniValues(TCustomIniFile* ini, const String& Section) {
    for (const char* Key : IniKeys) {
        const TPropInfo& Prop = *GetPropInfo(this, Key);
        const Int64 Value = ini->ReadInteger(Section, Key, Integer(Prop.GetOrd(this)));
        if (Fits(Prop, Value)) Prop.SetOrd(this, Value);
    }
    LoadPictureText(ini->ReadString(Section, PictureKeys.Text, ""), FPicture.get());
    LoadPictureText(ini->ReadString(Section, BackgroundPictureKeys.Text, ""), FBackGroundPicture.get());
}

void TGDIPFill::SaveToClipBoard() {
    TMemoryStream Data;
    TSaver Saver(this);
    TWriter(&Data).WriteRootComponent(&Saver);
    const HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(Data.Size()));
    if (!Block) throw EOutOfMemory("Out of memory");
    std::memcpy(GlobalLock(Block), Data.Memory(), size_t(Data.Size()));
    GlobalUnlock(Block);
    try {
        TClipboardScope Clipboard;
        EmptyClipboard();
        if (!SetClipboardData(FillClipboardFormat(), Block)) throw Exception("Cannot put the fill on the clipboard");
    } catch (...) {
        GlobalFree(Block);
        throw;
    }
}

// The stream is read into a copy first, so damaged data leaves this fill as it was.
void TGDIPFill::LoadFromClipBoard() {
    TMemoryStream Data;
    if (!ReadClipboardFill(Data)) return;
    TGDIPFill Pasted;
    Pasted.Assign(this);
    TSaver Saver(&Pasted);
    TReader(&Data).ReadRootComponent(&Saver);
    Assign(&Pasted);
}
