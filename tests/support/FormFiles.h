// Form files as strings: written from a root, read into one, converted between the two forms.
#pragma once
#include "platform/core/Streaming.h"

inline String Save(TComponent* Root) {
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Root);
    return String(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
}

// The binary form read into Root.
inline void Load(const String& Bytes, TComponent* Root) {
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), Int64(Bytes.size()));
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Root);
}

// A form file in either form read into Root.
inline void LoadForm(const String& Form, TComponent* Root) {
    TMemoryStream Stream;
    Stream.WriteBuffer(Form.data(), Int64(Form.size()));
    Stream.SetPosition(0);
    ReadForm(&Stream, Root);
}

// One of the two converters over a string.
inline String Convert(void (*Converter)(TStream*, TStream*), const String& Input) {
    TMemoryStream In, Out;
    In.WriteBuffer(Input.data(), Int64(Input.size()));
    In.SetPosition(0);
    Converter(&In, &Out);
    return String(static_cast<const char*>(Out.Memory()), size_t(Out.Size()));
}
inline String ToText(const String& Binary) { return Convert(ObjectBinaryToText, Binary); }
inline String ToBinary(const String& Text) {
    return Convert([](TStream* In, TStream* Out) { ObjectTextToBinary(In, Out); }, Text);
}
