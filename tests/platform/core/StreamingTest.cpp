#include <gtest/gtest.h>

#include "platform/core/Streaming.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

namespace {

enum class TShape { shRect, shRound, shEllipse };

class TSample : public TPersistent {
public:
    TColor Color = 0xFF;
    Integer Rounding = 8;
    TShape Shape = TShape::shRect;
    bool Visible = true;
    String Caption;
    String Data;
    int Changes = 0;

    const TPropTable* PublishedProperties() const override {
        using C = TSample;
        static const TPropTable Table(
            TPersistent::PublishedProperties(),
            {IntegerProp("Color", &C::Color, [](C& S, TColor V) { S.Color = V, ++S.Changes; }, 0xFF),
             IntegerProp("Rounding", &C::Rounding, [](C& S, Integer V) { S.Rounding = V, ++S.Changes; }),
             EnumerationProp("Shape", {"shRect", "shRound", "shEllipse"}, &C::Shape,
                             [](C& S, TShape V) { S.Shape = V, ++S.Changes; }, TShape::shRect),
             BooleanProp("Visible", &C::Visible, [](C& S, bool V) { S.Visible = V, ++S.Changes; }, true),
             StringProp("Caption", &C::Caption, [](C& S, const String& V) { S.Caption = V, ++S.Changes; }),
             BinaryProp(
                 "Data", [](const C& S) { return !S.Data.empty(); },
                 [](const C& S, TStream* Out) { Out->WriteBuffer(S.Data.data(), Int64(S.Data.size())); },
                 [](C& S, TStream* In) {
                     S.Data.assign(size_t(In->Size()), '\0');
                     In->ReadBuffer(S.Data.data(), In->Size());
                     ++S.Changes;
                 })});
        return &Table;
    }
};

class TMeasure : public TPersistent {
public:
    Double Ratio = 0.5;
    TDateTime When = 0;

    const TPropTable* PublishedProperties() const override {
        using C = TMeasure;
        static const TPropTable Table(TPersistent::PublishedProperties(),
                                      {FloatProp("Ratio", &C::Ratio, &C::Ratio, 0.5), FloatProp("When", &C::When, &C::When)});
        return &Table;
    }
};

class TSaver : public TComponent {
public:
    using TComponent::TComponent;
    TPersistent* SaveObject = nullptr;
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TComponent::PublishedProperties(), {ObjectProp("SaveObject", &TSaver::SaveObject)});
        return &Table;
    }
};

String Save(TPersistent& Sample) {
    TSaver Saver(nullptr);
    Saver.SaveObject = &Sample;
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(&Saver);
    return String(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
}

void Load(const String& Bytes, TPersistent& Sample) {
    TSaver Saver(nullptr);
    Saver.SaveObject = &Sample;
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), Int64(Bytes.size()));
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(&Saver);
}

TEST(StreamingTest, RoundTripCarriesChangedPropertiesUnderNestedNames) {
    TSample Source;
    Source.Rounding = 100000;
    Source.Shape = TShape::shEllipse;
    Source.Visible = false;
    Source.Caption = String(300, 'x');
    Source.Data = String("\0\1\2", 3);
    const String Bytes = Save(Source);
    EXPECT_EQ(Bytes.substr(0, 4), "TPF0");
    EXPECT_NE(Bytes.find("SaveObject.Shape"), String::npos);
    EXPECT_NE(Bytes.find("shEllipse"), String::npos);

    TSample Target;
    Target.Color = 0x123456;
    Load(Bytes + "trailing", Target);
    EXPECT_EQ(Target.Color, 0x123456);  // equal to its default in the source: not stored
    EXPECT_EQ(Target.Rounding, 100000);
    EXPECT_EQ(Target.Shape, TShape::shEllipse);
    EXPECT_FALSE(Target.Visible);
    EXPECT_EQ(Target.Caption, Source.Caption);
    EXPECT_EQ(Target.Data, Source.Data);
}

TEST(StreamingTest, DefaultsAreLeftOutButPropertiesWithoutOneAreAlwaysStored) {
    TSample Fresh;
    const String Bytes = Save(Fresh);
    for (const char* Name : {"Color", "Shape", "Visible", "Caption", "Data"})
        EXPECT_EQ(Bytes.find(Name), String::npos) << Name;
    TSample Target;
    Target.Color = 0xFF00;
    Target.Rounding = 4;
    Load(Bytes, Target);
    EXPECT_EQ(Target.Color, 0xFF00);
    EXPECT_EQ(Target.Rounding, 8);
    EXPECT_EQ(Target.Changes, 1);
}

TEST(StreamingTest, DamagedStreamsRaiseReadErrors) {
    TSample Source;
    Source.Caption = "caption";
    Source.Data = "data";
    const String Bytes = Save(Source);
    for (size_t Length = 0; Length < Bytes.size(); ++Length) {
        TSample Target;
        EXPECT_THROW(Load(Bytes.substr(0, Length), Target), EReadError) << Length;
    }

    String Huge = Bytes;
    const size_t At = Huge.find("Data") + 5;  // the length after vaBinary
    ASSERT_EQ(Huge[At - 1], char(TValueType::vaBinary));
    Huge.replace(At, 4, "\xFF\xFF\xFF\x7F", 4);
    TSample Target;
    EXPECT_THROW(Load(Huge, Target), EReadError);

    String OtherClass = Bytes;
    OtherClass.replace(OtherClass.find("TSaver"), 6, "TOther");
    EXPECT_THROW(Load(OtherClass, Target), EReadError);
}

TEST(StreamingTest, UnknownEnumerationValuesAreRefusedNamingTheProperty) {
    TSample Source;
    Source.Shape = TShape::shRound;
    String Bytes = Save(Source);
    Bytes.replace(Bytes.find("shRound"), 7, "shOctal");
    TSample Target;
    Target.Shape = TShape::shEllipse;
    try {
        Load(Bytes, Target);
        ADD_FAILURE() << "read";
    } catch (const EReadError& E) {
        EXPECT_NE(E.Message().find("SaveObject.Shape at byte"), String::npos) << E.Message();
    }
    EXPECT_EQ(Target.Shape, TShape::shEllipse);
}

TEST(StreamingTest, AssignPublishedCopiesWhatTheTableNamesThroughTheSetters) {
    TSample Source, Target;
    Source.Color = 0x10;
    Source.Shape = TShape::shRound;
    Source.Caption = "copied";
    Source.Data = "bytes";
    AssignPublished(&Target, &Source);
    EXPECT_EQ(Target.Color, 0x10);
    EXPECT_EQ(Target.Shape, TShape::shRound);
    EXPECT_EQ(Target.Caption, "copied");
    EXPECT_EQ(Target.Data, "bytes");
    EXPECT_EQ(Target.Changes, 6) << "one setter call per property";
}

// A base class with a sub-object, a reference and a change event; a derived class adds a row
// whose setter counts its calls.
class TStyle : public TPersistent {
public:
    TStringList Inner;
    TComponent* Link = nullptr;
    Integer Width = 1;
    TNotifyEvent OnChange;
    int Notices = 0;

    void SetWidth(Integer Value) {
        Width = Value;
        ++Notices;
        if (OnChange) OnChange(this);
    }
    TComponent* GetLink() const { return Link; }
    void SetLink(TComponent* Value) { Link = Value; }

    const TPropTable* PublishedProperties() const override {
        using C = TStyle;
        static const TPropTable Table(TPersistent::PublishedProperties(),
                                      {IntegerProp("Width", &C::Width, &C::SetWidth, 1),
                                       ObjectProp("Inner", [](C& S) { return &S.Inner; }),
                                       ComponentProp("Link", &C::GetLink, &C::SetLink)});
        return &Table;
    }
};

int ExtraSets = 0;

class TWideStyle : public TStyle {
public:
    Integer Extra = 0;
    const TPropTable* PublishedProperties() const override {
        using C = TWideStyle;
        static const TPropTable Table(
            TStyle::PublishedProperties(),
            {IntegerProp("Extra", &C::Extra, [](C& S, Integer V) { S.Extra = V, ++ExtraSets; })});
        return &Table;
    }
};

TEST(StreamingTest, AssignPublishedAsCopiesOnlyTheNamedClassRows) {
    TComponent Linked(nullptr);
    TWideStyle Source;
    Source.Width = 7;
    Source.Inner.Add("inner");
    Source.Link = &Linked;
    Source.Extra = 3;

    ExtraSets = 0;
    TStyle Base;
    AssignPublishedAs<TStyle>(&Base, &Source);
    EXPECT_EQ(Base.Width, 7);
    EXPECT_EQ(Base.Inner.Text(), Source.Inner.Text()) << "sub-objects by their Assign";
    EXPECT_EQ(Base.Link, &Linked) << "references as they are";
    EXPECT_EQ(ExtraSets, 0) << "a row of the derived class reached a base object";

    TWideStyle Wide;
    AssignPublishedAs<TStyle>(&Wide, &Source);
    EXPECT_EQ(Wide.Width, 7);
    EXPECT_EQ(Wide.Extra, 0);
    AssignPublishedAs(&Wide, &Source);
    EXPECT_EQ(Wide.Extra, 3);
}

TEST(StreamingTest, AssignPublishedQuietlyUnhooksTheNoticesOnlyWhileCopying) {
    TStyle Source, Target;
    Source.Width = 9;
    int Heard = 0;
    Target.OnChange = [&](TObject*) { ++Heard; };
    AssignPublishedQuietly(&Target, &Source, Target.OnChange);
    EXPECT_EQ(Target.Width, 9);
    EXPECT_EQ(Target.Notices, 1) << "copied through the setter";
    EXPECT_EQ(Heard, 0);
    ASSERT_TRUE(Target.OnChange);
    Target.SetWidth(2);
    EXPECT_EQ(Heard, 1);

    // A failing copy still hooks the notices back on.
    struct TFailing : TStyle {
        const TPropTable* PublishedProperties() const override {
            static const TPropTable Table(
                TStyle::PublishedProperties(),
                {IntegerProp("Width", &TFailing::Width, [](TFailing&, Integer) -> void { throw EReadError("no"); })});
            return &Table;
        }
    } Failing, From;
    Failing.OnChange = Target.OnChange;
    EXPECT_THROW(AssignPublishedQuietly(&Failing, &From, Failing.OnChange), EReadError);
    EXPECT_TRUE(Failing.OnChange);
}

TEST(StreamingTest, FloatsKeepEveryBitAndReadFromAnyNumber) {
    TMeasure Fresh;
    const String Defaults = Save(Fresh);
    EXPECT_EQ(Defaults.find("Ratio"), String::npos);
    EXPECT_NE(Defaults.find("When"), String::npos);  // no default: always stored

    TMeasure Source;
    Source.Ratio = 1.0 / 3;
    Source.When = 46003.7512345678;
    const String Bytes = Save(Source);
    TMeasure Target;
    Load(Bytes, Target);
    EXPECT_EQ(Target.Ratio, Source.Ratio);
    EXPECT_EQ(Target.When, Source.When);

    const size_t At = Bytes.find("When") + 4;
    ASSERT_EQ(Bytes[At], char(TValueType::vaDouble));
    const struct {
        String Value;
        Double Expected;
    } Numbers[] = {
        {String{char(TValueType::vaInt8), 7}, 7},
        {String{char(TValueType::vaSingle)} + String("\0\0\x20\x40", 4), 2.5},
        // 2.5 as an 80-bit extended: mantissa 0xA000000000000000, exponent 16384.
        {String{char(TValueType::vaExtended)} + String("\0\0\0\0\0\0\0\xA0\x00\x40", 10), 2.5},
        {String{char(TValueType::vaExtended)} + String("\0\0\0\0\0\0\0\xC0\xFE\xBF", 10), -0.75},
    };
    for (const auto& [Value, Expected] : Numbers) {
        TMeasure Read;
        Load(Bytes.substr(0, At) + Value + Bytes.substr(At + 9), Read);
        EXPECT_EQ(Read.When, Expected);
    }
    TMeasure Read;
    EXPECT_THROW(Load(Bytes.substr(0, At) + String{char(TValueType::vaString), 1, 'x'} + Bytes.substr(At + 9), Read),
                 EReadError);
}

TEST(StreamingTest, FloatsGoThroughTheTextFormUnchangedAndNonNumbersAreRefused) {
    TMeasure Source;
    Source.Ratio = 1.0 / 3;
    Source.When = -4.5e-7;
    const String Bytes = Save(Source);
    TMemoryStream Binary, Text, Again;
    Binary.WriteBuffer(Bytes.data(), Int64(Bytes.size()));
    Binary.SetPosition(0);
    ObjectBinaryToText(&Binary, &Text);
    const String Form(static_cast<const char*>(Text.Memory()), size_t(Text.Size()));
    EXPECT_EQ(Form, "object TSaver\n  SaveObject.Ratio = 0.3333333333333333\n  SaveObject.When = -4.5e-07\nend\n");
    Text.SetPosition(0);
    ObjectTextToBinary(&Text, &Again);
    EXPECT_EQ(String(static_cast<const char*>(Again.Memory()), size_t(Again.Size())), Bytes);

    String NotANumber = Bytes;
    NotANumber.replace(NotANumber.find("When") + 5, 8, String("\0\0\0\0\0\0\xF8\x7F", 8));
    TMeasure Target;
    EXPECT_THROW(Load(NotANumber, Target), EReadError);
    EXPECT_EQ(Target.When, 0);
}

TEST(StreamingTest, NullRootIsAnAssertionFailure) {
    TMemoryStream Stream;
    EXPECT_THROW(TWriter(&Stream).WriteRootComponent(nullptr), EAssertionFailed);
    EXPECT_THROW(TReader(&Stream).ReadRootComponent(nullptr), EAssertionFailed);
}

}  // namespace
